#pragma once
// Appends a fixed detail to its label once after every outside change of the label's text.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Label.h"

namespace game {

class TextAddDetailScript : public platform::Behaviour {
    PLATFORM_COMPONENT(TextAddDetailScript, platform::Behaviour)
public:
    std::string addDetail;
    std::string lastString;
    platform::Ref<platform::ui::Label> uiLabel;

    void fields(platform::Fields& f) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
