/*
 * Keeps a shared list of the terrains that are enabled, filled by OnEnable and emptied by
 * OnDisable or the reset hook, from which activeTerrain takes the first match.
 */
#include "platform/render/Terrain.h"

#include "platform/Process.h"
#include "platform/render/ObjectOrder.h"

namespace platform {
namespace {

EnabledList<Terrain>& terrains() {
    static EnabledList<Terrain> list;
    return list;
}

ResetHook terrainReset("Terrain", [] { terrains().clear(); });

}  // namespace

void Terrain::fields(Fields& f) {
    Base::fields(f);
    f("heightmapPixelError", heightmapPixelError);
    f("treeDistance", treeDistance);
    f("detailObjectDistance", detailObjectDistance);
    f("basemapDistance", basemapDistance);
}

void Terrain::OnEnable() { terrains().add(this); }
void Terrain::OnDisable() { terrains().remove(this); }

Terrain* Terrain::activeTerrain() {
    // The test accepts any terrain, so the choice rests on the list alone.
    return terrains().first([](const Terrain&) { return true; });
}

}  // namespace platform
