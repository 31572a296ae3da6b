#include "combat/Explosive.h"

#include "platform/Fields.h"

namespace game {

void Explosive::fields(platform::Fields& f) {
    Base::fields(f);
    f("HP", HP);
    f("exploRange", exploRange);
    f("exploDamage", exploDamage);
}

std::vector<platform::Method> Explosive::byName() { return {platform::method("Attacked", &Explosive::Attacked)}; }

void Explosive::Attacked(float /*damage*/) {}
void Explosive::Reset() {}

}  // namespace game
