// The small behaviours screens attach to their controls: stars, toggles, sounds, language controls.
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "platform/audio/audio.h"
#include "platform/localization/localization.h"
#include "platform/scene_fixture.h"
#include "shell/helpers/ui_helpers.h"
#include "shell/localization/language_controls.h"

namespace zk {
namespace {

using namespace platform;
using platform::testing::SceneTest;

// Each call builds its own controller and clips, so no two controls in a test share them. The "On"
// flag is what the tests read back to see which look a control has taken.
std::shared_ptr<AnimatorController> FlagController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Normal", std::make_shared<AnimationClip>("Pressed", 0.1));
    controller->AddState("Normal2", std::make_shared<AnimationClip>("Normal2", 0.1));
    controller->AddBool("On");
    controller->AddTrigger("Normal");
    return controller;
}

// Builds a row of five stars, each with an animator, and adds the row's own control last, when the
// stars are already in place.
class StarsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load([this](GameObject& root) {
            auto& row = root.AddChild("Stars");
            for (int i = 0; i < 5; ++i) {
                auto& star = row.AddChild("Star " + std::to_string(i));
                star.AddComponent<Animator>(FlagController());
                star.AddComponent<StarItemControl>();
            }
            stars = &row.AddComponent<StarsControl>();
        });
    }
    // Reads the stars from the row's control in order, so entry 0 is the first star.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (auto* s : stars->Stars())
            lit.push_back(s->On());
        return lit;
    }
    // Calls the star directly with its own index instead of sending a tap to a place on the
    // screen.
    void TapStar(int i) { stars->Stars()[static_cast<std::size_t>(i)]->SetStarState(i); }
    StarsControl* stars = nullptr;
};

TEST_F(StarsTest, TapsChooseClearAndRestoreTheRating) {
    struct Step {
        int tap;
        int rate;
        std::vector<bool> lit;
    };
    // Stars count from 0 and ratings from 1, so a tap on 2 gives 3. Each step starts from the
    // state the one before left: the three taps on star 1 give 2, 0 and 2 only in this order.
    const std::vector<Step> steps{
        {2, 3, {true, true, true, false, false}},    {4, 5, {true, true, true, true, true}},
        {1, 2, {true, true, false, false, false}},   // stars 3 to 5 go off
        {1, 0, {false, false, false, false, false}}, // the same star again clears
        {1, 2, {true, true, false, false, false}},   // and once more restores
    };
    for (const Step& step : steps) {
        TapStar(step.tap);
        EXPECT_EQ(stars->Rate(), step.rate) << "after a tap on star " << step.tap + 1;
        EXPECT_EQ(Lit(), step.lit) << "after a tap on star " << step.tap + 1;
    }
    stars->Reset();
    EXPECT_EQ(stars->Rate(), 0);
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    // The whole sequence must also leave no failure in the debug log.
    EXPECT_EQ(DebugLog::Failures(), std::vector<std::string>{});
}

TEST_F(SceneTest, AGroupedToggleThatIsOnIgnoresItsTapAndTheOtherTurnsTheFirstOff) {
    ToggleButtonState *first = nullptr, *second = nullptr;
    int notified = 0;
    Load([&](GameObject& root) {
        auto& group = root.AddChild("Group").AddComponent<ToggleButtonsGroup>();
        // Loops over the addresses of the two pointers, so both toggles are built by the same
        // code. The address also tells which one is being built, and only the first is on by
        // default.
        for (auto** member : {&first, &second}) {
            auto& object = root.AddChild(member == &first ? "First" : "Second");
            object.AddComponent<Animator>(FlagController());
            auto& state = object.AddComponent<ToggleButtonState>();
            state.Group = &group;
            state.Default = member == &first;
            // One counter serves both toggles, so it shows how many notices a tap causes in the
            // whole group.
            state.OnValueChanged.AddListener([&] { ++notified; });
            *member = &state;
        }
    });
    engine.Frame(1.0 / 60); // Start
    ASSERT_TRUE(first->On());
    first->ToggleState();
    // Still zero after the start as well: neither taking the default nor a tap on the toggle that
    // is already on gives a notice.
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(first->On());
    second->ToggleState();
    // One notice for a change that moves two toggles: the first is turned off silently.
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(second->On());
    EXPECT_FALSE(first->On());
    // The animator's flag must follow too, or the first toggle would still look chosen.
    EXPECT_FALSE(first->Object().GetComponent<Animator>()->GetBool("On"));
}

