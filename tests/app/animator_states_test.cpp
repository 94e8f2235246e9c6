// Every state of every animator of every scene, entered at least once through the frame loop. A clip that
// moves an object the scene lacks, an event that nobody takes, a transition to a missing state, or any
// other lookup on the way that finds nothing, fails the test and is named with the animator and its state.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "menu_fixture.h"
#include "picture_fixture.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"

namespace zk::menutest {
namespace {

using platform::Animator;

std::vector<Animator*> LiveAnimators() {
    std::vector<Animator*> found;
    for (platform::Scene* scene : {platform::Scenes::Active(), platform::Scenes::Kept()}) {
        if (scene == nullptr) continue;
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            const auto below = scene->RootAt(i).GetComponentsInChildren<Animator>();
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

// What was seen and entered, over every scene: "scene: object path: state".
class StateWalk {
public:
    // Enters, state by state, every state not yet entered of an animator that is running now; the
    // widgets' animators first, so that each screen the scene's own animator brings up has its widgets'
    // states entered before it goes again.
    void Walk(TestGame& game) {
        const std::string scene = game.Screen().scene;
        for (int guard = 0; guard < 2000; ++guard) {
            Animator* next = nullptr;
            std::string state;
            for (Animator* animator : LiveAnimators()) {
                if (!animator->Controller()) continue;
                const auto names = animator->Controller()->StateNames();
                const std::string path = animator->Object().Path();
                for (const auto& name : names)
                    seen.insert(Key(scene, path, name));
                if (!animator->IsActiveAndEnabled()) continue;
                const auto open = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
                    return !entered.contains(Key(scene, path, name));
                });
                if (open == names.end()) continue;
                if (next == nullptr || names.size() < next->Controller()->StateNames().size()) {
                    next = animator;
                    state = *open;
                }
            }
            if (next == nullptr) return;
            Enter(game, scene, *next, state);
        }
        ADD_FAILURE() << scene << ": the walk did not end";
    }

    std::vector<std::string> Missed() const {
        std::vector<std::string> missed;
        std::set_difference(seen.begin(), seen.end(), entered.begin(), entered.end(),
                            std::back_inserter(missed));
        return missed;
    }
    std::size_t EnteredCount() const { return entered.size(); }

private:
    static std::string Key(const std::string& scene, const std::string& path, const std::string& state) {
        return scene + ": " + path + ": " + state;
    }

    void Enter(TestGame& game, const std::string& scene, Animator& animator, const std::string& state) {
        const std::string key = Key(scene, animator.Object().Path(), state);
        entered.insert(key);
        const auto* found = animator.Controller()->FindState(state);
        const double length = found && found->clip ? found->clip->Length() : 0;
        const std::size_t before = platform::DebugLog::Failures().size();
        animator.Play(state);
        // The clip to its end, with its events and whatever it leads to (the animator may be gone now).
        game.Wait(Seconds(length + 0.1));
        const auto& failures = platform::DebugLog::Failures();
        for (std::size_t i = before; i < failures.size(); ++i)
            ADD_FAILURE() << key << ": " << failures[i];
    }

    std::set<std::string> seen, entered;
};

TEST(AnimatorStates, EveryStateOfEveryAnimatorOfEverySceneFindsAllItMoves) {
    StateWalk walk;
    struct Visit {
        const char* scene;
        PlayerModel profile;
        std::vector<std::string> taps; // from the menu
    };
    PlayerModel beginner = Settled();
    beginner.TutorialComplete = false;
    const std::vector<Visit> visits = {
        {"Menu", WellPlayed(), {}},
        {"PlayLocal", picturetest::WithTicket(0), {}},
        {"PlayTutorial", beginner, {"Play"}},
        {"PlayNetwork", WellPlayed(), {"Play", "PlayNet 1"}},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.scene);
        pilot::TemporaryFolder data;
        ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), visit.profile));
        DriverOptions options = Options(data.Path());
        options.server = ServerAddress{"127.0.0.1", 1}; // nobody listens: the match scene finds no server
        TestGame game(options);
        game.Wait(Seconds(0.05));
        ASSERT_EQ(game.Screen().scene, App::StartupScene);
        walk.Walk(game);
        (void)game.Wait([&] { return game.Scene() != App::StartupScene; }, "the end of the start", 10);
        game.Wait(Seconds(0.6));
        for (const auto& tap : visit.taps)
            ASSERT_TRUE(Go(game, tap));
        ASSERT_TRUE(game.WaitForScene(visit.scene, 10));
        game.Wait(Seconds(0.5));
        walk.Walk(game);
    }
    EXPECT_EQ(walk.Missed(), std::vector<std::string>{});
    EXPECT_GT(walk.EnteredCount(), 100u);
}

} // namespace
} // namespace zk::menutest
