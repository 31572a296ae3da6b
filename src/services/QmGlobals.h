#pragma once
// Platform helpers: store links and screen-shape tests. Only what the level scenes call so far.

namespace game {

class QmGlobals {
public:
    // Opens the developer's page in the app store.
    static void MoreGame();
};

}  // namespace game
