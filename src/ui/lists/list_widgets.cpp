/*
 * Shows lists through item objects that are looked up in Awake and then reused, filled by
 * registered callbacks. Initialize sets the counts and shows what fits, so Awake must have found
 * the children first; lookups that gave null are skipped. In the paginator each flip fills the
 * container whose turn is next, plays the clip that swaps the two and then exchanges their roles,
 * while a busy flag drops requests made during a delayed flip.
 */
#include "ui/lists/list_widgets.h"

#include "core/helpers/game_object_extension.h"
#include "core/scene/menu_data.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"

namespace zk::ui {
namespace {

using platform::GameObject;

GameObject* Find(GameObject& root, std::string_view name) {
    return GameObjectExtension::FindObjectInChilds(root, name);
}

platform::Text* TextOf(GameObject* object) {
    return object ? object->GetComponent<platform::Text>() : nullptr;
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Object names count from 1 while positions count from 0, so "Preview 3" is at 2. A missing
// container still gives count null entries, which keeps the size the same.
std::vector<GameObject*> Items(GameObject* container, const std::string& name, int count) {
    std::vector<GameObject*> items;
    for (int i = 1; i <= count; ++i)
        items.push_back(container ? Find(*container, name + " " + std::to_string(i)) : nullptr);
    return items;
}

} // namespace

// ----- ItemCallbacks

unsigned ItemCallbacks::Add(OnItemUpdate callback) {
    // The new list is built aside and swapped in, so an Invoke in progress keeps reading the old
    // one. Ids start at 1, and removing an entry does not free its id.
    auto next = std::make_shared<List>(*list);
    next->push_back({++lastId, std::make_shared<OnItemUpdate>(std::move(callback))});
    list = std::move(next);
    return lastId;
}

void ItemCallbacks::Remove(unsigned id) {
    auto next = std::make_shared<List>();
    for (const auto& entry : *list)
        if (entry.first != id) next->push_back(entry);
    list = std::move(next);
}

void ItemCallbacks::Invoke(int index, GameObject& item) const {
    // Holding the snapshot keeps the callbacks alive even if one of them adds or removes entries;
    // such a change takes effect from the next Invoke.
    const auto snapshot = list;
    for (const auto& entry : *snapshot)
        (*entry.second)(index, item);
}

// ----- PaginatorControl

void PaginatorControl::Awake() {
    PageTextObject = Find(Object(), "Page Text");
    PageText = TextOf(PageTextObject);
    PreviousButton = Find(Object(), "Previous Page");
    NextButton = Find(Object(), "Next Page");
    // ItemName and PageCount are read here, so they must be set before Awake; a larger PageCount
    // later finds no further items.
    page1Items = Items(Find(Object(), "Page 1"), ItemName, PageCount);
    page2Items = Items(Find(Object(), "Page 2"), ItemName, PageCount);
}

void PaginatorControl::WritePageText() {
    if (PageText) PageText->SetText(std::to_string(currentPage) + " / " + std::to_string(pagesCount));
}

void PaginatorControl::Initialize(int itemsCount) {
    // 30 items at 12 a page give 2 full pages, then a third with 30 - 24 = 6; 24 items give 2
    // pages, the last one full.
    pagesCount = PageCount > 0 ? itemsCount / PageCount : 0;
    lastPageCount = PageCount;
    if (PageCount * pagesCount < itemsCount) {
        lastPageCount = itemsCount - PageCount * pagesCount;
        ++pagesCount;
    }
    currentPage = 1;
    mainPage = true;
    if (pagesCount > 1) {
        Show(PreviousButton, false);
        Show(NextButton, true);
        Show(PageTextObject, true);
        WritePageText();
    } else {
        Show(PageTextObject, false);
        Show(PreviousButton, false);
        Show(NextButton, false);
    }
    for (int i = 0; i < static_cast<int>(page1Items.size()); ++i) {
        GameObject* item = page1Items[static_cast<std::size_t>(i)];
        if (!item) continue;
        const bool shown = i < PageCount && i < itemsCount;
        item->SetActive(shown);
        if (shown && !ItemUpdate.Empty()) ItemUpdate.Invoke(i, *item);
    }
}

void PaginatorControl::Fill(std::vector<GameObject*>& items, int shown) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        GameObject* item = items[static_cast<std::size_t>(i)];
        if (!item) continue;
        item->SetActive(i < shown);
        // currentPage must already be the new page: at 12 a page, the first item of page 3 gets
        // index 24.
        if (i < shown && !ItemUpdate.Empty()) ItemUpdate.Invoke(i + PageCount * (currentPage - 1), *item);
    }
}

// The page number changes first because buttons, text and item indices use it; mainPage changes
// last because it picks both the container to fill and the clip name.
void PaginatorControl::Flip(bool next) {
    currentPage += next ? 1 : -1;
    Show(PreviousButton, !next ? currentPage != 1 : true);
    Show(NextButton, next ? currentPage != pagesCount : true);
    WritePageText();
    // Going back can't land on the last page, so only a forward flip may need the shorter count.
    const int count = next && currentPage == pagesCount ? lastPageCount : PageCount;
    Fill(mainPage ? page2Items : page1Items, count);
    if (MeneAnimator)
        MeneAnimator->Play(AnimationName + (next ? "Left" : "Right") + (mainPage ? "12" : "21"));
    paginatorBusy = false;
    mainPage = !mainPage;
}

