/*
 * Fills the award widgets from the achievement table. AchievementViewControl picks one of four
 * card layouts by whether the award is done and has a next goal, then lets that card's
 * AchievementControl write the texts and medals. AchievementsFrameControl separately shows the
 * player's rank and progress counts, using labels it looked up in Awake.
 */
#include "awards/views/award_views.h"

#include "awards/achievement_data.h"
#include "awards/score_data.h"
#include "core/helpers/game_object_extension.h"
#include "core/helpers/image_extension.h"
#include "core/text/formatter.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "ui/text_case.h"

namespace zk {
namespace {

// A negative index becomes a huge unsigned one, so at() rejects it as well.
const AchievementModel& Row(int index) { return AchievementData::Data().at(static_cast<std::size_t>(index)); }

platform::Text* ChildText(platform::GameObject& object, std::string_view name) {
    auto* found = GameObjectExtension::FindObjectInChilds(object, name);
    return found ? found->GetComponent<platform::Text>() : nullptr;
}

} // namespace

void AchievementControl::Show(int index, SpriteManager& spriteManager, int indexNext, double gainedScore) {
    // The medals are decoded now, as the card is filled, not in the frame that first draws it.
    const auto place = [&spriteManager](platform::Image& image, int award) {
        const platform::Sprite sprite = spriteManager.GetAchievementImage(award);
        if (sprite.texture) sprite.texture->Prepare();
        ImageExtension::CenterSprite(image, sprite, false);
    };
    const AchievementModel& row = Row(index);
    // A positive gained score counts as reached even if the row is not marked Done; its points
    // then replace the row's Score.
    const bool reached = row.Done || gainedScore > 0;
    if (description) description->SetText(reached ? row.Description.GetValue() : row.ToDo.GetValue());
    if (icon) place(*icon, index);
    if (reached) {
        const std::string points =
            gainedScore > 0 ? Formatter::ToString(gainedScore) : Formatter::ToString(row.Score);
        if (score)
            score->SetText("+" + points + "\n" + platform::Localization::Get("Points").value_or("Points"));
        if (count) {
            // A reached award was earned at least once, so a LastCount of 0 is shown as 1.
            const int times = row.LastCount == 0 ? 1 : row.LastCount;
            count->SetText(times >= 100 ? ">99" : std::to_string(times));
        }
    }
    // Cards built without a next goal stop here, before any random goal is drawn.
    if (!descriptionNext || !iconNext) return;
    const auto showNext = [this](bool shown) {
        if (nextPanel) nextPanel->SetActive(shown);
    };
    // A goal chosen by the caller wins over the one the row names.
    if (indexNext >= 0) {
        showNext(true);
        descriptionNext->SetText(Row(indexNext).ToDo.GetValue());
        place(*iconNext, indexNext);
        return;
    }
    // NextCode counts from one, so 12 means index 11, and 0 or less means no next goal. ShowRandom
    // takes precedence over it.
    const int next =
        row.ShowRandom ? AchievementData::GetNextRandom() : (row.NextCode > 0 ? row.NextCode - 1 : -1);
    showNext(next >= 0);
    if (next < 0) return;
    if (row.NextCode > 0) {
        descriptionNext->SetText(row.NextShortDescription ? row.NextShortDescription->GetValue()
                                                          : Row(next).ToDo.GetValue());
    } else {
        descriptionNext->SetText(Row(next).ToDo.GetValue());
    }
    place(*iconNext, next);
}

void AchievementViewControl::Show(int index, SpriteManager& spriteManager) {
    const AchievementModel& row = Row(index);
    const int next =
        row.ShowRandom ? AchievementData::GetNextRandom() : (row.NextCode >= 0 ? row.NextCode - 1 : -1);
    using T = AchievementViewControlType;
    const T layout = row.Done ? (next >= 0 ? T::OpenedFull : T::OpenedPartial)
                              : (next >= 0 ? T::ClosedFull : T::ClosedPartial);
    // An unchanged layout toggles nothing, so the card of the starting lastViewId has to be active
    // already.
    if (layout != lastViewId) {
        if (auto* shown = views[static_cast<std::size_t>(lastViewId)]) shown->Object().SetActive(false);
        if (auto* card = views[static_cast<std::size_t>(layout)]) card->Object().SetActive(true);
        lastViewId = layout;
    }
    // With a negative NextCode the goal picked above is passed on, so the card does not ask
    // GetNextRandom again. Otherwise -1 lets the card work from the row, which can supply its
    // short description. The final -1 means no gained score, so the row's own Score is shown.
    if (auto* card = views[static_cast<std::size_t>(layout)])
        card->Show(index, spriteManager, row.NextCode < 0 ? next : -1, -1);
}

// Has to run before Initialize, which skips labels that have not been found. Clearing the list
// first keeps a repeated call from doubling it.
void AchievementsFrameControl::Awake() {
    if (icon) iconText = ChildText(icon->Object(), "Text");
    items.clear();
    for (int k = 1; k <= TotalSubitemsCount; ++k) {
        auto* item = GameObjectExtension::FindObjectInChilds(Object(), "Item " + std::to_string(k));
        // A missing item still takes a slot, so "Item 3" always matches element 2 of the count
        // lists.
        items.push_back(item ? ChildText(*item, "Text") : nullptr);
    }
}

void AchievementsFrameControl::Initialize(const std::vector<int>& achievements,
                                          const std::vector<int>& achievementsMax,
                                          platform::Sprite iconSprite) {
    if (icon) ImageExtension::CenterSprite(*icon, std::move(iconSprite), false);
    const std::string rank = ui::ToUpperText(RankData::Name(-1));
    if (iconText) iconText->SetText(rank);
    if (description) description->SetText(rank);
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Slots without a label or without both counts keep their current text; counts of 3 and 10
        // give "3 / 10".
        if (!items[k] || k >= achievements.size() || k >= achievementsMax.size()) continue;
        items[k]->SetText(std::to_string(achievements[k]) + " / " + std::to_string(achievementsMax[k]));
    }
}

} // namespace zk
