#include "platform/Services.h"
#include "platform/World.h"
#include "platform/input/Input.h"

namespace platform {

namespace {
// The input snapshot of the frame, taken before any fixed step or update reads it.
class InputSubsystem : public Subsystem {
public:
    void onInput() override { Input::sample(); }
};

InputSubsystem& inputSubsystem() {
    static InputSubsystem s;
    return s;
}
}  // namespace

void installInput() { World::get().addSubsystem(&inputSubsystem()); }

}  // namespace platform
