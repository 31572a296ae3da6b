/*
 * Makes the text components known to the component registry, so it has to run before scene data
 * that uses them is loaded; a new text component needs its line here.
 */
#include "core/TextEffects.h"

#include "core/TextAddDetailScript.h"
#include "core/TypewriterEffect.h"
#include "core/UIRatio.h"
#include "platform/Content.h"

namespace game {

void registerTextComponents() {
    platform::ComponentRegistry::add<TypewriterEffect>();
    platform::ComponentRegistry::add<TypewriterEffectPro>();
    platform::ComponentRegistry::add<TypewriterEffectPro_Corvel>();
    platform::ComponentRegistry::add<MyTypewriterEffectPro>();
    platform::ComponentRegistry::add<TextAddDetailScript>();
    platform::ComponentRegistry::add<UIRatio>();
}

}  // namespace game
