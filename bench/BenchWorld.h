#pragma once
// A fresh process with one scene, stepped at 60 frames a second on a manual clock.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <time.h>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace bench {

// This thread's CPU time: the machine is shared, and waiting for a core is not the code's cost.
inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class BenchWorld {
public:
    // `addTypes` registers the benchmark's own components after the platform's.
    explicit BenchWorld(nlohmann::json scene, std::map<std::string, nlohmann::json> templates = {},
                        const std::function<void()>& addTypes = {}) {
        using namespace platform;
        Prefs::useMemory();
        resetProcess(true);
        registerPlatformTypes();
        if (addTypes) addTypes();
        clock_ = std::make_shared<ManualClock>();
        World::get().setClock(clock_);
        content_ = Content::fromProject(nlohmann::json{{"startScene", "Bench"}, {"scenes", nlohmann::json::array({"Bench"})}});
        content_->addTemplatesJson(templates);
        content_->addSceneJson("Bench", std::move(scene));
        World::get().setContent(content_);
        if (!World::get().loadSceneNow("Bench")) throw std::runtime_error("bench scene did not load");
        frame();  // the first frame runs every Start
    }
    ~BenchWorld() { platform::resetProcess(true); }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    void frame() {
        if (platform::World::get().frameCount() > 0) clock_->advance(1.0 / 60.0);
        platform::World::get().step();
    }
    platform::Content& content() { return *content_; }

private:
    std::shared_ptr<platform::ManualClock> clock_;
    std::shared_ptr<platform::Content> content_;
};

}  // namespace bench
