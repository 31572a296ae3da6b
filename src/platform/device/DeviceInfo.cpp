/*
 * Keeps one process-wide set of device facts that the getters read and the host replaces as a
 * whole; the reset hook restores the defaults, so facts set earlier do not carry over.
 */
#include "platform/device/DeviceInfo.h"

#include "platform/Process.h"

namespace platform {
namespace {

DeviceFacts& state() {
    static DeviceFacts s;
    return s;
}

ResetHook deviceReset("DeviceInfo", [] { state() = DeviceFacts{}; });

}  // namespace

int DeviceInfo::graphicsShaderLevel() { return state().graphicsShaderLevel; }
int DeviceInfo::graphicsPixelFillrate() { return state().graphicsPixelFillrate; }
int DeviceInfo::graphicsMemorySize() { return state().graphicsMemorySize; }
int DeviceInfo::processorCount() { return state().processorCount; }
const DeviceFacts& DeviceInfo::facts() { return state(); }
void DeviceInfo::hostSetFacts(const DeviceFacts& facts) { state() = facts; }

}  // namespace platform
