#include "combat/Rocket.h"

namespace game {

void Rocket::fields(platform::Fields& f) {
    Base::fields(f);
    f("range", range);
}

void Rocket::Init(Type /*type*/, float /*attackForce*/, const platform::Vector3& /*dir*/, const std::string& /*name*/) {}
void Rocket::Start() {}
void Rocket::Update() {}

}  // namespace game
