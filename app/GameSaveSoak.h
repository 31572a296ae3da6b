#pragma once
// A store soak for the kill tests of the game binary: every frame writes one whole generation of
// values (ints, texts, a float, a key only odd generations hold, and now and then a delete-all
// first), so a store left by a kill at any moment shows at once whether a save was half kept.
#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"

namespace app {

class SaveSoak : public platform::Behaviour {
    PLATFORM_COMPONENT(SaveSoak, platform::Behaviour)
public:
    int keys = 40;  // ints and texts each

    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("keys", keys);
    }

    void Start() override;
    void Update() override;

    // The values of generation `gen` with `keys` keys of each kind, as "key<TAB>type<TAB>value"
    // lines sorted as `game prefs` prints them.
    static std::string expectedDump(int gen, int keys);

private:
    int gen_ = 0;
};

}  // namespace app
