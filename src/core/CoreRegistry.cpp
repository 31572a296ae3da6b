// The component classes of this folder, for the scene-data loader.
#include "GameRegistry.h"
#include "core/AudioBundle.h"
#include "core/ButtonSound.h"
#include "core/Data.h"
#include "core/LoadBundleSound.h"
#include "core/MusicAndSoundManagerScript.h"
#include "core/Source.h"
#include "core/TextAddDetailScript.h"
#include "core/TypewriterEffect.h"
#include "core/UIDatabaseScript.h"
#include "core/UIRatio.h"

namespace game {

// Builds the list afresh on each call, under the name "core". Classes are not discovered on their
// own: a new component of this folder needs its header included above and its own line here, or
// this list will not offer it to the loader.
ComponentTypes coreTypes() {
    ComponentTypes types{"core", {}};
    types.add<UIDatabaseScript>();
    types.add<Data>();
    types.add<Source>();
    types.add<SoundSource>();
    types.add<MusicSource>();
    types.add<MusicAndSoundManagerScript>();
    types.add<LoadBundleSound>();
    types.add<AudioBundle>();
    types.add<ButtonSound>();
    types.add<TypewriterEffect>();
    types.add<TypewriterEffectPro>();
    types.add<TypewriterEffectPro_Corvel>();
    types.add<MyTypewriterEffectPro>();
    types.add<TextAddDetailScript>();
    types.add<UIRatio>();
    return types;
}

}  // namespace game
