#pragma once
// A widget event's call of a method by name, set up in scene data: a target object, optionally a
// component class, a method name and no argument or one constant argument. The call goes through
// the class's by-name table, the one that serves messages.
#include <string>
#include <vector>

#include "platform/Methods.h"
#include "platform/Object.h"

namespace platform {
class Fields;
class GameObject;
}  // namespace platform

namespace platform::ui {

struct EventBinding {
    Ref<GameObject> target;
    std::string component;  // class name; empty: every component of the target that has the method
    std::string method;
    std::string argType = "none";  // none, int, float, bool, string, object
    int intArg = 0;
    float floatArg = 0.0f;
    bool boolArg = false;
    std::string stringArg;
    Ref<GameObject> objectArg;

    void fields(Fields& f);
    Arg argument() const;

    static EventBinding to(GameObject& target, std::string method, const Arg& arg = {}, std::string component = {});
};

// Runs each binding in order, synchronously. A missing component or method, or an argument the
// method does not take, logs an error and calls nothing; a missing or destroyed target is skipped
// with a warning. Return values are ignored.
void runBindings(const std::vector<EventBinding>& bindings);

}  // namespace platform::ui
