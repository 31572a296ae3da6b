#pragma once
// The HUD's panel of five on-screen keys: each click is handled on the next frame.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

class ButtonType : public platform::Behaviour {
    PLATFORM_COMPONENT(ButtonType, platform::Behaviour)
public:
    // --- editor data: the keys for bullet time, weapon switch, pause, reload and grenade ---
    platform::Ref<platform::GameObject> buttonE;
    platform::Ref<platform::GameObject> buttonQ;
    platform::Ref<platform::GameObject> buttonTab;
    platform::Ref<platform::GameObject> buttonR;
    platform::Ref<platform::GameObject> buttonSpace;

    void fields(platform::Fields& f) override;
    static std::vector<platform::Method> byName();

    void Awake() override;
    void Update() override;

    void ClickE();
    void ClickQ();
    void ClickTab();
    void ClickR();
    // The grenade key; reaches GameInput::ClickPause.
    void ClickSpace();

protected:
    bool _buttonE = false;
    bool _buttonQ = false;
    bool _buttonTab = false;
    bool _buttonR = false;
    bool _buttonSpace = false;

private:
    int step_Q = 0;
    int step_R = 0;
};

}  // namespace game
