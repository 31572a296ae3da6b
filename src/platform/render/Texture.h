#pragma once
// A texture asset: its size in pixels. Textures live on template objects (one template per
// texture), so editor data refers to them like any other template: {"template": "reticle"}.
#include "platform/Component.h"
#include "platform/Fields.h"

namespace platform {

class Texture : public Component {
    PLATFORM_COMPONENT(Texture, Component)
public:
    int width = 0;
    int height = 0;

    void fields(Fields& f) override {
        Base::fields(f);
        f("width", width);
        f("height", height);
    }
};

}  // namespace platform
