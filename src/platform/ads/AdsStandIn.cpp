/*
 * Answers ad loads and shows from a script and fires delayed callbacks. The script starts from
 * built-in defaults, overlaid with the `ads.standIn` setting on first use or with the text given
 * to `configure`. Each `next...` call takes the front of a queue of scripted outcomes and falls
 * back to a standing one when the queue is empty. Separately, `schedule` puts callbacks on a
 * timeline that `onFrameStart` empties as they come due. Script and timeline share one state
 * object that has no lock.
 */
#include "platform/ads/AdsStandIn.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform::ads {

using nlohmann::json;

namespace {

// `due` is a point on World's `realTime`, not a delay; `serial` keeps callbacks with equal due
// times in the order they were scheduled.
struct Timed {
    double due;
    std::uint64_t serial;
    std::function<void()> fire;
};

struct StandInState {
    // Empty means not read yet: the next `script()` call builds it.
    std::optional<AdsScript> script;
    std::vector<Timed> timeline;
    std::uint64_t nextSerial = 1;
};

StandInState& state() {
    static StandInState s;
    return s;
}

// Typed reads that log a bad value and keep the default.
class Reader {
public:
    explicit Reader(std::string where) : where_(std::move(where)) {}
    bool ok = true;

    // A missing key leaves both `out` and `ok` untouched, so absence is no error. A value of the
    // wrong type is logged, clears `ok` and also leaves `out` as it was.
    template <typename T>
    void read(const json& j, const char* key, T& out) {
        if (!j.is_object()) return;
        auto it = j.find(key);
        if (it == j.end()) return;
        try {
            if constexpr (std::is_same_v<T, bool>) {
                if (!it->is_boolean()) throw std::runtime_error("expected true or false");
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!it->is_string()) throw std::runtime_error("expected a text");
            } else if constexpr (std::is_integral_v<T>) {
                // A number written as 2.0 is refused here, while the floating-point branch below
                // accepts both 2 and 2.0.
                if (!it->is_number_integer()) throw std::runtime_error("expected an integer");
            } else {
                if (!it->is_number()) throw std::runtime_error("expected a number");
            }
            out = it->get<T>();
        } catch (const std::exception& e) {
            bad(key, e.what());
        }
    }

    void bad(const std::string& key, const std::string& what) {
        ok = false;
        Log::error("Setting " + where_ + (key.empty() ? "" : "." + key) + ": " + what);
    }

    Reader sub(const std::string& name) const { return Reader(where_ + "." + name); }

private:
    std::string where_;
};

// `out` comes in holding the defaults and is returned with only the keys found in `j` replaced.
LoadOutcome readLoad(const json& j, Reader& r, LoadOutcome out) {
    r.read(j, "fill", out.fill);
    r.read(j, "latency", out.latency);
    r.read(j, "errorCode", out.errorCode);
    r.read(j, "error", out.error);
    return out;
}

ShowScript readShow(const json& j, Reader& r, ShowScript out) {
    if (j.is_object() && j.contains("events")) {
        const json& e = j["events"];
        // The list is taken whole or not at all: one entry that is not a string keeps the previous
        // events. An empty array passes and clears them.
        if (e.is_array() && std::all_of(e.begin(), e.end(), [](const json& x) { return x.is_string(); })) {
            out.events.clear();
            for (const auto& x : e) out.events.push_back(x.get<std::string>());
        } else {
            r.bad("events", "expected an array of event names");
        }
    }
    r.read(j, "duration", out.duration);
    return out;
}

