#include "platform/Services.h"

namespace platform {

void installDevice() {}

}  // namespace platform
