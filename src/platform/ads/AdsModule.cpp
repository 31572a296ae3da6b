#include "platform/Services.h"

namespace platform {

void installAds() {}

}  // namespace platform
