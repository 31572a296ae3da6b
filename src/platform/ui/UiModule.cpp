#include "platform/Services.h"

namespace platform {

void installUi() {}

}  // namespace platform
