/*
 * Static tables name the menu's moves, and the code turns their rows into animation clips.
 * BuildController makes one clip for each row of the two state tables and four flips for each
 * pager, all under the names that FindState understands. ScreenClip cross-fades whole screens and,
 * for list screens, also places the two page containers; FlipClip moves only the containers inside
 * one screen. Paths and lookups are built from the plain strings in the tables, so a screen name
 * has to be spelled alike in all of them.
 */
#include "shell/menu/menu_states.h"

#include <array>

#include "ui/theme.h"

namespace zk::menu {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Easing;

namespace {

// clang-format off
constexpr std::array<std::string_view, 20> screens{
    "Main", "Play", "Category", "New List", "New Preview", "Continue List", "Continue Preview", "Results",
    "Images List", "ImageView", "Achiev List", "Achiev Preview", "Level View", "Stats List", "Settings",
    "SettingsShort", "About", "RateUs", "Exit", "Wait"};

// A prefix starts the names of the pager's flips, such as "NewLeft12", and the screen is the key
// for PagerOf. The path differs for Stats, whose pager lies one level deeper, under "Rows".
constexpr std::array<MenuPager, 5> pagers{{
    {"New", "New List", "Body/Pager"}, {"Continue", "Continue List", "Body/Pager"},
    {"Images", "Images List", "Body/Pager"}, {"Achiev", "Achiev List", "Body/Pager"},
    {"Stats", "Stats List", "Body/Rows/Pager"}}};

// Columns are name, screen, page, keepMain and back. A row with a nonzero page must name a screen
// listed in pagers, because ScreenClip dereferences the result of PagerOf. Page12 rows come from
// the first container and Page21 rows from the second, so "NewPage21ToPreviewBack" returns to "New
// List" with page 2. The array size is written out: a new row needs it raised, and a size too
// large would leave rows with empty names.
constexpr std::array<MenuState, 55> states{{
    {"Main", "Main", 0, false, false},
    {"PlayToTutorial", "Wait", 0, false, false},
    {"PlayGame", "Play", 0, false, false},
    {"PlayGameBack", "Main", 0, false, true},
    {"ContinueShortcutToPreview", "Continue Preview", 0, false, false},
    {"ContinueShortcutToPreviewBack", "Play", 0, false, true},
    {"PlayToCategory", "Category", 0, false, false},
    {"PlayToCategoryBack", "Play", 0, false, true},
    {"PlayToNew", "New List", 1, false, false},
    {"PlayToNewBack", "Category", 0, false, true},
    {"PlayToNewBack2", "Category", 0, false, true},
    {"NewPage12ToPreview", "New Preview", 0, false, false},
    {"NewPage21ToPreview", "New Preview", 0, false, false},
    {"NewPage12ToPreviewBack", "New List", 1, false, true},
    {"NewPage21ToPreviewBack", "New List", 2, false, true},
    {"PlayToContinue", "Continue List", 1, false, false},
    {"PlayToContinueBack", "Play", 0, false, true},
    {"PlayToContinueBack2", "Play", 0, false, true},
    {"ContinuePage12ToPreview", "Continue Preview", 0, false, false},
    {"ContinuePage21ToPreview", "Continue Preview", 0, false, false},
    {"ContinuePage12ToPreviewBack", "Continue List", 1, false, true},
    {"ContinuePage21ToPreviewBack", "Continue List", 2, false, true},
    {"PlayToNet", "Wait", 0, false, false},
    {"PlayToNetBack", "Play", 0, false, true},
    {"NewPreviewToWait", "Wait", 0, false, false},
    {"WaitShortcutGame", "Wait", 0, false, false},
    {"Settings", "Settings", 0, false, false},
    {"SettingsBack", "Main", 0, false, true},
    {"SettingsShort", "SettingsShort", 0, false, false},
    {"SettingsShortToMain", "Main", 0, false, false},
    {"Results", "Results", 0, false, false},
    {"ResultsBack", "Main", 0, false, true},
    {"ImageShortcutToPreview", "ImageView", 0, false, false},
    {"ImageShortcutToPreviewBack", "Results", 0, false, true},
    {"AchievShortcut", "Level View", 0, false, false},
    {"AchievShortcutBack", "Results", 0, false, true},
    {"ResultsToImages", "Images List", 1, false, false},
    {"ResultsToImagesBack", "Results", 0, false, true},
    {"ResultsToImagesBack2", "Results", 0, false, true},
    {"ImagesPage12ToPreview", "ImageView", 0, false, false},
    {"ImagesPage21ToPreview", "ImageView", 0, false, false},
    {"ImagesPage12ToPreviewBack", "Images List", 1, false, true},
    {"ImagesPage21ToPreviewBack", "Images List", 2, false, true},
    {"ResultsToAchievements", "Achiev List", 1, false, false},
    {"ResultsToAchievementsBack", "Results", 0, false, true},
    {"ResultsToAchievementsBack2", "Results", 0, false, true},
    {"AchievPage12ToPreview", "Achiev Preview", 0, false, false},
    {"AchievPage21ToPreview", "Achiev Preview", 0, false, false},
    {"AchievPage12ToPreviewBack", "Achiev List", 1, false, true},
    {"AchievPage21ToPreviewBack", "Achiev List", 2, false, true},
    {"ResultsToStats", "Stats List", 1, false, false},
    {"ResultsToStatsBack", "Results", 0, false, true},
    {"ResultsToStatsBack2", "Results", 0, false, true},
    {"About", "About", 0, false, false},
    {"AboutBack", "Main", 0, false, true},
}};

// Kept apart because States() hands out only the table above, while FindState and BuildController
// go through both. keepMain is set just on the two rows that open a popup; the rows that close one
// show "Main" as an ordinary target.
constexpr std::array<MenuState, 5> popupStates{{
    {"MainToRateUs", "RateUs", 0, true, false},
    {"MainToRateUsBack", "Main", 0, false, false},
    {"Exit", "Exit", 0, true, false},
    {"ExitBack", "Main", 0, false, false},
    {"WaitExit", "Wait", 0, false, false},
}};
// clang-format on

std::string ScreenPath(std::string_view screen) { return "Screens/" + std::string(screen); }

// Tells the hand-over record that a move began and, at its end, that it has finished; the menu hides
// every screen but the one shown.
void AddEvents(AnimationClip& clip) {
    clip.AddEvent(0, "AnimationEventStart");
    clip.AddEvent(clip.Length(), "ScreenShown");
    clip.AddEvent(clip.Length(), "AnimationEventStop");
}

// Pins both containers for the whole clip, since an earlier flip may have left them elsewhere.
// Page 1 gives positions 0 and 720, page 2 gives 720 and 0. The page must be 1 or 2: another
// number would be placed like 2 but leave both containers inactive.
void PlacePages(AnimationClip& clip, const MenuPager& pager, int page) {
    const double t = clip.Length();
    const float first = page == 1 ? 0.0f : PageShiftUnits, second = page == 1 ? PageShiftUnits : 0.0f;
    clip.AddTrack(PagePath(pager, 1), AnimatedProperty::PositionX, {{0, first}, {t, first}});
    clip.AddTrack(PagePath(pager, 2), AnimatedProperty::PositionX, {{0, second}, {t, second}});
    // The container off screen is also put away, so that nothing of it counts as shown.
    clip.AddTrack(PagePath(pager, 1), AnimatedProperty::Active,
                  {{0, page == 1 ? 1.0f : 0.0f}, {t, page == 1 ? 1.0f : 0.0f}}, Easing::Step);
    clip.AddTrack(PagePath(pager, 2), AnimatedProperty::Active,
                  {{0, page == 2 ? 1.0f : 0.0f}, {t, page == 2 ? 1.0f : 0.0f}}, Easing::Step);
}

// The screen shown and the others get separate sets of tracks, and the state's name becomes the
// clip's name.
std::shared_ptr<AnimationClip> ScreenClip(const MenuState& state) {
    auto clip = std::make_shared<AnimationClip>(std::string(state.name), TransitionSeconds);
    const double t = TransitionSeconds;
    for (const auto screen : screens) {
        // The target gets its own alpha track below; fading it out here as well would put two
        // opposing tracks on one property.
        if (screen == state.screen) continue;
        // Under a popup the main screen is held at full alpha and at position 0 instead of being
        // faded.
        if (state.keepMain && screen == "Main") {
            clip->AddTrack(ScreenPath(screen), AnimatedProperty::Alpha, {{0, 1}, {t, 1}});
            clip->AddTrack(ScreenPath(screen), AnimatedProperty::PositionX, {{0, 0}, {t, 0}});
            continue;
        }
        // The old screens are gone at 80% of the move, 0.2 s of 0.25 s, and stay at 0 for the
        // rest, while the target is still fading in. Active is not touched here; hiding them is
        // left to the menu.
        clip->AddTrack(ScreenPath(screen), AnimatedProperty::Alpha, {{0, 1}, {t * 0.8, 0}, {t, 0}});
    }
    const std::string target = ScreenPath(state.screen);
    // The target may have been put away by an earlier move, so it is active from the first key on;
    // otherwise its fade would not be seen.
    clip->AddTrack(target, AnimatedProperty::Active, {{0, 1}, {t, 1}}, Easing::Step);
    clip->AddTrack(target, AnimatedProperty::Alpha, {{0, 0}, {t, 1}}, Easing::EaseInOut);
    // Despite its name this is also true for the state called "Main", which therefore appears in
    // place. Other moves to the main screen do slide: "SettingsBack" starts at -90, while
    // "Settings" starts at 90.
    const bool popup = state.keepMain || state.name == "Main";
    const float from = popup ? 0.0f : state.back ? -SlideUnits : SlideUnits;
    clip->AddTrack(target, AnimatedProperty::PositionX, {{0, from}, {t, 0}}, Easing::EaseInOut);
    if (state.page != 0) PlacePages(*clip, *PagerOf(state.screen), state.page);
    AddEvents(*clip);
    return clip;
}

// A flip: the container on screen leaves to one side and the other comes in from the other side.
std::shared_ptr<AnimationClip> FlipClip(const MenuPager& pager, bool next, bool mainPage) {
    // The direction names where the content moves, and the digits the containers left and entered:
    // going on from the first gives "NewLeft12", going back from the second "NewRight21".
    // FindState recognises flips by this pattern.
    const std::string name = std::string(pager.prefix) + (next ? "Left" : "Right") + (mainPage ? "12" : "21");
    auto clip = std::make_shared<AnimationClip>(name, TransitionSeconds);
    const double t = TransitionSeconds;
    // The sign serves both containers. With next set, the leaving one goes from 0 to -720 and the
    // coming one from 720 to 0, so they travel side by side at the same pace.
    const float away = next ? -PageShiftUnits : PageShiftUnits;
    const int leaving = mainPage ? 1 : 2, coming = mainPage ? 2 : 1;
    clip->AddTrack(PagePath(pager, leaving), AnimatedProperty::PositionX, {{0, 0}, {t, away}},
                   Easing::EaseInOut);
    clip->AddTrack(PagePath(pager, coming), AnimatedProperty::PositionX, {{0, -away}, {t, 0}},
                   Easing::EaseInOut);
    // The leaving container has to stay visible while it slides, so it is switched off only at the
    // very end: the last active key lies at 0.24975 s of 0.25 s. That leaves one active container,
    // as PlacePages does.
    clip->AddTrack(PagePath(pager, leaving), AnimatedProperty::Active, {{0, 1}, {t * 0.999, 1}, {t, 0}},
                   Easing::Step);
    clip->AddTrack(PagePath(pager, coming), AnimatedProperty::Active, {{0, 1}, {t, 1}}, Easing::Step);
    // The screen around the pager is held active, opaque and in place, so that only its containers
    // move during a flip.
    const std::string target = ScreenPath(pager.screen);
    clip->AddTrack(target, AnimatedProperty::Active, {{0, 1}, {t, 1}}, Easing::Step);
    clip->AddTrack(target, AnimatedProperty::Alpha, {{0, 1}, {t, 1}});
    clip->AddTrack(target, AnimatedProperty::PositionX, {{0, 0}, {t, 0}});
    AddEvents(*clip);
    return clip;
}

} // namespace

std::span<const MenuState> States() { return states; }

// Exact names are tried first, then flips, which have no row of their own. "NewPage12ToPreview"
// also begins with a pager's prefix, but it is found in the table and has no "Left" or "Right"
// straight after the prefix. The text behind the direction is not examined.
const MenuState* FindState(std::string_view name) {
    for (const auto& s : states)
        if (s.name == name) return &s;
    for (const auto& s : popupStates)
        if (s.name == name) return &s;
    for (const auto& p : pagers) {
        if (name.size() > p.prefix.size() && name.substr(0, p.prefix.size()) == p.prefix &&
            (name.find("Left") == p.prefix.size() || name.find("Right") == p.prefix.size())) {
            // One slot for each thread: the result for a flip holds until the next flip is looked
            // up on the same thread. Its name is a view of the caller's text, which must outlive
            // the use of the result. Rows from the tables have no such limit.
            static thread_local MenuState flip;
            flip = {name, p.screen, 0, false, false};
            return &flip;
        }
    }
    return nullptr;
}

std::span<const std::string_view> Screens() { return screens; }
std::span<const MenuPager> Pagers() { return pagers; }

const MenuPager* PagerOf(std::string_view screen) {
    for (const auto& p : pagers)
        if (p.screen == screen) return &p;
    return nullptr;
}

// Page 1 of the first pager gives "Screens/New List/Body/Pager/Viewport/Page 1". The animated
// objects must carry exactly these names.
std::string PagePath(const MenuPager& pager, int page) {
    return ScreenPath(pager.screen) + "/" + std::string(pager.path) + "/Viewport/Page " +
           std::to_string(page);
}

std::shared_ptr<platform::AnimatorController> BuildController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const auto& state : states)
        controller->AddState(std::string(state.name), ScreenClip(state));
    for (const auto& state : popupStates)
        controller->AddState(std::string(state.name), ScreenClip(state));
    for (const auto& pager : pagers) {
        for (const bool next : {true, false}) {
            for (const bool mainPage : {true, false}) {
                auto clip = FlipClip(pager, next, mainPage);
                // The clip's own name is the key, so the naming rule lives in FlipClip alone.
                controller->AddState(clip->Name(), clip);
            }
        }
    }
    return controller;
}

} // namespace zk::menu
