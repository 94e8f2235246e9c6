#pragma once
// The widgets that show the menu's lists. They know nothing of pictures or awards: the owner fills each
// item through a callback given the item's position in the whole list and the item object. Children are
// found by name among the descendants.
//
//   Paginator: twelve items a page in two containers "Page 1" and "Page 2" that take turns on screen; a
//              flip plays AnimationName + "Left"/"Right" + "12"/"21" on the menu's animator, and a flip
//              onto the first or last page waits for the running transition to report Finished.
//   Frame3:    three items, with "Empty List", "List" and "More".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk::ui {

using OnItemUpdate = std::function<void(int index, platform::GameObject& item)>;

// A list of callbacks replaced whole on every change.
class ItemCallbacks {
public:
    // The id to remove it with.
    unsigned Add(OnItemUpdate callback);
    void Remove(unsigned id);
    bool Empty() const { return list->empty(); }
    void Invoke(int index, platform::GameObject& item) const;

private:
    using List = std::vector<std::pair<unsigned, std::shared_ptr<OnItemUpdate>>>;
    std::shared_ptr<const List> list = std::make_shared<List>();
    unsigned lastId = 0;
};

class PaginatorControl : public platform::Behaviour {
public:
    std::string AnimationName;
    platform::Animator* MeneAnimator = nullptr;
    std::string ItemName = "Preview";
    int PageCount = 12;
    ItemCallbacks ItemUpdate;

    void Awake() override;
    void Initialize(int itemsCount);
    void PreviousPage();
    void NextPage();
    int GetIndexAt(int index) const { return index + PageCount * (currentPage - 1); }
    bool MainPage() const { return mainPage; }
    bool IsPrevious() const { return currentPage != 1; }
    bool IsNext() const { return currentPage != pagesCount; }
    int CurrentPage() const { return currentPage; }
    int PagesCount() const { return pagesCount; }
    bool Busy() const { return paginatorBusy; }

private:
    void Flip(bool next);
    void Fill(std::vector<platform::GameObject*>& items, int shown);
    void WritePageText();
    platform::GameObject* PageTextObject = nullptr;
    platform::Text* PageText = nullptr;
    platform::GameObject *PreviousButton = nullptr, *NextButton = nullptr;
    std::vector<platform::GameObject*> page1Items, page2Items;
    int currentPage = 1;
    int pagesCount = 0, lastPageCount = 0;
    bool mainPage = true;
    bool paginatorBusy = false;
};

class Frame3Control : public platform::Behaviour {
public:
    std::string ItemName = "Preview";
    int ItemsCount = 3;
    bool Simple = false;
    ItemCallbacks ItemUpdate;

    void Awake() override;
    void Initialize(int currentItemsCount);

private:
    platform::GameObject *emptyList = nullptr, *list = nullptr, *more = nullptr;
    std::vector<platform::GameObject*> items;
};

class ImagesFrameControl : public platform::Behaviour {
public:
    void Awake() override;
    void Initialize(int total, int continueCount, int solvedCount);

private:
    platform::Text *totalImagesCount = nullptr, *partlyImagesCount = nullptr, *imagesCount = nullptr;
    platform::GameObject* showImages = nullptr;
};

// A category tile: its counts "{0} / {1}" and a check mark when every picture is solved.
class PreviewCategoryControl : public platform::Behaviour {
public:
    explicit PreviewCategoryControl(int index = 0) : Index(index) {}
    int Index; // the category from 0; its code is Index + 1
    void Awake() override;
    void Initialize(int opened, int total, const std::string* description = nullptr);

private:
    platform::GameObject* check = nullptr;
    platform::Text *description = nullptr, *stats = nullptr;
};

// A frame whose header follows the language: the phrase's translation, else the header it was built with.
class FrameControl : public platform::LocalizedText {
public:
    explicit FrameControl(std::string phrase = {}) : platform::LocalizedText(std::move(phrase)) {}
    std::string Header = "Заголовок";
    std::string FallbackText;
    platform::Color Color = platform::Color::White();

    void Caption(std::string text);
    void Awake() override;
    void Start() override;
    void OnTranslation(const std::string& translation) override;

private:
    platform::Image* frameBorder = nullptr;
    platform::Text* headerText = nullptr;
};

} // namespace zk::ui
