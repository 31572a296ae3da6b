#include "platform/Services.h"

namespace platform {

void installPhysics() {}

}  // namespace platform
