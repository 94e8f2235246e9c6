// What has been done: the results, the list of awards and each award, the level and the days.
#include "shell/menu/menu_screen_builders.h"

#include <algorithm>
#include <string>
#include <vector>

#include "awards/achievement_data.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "platform/render/resources.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_pieces.h"
#include "ui/shapes.h"

namespace zk::menu {

using namespace platform;

namespace {

// A pill-shaped chip holding an icon and a text.
Text& Chip(GameObject& parent, std::string name, std::string textName, const std::string& icon, Color face,
           Color ink, float x, float width) {
    auto& chip = parent.AddChild(std::move(name));
    // Tall enough for its two lines ("+40", "points") at the smallest readable size.
    chip.Rect().Place({0.5f, 0}, {x, 390}, {width, 100});
    chip.AddComponent<ui::CardBox>(face, 36);
    auto& glyph = ImageIn(chip, "Glyph", "UI/Icons/Ink/" + icon);
    glyph.SetColor(Color::White());
    glyph.Object().Rect().Place({0, 0.5f}, {16, 0}, {40, 40});
    auto& text = TextIn(chip, std::move(textName), Show(""), theme::BodyText, ink, true);
    text.Object().Rect().Stretch(62, 2, 16, 2);
    return text;
}

void AwardCard(GameObject& parent, AchievementViewControl& view, int slot, bool reached, bool withNext) {
    // As tall as what it holds, in the middle of the screen (the tallest phones would leave a gap).
    auto& card = CardIn(parent, "Award Card " + std::to_string(slot));
    card.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    card.Rect().SetSizeDelta({0, 770});
    auto& icon = ImageIn(card, "Icon");
    icon.SetColor(Color::White());
    icon.Object().Rect().Place({0.5f, 0}, {0, 26}, {240, 240});
    auto& description = TextIn(card, "Description", Show(""), theme::HeadingText, theme::Ink, true);
    description.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 276});
    description.Object().Rect().SetSizeDelta({-48, 110});
    description.SetWrap(true);
    auto& control = card.AddComponent<AchievementControl>();
    control.icon = &icon;
    control.description = &description;
    if (reached) {
        // What it brought and how often it was earned, side by side.
        control.score = &Chip(card, "Score Chip", "Score", "star", theme::Gold, theme::Ink, -80, 220);
        control.count = &Chip(card, "Count Chip", "Count", "award", theme::Quiet, theme::Ink, 110, 130);
    }
    if (withNext) {
        auto& next = CardIn(card, "Next");
        next.GetComponent<ui::CardBox>()->SetColor(theme::Quiet);
        next.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -20});
        // Room for the longest goal, four lines on a small phone.
        next.Rect().SetSizeDelta({-40, 250});
        auto& nextCaption =
            TextIn(next, "Next Caption", Say("Award_Next"), theme::BodyText, theme::InkSoft, true);
        nextCaption.Object().Rect().Stretch(150, 10, 16, 196);
        nextCaption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        auto& nextIcon = ImageIn(next, "Next Icon");
        nextIcon.SetColor(Color::White());
        nextIcon.Object().Rect().Place({0, 0.5f}, {16, 0}, {120, 120});
        auto& nextText = TextIn(next, "Next Description", Show(""), theme::BodyText, theme::Ink);
        nextText.Object().Rect().Stretch(150, 54, 16, 12);
        nextText.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        nextText.SetWrap(true);
        control.descriptionNext = &nextText;
        control.iconNext = &nextIcon;
        control.nextPanel = &next;
    }
    view.views[static_cast<std::size_t>(slot)] = &control;
    if (slot != 0) card.SetActive(false);
}

} // namespace

