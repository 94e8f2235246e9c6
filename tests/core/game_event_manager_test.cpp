/*
 * Fixes the delivery rules of the game's static events: handlers run at once, in subscription
 * order, from a snapshot of the list, and an exception goes straight to the raiser. The tests
 * subscribe receivers that append to a shared journal, raise an event through its Event_ function
 * and compare the journal or the handler count. The events outlive a single test, so the fixture
 * clears them after each one.
 */
#include "core/events/game_event_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zk {
namespace {

// Writes what it hears into a shared journal, so that order across receivers is visible.
struct Listener {
    std::string name;
    // Not owned; the journal must outlive the raises that reach this listener.
    std::vector<std::string>* journal;
    void OnSolving(AnswerResultType result, double seconds) {
        // The cast drops the fraction, so 7.5 seconds are written as 7, and the result appears as
        // its enum number: 1 for Correct, 2 for Incorrect.
        journal->push_back(name + ":" + std::to_string(static_cast<int>(result)) + "@" +
                           std::to_string(static_cast<int>(seconds)));
    }
    // Does the same work as OnSolving but is a different member function, which lets a test show
    // that Unsubscribe compares the operation and not its effect.
    void OnSolvingAgain(AnswerResultType result, double seconds) { OnSolving(result, seconds); }
    void OnScore(double score) {
        journal->push_back(name + ":score " + std::to_string(static_cast<int>(score)));
    }
    void OnFail(double) {
        // Writes before throwing, so the journal proves that the handler was reached.
        journal->push_back(name + ":fail");
        throw std::runtime_error("handler failed");
    }
};

class GameEventManagerTest : public ::testing::Test {
protected:
    // Without this, handlers that point to a finished test's listeners would stay subscribed and
    // run in the next test.
    void TearDown() override { GameEventManager::ClearAll(); }
    std::vector<std::string> journal;
};

TEST_F(GameEventManagerTest, RaiseWithoutSubscribersDoesNothing) {
    EXPECT_NO_THROW(GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 1.0));
    EXPECT_NO_THROW(GameEventManager::Event_ExampleFx());
    // Raising an event must not create entries in its list.
    EXPECT_EQ(GameEventManager::OnExampleSolving.HandlerCount(), 0u);
}

TEST_F(GameEventManagerTest, HandlersRunInSubscriptionOrderWithThePayload) {
    Listener profile{"profile", &journal}, tracker{"tracker", &journal};
    GameEventManager::OnExampleSolving.Subscribe(&profile, &Listener::OnSolving);
    GameEventManager::OnExampleSolving.Subscribe(&tracker, &Listener::OnSolving);
    GameEventManager::Event_ExampleSolving(AnswerResultType::Incorrect, 7.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"profile:2@7", "tracker:2@7"}));
}

struct DerivedListener : Listener {};

TEST_F(GameEventManagerTest, ScoreRaiseReachesScoreChanged) {
    Listener l{"l", &journal};
    DerivedListener d{{"d", &journal}};
    GameEventManager::OnScoreChanged.Subscribe(&l, &Listener::OnScore);
    // The receiver is a DerivedListener while the operation belongs to Listener, so Subscribe and
    // Unsubscribe have to accept the two types separately.
    GameEventManager::OnScoreChanged.Subscribe(&d, &Listener::OnScore); // an operation of a base class
    GameEventManager::Event_OnScoreSchanged(12.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"l:score 12", "d:score 12"}));
    GameEventManager::OnScoreChanged.Unsubscribe(&d, &Listener::OnScore);
    EXPECT_EQ(GameEventManager::OnScoreChanged.HandlerCount(), 1u);
}

