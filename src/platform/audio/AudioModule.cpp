#include "platform/Services.h"

namespace platform {

void installAudio() {}

}  // namespace platform