void BuildResults(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Results");
    Header(
        screen, "CancelResults", [&menu] { menu.CancelResults(); }, "Menu_Results");
    auto& body = Body(screen);
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Center);

    // Awards: the rank (a tap shows the level) and the count of each medal class. The rank's tile and
    // the counts' cells are wide enough for the longest rank and "84 / 84" at the smallest readable size
    // on a small phone.
    constexpr float RankWidth = 210;
    auto& awards = CardIn(body, "Awards");
    awards.Rect().SetSizeDelta({0, 262});
    auto& rank = awards.AddChild("AchievShortcutPreview 0");
    rank.Rect().Place({0, 0}, {16, 16}, {RankWidth, 230});
    rank.AddComponent<ui::CardBox>(theme::Quiet, 18);
    auto& rankButton = rank.AddComponent<Button>();
    rankButton.onClick.AddListener([&menu] { menu.AchievShortcutPreview(0); });
    AddClickSound(rankButton);
    auto& rankIcon = ImageIn(rank, "Rank Icon");
    rankIcon.SetColor(Color::White());
    rankIcon.Object().Rect().Stretch(12, 8, 12, 58);
    // The rank's name under its icon: the icon's own text, which the summary fills.
    auto& rankName = TextIn(rankIcon.Object(), "Text", Show(""), theme::SmallText, theme::Ink, true);
    rankName.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 4});
    rankName.Object().Rect().SetSizeDelta({16, 48});
    auto& counts = awards.AddChild("Counts");
    counts.Rect().Stretch(RankWidth + 30, 14, 16, 96);
    counts.AddComponent<ui::GridLayout>(2, Vec2{150, 46}, Vec2{4, 6});
    // The line of all awards, then one a class, each beside the first medal of its class.
    const auto medalOf = [](int awardClass) {
        const auto& rows = AchievementData::Data();
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [awardClass](const auto& r) { return r.Category == awardClass; });
        return SpriteManager::AchievementPath(row == rows.end() ? -1 : static_cast<int>(row - rows.begin()));
    };
    for (int k = 1; k <= 5; ++k) {
        auto& item = counts.AddChild("Item " + std::to_string(k));
        auto& medal = ImageIn(item, "Medal", k == 1 ? "UI/Icons/Ink/award" : medalOf(k - 1));
        medal.SetColor(Color::White());
        medal.Object().Rect().Place({0, 0.5f}, {0, 0}, {34, 34});
        auto& text = TextIn(item, "Text", Show(""), theme::SmallText, theme::Ink, true);
        text.Object().Rect().Stretch(36, 0, 0, 0);
    }
    auto& allAwards = Action(
        awards, "ResultsAchievements", "award", "Menu_AllAwards", [&menu] { menu.ResultsAchievements(); },
        ui::Tone::Quiet);
    allAwards.Object()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetAnchoredPosition({(RankWidth + 14) / 2, -12});
    allAwards.Object().Rect().SetSizeDelta({-(RankWidth + 46), theme::ButtonHeight});
    auto& frame = awards.AddComponent<AchievementsFrameControl>();
    frame.TotalSubitemsCount = 5;
    frame.icon = &rankIcon;
    frame.description = &rankName;
    menu.AchievFrame3 = &frame;

    // Pictures: how many are left, in progress and solved, and the three solved last.
    auto& pictures = CardIn(body, "Pictures");
    // Each line is tall enough for the smallest readable text on a small phone.
    pictures.Rect().SetSizeDelta({0, 384});
    auto& picCaption =
        TextIn(pictures, "Caption", Say("Menu_Pictures"), theme::HeadingText, theme::Ink, true);
    Band(picCaption.Object(), 6, 46);
    auto& numbers = pictures.AddChild("Numbers");
    numbers.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 52});
    numbers.Rect().SetSizeDelta({-24, 92});
    numbers.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 6, ui::StackLayout::Align::Center);
    const char* labels[][2] = {{"Text Total", "Menu_PicturesLeft"},
                               {"Text Partly", "Menu_PicturesStarted"},
                               {"Text Opened", "Menu_PicturesSolved"}};
    for (const auto& label : labels) {
        auto& cell = numbers.AddChild(std::string(label[0]) + " Cell");
        cell.Rect().SetSizeDelta({170, 92});
        auto& what = TextIn(cell, "What", Say(label[1]), theme::SmallText, theme::InkSoft);
        what.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
        what.Object().Rect().SetSizeDelta({0, 46});
        auto& value = TextIn(cell, label[0], Show(""), theme::BodyText, theme::Ink, true);
        value.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
        value.Object().Rect().SetSizeDelta({0, 46});
    }
    auto& solved = pictures.AddChild("Solved");
    solved.Rect().Stretch(16, 150, 16, 100);
    auto& noneSolved =
        TextIn(solved, "Empty List", Say("Menu_NothingSolved"), theme::BodyText, theme::InkSoft);
    noneSolved.Object().Rect().Stretch(8, 0, 8, 0);
    noneSolved.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    auto& solvedList = solved.AddChild("List");
    solvedList.Rect().Stretch();
    auto& solvedGrid = solvedList.AddChild("Grid");
    solvedGrid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    // Three pictures as tall as the row between the numbers and the button, so none is cut.
    solvedGrid.Rect().SetSizeDelta({3 * 106 + 2 * 30, 0});
    solvedGrid.AddComponent<ui::GridLayout>(3, Vec2{106, 128}, Vec2{30, 0});
    for (int i = 0; i < 3; ++i) {
        PictureItem(solvedGrid, "Solved " + std::to_string(i + 1), false,
                    [&menu, i] { menu.ImageShortcutPreview(i); });
    }
    MoreButton(pictures, "ResultsImages", "picture", "Menu_AllSolved", [&menu] { menu.ResultsImages(); });
    // The three solved last, with the way to all of them as the frame's "More" (which the counts then
    // show as soon as one is solved).
    auto& solvedFrame = pictures.AddComponent<ui::Frame3Control>();
    solvedFrame.ItemName = "Solved";
    menu.SolvedFrame3 = &solvedFrame;
    auto& imagesFrame = pictures.AddComponent<ui::ImagesFrameControl>();
    menu.ImagesFrame3 = &imagesFrame;

    // All-time numbers and the way to the days.
    auto& stats = CardIn(body, "Statistics");
    stats.Rect().SetSizeDelta({0, 230});
    auto& statGrid = stats.AddChild("Items");
    statGrid.Rect().Stretch(16, 12, 16, 96);
    // Two columns within the card's inner width, each with room for seven digits.
    statGrid.AddComponent<ui::GridLayout>(2, Vec2{258, 56}, Vec2{12, 6});
    const char* statNames[] = {"Stats_Answers", "Stats_Correct", "Stats_Difficulty", "Stats_Score"};
    for (int k = 1; k <= 4; ++k) {
        auto& item = statGrid.AddChild("Item " + std::to_string(k));
        auto& what = TextIn(item, "What", Say(statNames[k - 1]), theme::SmallText, theme::InkSoft);
        what.Object().Rect().Stretch(0, 0, 146, 0);
        what.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        auto& value = TextIn(item, "Stat", Show(""), theme::BodyText, theme::Ink, true);
        value.Object().Rect().Stretch(114, 0, 4, 0);
        value.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    }
    MoreButton(stats, "ResultsStats", "statistics", "Menu_Days", [&menu] { menu.ResultsStats(); });
    auto& statsFrame = stats.AddComponent<StatsFrameControl>();
    menu.StatsFrame3 = &statsFrame;
}

