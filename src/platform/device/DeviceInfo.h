#pragma once
// Facts about the device's graphics and processor. Read from the device by a real host;
// headless they are settings, and tests script them.

namespace platform {

struct DeviceFacts {
    int graphicsShaderLevel = 30;
    // Megapixels per second; negative when the device does not tell.
    int graphicsPixelFillrate = -1;
    int graphicsMemorySize = 512;  // megabytes
    int processorCount = 4;
    bool operator==(const DeviceFacts&) const = default;
};

class DeviceInfo {
public:
    static int graphicsShaderLevel();
    static int graphicsPixelFillrate();
    static int graphicsMemorySize();
    static int processorCount();
    static const DeviceFacts& facts();

    // --- host and tests ---
    static void hostSetFacts(const DeviceFacts& facts);
};

}  // namespace platform
