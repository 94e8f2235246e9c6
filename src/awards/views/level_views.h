#pragma once
// The player's level, rank, score and progress by category: the player card of the play screen, the
// level-up panel, the three level stars, the menu's statistics frame and the per-category counts.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "awards/views/sprite_manager.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/lists/list_widgets.h"

namespace zk {

class UserCardControl : public platform::Behaviour {
public:
    platform::GameObject* icon = nullptr; // an image with a child "Text"
    platform::Text *status = nullptr, *difficulty = nullptr, *scoreTotal = nullptr, *score = nullptr;
    void Initialize(platform::Sprite iconSprite);
};

class UserStatusLevelControl : public platform::Behaviour {
public:
    platform::GameObject *icon = nullptr, *nextIcon = nullptr; // images with a child "Text"
    platform::Text *score = nullptr, *nextScore = nullptr;
    platform::GameObject* nextPanel = nullptr;

    void Awake() override;
    void Initialize(platform::Sprite currentStatusIcon, platform::Sprite nextStatusIcon);

private:
    platform::Image *iconImage = nullptr, *nextIconImage = nullptr;
    platform::Text *iconText = nullptr, *nextIconText = nullptr;
};

// Three star slots: the images of its object and children in tree order, the sheet on its object.
class UserStarLevelControl : public platform::Behaviour {
public:
    static constexpr platform::Color normalColor{1, 1, 1, 1};
    static constexpr platform::Color blankColor = platform::Color::FromBytes(251, 251, 227);
    // An unearned slot: with a blank sprite it shows that shape, greyed by the blank material and faded
    // to blankSpriteAlpha, rather than a plain pale square; without one, only the blank colour.
    static constexpr float blankSpriteAlpha = 0.4f;
    platform::Sprite blankSprite;
    std::shared_ptr<platform::Material> blankMaterial;
    void Start() override;
    // -1: the player's level.
    void Initialize(int userLevel);

private:
    SpriteSheetControl* stars = nullptr;
    std::vector<platform::Image*> startImage;
};

class StatsFrameControl : public platform::Behaviour {
public:
    int TotalItemsCount = 4;
    void Awake() override;
    void Initialize(const std::vector<std::string>& texts, bool canContinue);

private:
    std::vector<platform::Text*> items;
    platform::GameObject* more = nullptr;
};

class SelectCategoriesStatsControl : public platform::Behaviour {
public:
    std::vector<ui::PreviewCategoryControl*> SelectButtons;
    void Initialize();
};

class ImageCategoriesStatsControl : public platform::Behaviour {
public:
    std::vector<platform::Text*> Categories; // one a category, in code order
    void Inititalize();
};

} // namespace zk
