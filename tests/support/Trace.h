/*
 * Every callback goes through `rec`, which appends a line to the one list behind `trace()` and
 * then runs the test's hook. Since all instances share that list, its order is the order in which
 * callbacks ran across objects. Tests read it whole, or one step at a time through `traceOf`.
 */
#pragma once
// A component that records each callback as "<object>.<label>.<step>".
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace testing_support {

std::vector<std::string>& trace();

class Trace : public platform::Behaviour {
    PLATFORM_COMPONENT(Trace, platform::Behaviour)
public:
    std::string label = "t";
    int priority = 0;
    int updates = 0;
    std::function<void(Trace&, const std::string&)> onStep;  // test hook, called after recording

    // Scene data can set the label and the priority; the hook can only be set from code.
    void fields(platform::Fields& f) override {
        Base::fields(f);
        f("label", label);
        f("priority", priority);
    }
    int loadPriority() const override { return priority; }

    void Awake() override { rec("create"); }
    void OnEnable() override { rec("enable"); }
    void OnDisable() override { rec("disable"); }
    void Start() override { rec("start"); }
    void Update() override {
        // Counted before recording, so a hook on the first "update" already sees 1.
        ++updates;
        rec("update");
    }
    void LateUpdate() override { rec("late"); }
    void FixedUpdate() override { rec("fixed"); }
    void OnApplicationQuit() override { rec("quit"); }
    void OnDestroy() override { rec("destroy"); }

    void rec(const std::string& step) {
        trace().push_back(gameObject().name() + "." + label + "." + step);
        if (onStep) onStep(*this, step);
    }
};

// Filters the trace down to the lines for one step.
std::vector<std::string> traceOf(const std::string& step);

}  // namespace testing_support