// `r` is a copy, so its `ok` covers this kind alone and the caller has to merge the returned
// result.
bool readKind(const json& j, Reader r, KindScript& k) {
    if (!j.is_object()) {
        r.bad("", "expected an object");
        return false;
    }
    // The fallback must be read before `loads`, because each entry starts as a copy of it. With a
    // latency of 2 here and loads of `[{}, {"latency": 5}]`, the queued latencies are 2 and 5.
    // `show` and `shows` below depend on the same order.
    k.fallback = readLoad(j, r, k.fallback);
    if (auto it = j.find("loads"); it != j.end()) {
        if (!it->is_array()) {
            r.bad("loads", "expected an array");
        } else {
            for (const auto& e : *it) k.loads.push_back(readLoad(e, r, k.fallback));
        }
    }
    if (auto it = j.find("show"); it != j.end()) k.show = readShow(*it, r, k.show);
    if (auto it = j.find("shows"); it != j.end()) {
        if (!it->is_array()) {
            r.bad("shows", "expected an array");
        } else {
            for (const auto& e : *it) k.shows.push_back(readShow(e, r, k.show));
        }
    }
    if (auto it = j.find("reward"); it != j.end()) {
        r.read(*it, "type", k.rewardType);
        r.read(*it, "amount", k.rewardAmount);
    }
    return r.ok;
}

VideoShowScript readVideoShow(const json& j, Reader& r, VideoShowScript out) {
    r.read(j, "result", out.result);
    r.read(j, "duration", out.duration);
    r.read(j, "finishCount", out.finishCount);
    return out;
}

AdsScript defaults() {
    AdsScript s;
    s.interstitial.show = {{"opening", "closed"}, 5.0};
    s.rewarded.show = {{"opening", "started", "rewarded", "closed"}, 30.0};
    return s;
}

bool parse(const json& root, AdsScript& s) {
    Reader r("ads.standIn");
    if (!root.is_object()) {
        r.bad("", "expected an object");
        return false;
    }
    const std::pair<const char*, KindScript*> kinds[] = {
        {"banner", &s.banner}, {"interstitial", &s.interstitial}, {"rewarded", &s.rewarded}};
    // `readKind` stands before `&& r.ok` so that it runs even after an earlier kind failed; a bad
    // banner entry does not stop the rewarded one from being read.
    for (const auto& [name, kind] : kinds)
        if (auto it = root.find(name); it != root.end()) r.ok = readKind(*it, r.sub(name), *kind) && r.ok;
    if (auto it = root.find("videoAds"); it != root.end()) {
        Reader v = r.sub("videoAds");
        const json& j = *it;
        v.read(j, "supported", s.video.supported);
        v.read(j, "defaultPlacement", s.video.defaultPlacement);
        v.read(j, "reloadAfter", s.video.reloadAfter);
        if (auto ra = j.find("readyAfter"); j.is_object() && ra != j.end()) {
            if (!ra->is_object()) {
                v.bad("readyAfter", "expected an object of placement to seconds");
            } else {
                for (auto p = ra->begin(); p != ra->end(); ++p) {
                    // Placements are checked one by one: a bad value is logged and skipped, and
                    // the others are still stored.
                    if (p->is_number()) s.video.readyAfter[p.key()] = p->get<double>();
                    else v.bad("readyAfter." + p.key(), "expected a number");
                }
            }
        }
        s.video.fallback = readVideoShow(j, v, s.video.fallback);
        if (auto sh = j.find("shows"); j.is_object() && sh != j.end()) {
            if (!sh->is_array()) v.bad("shows", "expected an array");
            else
                for (const auto& e : *sh) s.video.shows.push_back(readVideoShow(e, v, s.video.fallback));
        }
        r.ok = r.ok && v.ok;
    }
    if (auto it = root.find("tracking"); it != root.end()) {
        Reader t = r.sub("tracking");
        t.read(*it, "prompt", s.tracking.prompt);
        t.read(*it, "result", s.tracking.result);
        t.read(*it, "frames", s.tracking.frames);
        t.read(*it, "error", s.tracking.error);
        r.ok = r.ok && t.ok;
    }
    return r.ok;
}

}  // namespace