TEST_F(SceneTest, ToggleButtonNewKeepsItsLabelWithoutAPhraseAndNotifiesOnlyOnClicks) {
    // Only the phrase for "on" exists. The name given for "off" below has no phrase, which is the
    // case under test.
    Localization::SetPhrases("English", {{"Sound_On", "Sound on"}});
    Localization::SetLanguage("English");
    ToggleButtonNew* toggle = nullptr;
    Text* label = nullptr;
    int changes = 0;
    auto& root = Load([&](GameObject& root) {
        auto& button = AddButton(root, "Sound", {0, 0, 200, 80});
        label = &button.Object().AddChild("Label").AddComponent<Text>("as built");
        toggle = &button.Object().AddComponent<ToggleButtonNew>();
        toggle->phraseNameOn = "Sound_On";
        toggle->phraseNameOff = "Sound_Off_Missing";
        toggle->OnValueChanged.AddListener([&] { ++changes; });
    });
    (void)root;
    toggle->SetIsOn(false);
    // With no phrase found, the label keeps its text instead of going blank.
    EXPECT_EQ(label->GetText(), "as built");
    // The middle of the 200 by 80 button.
    Tap({100, 40});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(label->GetText(), "Sound on");
    toggle->Initialize(false);
    // The state was set three ways: by SetIsOn, by the tap and by Initialize. Only the tap counts.
    EXPECT_EQ(changes, 1);
    // Phrases and language are shared by the whole program and must not reach the next test.
    Localization::Reset();
}

TEST_F(SceneTest, ASwitchKnobKeepsTheButtonsOtherListenersAndItsLabel) {
    ToggleHelper* knob = nullptr;
    Text* label = nullptr;
    int clicks = 0;
    Load([&](GameObject& root) {
        auto& button = AddButton(root, "Sound", {0, 0, 200, 80});
        // Added before the knob is attached, so it would be lost if the knob cleared the button's
        // listeners.
        button.onClick.AddListener([&] { ++clicks; });
        label = &button.Object().AddChild("Label").AddComponent<Text>("written elsewhere");
        button.Object().AddComponent<Animator>(FlagController());
        knob = &button.Object().AddComponent<ToggleHelper>();
    });
    engine.Frame(1.0 / 60); // Start
    auto* animator = knob->Object().GetComponent<Animator>();
    // Toggle answers the new state, so the first call gives true.
    EXPECT_TRUE(knob->Toggle());
    EXPECT_TRUE(animator->GetBool("On"));
    Tap({100, 40});
    EXPECT_EQ(clicks, 1);
    // False here means the knob was still on after the tap: the click reached the button's other
    // listener but did not flip the knob.
    EXPECT_FALSE(knob->Toggle());
    EXPECT_FALSE(animator->GetBool("On"));
    // The knob has no texts yet, so it leaves the label to whoever wrote it.
    EXPECT_EQ(label->GetText(), "written elsewhere");
    knob->SetToggle(true);
    EXPECT_TRUE(animator->GetBool("On"));
    // Setting the knob from code is not a click, so the count stays at the one real tap.
    EXPECT_EQ(clicks, 1);
    // With texts of its own it writes them.
    knob->textOn = "on";
    knob->textOff = "off";
    knob->SetToggle(false);
    EXPECT_EQ(label->GetText(), "off");
}

