#include "play/widgets/answer_panel.h"

#include <memory>
#include <string>

#include "core/helpers/game_object_extension.h"
#include "core/profile/player_data.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "play/widgets/input_blockers.h"
#include "ui/kit.h"
#include "ui/sign_glyphs.h"
#include "ui/theme.h"

namespace zk {

void AnswerPanel::Bind(platform::Text* sumField, const std::array<platform::GameObject*, 4>& buttons) {
    sum = sumField;
    if (sum) sum->SetText("");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        anims[i] = nullptr;
        captions[i] = nullptr;
        verdicts[i] = nullptr;
        if (!buttons[i]) continue;
        anims[i] = buttons[i]->GetComponent<platform::Animator>();
        verdicts[i] = buttons[i]->GetComponent<AnswerVerdict>();
        captions[i] = GameObjectExtension::FindComponentInChilds<platform::Text>(*buttons[i], "Text");
        if (captions[i]) captions[i]->SetText("");
    }
}

void AnswerPanel::Show(const ExampleResult& example) const {
    if (sum) sum->SetText(ui::ShownSigns(example.ToString(false)));
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (anims[at]) anims[at]->SetBool(CorrectFlag, example.CorrectAnswerIndex == i);
        if (verdicts[at]) verdicts[at]->right = example.CorrectAnswerIndex == i;
        if (captions[at]) captions[at]->SetText(std::to_string(example.Option(i)));
    }
}

bool AnswerPanel::IsRight(const ExampleResult& example, int index, bool testMode) {
    return testMode ? (index == 0 || index == 1) : index == example.CorrectAnswerIndex;
}

double AnswerMarkSeconds(AnswerMarkStyle style) {
    return style == AnswerMarkStyle::BesideNumber ? 0.45 : 0.34;
}

namespace {
namespace theme = ui::theme;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimatorController;
using platform::Easing;
using platform::GameObject;

// A tick or a cross over a button, hidden until its clip shows it.
void AddMark(GameObject& button, std::string name, platform::Color face, const std::string& icon,
             AnswerMarkStyle style) {
    GameObject* mark = nullptr;
    if (style == AnswerMarkStyle::BesideNumber) {
        // Under the number, which stays readable on the mark; the tick stands at the left.
        mark = &button.FindChild("Content")->AddChild(std::move(name));
        mark->SetAsFirstSibling();
        mark->Rect().Stretch();
    } else {
        // Over the whole face, hiding the next sum's number until the mark has gone.
        mark = &button.AddChild(std::move(name));
        mark->Rect().Stretch(0, 0, 0, theme::PressDepth);
    }
    auto& box = mark->AddComponent<platform::RoundedBox>(theme::ButtonRadius);
    box.SetColor(face);
    box.SetRaycastTarget(false);
    auto& glyph = ui::Icon(*mark, "Icon", icon, false);
    if (style == AnswerMarkStyle::BesideNumber) {
        glyph.Object().Rect().Place({0, 0.5f}, {12, 0}, {34, 34});
        glyph.Object().Rect().SetPivot({0, 0.5f});
    } else {
        glyph.Object().Rect().Place({0.5f, 0.5f}, {0, 0}, {56, 56});
    }
    mark->SetActive(false);
}

// Holds the answer buttons under its object from a tap until the mark of that answer has played: a
// covering mark hides the next sum's number on its button, and a second tap meanwhile would answer that
// sum unseen.
class AnswerMarkLock final : public platform::Behaviour {
public:
    explicit AnswerMarkLock(double markSeconds) : length(markSeconds) {}
    void Awake() override { group = Object().GetComponent<platform::CanvasGroup>(); }
    void Hold() {
        left = length;
        if (group) group->SetInteractable(false);
    }
    void Update() override {
        if (left <= 0) return;
        left -= platform::Engine::Exists() ? platform::Engine::Current().DeltaSeconds() : left;
        if (left <= 0 && group) group->SetInteractable(true);
    }

private:
    platform::CanvasGroup* group = nullptr;
    double length;
    double left = 0;
};

std::shared_ptr<AnimatorController> AnswerClips(AnswerMarkStyle style) {
    const bool beside = style == AnswerMarkStyle::BesideNumber;
    const double seconds = AnswerMarkSeconds(style);
    auto clip = [&](const char* state, const char* mark, const char* sound) {
        const std::string path = beside ? std::string("Content/") + mark : std::string(mark);
        auto made = std::make_shared<AnimationClip>(state, seconds);
        made->AddTrack(path, AnimatedProperty::Active, {{0, 1}, {seconds, 0}}, Easing::Step);
        if (beside) {
            made->AddTrack(path, AnimatedProperty::Alpha, {{0, 0.4f}, {0.08, 1}});
        } else { // opaque while it plays, then gone before the child reads the next sum
            made->AddTrack(path, AnimatedProperty::Alpha, {{0, 0.4f}, {0.06, 1}, {0.26, 1}, {seconds, 0}});
        }
        made->AddEvent(0, sound);
        return made;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 0.01));
    controller->AddState("Right", clip("Right", "Right Mark", "PlayCorrect"));
    controller->AddState("Wrong", clip("Wrong", "Wrong Mark", "PlayIncorrect"));
    controller->AddBool(AnswerPanel::CorrectFlag);
    for (const char* state : {"Right", "Wrong"}) {
        controller->AddTransition("Any", state).When(state);
        controller->AddTransition(state, "Idle").AfterExitTime();
    }
    return controller;
}
} // namespace

