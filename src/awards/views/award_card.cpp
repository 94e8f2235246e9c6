#include "awards/views/award_card.h"

#include "awards/views/award_views.h"
#include "platform/ui/image.h"
#include "ui/kit.h"

namespace zk {

using platform::GameObject;
using platform::HorizontalAlign;
namespace theme = ui::theme;

AchievementControl& BuildAwardCard(GameObject& panel, bool withNextGoal) {
    // The medal is stretched to its box, so the box is square.
    constexpr float MedalSize = 170;
    ui::Title(panel, "Title", ui::Say("Play_AwardTitle"));
    auto& card = panel.AddComponent<AchievementControl>();
    auto& medalRow = panel.AddChild("Medal Row");
    medalRow.Rect().SetSizeDelta({0, MedalSize});
    auto& medal = medalRow.AddChild("Medal");
    medal.Rect().Place({0.5f, 0.5f}, {0, 0}, {MedalSize, MedalSize});
    card.icon = &medal.AddComponent<platform::Image>();
    card.icon->SetRaycastTarget(false);
    auto& points =
        ui::Label(medalRow, "Points", ui::Show(""), ui::Look(theme::HeadingText, theme::GoldText, true), 90);
    points.Object().Rect().Place({0, 0.5f}, {0, 0}, {130, 90}).SetPivot({0, 0.5f});
    card.score = &points;
    // How many times it was earned, under the word for it, across from the points.
    auto& times =
        ui::Label(medalRow, "Times", ui::Show(""), ui::Look(theme::HeadingText, theme::InkSoft, true), 48);
    times.Object().Rect().Place({1, 0.5f}, {0, -24}, {130, 48}).SetPivot({1, 0.5f});
    card.count = &times;
    auto& timesWord = ui::Label(medalRow, "Times Word", ui::Say("Play_AwardTimes"),
                                ui::Look(theme::SmallText, theme::InkSoft), 46);
    timesWord.Object().Rect().Place({1, 0.5f}, {0, 23}, {130, 46}).SetPivot({1, 0.5f});
    card.description =
        &ui::Label(panel, "Description", ui::Show(""), ui::Look(theme::BodyText, theme::Ink, true), 110);
    card.description->SetWrap(true);
    if (!withNextGoal) return card;
    // The next goal under its title, one block that the card hides when there is none; room for the
    // longest goal, four lines on a small phone.
    auto& nextGoal = panel.AddChild("Next Goal");
    nextGoal.Rect().SetSizeDelta({0, 46 + 8 + 180});
    nextGoal.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 8, ui::StackLayout::Align::Start);
    card.nextPanel = &nextGoal;
    ui::Label(nextGoal, "Next Title", ui::Say("Play_NextGoal"), ui::Look(theme::SmallText, theme::InkSoft),
              46);
    auto& next = nextGoal.AddChild("Next");
    next.Rect().SetSizeDelta({0, 180});
    auto& nextIcon = next.AddChild("Icon");
    nextIcon.Rect().Place({0, 0.5f}, {0, 0}, {90, 90}).SetPivot({0, 0.5f});
    card.iconNext = &nextIcon.AddComponent<platform::Image>();
    card.iconNext->SetRaycastTarget(false);
    card.iconNext->SetColor(platform::Color{1, 1, 1, 0.85f});
    auto& nextText = ui::Label(next, "Next Text", ui::Show(""),
                               {theme::SmallText, theme::InkSoft, false, HorizontalAlign::Left}, 180);
    nextText.Object().Rect().Stretch(104, 0, 0, 0);
    card.descriptionNext = &nextText;
    return card;
}

} // namespace zk