namespace {
// flip is taken by value so that it lives in the coroutine's frame, since the method that started
// the wait may have returned before it is called. Missing menu data ends the wait.
platform::Routine FlipAfterTransition(PaginatorControl* pager, bool next, std::function<void(bool)> flip) {
    co_await platform::Until([] {
        return MenuData::Data == nullptr ||
               MenuData::Data->LastAnimationState == AnimationStateType::Finished;
    });
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    (void)pager;
    flip(next);
}
} // namespace

void PaginatorControl::NextPage() {
    if (paginatorBusy) return;
    paginatorBusy = true;
    // With 3 pages, going from 1 to 2 flips at once, but from 2 to 3 waits; the flag stays set
    // until Flip clears it, so requests in between are ignored.
    if (currentPage + 1 == pagesCount) {
        StartRoutine(FlipAfterTransition(this, true, [this](bool n) { Flip(n); }));
    } else {
        Flip(true);
    }
}

void PaginatorControl::PreviousPage() {
    if (paginatorBusy) return;
    paginatorBusy = true;
    if (currentPage == 2) {
        StartRoutine(FlipAfterTransition(this, false, [this](bool n) { Flip(n); }));
    } else {
        Flip(false);
    }
}

// ----- Frame3Control

void Frame3Control::Awake() {
    if (!Simple) {
        emptyList = Find(Object(), "Empty List");
        list = Find(Object(), "List");
    }
    more = Find(Object(), "More");
    items.clear();
    for (int i = 1; i <= ItemsCount; ++i)
        items.push_back(Find(Object(), ItemName + " " + std::to_string(i)));
}

void Frame3Control::Initialize(int n) {
    // A Simple frame has no empty view: with n of 0 it goes on and hides its items.
    if (n == 0 && !Simple) {
        Show(emptyList, true);
        Show(list, false);
        return;
    }
    if (!Simple) {
        Show(emptyList, false);
        Show(list, true);
    }
    Show(more, n > ItemsCount);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        GameObject* item = items[static_cast<std::size_t>(i)];
        if (!item) continue;
        const bool shown = i < n && i < ItemsCount;
        item->SetActive(shown);
        if (shown && !ItemUpdate.Empty()) ItemUpdate.Invoke(i, *item);
    }
}

// ----- ImagesFrameControl

void ImagesFrameControl::Awake() {
    totalImagesCount = TextOf(Find(Object(), "Text Total"));
    partlyImagesCount = TextOf(Find(Object(), "Text Partly"));
    imagesCount = TextOf(Find(Object(), "Text Opened"));
    showImages = Find(Object(), "More");
}

void ImagesFrameControl::Initialize(int total, int continueCount, int solvedCount) {
    const std::string of = " / " + std::to_string(total);
    // Shows what is not yet solved: a total of 40 with 15 solved gives "25 / 40".
    if (totalImagesCount) totalImagesCount->SetText(std::to_string(total - solvedCount) + of);
    if (partlyImagesCount) partlyImagesCount->SetText(std::to_string(continueCount) + of);
    if (imagesCount) imagesCount->SetText(std::to_string(solvedCount) + of);
    Show(showImages, solvedCount > 0);
}

// ----- PreviewCategoryControl

void PreviewCategoryControl::Awake() {
    check = Find(Object(), "Check");
    description = TextOf(Find(Object(), "Description"));
    stats = TextOf(Find(Object(), "Stats"));
}

void PreviewCategoryControl::Initialize(int opened, int total, const std::string* text) {
    if (text && !text->empty() && description) description->SetText(*text);
    if (stats) stats->SetText(std::to_string(opened) + " / " + std::to_string(total));
    Show(check, opened == total);
}

// ----- FrameControl

void FrameControl::Awake() {
    frameBorder = [this]() -> platform::Image* {
        auto* border = Find(Object(), "Border");
        return border ? border->GetComponent<platform::Image>() : nullptr;
    }();
    headerText = TextOf(Find(Object(), "Header"));
    // Kept before a translation overwrites Header, so that an empty translation can bring it back.
    // Caption leaves it unchanged.
    FallbackText = Header;
}

void FrameControl::Start() {
    if (frameBorder) frameBorder->SetColor(Color);
    if (headerText) {
        headerText->SetColor(Color);
        headerText->SetText(Header);
    }
}

void FrameControl::Caption(std::string text) {
    Header = std::move(text);
    if (headerText) headerText->SetText(Header);
}

void FrameControl::OnTranslation(const std::string& translation) {
    Header = translation.empty() ? FallbackText : translation;
    if (headerText) headerText->SetText(Header);
}

} // namespace zk::ui
