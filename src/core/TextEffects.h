#pragma once
// Registration of the text effects and small UI helpers (typewriters, detail appender, screen ratio).

namespace game {

void registerTextEffectTypes();

}  // namespace game
