#include "platform/Services.h"

namespace platform {

void installInput() {}

}  // namespace platform
