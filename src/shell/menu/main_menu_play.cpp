// The menu's play flows (a new picture by category, a picture in progress, a match) and its result
// screens (solved pictures, awards, daily statistics).
#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/score_data.h"
#include "core/helpers/game_object_extension.h"
#include "core/helpers/image_extension.h"
#include "core/models/image_bundle_category_type.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "core/text/formatter.h"
#include "core/text/local_separator.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "play/single/puzzle_control.h"
#include "shell/menu/main_menu.h"

#include "shell/menu/menu_screens.h"

namespace zk {

using platform::GameObject;
using Mode = MainMenuModeType;
using MenuScreens::Of;

namespace {

// Every method below reads the player data through this reference. The pointer is dereferenced
// without a null test, so PlayerData::Data has to be set before the menu calls anything here.
PlayerData& Player() { return *PlayerData::Data; }

// The profile's picture at a list position, or null outside the list.
const ImageModel* Entry(const std::vector<int>& list, int position) {
    // The lists hold indexes into the profile's pictures, so two lookups are made and each has its
    // own bounds check. With a list of {7, 2}, position 1 gives images[2], while position 2 gives
    // null. The pointer aims into the profile's own storage and must not be kept past a change to
    // it.
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    const int image = list[static_cast<std::size_t>(position)];
    auto& images = Player().Images();
    if (image < 0 || image >= static_cast<int>(images.size())) return nullptr;
    return &images[static_cast<std::size_t>(image)];
}

platform::Text* ChildText(GameObject& item, const char* name) {
    return GameObjectExtension::FindComponentInChilds<platform::Text>(item, name);
}

void Write(GameObject& item, const char* child, std::string text) {
    // An item without the named child is left alone, so an item's layout may leave out a text.
    if (auto* t = ChildText(item, child)) t->SetText(std::move(text));
}

} // namespace

void MainMenu::SetImage(platform::Image& image, platform::Sprite sprite) {
    ImageExtension::CenterSprite(image, std::move(sprite), false);
}

void MainMenu::SetObjectImageChild(GameObject& item, platform::Sprite sprite) {
    // Looks for a child named "Image", where SetObjectsImage below takes the component on the item
    // itself. Picture items use this one, award items the other.
    if (auto* image = GameObjectExtension::FindComponentInChilds<platform::Image>(item, "Image"))
        SetImage(*image, std::move(sprite));
}

void MainMenu::SetObjectsImage(GameObject& item, platform::Sprite sprite) {
    if (auto* image = item.GetComponent<platform::Image>()) SetImage(*image, std::move(sprite));
}

// The order matters here: the picture lists are updated before their sizes are read, and each
// control gets its item callback before it is initialized, so an update raised during Initialize
// already finds its filler.
void MainMenu::InitializeLists() {
    PlayerData& player = Player();
    player.UpdateImagesLists();
    const int inProgress = static_cast<int>(player.ContinueImages().size());
    const int solved = static_cast<int>(player.SolvedImages().size());
    // Binds a member function as the filler of one control and keeps what Add returns in a slot of
    // its own, 0 to 6. Two controls sharing a slot would overwrite each other's entry. The
    // callback captures this, so it must not run after the menu is gone.
    auto subscribe = [this](ui::ItemCallbacks& callbacks, std::size_t slot, auto filler) {
        itemListeners[slot] =
            callbacks.Add([this, filler](int i, GameObject& item) { (this->*filler)(i, item); });
    };
    // Only the callback is set here. The length depends on the category chosen, so PlayNew and
    // UI_OnCategorySelected initialize this paginator.
    if (NewPaginator) subscribe(NewPaginator->ItemUpdate, 0, &MainMenu::NewPaginator_ItemUpdate);
    if (ContinuePaginator) {
        subscribe(ContinuePaginator->ItemUpdate, 1, &MainMenu::ContinuePaginator_ItemUpdate);
        ContinuePaginator->Initialize(inProgress);
    }
    if (ContinueFrame3) {
        subscribe(ContinueFrame3->ItemUpdate, 2, &MainMenu::ContinueFrame3_ItemUpdate);
        ContinueFrame3->Initialize(inProgress);
    }
    // The solved strip shares its "More" with the counts, which show it whenever a picture is solved.
    if (SolvedFrame3) {
        // The strip and the full solved list share one filler, since an index means a position in
        // SolvedImages for both.
        subscribe(SolvedFrame3->ItemUpdate, 4, &MainMenu::ImagesPaginator_ItemUpdate);
        SolvedFrame3->Initialize(solved);
    }
    if (ImagesFrame3) ImagesFrame3->Initialize(static_cast<int>(player.Images().size()), inProgress, solved);
    if (ImagesPaginator) {
        subscribe(ImagesPaginator->ItemUpdate, 3, &MainMenu::ImagesPaginator_ItemUpdate);
        ImagesPaginator->Initialize(solved);
    }
    player.InvalidateAchievements();
    if (AchievPaginator) {
        subscribe(AchievPaginator->ItemUpdate, 5, &MainMenu::AchievPaginator_ItemUpdate);
        AchievPaginator->Initialize(static_cast<int>(player.Achievements.size()));
    }
    if (StatsFrame3) {
        const auto texts = player.StatsText();
        // The last argument is true as soon as one day of statistics exists.
        StatsFrame3->Initialize(std::vector<std::string>(texts.begin(), texts.end()),
                                !player.Stats().empty());
    }
    if (StatsPaginator) {
        subscribe(StatsPaginator->ItemUpdate, 6, &MainMenu::StatsPaginator_ItemUpdate);
        StatsPaginator->Initialize(static_cast<int>(player.Stats().size()));
    }
    player.InvalidateStatistics();
}

// ----- a new picture

void MainMenu::UI_PlayCategory() {
    if (selectCategoryStatsControl) selectCategoryStatsControl->Initialize();
    Enter(Of(Mode::PlayCategory), "PlayToCategory");
}

void MainMenu::CancelPlayCategory() {
    // Refreshed on the way back because a category may have been chosen since the play screen was
    // last shown, which fills the list the button depends on.
    ShowPlayNew();
    Enter(Of(Mode::Play), "PlayToCategoryBack");
}

// The pictures of the last kind chosen stay with the player data for the run, so they can be offered
// again from the play screen, also after a picture was played.
void MainMenu::ShowPlayNew() {
    if (playNewButton) playNewButton->SetActive(!Player().NewGameImages().empty());
}

void MainMenu::PlayNew() {
    // This path skips the category screen, but CancelPlayNew leads back to it, so its figures are
    // prepared here as well.
    if (selectCategoryStatsControl) selectCategoryStatsControl->Initialize();
    // A menu made anew has not filled this list yet.
    if (NewPaginator) NewPaginator->Initialize(static_cast<int>(Player().NewGameImages().size()));
    Enter(Of(Mode::PlayNew), "PlayToNew");
}

void MainMenu::UI_OnCategorySelected(int category) {
    // The category arrives as a plain number and is later used to pick the list, so anything
    // outside 0 to ImageBundleCategoryCount - 1 leaves both the list and the screen as they were.
    if (category < 0 || category >= ImageBundleCategoryCount) return;
    // The list has to be rebuilt before the paginator takes its size on the next line, or the
    // pages would be counted from the previous category.
    Player().UpdateImagesList(category);
    if (NewPaginator) NewPaginator->Initialize(static_cast<int>(Player().NewGameImages().size()));
    Enter(Of(Mode::PlayNew), "PlayToNew");
}

void MainMenu::CancelPlayNew() {
    // The way back has two animation states, and Paged chooses between them by the paginator. The
    // other Paged calls work the same way, so each pair of names belongs together.
    Enter(Of(Mode::PlayCategory), Paged(NewPaginator, "PlayToNewBack", "PlayToNewBack2"));
}

void MainMenu::NewPaginator_ItemUpdate(int index, GameObject& item) {
    const ImageModel* p = Entry(Player().NewGameImages(), index);
    if (!p) return;
    // Solved picks the form of the picture and also switches the check mark. The mark is set both
    // ways, not just turned on, so an item that showed a solved picture before does not keep it.
    SetObjectImageChild(item, sprites->GetPreviewImage(*p, p->Solved));
    if (auto* check = GameObjectExtension::FindComponentInChilds<platform::Image>(item, "Check"))
        check->SetEnabled(p->Solved);
}

void MainMenu::PlayNewPreview(int index) {
    // A tap gives the place on the page, which GetIndexAt turns into a position in the whole list.
    // Without a paginator the number is taken as that position directly.
    const ImageModel* p =
        Entry(Player().NewGameImages(), NewPaginator ? NewPaginator->GetIndexAt(index) : index);
    if (!p) return;
    // This choice is what LoadNewLevel starts. It is the picture's own index in the profile, not
    // its position in the category list.
    Player().CurrentPuzzleIndex = p->Index;
    if (previewNewGameImage) SetImage(*previewNewGameImage, sprites->GetImage(*p, p->Solved));
    Enter(Of(Mode::PlayNewPreview), Paged(NewPaginator, "NewPage12ToPreview", "NewPage21ToPreview"));
}

void MainMenu::CancelPlayNewPreview() {
    // The chosen index is left set on the way back; the next preview overwrites it.
    Enter(Of(Mode::PlayNew), Paged(NewPaginator, "NewPage12ToPreviewBack", "NewPage21ToPreviewBack"));
}

void MainMenu::LoadNewLevel() {
    // Nothing happens when the menu is already leaving, so a second tap cannot start another load,
    // or when no picture is chosen, which a negative index stands for.
    if (Leaving() || Player().CurrentPuzzleIndex < 0) return;
    menuMode = Of(Mode::PlayLoadScene).mode;
    // A reference into the profile, so the resets below change the stored picture itself. A
    // picture with TotalCount 0 has nothing to clear and skips them.
    ImageModel& picture = Player().CurrentPuzzle();
    if (picture.TotalCount > 0) {
        // A new game on a picture played before starts it over; what it earned stays.
        picture.ViewData.clear();
        // The counters are cleared together with the opened cells, so that they agree with an
        // empty picture. Solved is not touched, which keeps the check mark in the list of new
        // pictures.
        picture.TotalCount = 0;
        picture.CorrectCount = 0;
        picture.AchievementCount = 0;
        picture.ScoreCount = 0;
        picture.PlayedTime = 0;
    }
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    PlayState("NewPreviewToWait");
    // LoadContinueLevel and LoadLevelShortcut ask for the same scene. What makes this a new game
    // is the clearing above.
    LoadSceneAsync("PlayLocal");
}

// ----- a picture in progress

void MainMenu::PlayContinue() {
    if (ContinuePaginator) ContinuePaginator->Initialize(static_cast<int>(Player().ContinueImages().size()));
    Enter(Of(Mode::PlayContinue), "PlayToContinue");
}

void MainMenu::CancelPlayContinue() {
    Enter(Of(Mode::Play), Paged(ContinuePaginator, "PlayToContinueBack", "PlayToContinueBack2"));
}

void MainMenu::ContinuePaginator_ItemUpdate(int index, GameObject& item) {
    // The unsolved form is asked for whatever the picture's Solved flag says, since a picture
    // solved once may have been started over.
    if (const ImageModel* p = Entry(Player().ContinueImages(), index))
        SetObjectImageChild(item, sprites->GetPreviewImage(*p, false));
}

void MainMenu::ContinueFrame3_ItemUpdate(int index, GameObject& item) {
    ContinuePaginator_ItemUpdate(index, item);
}

// Takes the picture's own index, not a list position, and serves both ways in. fromList decides
// which of the two load buttons is active, so that each preview offers just one.
void MainMenu::ShowContinuePreview(int imageIndex, bool fromList) {
    PlayerData& player = Player();
    player.CurrentPuzzleIndex = imageIndex;
    const ImageModel& p = player.CurrentPuzzle();
    if (loadContinueButton) loadContinueButton->SetActive(fromList);
    if (loadShortcutButton) loadShortcutButton->SetActive(!fromList);
    // The current picture and the buttons are set before this return, so the game can still be
    // started when there is no image to draw the preview on.
    if (!previewContinueGameImage) return;
    SetImage(*previewContinueGameImage, sprites->GetImage(p, false));
    // The material is made once and reused by later previews, while its textures are set anew each
    // time. The image itself carries the unsolved form, _AltTex the solved one, and _SeeTex the
    // mask that says where the solved one shows.
    if (!previewMaterial)
        previewMaterial = platform::Material::Create(platform::Material::Kind::RevealByMask);
    previewMaterial->SetTexture("_AltTex", sprites->GetImage(p, true).texture);
    // A fresh mask for every preview: only this picture's open cells show.
    previewTexture = MaskTextureObject::Create();
    // When TotalCount is 0 or no cell is open, the mask stays as it was created.
    if (p.TotalCount > 0 && (!fromList || !p.ViewData.empty())) {
        for (int cell : p.ViewData) {
            // A cell number without a position on the mask is skipped, and the rest are still
            // drawn.
            if (auto position = PuzzleMaskObject::GetPosition(cell)) {
                MaskTextureObject::Set(position->X, position->Y, true, *previewTexture,
                                       MaskTextureObject::CellSize);
            }
        }
    }
    previewMaterial->SetMaskRegion(MaskTextureObject::Region());
    previewMaterial->SetTexture("_SeeTex", previewTexture);
    previewContinueGameImage->SetMaterial(previewMaterial);
}

void MainMenu::PlayContinuePreview(int index) {
    const ImageModel* p =
        Entry(Player().ContinueImages(), ContinuePaginator ? ContinuePaginator->GetIndexAt(index) : index);
    if (!p) return;
    ShowContinuePreview(p->Index, true);
    Enter(Of(Mode::PlayContinuePreview),
          Paged(ContinuePaginator, "ContinuePage12ToPreview", "ContinuePage21ToPreview"));
}

void MainMenu::CancelPlayContinuePreview() {
    Enter(Of(Mode::PlayContinue),
          Paged(ContinuePaginator, "ContinuePage12ToPreviewBack", "ContinuePage21ToPreviewBack"));
}

void MainMenu::PlayShortcutContinue(int index) {
    // The strip is not paged through ContinuePaginator, so the index already is a position in the
    // list, the same one ContinueFrame3_ItemUpdate was given to fill the item.
    const ImageModel* p = Entry(Player().ContinueImages(), index);
    if (!p) return;
    ShowContinuePreview(p->Index, false);
    Enter(Of(Mode::PlayShortcutContinue), "ContinueShortcutToPreview");
}

void MainMenu::CancelPlayShortcutContinue() { Enter(Of(Mode::Play), "ContinueShortcutToPreviewBack"); }

void MainMenu::LoadContinueLevel() {
    // The same guards as in LoadNewLevel, but the picture's opened cells and counters are left
    // alone, which is what makes the game go on where it stopped.
    if (Leaving() || Player().CurrentPuzzleIndex < 0) return;
    menuMode = Of(Mode::PlayLoadScene).mode;
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    PlayState("NewPreviewToWait");
    LoadSceneAsync("PlayLocal");
}

void MainMenu::LoadLevelShortcut() {
    if (Leaving() || Player().CurrentPuzzleIndex < 0) return;
    menuMode = Of(Mode::PlayLoadScene).mode;
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    // Apart from this state the method equals LoadContinueLevel. The shortcut preview is a screen
    // of its own and needs its own animation to the wait.
    PlayState("WaitShortcutGame");
    LoadSceneAsync("PlayLocal");
}

// ----- a match

void MainMenu::PlayNet(bool createMatch) {
    if (Leaving()) return;
    menuMode = Of(Mode::PlayNet).mode;
    if (MenuData::Data) {
        MenuData::Data->ResetAnimation();
        // The old start type has to be saved before the next statement overwrites it, because
        // CancelPlayNet puts it back when the player changes their mind.
        startTypeBeforeNet = MenuData::Data->StartType;
        MenuData::Data->StartType =
            createMatch ? SceneStartType::FromCreateMatch : SceneStartType::FromJoinMatch;
    }
    PlayState("PlayToNet");
    LoadSceneAsync("PlayNetwork");
}

void MainMenu::CancelPlayNet() {
    // Once the match scene has been asked for it comes; until then the player may still go back, and the
    // menu stays the only scene on its way.
    if (loadRequested) return;
    // Stops the routine that would go on to load the scene. The handle is emptied afterwards, so a
    // later call does not try to stop the same routine again.
    if (leaving) StopRoutine(leaving);
    leaving = {};
    // Depends on the value PlayNet saved. Both places test MenuData::Data, so without it nothing
    // is saved and nothing put back.
    if (MenuData::Data) MenuData::Data->StartType = startTypeBeforeNet;
    Enter(Of(Mode::Play), "PlayToNetBack");
}

// ----- results

void MainMenu::Results() {
    PlayerData& player = Player();
    if (AchievFrame3) {
        AchievFrame3->Initialize(
            std::vector<int>(player.AchievmentsCount.begin(), player.AchievmentsCount.end()),
            std::vector<int>(player.AchievementsMaxCount.begin(), player.AchievementsMaxCount.end()),
            sprites->GetStatus(player.UserLevel()));
    }
    if (userStatusLevelControl) {
        // The control gets the current status and the one after it: at level 4 these are the
        // sprites for 4 and 5. GetStatus is therefore asked for one level above the player's own.
        userStatusLevelControl->Initialize(sprites->GetStatus(player.UserLevel()),
                                           sprites->GetStatus(player.UserLevel() + 1));
    }
    if (userStarLevelControl) userStarLevelControl->Initialize(-1);
    Enter(Of(Mode::Results), "Results");
}

void MainMenu::CancelResults() { Enter(Of(Mode::Main), "ResultsBack"); }

void MainMenu::ResultsImages() {
    // The length is taken again on entry, so the pages match the solved list as it is now.
    if (ImagesPaginator) ImagesPaginator->Initialize(static_cast<int>(Player().SolvedImages().size()));
    Enter(Of(Mode::ResultsImages), "ResultsToImages");
}

void MainMenu::CancelResultsImages() {
    Enter(Of(Mode::Results), Paged(ImagesPaginator, "ResultsToImagesBack", "ResultsToImagesBack2"));
}

void MainMenu::ImagesPaginator_ItemUpdate(int index, GameObject& item) {
    // The filler for both the paginator and the solved strip. The list holds solved pictures, so
    // the solved form is asked for directly.
    if (const ImageModel* p = Entry(Player().SolvedImages(), index))
        SetObjectImageChild(item, sprites->GetPreviewImage(*p, true));
}

void MainMenu::ImagePreview(int index) {
    const ImageModel* p =
        Entry(Player().SolvedImages(), ImagesPaginator ? ImagesPaginator->GetIndexAt(index) : index);
    if (!p) return;
    if (previewImage) SetImage(*previewImage, sprites->GetImage(*p, true));
    Enter(Of(Mode::ResultsImagesPreview),
          Paged(ImagesPaginator, "ImagesPage12ToPreview", "ImagesPage21ToPreview"));
}

void MainMenu::ImageShortcutPreview(int index) {
    const ImageModel* p = Entry(Player().SolvedImages(), index);
    if (!p) return;
    if (previewImage) SetImage(*previewImage, sprites->GetImage(*p, true));
    // Shares previewImage with ImagePreview but enters a different mode, because the way back
    // differs: from here to the results screen, from there to the list of solved pictures.
    Enter(Of(Mode::ResultsImagesShortcut), "ImageShortcutToPreview");
}

void MainMenu::CancelImagePreview() {
    Enter(Of(Mode::ResultsImages),
          Paged(ImagesPaginator, "ImagesPage12ToPreviewBack", "ImagesPage21ToPreviewBack"));
}

void MainMenu::CancelImageShortcutPreview() { Enter(Of(Mode::Results), "ImageShortcutToPreviewBack"); }

void MainMenu::ResultsAchievements() {
    if (AchievPaginator) AchievPaginator->Initialize(static_cast<int>(Player().Achievements.size()));
    Enter(Of(Mode::ResultsAchievements), "ResultsToAchievements");
}

void MainMenu::CancelResultsAchievements() {
    Enter(Of(Mode::Results),
          Paged(AchievPaginator, "ResultsToAchievementsBack", "ResultsToAchievementsBack2"));
}

void MainMenu::AchievPaginator_ItemUpdate(int index, GameObject& item) {
    const PlayerData& player = Player();
    if (index < 0 || index >= static_cast<int>(player.AchievementsResults.size())) return;
    // Achievements and AchievementsResults are read with the same index, but only the second is
    // checked against it. They have to stay parallel, with equal length and order.
    const int award = player.AchievementsResults[static_cast<std::size_t>(index)];
    const int row = player.Achievements[static_cast<std::size_t>(index)];
    SetObjectsImage(item, sprites->GetAchievementImage(award));
    // The value from Achievements is a row in this table and tells whether the award is done,
    // while the one from AchievementsResults picks the image. A row outside the table counts as
    // not done and gets achievementMaterial.
    const auto& table = AchievementData::Data();
    const bool done =
        row >= 0 && row < static_cast<int>(table.size()) && table[static_cast<std::size_t>(row)].Done;
    if (auto* image = item.GetComponent<platform::Image>())
        image->SetMaterial(done ? achievementOkMaterial : achievementMaterial);
}

void MainMenu::AchievPreview(int index) {
    const PlayerData& player = Player();
    const int position = AchievPaginator ? AchievPaginator->GetIndexAt(index) : index;
    if (position < 0 || position >= static_cast<int>(player.AchievementsResults.size())) return;
    if (achievementViewControl) {
        // Show gets the value from AchievementsResults, the same one the list used for the image,
        // so the preview matches the item tapped.
        achievementViewControl->Show(player.AchievementsResults[static_cast<std::size_t>(position)],
                                     *sprites);
    }
    Enter(Of(Mode::ResultsAchievementsPreview),
          Paged(AchievPaginator, "AchievPage12ToPreview", "AchievPage21ToPreview"));
}

// The index is not used: the same state is entered whichever award in the strip was tapped.
void MainMenu::AchievShortcutPreview(int) { Enter(Of(Mode::ResultsAchievementsShortcut), "AchievShortcut"); }

void MainMenu::CancelAchievPreview() {
    Enter(Of(Mode::ResultsAchievements),
          Paged(AchievPaginator, "AchievPage12ToPreviewBack", "AchievPage21ToPreviewBack"));
}

void MainMenu::CancelAchievShortcutPreview() { Enter(Of(Mode::Results), "AchievShortcutBack"); }

void MainMenu::ResultsStats() {
    if (StatsPaginator) StatsPaginator->Initialize(static_cast<int>(Player().Stats().size()));
    Enter(Of(Mode::ResultsStats), "ResultsToStats");
}

void MainMenu::CancelResultsStats() {
    Enter(Of(Mode::Results), Paged(StatsPaginator, "ResultsToStatsBack", "ResultsToStatsBack2"));
}

// Shows statUp, statDown or nothing. swapped reverses the two for values stored the other way
// round: Lesser with swapped set gives statUp. Any other result clears the sprite and takes
// colorBlank, so an item used before does not keep its old mark.
void MainMenu::SetMark(GameObject& item, const char* child, StatisticsCompareResult mark, bool swapped) {
    auto* icon = GameObjectExtension::FindComponentInChilds<platform::Image>(item, child);
    if (!icon) return;
    const platform::Sprite* sprite = nullptr;
    if (mark == StatisticsCompareResult::Bigger) sprite = swapped ? &statDown : &statUp;
    if (mark == StatisticsCompareResult::Lesser) sprite = swapped ? &statUp : &statDown;
    icon->SetSprite(sprite ? *sprite : platform::Sprite{});
    icon->SetColor(sprite ? colorTransparent : colorBlank);
}

void MainMenu::StatsPaginator_ItemUpdate(int index, GameObject& item) {
    auto& stats = Player().Stats();
    // Walks the list from its end, so the last entry comes first. With 10 days, index 0 gives
    // position 9 and index 9 gives position 0; index 10 gives -1 and is turned away below.
    const int position = static_cast<int>(stats.size()) - 1 - index;
    if (position < 0 || position >= static_cast<int>(stats.size())) return;
    const StatisticsModel& r = stats[static_cast<std::size_t>(position)];
    Write(item, "Date", LocalSeparator::GetDate(r.Since));
    Write(item, "CorrectCount", r.TotalCount == 0 ? "-" : Formatter::ToString(r.TotalCount));
    SetMark(item, "CorrectIcon", r.TotalUp, false);
    // Zero percent becomes a dash as well, even on a day whose TotalCount is above 0.
    Write(item, "CorrectPercent", r.CorrectPercent() == 0 ? "-" : std::to_string(r.CorrectPercent()) + "%");
    SetMark(item, "CorrectPercentIcon", r.CorrectUp, false);
    const auto& rules = RuleData::Data();
    // The stored level is an index into the rules, not the difficulty itself. A level outside the
    // table yields 0, which is shown as a dash.
    const int level = r.DifficultyLevel;
    const int difficulty = level >= 0 && level < static_cast<int>(rules.size())
                               ? rules[static_cast<std::size_t>(level)].Difficulty()
                               : 0;
    // A day without answers still at the first level has no difficulty to show; one played there shows
    // that level's own.
    const bool none = difficulty == 0 || (r.TotalCount == 0 && level == 0);
    // With a difficulty of 3 at level 0, a day with TotalCount 5 shows 3 and a day with TotalCount
    // 0 shows a dash.
    Write(item, "Difficulty", none ? "-" : std::to_string(difficulty));
    SetMark(item, "DifficultyIcon", r.DifficultyUp, false);
    Write(item, "Level", RankData::Rank(r.UserLevel));
    // The profile keeps the level's mark inverted: a rise is stored as Lesser.
    SetMark(item, "LevelIcon", r.UserUp, true);
}

} // namespace zk
