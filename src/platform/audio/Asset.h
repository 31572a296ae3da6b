#pragma once
// Assets: named, shared data objects (audio clips, text assets). They are not components; handles
// to them are `Ref<T>` as well and read as empty once the asset is unloaded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace platform {

class Asset : public Object {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class AudioClip : public Asset {
public:
    AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100)
        : Asset(std::move(name)), length_(lengthSeconds), channels_(channels), frequency_(frequency) {}
    // Seconds.
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

private:
    float length_;
    int channels_;
    int frequency_;
};

// Raw bytes from content (the editor's text asset).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