std::array<GameObject*, 4> BuildAnswerButtons(GameObject& parent, float heightUnits, AnswerMarkStyle style,
                                              bool lockWhileJudged, const std::function<void(int)>& onPress) {
    const auto controller = AnswerClips(style);
    const bool sound = PlayerData::Data == nullptr || PlayerData::Data->Sound();
    AnswerMarkLock* lock = nullptr;
    if (style == AnswerMarkStyle::Covering) {
        if (!parent.GetComponent<platform::CanvasGroup>()) parent.AddComponent<platform::CanvasGroup>();
        lock = &parent.AddComponent<AnswerMarkLock>(AnswerMarkSeconds(style));
    }
    std::array<GameObject*, 4> buttons{};
    for (int i = 0; i < 4; ++i) {
        auto& button = ui::NumberButton(parent, "UI_OptionPressed " + std::to_string(i), "", {});
        // Two by two, each half the width less half the gap; A and B on top.
        const float column = i % 2 == 0 ? 0.0f : 1.0f, row = i < 2 ? 0.0f : 1.0f;
        auto& rect = button.Object().Rect();
        rect.SetAnchors({column * 0.5f, 0}, {column * 0.5f + 0.5f, 0}).SetPivot({0, 0});
        rect.SetAnchoredPosition({column * theme::Gap / 2, row * (heightUnits + theme::Gap)});
        rect.SetSizeDelta({-theme::Gap / 2, heightUnits});
        auto& anim = button.Object().AddComponent<platform::Animator>(controller);
        auto& verdict = button.Object().AddComponent<AnswerVerdict>();
        // The verdict is read before the driver hears of the tap: in the lessons the next sum, with its
        // own verdict, is shown while the tap is still being handled.
        button.onClick.AddListener([&anim, &verdict, lock, onPress, i] {
            anim.SetTrigger(verdict.right ? "Right" : "Wrong");
            if (lock) lock->Hold();
            if (onPress) onPress(i);
        });
        if (lockWhileJudged) button.Object().AddComponent<ButtonStateHelper>();
        AddMark(button.Object(), "Right Mark", theme::Right, "tick", style);
        AddMark(button.Object(), "Wrong Mark", theme::Wrong, "close", style);
        OptionSoundControl::AddTo(button.Object(), sound);
        buttons[static_cast<std::size_t>(i)] = &button.Object();
    }
    return buttons;
}

} // namespace zk
