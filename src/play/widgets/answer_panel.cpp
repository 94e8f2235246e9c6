#include "play/widgets/answer_panel.h"

#include <string>

#include "ui/sign_glyphs.h"

namespace zk {

void AnswerPanel::Bind(platform::Text* sumField, const std::array<platform::GameObject*, 4>& buttons) {
    sum = sumField;
    if (sum) sum->SetText("");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        anims[i] = nullptr;
        captions[i] = nullptr;
        if (!buttons[i]) continue;
        anims[i] = buttons[i]->GetComponent<platform::Animator>();
        if (platform::GameObject* label = buttons[i]->FindChild("Text"))
            captions[i] = label->GetComponent<platform::Text>();
        if (captions[i]) captions[i]->SetText("");
    }
}

void AnswerPanel::Show(const ExampleResult& example) const {
    if (sum) sum->SetText(ui::ShownSigns(example.ToString(false)));
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (anims[at]) anims[at]->SetBool(CorrectFlag, example.CorrectAnswerIndex == i);
        if (captions[at]) captions[at]->SetText(std::to_string(example.Option(i)));
    }
}

bool AnswerPanel::IsRight(const ExampleResult& example, int index, bool testMode) {
    return testMode ? (index == 0 || index == 1) : index == example.CorrectAnswerIndex;
}

} // namespace zk
