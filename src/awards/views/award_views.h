#pragma once
// The award card (one award's text, icon, points, times reached and the award to aim for next), the
// award preview of the menu's list (four card layouts by reached and with or without a next award) and
// the awards summary (rank icon and name, reached of all awards by class).
#include <array>
#include <vector>

#include "awards/views/sprite_manager.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk {

class AchievementControl : public platform::Behaviour {
public:
    platform::Text* description = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* score = nullptr;
    platform::Text* count = nullptr;
    platform::Text* descriptionNext = nullptr; // may be absent
    platform::Image* iconNext = nullptr;       // may be absent
    // The block that holds the next goal (may be absent): shown with a next award, hidden without one, so
    // that a card never points at the goal of the card before.
    platform::GameObject* nextPanel = nullptr;

    // indexNext: the award to show as the next goal, or -1 to let the card choose. gainedScore: the
    // points just earned (a popup), or -1 (the preview).
    void Show(int index, SpriteManager& spriteManager, int indexNext, double gainedScore);
};

class AchievementViewControl : public platform::Behaviour {
public:
    enum class AchievementViewControlType {
        OpenedFull = 0,
        OpenedPartial = 1,
        ClosedFull = 2,
        ClosedPartial = 3
    };
    std::array<AchievementControl*, 4> views{};

    void Show(int index, SpriteManager& spriteManager);
    AchievementViewControlType Shown() const { return lastViewId; }

private:
    AchievementViewControlType lastViewId = AchievementViewControlType::OpenedFull;
};

class AchievementsFrameControl : public platform::Behaviour {
public:
    int TotalSubitemsCount = 4;
    platform::Image* icon = nullptr;
    platform::Text* description = nullptr;

    void Awake() override;
    // [0] all awards, [1..] the award classes.
    void Initialize(const std::vector<int>& achievements, const std::vector<int>& achievementsMax,
                    platform::Sprite iconSprite);

private:
    platform::Text* iconText = nullptr;
    std::vector<platform::Text*> items;
};

} // namespace zk