TEST_F(SceneTest, APressClipGetsTheClickOnceAndTheListenerFollowsTheSound) {
    auto controller = std::make_shared<AnimatorController>();
    auto pressed = std::make_shared<AnimationClip>("Pressed", 0.1);
    auto wrong = std::make_shared<AnimationClip>("PressedIncorrect 2", 0.1);
    // This clip already has its sound event, which sets up the case where a second one must not be
    // added.
    wrong->AddEvent(0, "PlaySingleClip");
    controller->AddState("Pressed", pressed);
    controller->AddState("Wrong", wrong);
    controller->AddState("Other", std::make_shared<AnimationClip>("Idle", 0.1));
    Load([&](GameObject& root) {
        auto& o = root.AddChild("Button");
        o.AddComponent<Animator>(controller);
        o.AddComponent<ButtonPressAudioHandler>();
        o.AddChild("Listener").AddComponent<AudioListenerHelper>();
    });
    engine.Frame(1.0 / 60);
    // The plain clip had no event and gains one. The other keeps the single event it came with,
    // and the idle clip gets none.
    EXPECT_EQ(pressed->Events().size(), 1u);
    EXPECT_EQ(wrong->Events().size(), 1u);
    EXPECT_TRUE(controller->FindState("Other")->clip->Events().empty());
    GameEventManager::Event_OnSoundOff();
    EXPECT_EQ(AudioListener::Volume(), 0);
    GameEventManager::Event_OnSoundOn();
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(SceneTest, LanguageButtonsFollowTheChosenLanguageAndRetapsChangeNothing) {
    LanguageButton *ru = nullptr, *en = nullptr;
    ToggleButtonsGroup* group = nullptr;
    std::vector<int> raised;
    // Subscribed under this test and a name, and removed under the same pair at the end. The
    // callback refers to a local list, so it must not stay behind after the test.
    GameEventManager::OnLocaleSelected.Subscribe(this, "record", [&](int id) { raised.push_back(id); });
    Load([&](GameObject& root) {
        group = &root.AddChild("Languages").AddComponent<ToggleButtonsGroup>();
        // The Russian button covers x from 0 to 200 and the English one from 300 to 500, so the
        // tap at 400 hits the middle of the English one.
        for (auto [locale, x] : {std::pair{Locale::Russian, 0.0f}, std::pair{Locale::English, 300.0f}}) {
            auto& button = AddButton(root, "Language", {x, 0, 200, 80});
            button.Object().AddChild("Flag").AddComponent<Image>();
            button.Object().AddChild("Text").AddComponent<Text>("name");
            // The chosen language's mark: one of a group.
            button.Object().AddComponent<Animator>(FlagController());
            button.Object().AddComponent<ToggleButtonState>().Group = group;
            auto& language = button.Object().AddComponent<LanguageButton>(locale);
            language.colorOn = Color::Black();
            language.colorOff = Color::White();
            (locale == Locale::Russian ? ru : en) = &language;
        }
    });
    // Drops whatever was announced while the scene was being built.
    raised.clear();
    Tap({400, 40});
    // English is announced as 1 and Russian, further down, as 0.
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_TRUE(en->Selected());
    EXPECT_FALSE(ru->Selected());
    auto* flag = ru->Object().FindChild("Flag")->GetComponent<Image>();
    // The language not chosen shows its flag through the grey material, the chosen one with no
    // material of its own.
    EXPECT_EQ(flag->GetMaterial(), ru->grayscale);
    EXPECT_EQ(en->Object().FindChild("Flag")->GetComponent<Image>()->GetMaterial(), nullptr);
    auto mark = [](LanguageButton* b) { return b->Object().GetComponent<ToggleButtonState>()->On(); };
    EXPECT_TRUE(mark(en));
    EXPECT_FALSE(mark(ru));
    EXPECT_EQ(group->LastButton(), en->Object().GetComponent<ToggleButtonState>());
    Tap({400, 40});
    // A second tap on the chosen language announces it again, but the selection stays as it was.
    EXPECT_EQ(raised, (std::vector<int>{1, 1}));
    EXPECT_TRUE(en->Selected());
    ru->SetSelected(false); // whatever the value: announces its own language
    EXPECT_EQ(raised.back(), 0);
    EXPECT_TRUE(ru->Selected());
    // The mark moves with the language, though no tap reached the group.
    EXPECT_TRUE(mark(ru));
    EXPECT_FALSE(mark(en));
    EXPECT_FALSE(en->Object().GetComponent<Animator>()->GetBool("On"));
    // The group's memory of its last button must move as well, even though the change came from
    // code.
    EXPECT_EQ(group->LastButton(), ru->Object().GetComponent<ToggleButtonState>());
    GameEventManager::OnLocaleSelected.Unsubscribe(this, "record");
}

TEST_F(SceneTest, DropdownOptionsFollowTheLanguageAndKeepTheirValue) {
    Localization::SetPhrases("English", {{"T15", "15 seconds"}, {"T25", "25 seconds"}});
    Localization::SetPhrases("Russian", {{"T15", "15 секунд"}, {"T25", "25 секунд"}});
    Localization::SetLanguage("English");
    Dropdown* dropdown = nullptr;
    Load([&](GameObject& root) {
        auto& o = root.AddChild("Timer");
        o.AddComponent<Image>();
        dropdown = &o.AddComponent<Dropdown>();
        dropdown->SetCaption(&o.AddChild("Caption").AddComponent<Text>());
        // The third phrase does not exist in either language. It becomes an empty option instead
        // of being left out, so the options keep their positions.
        o.AddComponent<DropDownLocalizedItems>().Items = {{"T15"}, {"T25"}, {"Missing"}};
    });
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"15 seconds", "25 seconds", ""}));
    // Choose the second option, so that a value reset to 0 when the options are rebuilt would
    // show.
    dropdown->SetValueWithoutNotify(1);
    Localization::SetLanguage("Russian");
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"15 секунд", "25 секунд", ""}));
    EXPECT_EQ(dropdown->Value(), 1);
    // The caption must be rewritten from the new options, not only the list behind it.
    EXPECT_EQ(dropdown->ShownText(), "25 секунд");
    Localization::Reset();
}

} // namespace
} // namespace zk
