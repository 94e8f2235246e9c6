/*
 * Fills the player's cards, stars and statistics from the shared profile PlayerData::Data and the
 * rank, rule and star tables. Awake or Start finds the child texts and images once and keeps the
 * pointers, and a later Initialize only writes into them. A control initialized before that lookup
 * has null or empty targets, and the writes to them are skipped without a sign. Each Initialize is
 * a one-time copy, so it must be called again after the profile changes.
 */
#include "awards/views/level_views.h"

#include <algorithm>

#include "arithmetic/rules/rule_data.h"
#include "awards/score_data.h"
#include "core/helpers/game_object_extension.h"
#include "core/helpers/image_extension.h"
#include "core/profile/player_data.h"
#include "core/text/formatter.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "ui/text_case.h"

namespace zk {
namespace {

// A null object, a missing child and a child without a Text all end in nullptr, which Write
// accepts, so lookups can be chained without checks between them.
platform::Text* ChildText(platform::GameObject* object, std::string_view name) {
    if (!object) return nullptr;
    auto* found = GameObjectExtension::FindObjectInChilds(*object, name);
    return found ? found->GetComponent<platform::Text>() : nullptr;
}

// A phrase with no translation comes out as its own key, so the label is never left blank for want
// of one.
std::string Phrase(std::string_view name) {
    return platform::Localization::Get(name).value_or(std::string(name));
}

void Write(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

} // namespace

void UserCardControl::Initialize(platform::Sprite iconSprite) {
    // The profile must be loaded by now, because it is dereferenced without a test.
    PlayerData& player = *PlayerData::Data;
    if (icon) {
        if (auto* image = icon->GetComponent<platform::Image>())
            ImageExtension::CenterSprite(*image, std::move(iconSprite), false);
        Write(ChildText(icon, "Text"), ui::ToUpperText(RankData::Name(-1)));
    }
    Write(status, ui::ToUpperText(RankData::Fullrank(-1)));
    // at() throws for a difficulty outside the table; a negative one turns into a huge index and
    // throws too.
    const ExampleRuleMath& rule = RuleData::Data().at(static_cast<std::size_t>(player.DifficultyLevel()));
    Write(difficulty, std::to_string(rule.Difficulty()) + " (" + Phrase("PointsPerAnswer") + " = " +
                          Formatter::ToString(static_cast<double>(rule.Score())) + ")");
    Write(scoreTotal, Formatter::ToString(player.TotalScore));
    Write(score, Formatter::ToString(player.CurrentPuzzle().ScoreCount));
}

void UserStatusLevelControl::Awake() {
    if (icon) iconImage = icon->GetComponent<platform::Image>();
    if (nextIcon) nextIconImage = nextIcon->GetComponent<platform::Image>();
    iconText = ChildText(icon, "Text");
    nextIconText = ChildText(nextIcon, "Text");
}

// Needs Awake first. At the last rank the next icon, name and score aren't touched; their panel is
// hidden instead.
void UserStatusLevelControl::Initialize(platform::Sprite currentStatusIcon, platform::Sprite nextStatusIcon) {
    PlayerData& player = *PlayerData::Data;
    if (iconImage) ImageExtension::CenterSprite(*iconImage, std::move(currentStatusIcon), false);
    Write(iconText, ui::ToUpperText(RankData::Name(-1)));
    Write(score, Formatter::ToString(player.TotalScore));
    // Read once, so that the block below and the panel's visibility follow the same answer, and no
    // rank past the last is looked up.
    const bool last = RankData::IsLast();
    if (!last) {
        if (nextIconImage) ImageExtension::CenterSprite(*nextIconImage, std::move(nextStatusIcon), false);
        Write(nextIconText, ui::ToUpperText(RankData::Name(player.UserLevel() + 1)));
        Write(nextScore, Formatter::ToString(ScoreData::GetNextScore(-1)) + "\n" + Phrase("Points"));
    }
    if (nextPanel) nextPanel->SetActive(!last);
}

// The sheet and the images must be collected before Initialize. A call made earlier finds
// startImage empty and changes nothing, and this one then shows the player's level.
void UserStarLevelControl::Start() {
    stars = Object().GetComponent<SpriteSheetControl>();
    startImage = Object().GetComponentsInChildren<platform::Image>();
    Initialize(-1);
}

void UserStarLevelControl::Initialize(int userLevel) {
    // Without a profile -1 stays as it is and the clamp below turns it into 0; a level equal to
    // Levels uses the last row.
    int level = userLevel < 0 && PlayerData::Data ? PlayerData::Data->UserLevel() : userLevel;
    if (level < 0 || level >= ScoreData::Levels) level = std::clamp(level, 0, ScoreData::Levels - 1);
    for (std::size_t i = 0; i < 3 && i < startImage.size(); ++i) {
        const int v = StarData::Data[static_cast<std::size_t>(level)][i];
        // Both branches set sprite, colour and material, so a slot shown again keeps nothing of
        // its former state. A value is a sprite number counted from 1: 1 takes sprite 0 of the
        // sheet, 0 means unearned.
        if (v != 0) {
            startImage[i]->SetSprite(stars ? stars->Get(v - 1) : platform::Sprite{});
            startImage[i]->SetColor(normalColor);
            startImage[i]->SetMaterial(nullptr);
        } else {
            startImage[i]->SetSprite(blankSprite);
            platform::Color faded = blankColor;
            if (!blankSprite.IsEmpty()) faded.a = blankSpriteAlpha;
            startImage[i]->SetColor(faded);
            startImage[i]->SetMaterial(blankSprite.IsEmpty() ? nullptr : blankMaterial);
        }
    }
}

// Looks for "Item 1" up to "Item 4" by default. A missing one is kept as a null entry, so that
// items[i] still belongs to "Item i+1".
void StatsFrameControl::Awake() {
    items.clear();
    for (int k = 1; k <= TotalItemsCount; ++k) {
        items.push_back(ChildText(
            GameObjectExtension::FindObjectInChilds(Object(), "Item " + std::to_string(k)), "Stat"));
    }
    more = GameObjectExtension::FindObjectInChilds(Object(), "More");
}

// Surplus texts are dropped, and items without a new text keep the one they had.
void StatsFrameControl::Initialize(const std::vector<std::string>& texts, bool canContinue) {
    for (std::size_t i = 0; i < items.size() && i < texts.size(); ++i)
        Write(items[i], texts[i]);
    if (more) more->SetActive(canContinue);
}

void SelectCategoriesStatsControl::Initialize() {
    for (auto* tile : SelectButtons) {
        if (!tile) continue;
        int solved = 0, total = 0;
        // Tiles count from 0 and categories from 1: the tile with Index 0 asks for category 1.
        PlayerData::Data->GetCategoryStat(tile->Index + 1, solved, total);
        tile->Initialize(solved, total, nullptr);
    }
}

// The place in the list decides the category, entry 0 showing category 1, so a missing label must
// stay as a null entry rather than be removed.
void ImageCategoriesStatsControl::Inititalize() {
    for (std::size_t i = 0; i < Categories.size(); ++i)
        Write(Categories[i], PlayerData::Data->GetCategoryStatText(static_cast<int>(i) + 1));
}

} // namespace zk
