/*
 * Stores a method call as data and runs it when a widget event comes. runBindings passes each
 * binding to runOne, which resolves the target, the argument type and the receiving components
 * before it calls anything. The type word in argType selects which of the constant fields
 * argument() returns, and to() fills the same fields from code.
 */
#include "platform/ui/EventBinding.h"

#include <variant>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform::ui {

namespace {
// An empty word counts as "none". An unknown word also returns None, so callers must look at `ok`
// to tell the two apart.
ArgType parseType(const std::string& t, bool& ok) {
    ok = true;
    if (t == "none" || t.empty()) return ArgType::None;
    if (t == "int") return ArgType::Int;
    if (t == "float") return ArgType::Float;
    if (t == "bool") return ArgType::Bool;
    if (t == "string") return ArgType::Text;
    if (t == "object") return ArgType::Object;
    ok = false;
    return ArgType::None;
}

const char* typeWord(ArgType t) {
    switch (t) {
        case ArgType::None: return "no";
        case ArgType::Int: return "an int";
        case ArgType::Float: return "a float";
        case ArgType::Bool: return "a bool";
        case ArgType::Text: return "a string";
        case ArgType::Object: return "an object";
    }
    return "an unknown";
}

void runOne(const EventBinding& b) {
    GameObject* target = b.target.get();
    // An object already being destroyed is treated like a missing one.
    if (!target || target->isDying()) {
        // A target gone with its scene or destroyed on purpose is skipped, not a fault.
        Log::warning("Binding \"" + b.method + "\" has no target" + (b.target.id() ? " (destroyed)" : ""));
        return;
    }
    bool ok = false;
    const ArgType type = parseType(b.argType, ok);
    if (!ok) {
        Log::error("Binding \"" + b.method + "\" on \"" + target->name() + "\" has an unknown argument type \"" +
                   b.argType + "\"");
        return;
    }
    const Arg arg = b.argument();
    std::vector<Component*> receivers;
    bool nameSeen = false;
    // Without a class name there is no class to miss, so this check counts as passed from the
    // start. The two flags let the errors below tell a missing class, a missing method and a wrong
    // argument type apart.
    bool classSeen = b.component.empty();
    // With a class name only the first component of that class is tried: if it lacks the method, a
    // second one of the same class is not asked. Without one, each component that accepts the
    // method with this argument type is collected.
    for (const auto& c : target->components()) {
        if (!b.component.empty() && b.component != c->className()) continue;
        classSeen = true;
        if (c->methods().hasName(b.method)) {
            nameSeen = true;
            // A component that has the name but not this argument type is passed over; that is an
            // error only if no other component accepts it.
            if (c->methods().find(b.method, type)) receivers.push_back(c.get());
        }
        if (!b.component.empty()) break;  // the named component is the first of its class
    }
    if (!classSeen) {
        Log::error("Binding \"" + b.method + "\": no component \"" + b.component + "\" on \"" + target->name() + "\"");
        return;
    }
    if (!nameSeen) {
        Log::error("Binding \"" + b.method + "\" has no receiver on \"" + target->name() + "\"");
        return;
    }
    if (receivers.empty()) {
        Log::error("Binding \"" + b.method + "\" on \"" + target->name() + "\" does not take " + typeWord(type) +
                   " argument");
        return;
    }
    // Calls start after the search is over, so a called method does not run in the middle of the
    // loop over the target's components.
    for (Component* c : receivers) World::get().callMethod(*c, b.method, arg, "binding");
}
}  // namespace

void EventBinding::fields(Fields& f) {
    f("target", target);
    f("component", component);
    f("method", method);
    f("argType", argType);
    f("intArg", intArg);
    f("floatArg", floatArg);
    f("boolArg", boolArg);
    f("stringArg", stringArg);
    f("objectArg", objectArg);
    // Checked on load, so a misspelt type is reported with the data and not first when the event
    // fires.
    if (f.mode() == Fields::Mode::Load) {
        bool ok = false;
        parseType(argType, ok);
        if (!ok) f.fail("argType must be none, int, float, bool, string or object");
    }
}

// An unknown type gives an empty argument here; runOne has refused such a binding before it gets
// this far.
Arg EventBinding::argument() const {
    bool ok = false;
    switch (parseType(argType, ok)) {
        case ArgType::Int: return intArg;
        case ArgType::Float: return floatArg;
        case ArgType::Bool: return boolArg;
        case ArgType::Text: return stringArg;
        case ArgType::Object: return objectArg;
        case ArgType::None: break;
    }
    return {};
}

// Sets only the constant that matches the type held in `arg`; the others keep their defaults. An
// Arg holding the int 3 gives argType "int" and intArg 3, which argument() turns back into 3.
EventBinding EventBinding::to(GameObject& target, std::string method, const Arg& arg, std::string component) {
    EventBinding b;
    b.target = &target;
    b.method = std::move(method);
    b.component = std::move(component);
    switch (platform::argType(arg)) {
        case ArgType::None: b.argType = "none"; break;
        case ArgType::Int: b.argType = "int"; b.intArg = std::get<int>(arg); break;
        case ArgType::Float: b.argType = "float"; b.floatArg = std::get<float>(arg); break;
        case ArgType::Bool: b.argType = "bool"; b.boolArg = std::get<bool>(arg); break;
        case ArgType::Text: b.argType = "string"; b.stringArg = std::get<std::string>(arg); break;
        case ArgType::Object: b.argType = "object"; b.objectArg = std::get<Ref<GameObject>>(arg); break;
    }
    return b;
}

void runBindings(const std::vector<EventBinding>& bindings) {
    // A binding may change the list it belongs to; run what was there when the event came.
    const std::vector<EventBinding> list = bindings;
    for (const auto& b : list) runOne(b);
}

}  // namespace platform::ui