// Answers an empty string when there is no content, no `ads` object or no such key, and also when
// the value is not a string.
std::string adsSetting(const std::string& key) {
    const Content* c = World::get().content();
    if (!c) return {};
    auto ads = c->settings().find("ads");
    if (ads == c->settings().end() || !ads->is_object()) return {};
    auto it = ads->find(key);
    return it != ads->end() && it->is_string() ? it->get<std::string>() : std::string();
}

KindScript& AdsScript::of(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return banner;
        case AdKind::Interstitial: return interstitial;
        case AdKind::Rewarded: return rewarded;
    }
    return banner;
}

// The defaults are stored before the settings are looked up, so the lookup happens once. If no
// content is set at the first call, the defaults stay until `configure` or `reset`.
AdsScript& AdsStandIn::script() {
    StandInState& s = state();
    if (!s.script) {
        s.script = defaults();
        if (const Content* c = World::get().content()) {
            auto ads = c->settings().find("ads");
            if (ads != c->settings().end() && ads->is_object()) {
                auto it = ads->find("standIn");
                if (it != ads->end()) parse(*it, *s.script);
            }
        }
    }
    return *s.script;
}

// Starts from the defaults, not from the current script or the settings. The script is replaced
// even when the answer is false: by plain defaults if the text is not JSON, otherwise by whatever
// could be read.
bool AdsStandIn::configure(const std::string& text) {
    // With `false` as the last argument a syntax error yields a discarded value instead of an
    // exception.
    const json j = json::parse(text, nullptr, false);
    AdsScript s = defaults();
    if (j.is_discarded()) {
        Log::error("Setting ads.standIn: not valid JSON");
        state().script = s;
        return false;
    }
    const bool ok = parse(j, s);
    state().script = std::move(s);
    return ok;
}

// Uses up one queued outcome per call: with two queued, the third call and later ones get the
// fallback. `of` returns a reference, so the pop changes the stored script.
LoadOutcome AdsStandIn::nextLoad(AdKind kind) {
    KindScript& k = script().of(kind);
    if (k.loads.empty()) return k.fallback;
    LoadOutcome o = k.loads.front();
    k.loads.pop_front();
    return o;
}

ShowScript AdsStandIn::nextShow(AdKind kind) {
    KindScript& k = script().of(kind);
    if (k.shows.empty()) return k.show;
    ShowScript o = k.shows.front();
    k.shows.pop_front();
    return o;
}

VideoShowScript AdsStandIn::nextVideoShow() {
    VideoScript& v = script().video;
    if (v.shows.empty()) return v.fallback;
    VideoShowScript o = v.shows.front();
    v.shows.pop_front();
    return o;
}

// A negative delay counts as zero. Even then the callback waits for an `onFrameStart` and does not
// run inside this call.
void AdsStandIn::schedule(double delay, std::function<void()> fire) {
    StandInState& s = state();
    s.timeline.push_back({World::get().realTime() + std::max(0.0, delay), s.nextSerial++, std::move(fire)});
}

std::size_t AdsStandIn::scheduled() { return state().timeline.size(); }

void AdsStandIn::onFrameStart() {
    StandInState& s = state();
    const double now = World::get().realTime();
    // Due entries leave the timeline before any of them fires, because a callback may call
    // `schedule`, and growing the vector would invalidate the iterators of this loop. What it adds
    // waits for the next call, even with no delay.
    std::vector<Timed> due;
    for (auto it = s.timeline.begin(); it != s.timeline.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = s.timeline.erase(it);
        } else {
            ++it;
        }
    }
    // Orders by due time, then by serial: entries (2.0, 3), (1.5, 5) and (2.0, 4) fire as serials
    // 5, 3, 4.
    std::sort(due.begin(), due.end(),
              [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.serial < b.serial; });
    for (auto& t : due) t.fire();
}

// Drops waiting callbacks without firing them, restarts the serials at 1 and makes the next
// `script()` call read the settings again.
void AdsStandIn::reset() { state() = StandInState{}; }

}  // namespace platform::ads