void BuildAwardList(GameObject& screens, MainMenu& menu, Animator& animator) {
    auto& screen = MakeScreen(screens, "Achiev List");
    Header(
        screen, "CancelResultsAchievements", [&menu] { menu.CancelResultsAchievements(); }, "Menu_Awards");
    auto& body = Body(screen);
    menu.AchievPaginator = &Pager(
        body, menu, animator, "Achiev", "Preview", 12, 3, {150, 150},
        [&menu](GameObject& page, std::string itemName, int position) {
            auto& item = page.AddChild(std::move(itemName));
            auto& image = item.AddComponent<Image>();
            image.SetPreserveAspect(true);
            auto& button = item.AddComponent<Button>();
            button.onClick.AddListener([&menu, position] { menu.AchievPreview(position); });
            AddClickSound(button);
        },
        &MainMenu::PreviousAchievePage, &MainMenu::NextAchievePage, 24);
    menu.achievementOkMaterial = nullptr;
    menu.achievementMaterial = Material::Create(Material::Kind::Greyscale);
}

void BuildAwardPreview(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Achiev Preview");
    Header(
        screen, "CancelAchievPreviwes", [&menu] { menu.CancelAchievPreviwes(); }, "Menu_Award");
    auto& body = Body(screen);
    auto& view = body.AddComponent<AchievementViewControl>();
    AwardCard(body, view, 0, true, true);
    AwardCard(body, view, 1, true, false);
    AwardCard(body, view, 2, false, true);
    AwardCard(body, view, 3, false, false);
    menu.achievementViewControl = &view;
}

