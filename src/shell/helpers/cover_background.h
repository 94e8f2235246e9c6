#pragma once
// A background picture that covers its parent's rect whatever the window's shape: scaled to fill with
// its aspect kept, the overflow cut evenly. A landscape window gets the wide picture.
#include <string>

#include "platform/scene/behaviour.h"

namespace zk {

class CoverBackground : public platform::Behaviour {
public:
    CoverBackground(std::string portraitSprite, std::string wideSprite)
        : portrait(std::move(portraitSprite)), wide(std::move(wideSprite)) {}
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    std::string portrait, wide;
    int shownWide = -1;
};

} // namespace zk
