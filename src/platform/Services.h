#pragma once
// Each engine service installs its component types and frame hooks here. Every install is
// idempotent: the test world and the executable call installServices() at start-up and after
// every process reset.

namespace platform {

void installPhysics();     // colliders, casts, triggers, character controller
void installNavigation();  // navigation mesh and agents
void installAnimation();   // legacy clip animation
void installAudio();       // clips, players, listener
void installInput();       // touches, keys, mouse, buttons and axes
void installRendering();   // cameras, renderers, lights, particles, lines, GUI, screen textures, decals, terrain
void installDevice();      // screen, quality levels, device facts, application services
void installUi();          // the widget toolkit and localisation
void installAds();         // ads SDK, video-ads service and tracking prompt stand-ins

void installServices();

}  // namespace platform
