/*
 * Looks up by-name receivers in a class's own table first and then along its chain of base tables.
 * Argument types take part in the match, so one name can have several entries.
 */
#include "platform/Methods.h"

#include <algorithm>

namespace platform {

const char* toString(ArgType t) {
    switch (t) {
        case ArgType::None: return "none";
        case ArgType::Int: return "int";
        case ArgType::Float: return "float";
        case ArgType::Bool: return "bool";
        case ArgType::Text: return "text";
        case ArgType::Object: return "object";
    }
    return "?";
}

ArgType argType(const Arg& a) {
    // The cases follow the order of alternatives in Arg, so reordering that variant means
    // renumbering them.
    switch (a.index()) {
        case 1: return ArgType::Int;
        case 2: return ArgType::Float;
        case 3: return ArgType::Bool;
        case 4: return ArgType::Text;
        case 5: return ArgType::Object;
        default: return ArgType::None;
    }
}

const Method* MethodTable::find(const std::string& name, ArgType type) const {
    for (const auto& m : methods_)
        if (m.type == type && m.name == name) return &m;
    return base_ ? base_->find(name, type) : nullptr;
}

// Ignores the argument type: with only an Int entry for a name, find with Float gives null while
// this gives true.
bool MethodTable::hasName(const std::string& name) const {
    if (std::any_of(methods_.begin(), methods_.end(), [&](const Method& m) { return m.name == name; })) return true;
    return base_ && base_->hasName(name);
}

}  // namespace platform