TEST_F(GameEventManagerTest, DuplicatesRunTwiceAndUnsubscribeRemovesTheLastAdded) {
    Listener a{"a", &journal}, b{"b", &journal};
    auto& event = GameEventManager::OnExampleSolving;
    event.Subscribe(&a, &Listener::OnSolving);
    event.Subscribe(&b, &Listener::OnSolving);
    event.Subscribe(&a, &Listener::OnSolving);
    GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1@1", "b:1@1", "a:1@1"}));

    journal.clear();
    // With the list a, b, a, removing the last match leaves a, b. Removing the first would leave
    // b, a, which the journal check would catch.
    event.Unsubscribe(&a, &Listener::OnSolving);
    GameEventManager::Event_ExampleSolving(AnswerResultType::Correct, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1@1", "b:1@1"}));

    // Another receiver's entry or another operation is not equal; nothing changes.
    Listener c{"c", &journal};
    // An entry matches when both receiver and operation are equal. c was not subscribed and a was
    // not subscribed with OnSolvingAgain, so the count stays at 2.
    event.Unsubscribe(&c, &Listener::OnSolving);
    event.Unsubscribe(&a, &Listener::OnSolvingAgain);
    EXPECT_EQ(event.HandlerCount(), 2u);

    event.Unsubscribe(&a, &Listener::OnSolving);
    event.Unsubscribe(&b, &Listener::OnSolving);
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Unsubscribe(&b, &Listener::OnSolving); // on an empty list: no error
}

TEST_F(GameEventManagerTest, ChangesDuringDeliveryApplyFromTheNextRaise) {
    auto& event = GameEventManager::OnScoreChanged;
    int laterCalls = 0, addedCalls = 0;
    // The values do not matter: the addresses serve as receiver keys, so two entries can share the
    // name "count" and still be distinct.
    const int first = 0, later = 0, added = 0;
    event.Subscribe(&first, "remove later, add one", [&](double) {
        event.Unsubscribe(&later, "count");
        // The handler removes itself and then goes on using its captures, so the running delivery
        // has to keep the callable alive until it returns.
        event.Unsubscribe(&first, "remove later, add one");
        event.Subscribe(&added, "count", [&](double) { ++addedCalls; });
    });
    event.Subscribe(&later, "count", [&](double) { ++laterCalls; });

    GameEventManager::Event_OnScoreSchanged(1);
    EXPECT_EQ(laterCalls, 1); // still in the running snapshot
    EXPECT_EQ(addedCalls, 0); // not in it

    GameEventManager::Event_OnScoreSchanged(1);
    // The first handler is gone after the first raise, so the second raise reaches just the added
    // one: laterCalls stays at 1 and addedCalls becomes 1.
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}

// Raises are nested calls, not queued. The block and score handlers therefore finish between the
// two lines that the answer handler writes, and the timer, second on the outer event, waits for
// all of that.
TEST_F(GameEventManagerTest, InnerRaiseCompletesBeforeTheNextOuterHandler) {
    const int outer = 0, second = 0, inner = 0;
    GameEventManager::OnOptionPressed.Subscribe(&outer, "answer", [&](int, double) {
        journal.push_back("answer begins");
        GameEventManager::Event_BlockUI();
        GameEventManager::Event_OnScoreSchanged(3);
        journal.push_back("answer ends");
    });
    GameEventManager::OnOptionPressed.Subscribe(&second, "timer",
                                                [&](int, double) { journal.push_back("timer"); });
    GameEventManager::OnBlockUI.Subscribe(&inner, "block", [&] { journal.push_back("block"); });
    GameEventManager::OnScoreChanged.Subscribe(&inner, "score", [&](double) { journal.push_back("score"); });

    GameEventManager::Event_OptionPressed(2, 4.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"answer begins", "block", "score", "answer ends", "timer"}));
}

TEST_F(GameEventManagerTest, FailureStopsDeliveryReachesTheRaiserAndLeavesTheList) {
    Listener a{"a", &journal}, bad{"bad", &journal}, c{"c", &journal};
    auto& event = GameEventManager::OnScoreChanged;
    event.Subscribe(&a, &Listener::OnScore);
    event.Subscribe(&bad, &Listener::OnFail);
    event.Subscribe(&c, &Listener::OnScore);

    EXPECT_THROW(GameEventManager::Event_OnScoreSchanged(5), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:score 5", "bad:fail"}));
    // The throw ends this delivery before c is reached but removes no entry, so the failing
    // handler is still subscribed and would throw again at the next raise.
    EXPECT_EQ(event.HandlerCount(), 3u);

    journal.clear();
    event.Unsubscribe(&bad, &Listener::OnFail);
    // The event works normally after a failure: with bad removed, c is reached this time.
    GameEventManager::Event_OnScoreSchanged(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:score 6", "c:score 6"}));
}

TEST_F(GameEventManagerTest, ReferencePayloadsReachEveryHandlerUnchanged) {
    const int a = 0, b = 0;
    // Holds addresses rather than copies, so the checks below prove that both handlers were given
    // the raiser's own vector.
    std::vector<const std::vector<int>*> seen;
    GameEventManager::OnAchievementReached.Subscribe(&a, "h",
                                                     [&](const std::vector<int>& v) { seen.push_back(&v); });
    GameEventManager::OnAchievementReached.Subscribe(&b, "h",
                                                     [&](const std::vector<int>& v) { seen.push_back(&v); });
    const std::vector<int> awards{-2, -1, 5};
    GameEventManager::Event_AchievementReached(awards);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &awards);
    EXPECT_EQ(seen[1], &awards);
}

} // namespace
} // namespace zk