void BuildLevelView(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Level View");
    Header(
        screen, "CancelAchievPreviwes", [&menu] { menu.CancelAchievPreviwes(); }, "Menu_Level");
    auto& body = Body(screen);
    // One card as tall as what it holds, in the middle of the screen: the rank now with its stars and
    // points, and under it, on a panel of its own, the rank to come.
    constexpr float CardHeight = 700;
    auto& card = CardIn(body, "Card");
    card.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    card.Rect().SetSizeDelta({0, CardHeight});
    auto& now = TextIn(card, "Now Caption", Say("Level_Now"), theme::BodyText, theme::InkSoft, true);
    Band(now.Object(), 14, 46);
    auto& icon = card.AddChild("Icon");
    icon.Rect().Place({0.5f, 0}, {0, 62}, {190, 190});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    auto& iconText = TextIn(icon, "Text", Show(""), theme::HeadingText, theme::Ink, true);
    iconText.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 4});
    iconText.Object().Rect().SetSizeDelta({220, 48});
    auto& stars = card.AddChild("Stars");
    stars.Rect().Place({0.5f, 0}, {0, 316}, {3 * 84 + 2 * 14, 84});
    std::vector<Sprite> sheet;
    for (int i = 0; i <= 10; ++i)
        sheet.push_back(Resources::LoadSprite("UI/Stars/" + std::to_string(i)));
    const Sprite plainStar = sheet.front();
    stars.AddComponent<SpriteSheetControl>(std::move(sheet));
    stars.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 14, ui::StackLayout::Align::Center);
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.AddChild("Star " + std::to_string(i + 1));
        star.Rect().SetSizeDelta({84, 84});
        star.AddComponent<Image>().SetPreserveAspect(true);
    }
    auto& starControl = stars.AddComponent<UserStarLevelControl>();
    starControl.blankSprite = plainStar;
    starControl.blankMaterial = Material::Create(Material::Kind::Greyscale);
    // The points on a gold pill.
    auto& pill = card.AddChild("Score Pill");
    pill.Rect().Place({0.5f, 0}, {0, 414}, {260, 64});
    pill.AddComponent<ui::CardBox>(theme::Gold, 32);
    auto& pillStar = ImageIn(pill, "Star", "UI/Icons/Ink/star");
    pillStar.SetColor(Color::White());
    pillStar.Object().Rect().Place({0, 0.5f}, {16, 0}, {40, 40});
    auto& score = TextIn(pill, "Score", Show(""), theme::TitleText, theme::Ink, true);
    score.Object().Rect().Stretch(64, 4, 20, 4);

    auto& next = CardIn(card, "Next");
    next.GetComponent<ui::CardBox>()->SetColor(theme::Quiet);
    next.Rect().Stretch(20, 500, 20, 20);
    auto& nextCaption =
        TextIn(next, "Next Caption", Say("Level_Next"), theme::BodyText, theme::InkSoft, true);
    nextCaption.Object().Rect().Stretch(188, 16, 16, 120);
    nextCaption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& nextIcon = next.AddChild("Next Icon");
    // The next rank's name under its icon, as wide as the longest rank at the smallest readable size.
    nextIcon.Rect().Place({0, 0.5f}, {30, -22}, {120, 120});
    nextIcon.AddComponent<Image>().SetRaycastTarget(false);
    auto& nextIconText = TextIn(nextIcon, "Text", Show(""), theme::SmallText, theme::Ink, true);
    nextIconText.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    nextIconText.Object().Rect().SetSizeDelta({60, 44});
    auto& nextScore = TextIn(next, "Next Score", Show(""), theme::HeadingText, theme::Ink, true);
    nextScore.Object().Rect().Stretch(188, 64, 16, 16);
    nextScore.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& level = card.AddComponent<UserStatusLevelControl>();
    level.icon = &icon;
    level.nextIcon = &nextIcon;
    level.score = &score;
    level.nextScore = &nextScore;
    level.nextPanel = &next;
    menu.userStatusLevelControl = &level;
    menu.userStarLevelControl = &starControl;
}

