#pragma once
// The 3D scene from the main camera: renderers as primitive meshes (their named mesh or their
// collider's shape), skinned renderers as a primitive per bone, particles as camera-facing quads,
// line renderers as ribbons, decals as quads, one directional light plus ambient.
#include "Gl.h"

namespace app::window {

// Draws into the current framebuffer of `width` x `height` pixels; clears to black without a camera.
void drawScene(Gl& gl, int width, int height);

}  // namespace app::window
