#pragma once
// Keeps the Text control on its object set from a phrase (with {0} {1} arguments), again whenever the
// language changes. A missing phrase leaves the text as the scene set it. A derived behaviour may take
// the translation itself by overriding OnTranslation.
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace zk::platform {

class LocalizedText : public Behaviour {
public:
    explicit LocalizedText(std::string phraseName = {}, std::vector<std::string> arguments = {})
        : phrase(std::move(phraseName)), args(std::move(arguments)) {}

    const std::string& Phrase() const { return phrase; }
    void SetPhrase(std::string value, std::vector<std::string> arguments = {});
    void SetArguments(std::vector<std::string> arguments);
    void Refresh();

    // Receives the current translation; sets the object's Text by default.
    virtual void OnTranslation(const std::string& translation);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string phrase;
    std::vector<std::string> args;
    unsigned listener = 0;
};

} // namespace zk::platform
