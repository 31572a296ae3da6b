#pragma once
// Built-in resources by name, the way game code asks for them: "audio/<name>" is the clip
// content/audio/<name>.wav. Names are checked before any file is touched, and a miss is
// remembered for the run, so a lookup repeated every frame stays cheap.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/audio/Asset.h"

namespace platform {

class Resources {
public:
    // The clip at "audio/<name>", or none. A refused name or a miss is logged once.
    static Ref<AudioClip> loadAudioClip(const std::string& path);
    // Any asset by path: clips under "audio/", text assets elsewhere ("<path>.bytes" or ".txt").
    static Ref<Asset> load(const std::string& path);
    static Ref<TextAsset> loadTextAsset(const std::string& path);

    // Non-empty and relative, "/"-separated, without "." or ".." segments, empty segments,
    // backslashes, ":" or control characters.
    static bool isValidPath(std::string_view path);

    // --- content and tests ---
    // The folder holding audio/ and the rest; by default the loaded content's own folder.
    static void setFolder(const std::string& dir);
    // An in-memory resource, found before any file; forgets an earlier miss of that path.
    static Ref<AudioClip> addAudioClip(const std::string& path, float lengthSeconds);
    static Ref<TextAsset> addTextAsset(const std::string& path, std::vector<std::uint8_t> bytes);
    // How many times a path was asked for (hits, misses and refusals).
    static int lookups(const std::string& path);
    // How many times a file was read (misses are not read again).
    static int fileReads();
};

}  // namespace platform