void BuildStatsList(GameObject& screens, MainMenu& menu, Animator& animator) {
    auto& screen = MakeScreen(screens, "Stats List");
    Header(
        screen, "CancelResultsStats", [&menu] { menu.CancelResultsStats(); }, "Menu_Days");
    auto& body = Body(screen);
    // Column captions on a band of their own (the sky behind them is too light for small text); the
    // rows below follow the same widths, narrow enough for the longest phones. The answers take the most:
    // a count of six digits and its mark at the smallest readable size.
    static constexpr float widths[] = {86, 134, 106, 115, 99};
    constexpr float rowWidth = 540;
    const char* captions[] = {"Stats_Day", "Stats_Answers", "Stats_Correct", "Stats_Difficulty",
                              "Stats_Rank"};
    auto& head = body.AddChild("Columns");
    head.Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    head.Rect().SetSizeDelta({rowWidth, 56});
    head.AddComponent<ui::CardBox>(theme::Quiet, 12);
    head.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 0, ui::StackLayout::Align::Start);
    for (int c = 0; c < 5; ++c) {
        auto& cell = head.AddChild(captions[c]);
        cell.Rect().SetSizeDelta({widths[c], 56});
        auto& text = TextIn(cell, "Text", Say(captions[c]), theme::SmallText, theme::InkSoft, true);
        text.Object().Rect().Stretch(2, 0, 2, 0);
    }
    auto& rows = body.AddChild("Rows");
    rows.Rect().Stretch(0, 60, 0, 0);
    menu.StatsPaginator = &Pager(
        rows, menu, animator, "Stats", "Day", 10, 1, {rowWidth, 62},
        [](GameObject& page, std::string itemName, int) {
            auto& row = page.AddChild(std::move(itemName));
            row.AddComponent<ui::CardBox>(theme::Card, 12);
            auto& stack = row.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 0,
                                                            ui::StackLayout::Align::Start);
            stack.SetStretchAcross(true);
            const char* cells[][2] = {{"Date", nullptr},
                                      {"CorrectCount", "CorrectIcon"},
                                      {"CorrectPercent", "CorrectPercentIcon"},
                                      {"Difficulty", "DifficultyIcon"},
                                      {"Level", "LevelIcon"}};
            for (int c = 0; c < 5; ++c) {
                auto& cell = row.AddChild(std::string(cells[c][0]) + " Cell");
                cell.Rect().SetSizeDelta({widths[c], 62});
                // A number and its mark side by side: the mark at the cell's right end, the number in
                // what is left of it, so that neither ever covers the other.
                constexpr float MarkSize = 24, MarkGap = 4;
                auto& text = TextIn(cell, cells[c][0], Show(""), theme::BodyText, theme::Ink, c == 0);
                text.Object().Rect().Stretch(cells[c][1] ? 2 : 4, 4, cells[c][1] ? MarkSize + 2 * MarkGap : 4,
                                             4);
                if (cells[c][1]) {
                    auto& mark = ImageIn(cell, cells[c][1]);
                    mark.Object().Rect().Place({1, 0.5f}, {-MarkGap, 0}, {MarkSize, MarkSize});
                }
            }
        },
        &MainMenu::PreviousStatsPage, &MainMenu::NextStatsPage, 6);
    menu.statUp = Resources::LoadSprite("UI/Marks/up");
    menu.statDown = Resources::LoadSprite("UI/Marks/down");
}

} // namespace zk::menu
