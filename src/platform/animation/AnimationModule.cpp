#include "platform/Services.h"

namespace platform {

void installAnimation() {}

}  // namespace platform
