#include "platform/Services.h"

namespace platform {

void installNavigation() {}

}  // namespace platform
