/*
 * Drives small scenes the way a player would: pointer and key events are queued on the engine, a
 * frame is run so that they take effect, and the outcome is read from click listeners, recorded
 * drawing or the engine's look at the screen. The tests on the shared fixture start from a canvas
 * with two stacked buttons that log their index when clicked. Later tests load scenes of their own
 * to check clipping, whether a text counts as fitting, and how long names are shortened. Hit
 * testing, drawing and the look are checked against the same rectangles, so a change to one
 * usually needs the others to follow.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

// Logs both halves of a press in order, so a test can check that the release came, that it came
// after the press, and whether the finger was still over the pressed object.
struct Presses : Behaviour, PointerDownHandler, PointerUpHandler {
    std::vector<std::string> log;
    void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEvent& e) override {
        log.push_back(e.releasedOverPress ? "up over" : "up away");
    }
};

class InputTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = &Load();
        for (int i = 0; i < 2; ++i) {
            // Button 0 spans x 100 to 400 and y 100 to 200, button 1 the same x and y 300 to 400.
            // Their centres, (250, 150) and (250, 350), are the points tapped throughout the tests
            // below.
            auto& b = AddButton(*canvas, "Button " + std::to_string(i), {100, 100 + 200.0f * i, 300, 100});
            b.onClick.AddListener([this, i] { clicks.push_back(i); });
        }
    }
    // Points into the scene loaded by SetUp. A test that loads another scene has to look its
    // canvas up again.
    GameObject* canvas = nullptr;
    std::vector<int> clicks;
};

TEST_F(InputTest, DownAFrameAndUpOnTheSameControlClicks) {
    Tap({250, 150});
    Tap({250, 350});
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    // Down on one, up on the other: no click.
    engine.PointerDown(0, {250, 150});
    // The frame between the two events lets the press land on button 0 before the release arrives
    // over button 1.
    engine.Frame(1.0 / 60);
    engine.PointerUp(0, {250, 350});
    engine.Frame(1.0 / 60);
    // Still the two clicks of the taps above: the split gesture reached neither button.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(InputTest, PressedButtonIsDrawnSunkButStillTakesItsReleaseAtTheEdge) {
    auto& label = canvas->FindChild("Button 0")->AddChild("Label");
    label.Rect().Stretch();
    label.AddComponent<Text>("Go", 30);
    RecordingRenderer renderer;
    // Draws a frame and returns the bounding box of the first mesh, which is button 0 because it
    // is the first child drawn. It relies on the renderer recording each draw afresh, otherwise
    // the first mesh would stay the one from the first call.
    auto drawnButton = [&] {
        engine.Draw(renderer);
        // Starts inside out, so that the first vertex replaces all four bounds.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const auto& v : renderer.meshes.at(0).vertices) {
            left = std::min(left, v.position.x), top = std::min(top, v.position.y);
            right = std::max(right, v.position.x), bottom = std::max(bottom, v.position.y);
        }
        return RectF{left, top, right - left, bottom - top};
    };
    const RectF rest = drawnButton();
    // Must be copied before the next draw, which records the label's box again.
    const RectF restText = renderer.texts.at(0).box;
    const Vec2 edge{rest.x + 2, rest.y + 2}; // inside the rest rect, outside the sunk one
    engine.PointerDown(0, edge);
    engine.Frame(1.0 / 60);
    const RectF sunk = drawnButton();
    EXPECT_LT(sunk.width, rest.width);
    // An unmoved centre with a smaller width means the button shrinks evenly about its middle
    // instead of shifting.
    EXPECT_NEAR(sunk.Center().x, rest.Center().x, 0.01);
    EXPECT_NEAR(sunk.Center().y, rest.Center().y, 0.01);
    EXPECT_LT(renderer.texts.at(0).box.width, restText.width); // the label sinks with it
    // The finger has not moved, yet the point now lies outside the drawn face. The click below
    // shows that the release is tested against the rest rectangle, not the sunk one.
    engine.PointerUp(0, edge);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    // One frame after the release the button is back at full size.
    ExpectNear(drawnButton(), rest);
}

TEST_F(InputTest, CoveredBlockedOrNonInteractableControlsGetNoTap) {
    struct Case {
        const char* what;
        std::function<void(GameObject& canvas)> arrange;
    };
    const std::vector<Case> cases = {
        {"covered by a later sibling",
         [](GameObject& c) {
             auto& cover = c.AddChild("Cover");
             // Covers x 50 to 450 and y 50 to 250, so the tapped point (250, 150) is under it.
             // Being added after the button puts it on top.
             cover.Rect().Place({0, 0}, {50, 50}, {400, 200});
             cover.AddComponent<Image>();
         }},
        {"full-screen transparent blocker",
         [](GameObject& c) {
             auto& blocker = c.AddChild("Blocker");
             blocker.Rect().Stretch();
             // Even a fully clear image takes the tap: what stops it is the image's rectangle, not
             // its visibility.
             blocker.AddComponent<Image>().SetColor(Color::Clear());
         }},
        {"in a non-interactable canvas group",
         [](GameObject& c) { c.FindChild("Button 0")->AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"not interactable",
         [](GameObject& c) { c.FindChild("Button 0")->GetComponent<Button>()->SetInteractable(false); }},
        {"hidden", [](GameObject& c) { c.FindChild("Button 0")->SetActive(false); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        clicks.clear();
        // Every case gets a fresh scene, so a cover or a disabled button from one case cannot make
        // the next one pass.
        Load([&](GameObject& root) {
            auto& b = AddButton(root, "Button 0", {100, 100, 300, 100});
            b.onClick.AddListener([this] { clicks.push_back(0); });
        });
        // Found by name because the fixture's pointer belongs to the scene that was loaded before
        // this one.
        tc.arrange(*GameObject::Find("Canvas"));
        Tap({250, 150});
        EXPECT_TRUE(clicks.empty());
        // The look has to agree with the tap: a button that cannot be pressed must not be listed
        // as a control either.
        const auto look = engine.Look();
        EXPECT_TRUE(std::none_of(look.controls.begin(), look.controls.end(),
                                 [](const ScreenControl& c) { return c.name == "Button 0"; }));
    }
}

TEST_F(InputTest, CanvasGroupThatDoesNotBlockLetsTapsThrough) {
    auto& overlay = canvas->AddChild("Overlay");
    overlay.Rect().Stretch();
    overlay.AddComponent<Image>();
    // Without this the stretched image would swallow the tap, as the blocker in the test above
    // does. The group sits on the same object as the image it opens up.
    overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap({250, 150});
    EXPECT_EQ(clicks, (std::vector<int>{0}));
}

TEST_F(InputTest, PointerUpGoesToThePressedObjectWhereverReleased) {
    auto& target = canvas->AddChild("Target");
    target.Rect().Place({0, 0}, {100, 600}, {200, 100});
    target.AddComponent<Image>();
    auto& presses = target.AddComponent<Presses>();
    // Inside the target, which spans (100, 600) to (300, 700); the release at (500, 900) is far
    // outside. The pointer number is not 0, so the press has to be tracked by its own number.
    engine.PointerDown(3, {150, 650});
    engine.Frame(1.0 / 60);
    engine.PointerUp(3, {500, 900});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(presses.log, (std::vector<std::string>{"down", "up away"}));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    // This setting is static and outlives the scene, so it must be switched on again before the
    // test ends.
    Input::SetMultiTouchEnabled(false);
    engine.PointerDown(0, {250, 150});
    engine.PointerDown(1, {250, 350});
    engine.Frame(1.0 / 60);
    // The second finger is lifted first while the first still holds button 0. Its release must
    // neither click button 1 nor end the first finger's press.
    engine.PointerUp(1, {250, 350});
    engine.PointerUp(0, {250, 150});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    Input::SetMultiTouchEnabled(true);
    engine.PointerDown(0, {250, 150});
    engine.PointerDown(1, {250, 350});
    engine.Frame(1.0 / 60);
    engine.PointerUp(1, {250, 350});
    engine.PointerUp(0, {250, 150});
    engine.Frame(1.0 / 60);
    // The leading 0 is from the first round. With multi-touch on, clicks follow the order of
    // release, not of pressing: finger 1 is lifted first, which adds 1 and then 0.
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));
}

TEST_F(InputTest, FocusLostEndsPressesWithoutAClick) {
    engine.PointerDown(0, {250, 150});
    engine.Frame(1.0 / 60);
    engine.FocusLost();
    // The release lands on the very button that was pressed, so only the lost focus can explain
    // the missing click.
    engine.PointerUp(0, {250, 150});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, BackKeyIsSeenInTheFrameItWentDownOnly) {
    struct BackWatcher : Behaviour {
        int seen = 0;
        // Adds one for each frame in which the key is reported as down, so holding it over two
        // frames would give 2 if the report lasted as long as the key is held.
        void Update() override { seen += Input::BackKeyDown(); }
    };
    auto& watcher = canvas->AddComponent<BackWatcher>();
    engine.BackKey(true);
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60); // still held
    engine.BackKey(false);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(watcher.seen, 1);
}

TEST_F(InputTest, LookListsVisibleTextsAndOperableControls) {
    auto& label = canvas->FindChild("Button 0")->AddChild("Text");
    label.Rect().Stretch();
    label.AddComponent<Text>("Play", 30);
    // Leaves button 0 as the only operable control, which is why exactly one is expected below.
    canvas->FindChild("Button 1")->GetComponent<Button>()->SetInteractable(false);
    const auto look = engine.Look();
    EXPECT_EQ(look.scene, "Test");
    // Asserted, not just expected, because the next lines index the list.
    ASSERT_EQ(look.controls.size(), 1u);
    EXPECT_EQ(look.controls[0].path, "Canvas/Button 0");
    // The button has no words of its own: the control's text is taken from the label under it.
    EXPECT_EQ(look.controls[0].text, "Play");
    ExpectNear(look.controls[0].rect, {100, 100, 300, 100});
    ASSERT_EQ(look.texts.size(), 1u);
    EXPECT_EQ(look.texts[0].text, "Play");
    EXPECT_TRUE(look.texts[0].fits);
}

} // namespace
} // namespace zk::platform::testing

namespace zk::platform::testing {
namespace {

TEST_F(InputTest, RectMaskClipsDrawingAndTapsOfItsSubtree) {
    auto& frame = canvas->AddChild("Frame");
    // The frame spans y 500 to 700 on the canvas. The button at y 150 inside it therefore spans
    // 650 to 750, and its part below 700 is cut off.
    frame.Rect().Place({0, 0}, {0, 500}, {540, 200});
    frame.AddComponent<RectMask>();
    auto& slid = AddButton(frame, "Slid", {0, 150, 300, 100}); // half outside the frame
    int slidClicks = 0;
    slid.onClick.AddListener([&] { ++slidClicks; });
    Tap({100, 720}); // outside the frame: neither seen nor hit
    EXPECT_EQ(slidClicks, 0);
    // Inside both the button and the frame, so this tap counts while the one at y 720, inside the
    // button only, does not.
    Tap({100, 670});
    EXPECT_EQ(slidClicks, 1);
    RecordingRenderer renderer;
    engine.Draw(renderer);
    const auto clipped = std::count_if(renderer.meshes.begin(), renderer.meshes.end(),
                                       [](const Mesh& m) { return m.clip.has_value(); });
    // Only the button in the frame carries a clip; the fixture's two buttons lie outside the mask
    // and are drawn without one.
    EXPECT_EQ(clipped, 1);
    // In the look, a text the mask hides is not there, and one it cuts does not fit.
    auto addText = [&](const char* name, float y) {
        auto& t = frame.AddChild(name);
        t.Rect().Place({0, 0}, {0, y}, {200, 60});
        t.AddComponent<Text>("Hi", 20);
    };
    // With the frame ending at 700, these 60 high texts land at y 800 to 860, wholly outside, at
    // 670 to 730, across the edge, and at 520 to 580, wholly inside.
    addText("Hidden", 300);
    addText("Cut", 170);
    addText("Whole", 20);
    const auto look = engine.Look();
    auto find = [&](const char* name) {
        return std::find_if(look.texts.begin(), look.texts.end(),
                            [&](const ScreenText& t) { return t.name == name; });
    };
    EXPECT_EQ(find("Hidden"), look.texts.end());
    // Must hold before the iterator is dereferenced, since a text that is not found gives the end
    // of the list.
    ASSERT_NE(find("Cut"), look.texts.end());
    EXPECT_FALSE(find("Cut")->fits);
    ASSERT_NE(find("Whole"), look.texts.end());
    EXPECT_TRUE(find("Whole")->fits);
}

} // namespace
} // namespace zk::platform::testing

namespace zk::platform::testing {
namespace {

// A box that holds its children, as cards and button faces do.
class FramingBox final : public Graphic {
public:
    // This flag alone makes the box count as a frame in the look; nothing has to be drawn for it.
    FramingBox() { framesChildren = true; }
    void Draw(DrawContext&) override {}
};

TEST_F(SceneTest, ATextCutByTheWindowOrByTheBoxItIsInDoesNotFit) {
    struct Case {
        const char* what;
        RectF text; // layout units, in a 200 x 100 box at (100, 100), one pixel a unit
        bool framing, fits;
    };
    // The expected result follows from the sums. At x 150 a 120 wide text ends at 270, past the
    // 200 wide box, but that only matters when the box frames its children. At x -150 it starts at
    // 100 - 150 = -50, left of the window, and is cut whatever its parent is.
    const Case cases[] = {
        {"inside its box", {10, 10, 120, 40}, true, true},
        {"past its box's right edge", {150, 10, 120, 40}, true, false},
        {"above its box", {10, -30, 120, 40}, true, false},
        {"past a parent that draws no box", {150, 10, 120, 40}, false, true},
        {"past the window's left edge", {-150, 10, 120, 40}, false, false},
    };
    for (const Case& c : cases) {
        Load([&c](GameObject& root) {
            auto& box = root.AddChild("Box");
            box.Rect().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetAnchoredPosition({100, 100});
            // With both anchors on one point the size delta is the size itself, so the numbers of
            // the case are used unchanged.
            box.Rect().SetSizeDelta({200, 100});
            if (c.framing) box.AddComponent<FramingBox>();
            auto& label = box.AddChild("Label");
            label.Rect()
                .SetAnchors({0, 0}, {0, 0})
                .SetPivot({0, 0})
                .SetAnchoredPosition({c.text.x, c.text.y});
            label.Rect().SetSizeDelta({c.text.width, c.text.height});
            label.AddComponent<Text>("Go", 20);
        });
        const auto look = engine.Look();
        ASSERT_EQ(look.texts.size(), 1u) << c.what;
        EXPECT_EQ(look.texts[0].fits, c.fits) << c.what;
        // A parent that does not frame its children is not reported as a box, which matches its
        // leaving the text's fit alone.
        EXPECT_EQ(look.boxes.size(), c.framing ? 1u : 0u) << c.what;
    }
}

TEST_F(SceneTest, TextsAreNeverDrawnBelowTheReadableSizeAndALongNameEndsInAnEllipsis) {
    // Filled inside the load callback and used afterwards, which works only while the loaded scene
    // keeps its objects alive.
    Text* small = nullptr;
    Text* name = nullptr;
    Text* plain = nullptr;
    Load([&](GameObject& root) {
        // The return type is spelled out because a lambda would otherwise return a copy of the
        // component instead of a reference to the one in the scene.
        auto add = [&root](const char* object, RectF rect, const char* words) -> Text& {
            auto& o = root.AddChild(object);
            o.Rect().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetAnchoredPosition({rect.x, rect.y});
            o.Rect().SetSizeDelta({rect.width, rect.height});
            return o.AddComponent<Text>(words, 20);
        };
        small = &add("Small", {0, 0, 300, 60}, "tiny");
        // Asks for less than the readable minimum; the check below expects the minimum to be shown
        // in its place.
        small->SetFontSize(6);
        name = &add("Name", {0, 100, 100, 20}, "Wolfgang Svyatoslavich");
        name->SetEllipsis(true);
        plain = &add("Plain", {0, 200, 100, 20}, "Wolfgang Svyatoslavich");
    });
    (void)engine.Look(); // lays the screen out
    EXPECT_EQ(small->ShownSizePixels(), Text::MinimumReadablePixels);
    EXPECT_TRUE(small->Fits());
    // Neither name fits whole; the one that may be shortened is, and then fits.
    EXPECT_FALSE(plain->Fits());
    EXPECT_TRUE(name->Fits());
    RecordingRenderer renderer;
    // Measures with the same object that records the drawing, so the shortening is worked out with
    // its widths.
    engine.SetTextMeasurer(&renderer);
    engine.Draw(renderer);
    bool sawShortened = false;
    for (const auto& drawn : renderer.texts)
        if (drawn.utf8.ends_with("\u2026")) {
            sawShortened = true;
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the name was cut at its end and kept its first letters.
            EXPECT_EQ(drawn.utf8.rfind("Wolf", 0), 0u) << drawn.utf8;
        }
    // Without this the test would pass even if no shortened text had been drawn at all.
    EXPECT_TRUE(sawShortened);
}

TEST(EstimatingTextMeasurer, AWordWiderThanTheBoxMeasuresItsWholeWidth) {
    EstimatingTextMeasurer measure;
    // Ten code points of 10 pixels each: wrapped into 60 pixels it would have to break in the word.
    EXPECT_GT(measure.Measure("Wolfgangov", {20, false}, 60).widthPixels, 60);
    // The space gives a place to wrap: the longer part, "gangov", is 6 x 10 = 60 pixels, exactly
    // the limit, hence less or equal.
    EXPECT_LE(measure.Measure("Wolf gangov", {20, false}, 60).widthPixels, 60);
}

} // namespace
} // namespace zk::platform::testing
