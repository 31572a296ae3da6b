#include "platform/Services.h"

namespace platform {

void installRendering() {}

}  // namespace platform
