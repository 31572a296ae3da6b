#pragma once
// Sound and music switches of the data store, as the audio components read them. The data store
// proper replaces this header.
#include "platform/Prefs.h"
#include "platform/Process.h"

namespace game {

class UIDatabaseScript {
public:
    static int getSoundStatus() { return sound(); }
    static void setSoundStatus(int n) {
        sound() = n;
        platform::Prefs::setInt("SoundLevel", n);
    }
    static int getMusicStatus() { return music(); }
    static void setMusicStatus(int n) {
        music() = n;
        platform::Prefs::setInt("MusicLevel", n);
    }

private:
    static int& sound() {
        static int v = 1;
        return v;
    }
    static int& music() {
        static int v = 1;
        return v;
    }
    static inline platform::ResetHook reset_{"UIDatabaseScript.switches", [] { sound() = music() = 1; }};
};

}  // namespace game
