#pragma once
// Terrain settings that quality choices tune.
#include "platform/Component.h"
#include "platform/Fields.h"

namespace platform {

class Terrain : public Component {
    PLATFORM_COMPONENT(Terrain, Component)
public:
    float heightmapPixelError = 5.0f;
    float treeDistance = 5000.0f;
    float detailObjectDistance = 80.0f;
    float basemapDistance = 1000.0f;

    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled terrain, in object order, on an active object; none without one.
    static Terrain* activeTerrain();
};

}  // namespace platform
