#include "combat/ButtonType.h"

namespace game {

void ButtonType::fields(platform::Fields& f) {
    Base::fields(f);
    f("buttonE", buttonE);
    f("buttonQ", buttonQ);
    f("buttonTab", buttonTab);
    f("buttonR", buttonR);
    f("buttonSpace", buttonSpace);
}

std::vector<platform::Method> ButtonType::byName() {
    using B = ButtonType;
    return {platform::method("ClickE", &B::ClickE), platform::method("ClickQ", &B::ClickQ),
            platform::method("ClickTab", &B::ClickTab), platform::method("ClickR", &B::ClickR),
            platform::method("ClickSpace", &B::ClickSpace)};
}

void ButtonType::Awake() {}
void ButtonType::Update() {}

void ButtonType::ClickE() {}
void ButtonType::ClickQ() {}
void ButtonType::ClickTab() {}
void ButtonType::ClickR() {}
void ButtonType::ClickSpace() {}

}  // namespace game
