/*
 * Drives toggles, dropdowns and input fields with taps and typing sent through the engine, and
 * checks phrase substitution and localized texts. The controls are placed by rectangle on a fresh
 * canvas, and the taps use the same coordinates. Results are read from the control, from its
 * listeners or from a look at the screen.
 */
#include <gtest/gtest.h>

#include "platform/localization/localization.h"
#include "platform/localization/localized_text.h"
#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

class ControlsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = &Load();
    }
    template <class T>
    T& AddControl(std::string name, RectF r) {
        // The rectangle is measured from the canvas's top-left corner, so a control at {200, 0,
        // 100, 100} is hit by a tap at {250, 50}.
        auto& o = canvas->AddChild(std::move(name));
        o.Rect().Place({0, 0}, {r.x, r.y}, {r.width, r.height});
        o.AddComponent<Image>();
        return o.AddComponent<T>();
    }
    // Owned by the loaded scene and set again for each test.
    GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndIgnoresATapOnIt) {
    auto& group = canvas->AddComponent<ToggleGroup>();
    auto& a = AddControl<Toggle>("A", {0, 0, 100, 100});
    auto& b = AddControl<Toggle>("B", {200, 0, 100, 100});
    a.SetGroup(&group);
    b.SetGroup(&group);
    // A is turned on before the listeners are added, so the list holds only what the taps cause.
    a.SetIsOn(true);
    std::vector<std::string> changes;
    a.onValueChanged.AddListener(
        [&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
    b.onValueChanged.AddListener(
        [&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
    Tap({50, 50}); // already on
    EXPECT_TRUE(changes.empty());
    Tap({250, 50});
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // The toggle that was on reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on"}));
    EXPECT_EQ(group.ActiveToggle(), &b);
    // The group going first leaves its members on their own, not pointing at it.
    canvas->DestroyComponent(group);
    EXPECT_EQ(a.Group(), nullptr);
    // Without a group A no longer turns B off, so both end up on.
    Tap({50, 50});
    EXPECT_TRUE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
}

TEST_F(ControlsTest, DropdownOpensOverEverythingAndChoosesAnOption) {
    auto& dropdown = AddControl<Dropdown>("Language", {100, 800, 300, 80});
    auto& caption = dropdown.Object().AddChild("Label");
    caption.Rect().Stretch();
    dropdown.SetCaption(&caption.AddComponent<Text>());
    dropdown.SetOptions({"English", "Русский"});
    // Two rows of 80 need 160 units, but the box ends at y 880 of 960, so the list has to open
    // upwards.
    dropdown.SetItemHeight(80);
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&](int v) { chosen = v; });
    // Something drawn later than the dropdown, where its list will open.
    auto& later = canvas->AddChild("Later");
    // This covers y 600 to 800, the whole area of the open list. The tap on the item below
    // therefore works only if the list lies on top.
    later.Rect().Place({0, 0}, {0, 600}, {540, 200});
    later.AddComponent<Image>();
    EXPECT_EQ(dropdown.ShownText(), "English");
    Tap({250, 840});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list opens above: two rows from y 640 to 800.
    auto look = engine.Look();
    // The iterator points into look, so look has to stay alive while item is used.
    const auto item = std::find_if(look.controls.begin(), look.controls.end(),
                                   [](const ScreenControl& c) { return c.name == "Item 1"; });
    ASSERT_NE(item, look.controls.end());
    EXPECT_EQ(item->text, "Русский");
    Tap(item->rect.Center());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Русский");
    // A tap beside the open list only closes it.
    Tap({250, 840});
    Tap({500, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(ControlsTest, InputFieldTakesTypingWhenFocusedAndErasesWholeCodePoints) {
    auto& field = AddControl<InputField>("Name", {50, 100, 400, 80});
    auto& shown = field.Object().AddChild("Text");
    shown.Rect().Stretch(10, 0, 10, 0);
    field.SetTextComponent(&shown.AddComponent<Text>());
    field.SetCharacterLimit(5);
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    engine.TextInput("ignored"); // nothing is focused
    engine.Frame(1.0 / 60);
    EXPECT_EQ(field.GetText(), "");
    Tap({250, 140});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_NE(field.Object().FindChild("Name Input Caret"), nullptr);
    engine.TextInput("Ёжик");
    // The limit counts code points, not bytes: the four letters take eight bytes but count as
    // four, so "!" is the fifth and "?" is dropped.
    engine.TextInput("!?");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(field.GetText(), "Ёжик!"); // five code points
    engine.Erase();
    // The second erase removes a letter of two bytes. Taking one byte would leave broken UTF-8.
    engine.Erase();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(field.GetText(), "Ёжи");
    EXPECT_EQ(shown.GetComponent<Text>()->GetText(), "Ёжи");
    // 0xD0 opens a two-byte sequence that never continues, so it is replaced by U+FFFD, the three
    // bytes expected below.
    field.SetText("\xD0"); // a broken sequence is repaired, never kept
    EXPECT_EQ(field.GetText(), "\xEF\xBF\xBD");
    Tap({500, 900}); // elsewhere ends the edit
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "\xEF\xBF\xBD");
}

TEST(LocalizationTest, ArgumentsAreOnlyEverText) {
    EXPECT_EQ(Localization::Substitute("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_EQ(Localization::Substitute("{1}{0}{1}", {"a", "b"}), "bab");
    // Inserted arguments are not scanned again: the "{1}" that comes from the first argument stays
    // as it is, although a second argument exists.
    EXPECT_EQ(Localization::Substitute("{0}", {"{1}%s%d", "x"}), "{1}%s%d");
    // An index past the arguments, a slot that is not a number and a lone brace all pass through
    // unchanged.
    EXPECT_EQ(Localization::Substitute("{2} {x} {", {"a"}), "{2} {x} {");
}

TEST_F(SceneTest, LocalizedTextFollowsTheLanguageAndMissingPhrasesKeepTheText) {
    Localization::SetPhrases("English", {{"Score", "Score: {0}"}});
    Localization::SetPhrases("Russian", {{"Score", "Очки: {0}"}});
    Localization::SetLanguage("English");
    auto& canvas = Load();
    auto& o = canvas.AddChild("Score");
    auto& text = o.AddComponent<Text>("scene text");
    o.AddComponent<LocalizedText>("Score", std::vector<std::string>{"{0}"});
    EXPECT_EQ(text.GetText(), "Score: {0}");
    // The text changes with the language alone; nothing touches the component in between.
    Localization::SetLanguage("Russian");
    EXPECT_EQ(text.GetText(), "Очки: {0}");
    auto& missing = canvas.AddChild("Other");
    auto& kept = missing.AddComponent<Text>("kept");
    missing.AddComponent<LocalizedText>("NoSuchPhrase");
    EXPECT_EQ(kept.GetText(), "kept");
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    // A language without phrases is refused and the current one stays.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::Language(), "Russian");
    // Language, phrases and logged failures are static and would carry over into later tests, so
    // they are put back here.
    Localization::SetLanguage("English");
    Localization::Reset();
    DebugLog::ClearFailures();
}

} // namespace
} // namespace zk::platform::testing
