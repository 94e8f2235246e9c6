#pragma once
// The two language buttons and the dropdown whose option texts follow the language.
#include <memory>
#include <string>
#include <vector>

#include "core/text/localized_string.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk {

// One language's button: its flag greys and its text dims while another language is chosen. A tap
// announces the language through OnLocaleSelected; the menu decides what follows.
class LanguageButton : public platform::Behaviour {
public:
    explicit LanguageButton(Locale locale = Locale::Russian) : LocaleId(locale) {}
    Locale LocaleId;
    std::shared_ptr<platform::Material> grayscale =
        platform::Material::Create(platform::Material::Kind::Greyscale);
    platform::Color colorOn = platform::Color::Black();
    platform::Color colorOff = platform::Color::Black();

    bool Selected() const { return selected; }
    // Whatever the value: announces this button's language, as a tap does.
    void SetSelected(bool);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent_LocaleSelected(int localeId);

private:
    platform::Button* button = nullptr;
    platform::Image* image = nullptr;
    platform::Text* text = nullptr;
    bool selected = false;
};

struct DropDownLocalizedItem {
    std::string phraseName;
};

// Option i of the dropdown shows the phrase of item i in the current language.
class DropDownLocalizedItems : public platform::Behaviour {
public:
    std::vector<DropDownLocalizedItem> Items;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLocalization();

private:
    platform::Dropdown* dropdown = nullptr;
    unsigned listener = 0;
};

} // namespace zk
