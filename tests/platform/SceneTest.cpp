/*
 * Tests scene loading, application quit and the reading of scenes from JSON. A load or quit
 * requested in a frame is carried out at its end: the old objects are disabled, then destroyed,
 * and after a load the next scene's objects wake. Components here write what they see in each
 * callback to static lists or to the shared trace, and the tests compare those lists with the
 * exact order expected. The data tests check that a faulty scene changes nothing and that
 * references survive being read and dumped.
 */
#include <gtest/gtest.h>

#include "platform/Prefs.h"
#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;
using Lines = std::vector<std::string>;

namespace {

// The extra pair of braces makes the value of "objects" an array holding one object; with one pair
// fewer it would be the object itself.
json one(const std::string& name, json components = json::array()) {
    return json{{"objects", {{{"name", name}, {"components", components}}}}};
}

// Notes the active scene's name in each callback, which shows that the name has already changed
// when a new scene's objects wake.
struct SceneReader : Behaviour {
    PLATFORM_COMPONENT(SceneReader, Behaviour)
public:
    // Static, so it can be read after the component is gone. It also outlives the world, which is
    // why SceneWorld clears it.
    static inline Lines seen;
    void Awake() override { seen.push_back("create:" + SceneManager::activeSceneName()); }
    void OnEnable() override { seen.push_back("enable:" + SceneManager::activeSceneName()); }
    void Start() override { seen.push_back("start:" + SceneManager::activeSceneName()); }
};

struct SceneWorld : TestWorld {
    SceneWorld() {
        // Scene data names components by type, and a type that is not registered makes the load
        // fail.
        ComponentRegistry::add<SceneReader>();
        addScene("A", one("a", {{{"type", "SceneReader"}}}));
        addScene("B", one("b"));
        SceneReader::seen.clear();
    }
};

}  // namespace

TEST(SceneLoad, RequestsAreCarriedOutAtTheEndOfTheFrame) {
    SceneWorld w;
    auto& t = w.make("old").addComponent<Trace>();
    bool keyWrittenInOldScene = false;
    t.onStep = [&](Trace&, const std::string& s) {
        // Limits the requests to one callback of the first frame, as the trace reports other steps
        // too.
        if (s != "update" || w.world().frameCount() != 1) return;
        SceneManager::loadScene("Nope");
        SceneManager::loadScene("A");
        SceneManager::loadScene("B");
        Prefs::setInt("k", 1);
        // Evaluated after the requests but still inside the callback: the old scene must be active
        // and its objects findable until the frame ends.
        keyWrittenInOldScene = SceneManager::activeSceneName() == "Test" && GameObject::find("old");
    };
    w.step();
    w.expectLog(LogLevel::Error, "Scene \"Nope\" cannot be loaded");
    w.expectLog(LogLevel::Warning, "Scene load \"B\" ignored: \"A\" already requested");
    EXPECT_TRUE(keyWrittenInOldScene);
    EXPECT_EQ(SceneManager::activeSceneName(), "A");
    EXPECT_NE(GameObject::find("a"), nullptr);
    EXPECT_EQ(GameObject::find("old"), nullptr);
    // The first step ends by making the objects of "A"; this one gives them a frame in which to
    // start.
    w.step();
    EXPECT_EQ(SceneReader::seen, (Lines{"create:A", "enable:A", "start:A"}));
    EXPECT_TRUE(SceneManager::canLoad("A"));
    EXPECT_FALSE(SceneManager::canLoad("Nope"));
    EXPECT_EQ(SceneManager::loadProgress("A"), 1.0f);
    EXPECT_EQ(SceneManager::loadProgress("Nope"), 0.0f);
}

namespace {
struct W : Behaviour {
    PLATFORM_COMPONENT(W, Behaviour)
public:
    Ref<GameObject> radar;
    Ref<Behaviour> pick;
    static inline Lines seen;
    // `startSequence("Loop")` finds the method by its text, so it has to be listed here.
    static std::vector<Method> byName() { return {method("Loop", &W::Loop)}; }
    // The base fields go first so that inherited ones are handled too. The names given are the
    // keys used in scene data, for reading and for dumping alike.
    void fields(Fields& f) override {
        Base::fields(f);
        f("radar", radar);
        f("pick", pick);
    }
    Sequence Loop() {
        while (true) {
            // Waiting comes before recording, so starting the sequence adds no entry and each
            // later resume adds one.
            co_await next_frame();
            seen.push_back("loop");
        }
    }
    // Tries the three ways of reaching the scene from a teardown callback: finding an object by
    // name, following a reference and starting a sequence.
    void OnDisable() override {
        seen.push_back(std::string("disable sound=") + (GameObject::find("MusicAndSoundManagerScript") ? "found" : "none") +
                       " radar=" + (radar ? "set" : "not set"));
        // On an inactive object the start logs an error and returns a handle that is not valid.
        SequenceHandle h = startSequence("Loop");
        seen.push_back(h.valid() ? "started" : "refused");
    }
    void OnDestroy() override { seen.push_back("destroy"); }
};
}  // namespace

TEST(SceneLoad, TeardownHidesTheOldSceneFromItsOwnCallbacks) {
    SceneWorld w;
    w.make("MusicAndSoundManagerScript").addComponent<Trace>();
    GameObject& radar = w.make("Radar");
    radar.addComponent<Trace>().label = "r";
    auto& c = w.make("W").addComponent<W>();
    c.radar = &radar;
    c.startSequence("Loop");
    W::seen.clear();
    trace().clear();
    SceneManager::loadScene("B");
    w.step();
    w.expectLog(LogLevel::Error, "Cannot start sequence \"Loop\": \"W\" is inactive");
    // "loop" comes from the frame itself, before the teardown. Both objects then read as gone in
    // `OnDisable`, although that runs ahead of the destroy steps.
    EXPECT_EQ(W::seen, (Lines{"loop", "disable sound=none radar=not set", "refused", "destroy"}));
    // Every disable step of the scene runs before its first destroy step.
    const auto firstDestroy = std::find_if(trace().begin(), trace().end(),
                                           [](const std::string& l) { return l.find(".destroy") != std::string::npos; });
    // If Radar was never disabled this is `end()`, and the comparison below fails as it should.
    const auto lastDisable = std::find(trace().begin(), trace().end(), "Radar.r.disable");
    EXPECT_LT(lastDisable, firstDestroy);
}

TEST(SceneLoad, PersistentObjectsSurviveLoads) {
    SceneWorld w;
    GameObject& k = w.make("K");
    auto& t = k.addComponent<Trace>();
    auto& loop = k.addComponent<W>();
    GameObject& child = w.make("child", &k);
    keepAcrossLoads(&k);
    // Refused because `child` has a parent. The error is expected, and it does not affect `K`.
    keepAcrossLoads(&child);
    w.expectLog(LogLevel::Error, "Only root objects can be kept across loads: \"child\"");
    loop.startSequence("Loop");
    W::seen.clear();
    w.step();
    SceneManager::loadScene("A");
    w.step();
    SceneManager::loadScene("B");
    // The first of these steps carries out the load of "B", the second runs a frame in it.
    w.step(2);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "K.t.create"), 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "K.t.start"), 1);
    // One update for each step, 1 + 1 + 2, so the two loads neither skip nor repeat one.
    EXPECT_EQ(t.updates, 4);
    // The component would also record being disabled or destroyed, so exactly four entries, one
    // for each step, rule that out too.
    EXPECT_EQ(W::seen.size(), 4u) << "its sequence kept running";
    EXPECT_EQ(GameObject::find("K"), &k);
    EXPECT_EQ(GameObject::find("b") != nullptr, true);
}

namespace {
// A frame, then one that quits; the trace keeps only the quitting frame.
void quitInTheNextFrame(TestWorld& w) {
    // Gets the create, enable and start steps over with before the trace is cleared.
    w.step();
    trace().clear();
    w.world().requestQuit();
    w.step();
    EXPECT_TRUE(w.world().hasQuit());
}

// Records its quit callback and, when disabled, how many preferences are stored by then. That
// number shows whether the store took place before the teardown.
struct Quitter : Behaviour {
    PLATFORM_COMPONENT(Quitter, Behaviour)
public:
    std::string label;
    int order = 0;
    std::function<void()> onQuit;
    int quitOrder() const override { return order; }
    void OnApplicationQuit() override {
        trace().push_back(label + ".quit");
        if (onQuit) onQuit();
    }
    void OnDisable() override {
        trace().push_back(label + ".disable stored=" + std::to_string(Prefs::storedSnapshot().size()));
    }
};
}  // namespace

TEST(Quit, OrderStoresAndTeardown) {
    SceneWorld w;
    auto& q1 = w.make("1").addComponent<Quitter>();
    auto& d = w.make("2").addComponent<Quitter>();
    auto& q2 = w.make("3").addComponent<Quitter>();
    q1.label = "Q1";
    d.label = "D";
    d.order = 1;
    q2.label = "Q2";
    // Written during the quit itself, so it can reach the store only if storing happens after the
    // quit callbacks.
    q2.onQuit = [] { Prefs::setInt("fromQuit", 1); };
    quitInTheNextFrame(w);
    // Quit callbacks follow `quitOrder`, and objects with equal order go as they were made: Q1 and
    // Q2 with 0, then D with 1. The teardown ignores that order and goes by creation, which puts D
    // in the middle.
    EXPECT_EQ(trace(), (Lines{"Q1.quit", "Q2.quit", "D.quit", "Q1.disable stored=1", "D.disable stored=1",
                              "Q2.disable stored=1"}));
    EXPECT_EQ(Prefs::storedSnapshot().size(), 1u);
    EXPECT_EQ(Prefs::storedSnapshot()[0].key, "fromQuit");
}

namespace {
// The trace without the per-frame steps.
Lines stepsBesidesFrames() {
    Lines out;
    for (const auto& l : trace())
        if (!l.ends_with(".fixed") && !l.ends_with(".update") && !l.ends_with(".late")) out.push_back(l);
    return out;
}
}  // namespace

// Any callback may make objects, the teardown's own included.
TEST(SceneLoad, ObjectsMadeByTheTeardownBelongToTheNextScene) {
    SceneWorld w;
    auto& t = w.make("old").addComponent<Trace>();
    t.onStep = [&](Trace&, const std::string& s) {
        if (s == "disable") w.make("fromDisable").addComponent<Trace>();
        if (s == "destroy") w.make("fromDestroy").addComponent<Trace>();
    };
    w.step();
    trace().clear();
    SceneManager::loadScene("B");
    w.step();
    EXPECT_EQ(GameObject::find("old"), nullptr);
    ASSERT_NE(GameObject::find("fromDisable"), nullptr);
    ASSERT_NE(GameObject::find("fromDestroy"), nullptr);
    EXPECT_NE(GameObject::find("b"), nullptr);
    // An object made in a callback is created and enabled on the spot, but this teardown neither
    // disables nor destroys it. No start step appears yet.
    EXPECT_EQ(stepsBesidesFrames(), (Lines{"old.t.disable", "fromDisable.t.create", "fromDisable.t.enable",
                                           "old.t.destroy", "fromDestroy.t.create", "fromDestroy.t.enable"}));
    trace().clear();
    w.step();
    // Start waits for the first frame after the load, and both objects then get an update in that
    // same frame.
    EXPECT_EQ(traceOf("start"), (Lines{"fromDisable.t.start", "fromDestroy.t.start"}));
    EXPECT_EQ(traceOf("update"), (Lines{"fromDisable.t.update", "fromDestroy.t.update"}));
}

TEST(Quit, ObjectsMadeByTheTeardownAreTornDownInTurn) {
    SceneWorld w;
    auto& t = w.make("old").addComponent<Trace>();
    GameObject& kept = w.make("kept");
    // Kept across loads but not across a quit: the order below shows it torn down along with the
    // scene.
    keepAcrossLoads(&kept);
    auto& k = kept.addComponent<Trace>();
    t.onStep = [&](Trace&, const std::string& s) {
        if (s == "destroy") w.make("late").addComponent<Trace>();
    };
    k.onStep = [&](Trace&, const std::string& s) {
        if (s == "disable") w.make("later").addComponent<Trace>();
    };
    quitInTheNextFrame(w);
    // The teardown works in rounds. The first disables `old` and `kept`, then destroys them, and
    // meanwhile "later" and "late" appear. The second round disables and destroys those two in the
    // order they were made. They get no quit step, as the quit callbacks were over before they
    // existed.
    EXPECT_EQ(stepsBesidesFrames(),
              (Lines{"old.t.quit", "kept.t.quit", "old.t.disable", "kept.t.disable", "later.t.create", "later.t.enable",
                     "old.t.destroy", "late.t.create", "late.t.enable", "kept.t.destroy", "later.t.disable",
                     "late.t.disable", "later.t.destroy", "late.t.destroy"}));
    int left = 0;
    w.world().forEachObject([&](GameObject&) { ++left; });
    // Unlike a load, a quit has no next scene to hand new objects to, so none may remain.
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(w.world().sceneRoots().empty());
}

TEST(SceneData, ErrorsNameFileObjectAndFieldAndLoadNothing) {
    struct Case {
        const char* name;
        json scene;
        std::string message;
    };
    // Each scene holds one mistake. The message gives the object's path from its root, as in
    // "R/c", and the field with its component type. A child without a name has no path of its own,
    // so its parent "R" is reported.
    const std::vector<Case> cases{
        {"bad field type",
         json::parse(R"({"objects":[{"name":"R","children":[{"name":"c","components":[{"type":"Trace","label":5}]}]}]})"),
         "scene Bad: object \"R/c\", field \"Trace.label\": expected a text"},
        {"unknown type", json::parse(R"({"objects":[{"name":"R","components":[{"type":"Nope"}]}]})"),
         "scene Bad: object \"R\", field \"type\": unknown component type \"Nope\""},
        {"unknown field", json::parse(R"({"objects":[{"name":"R","components":[{"type":"Trace","lable":"x"}]}]})"),
         "scene Bad: object \"R\", field \"Trace.lable\": unknown field"},
        {"unknown layer", json::parse(R"({"objects":[{"name":"R","layer":"Nowhere"}]})"),
         "scene Bad: object \"R\", field \"layer\": unknown layer \"Nowhere\""},
        {"missing name", json::parse(R"({"objects":[{"name":"R","children":[{"tag":"Money"}]}]})"),
         "scene Bad: object \"R\", field \"name\": missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one case's log and objects out of the next.
        SceneWorld w;
        w.make("survivor");
        w.addScene("Bad", c.scene);
        EXPECT_FALSE(w.loadScene("Bad"));
        w.expectLog(LogLevel::Error, c.message);
        EXPECT_EQ(SceneManager::activeSceneName(), "Test") << "nothing is loaded half-way";
        EXPECT_NE(GameObject::find("survivor"), nullptr);
        // In the first case "R" is valid and only its child is wrong, yet "R" must not be made
        // either. The data is thus checked in full before the current scene is touched.
        EXPECT_EQ(GameObject::find("R"), nullptr);
    }
}

TEST(SceneData, ReferencesLayersTagsAndDump) {
    SceneWorld w;
    // Registered here because SceneWorld adds only SceneReader.
    ComponentRegistry::add<W>();
    w.addScene("Refs", json::parse(R"({"objects":[
        {"name":"Radar","tag":"Boss","layer":"Player"},
        {"name":"W","components":[{"type":"W","radar":{"ref":"Radar"}}]}]})"));
    ASSERT_TRUE(w.loadScene("Refs"));
    GameObject* radar = GameObject::find("Radar");
    ASSERT_NE(radar, nullptr);
    // Scene data gives the layer by name, while the object holds its number.
    EXPECT_EQ(radar->layer(), 8);
    EXPECT_TRUE(radar->compareTag("Boss"));
    EXPECT_EQ(GameObject::find("W")->getComponent<W>()->radar.get(), radar);
    const json dumped = w.content().dump(*GameObject::find("W"));
    // The dump writes the reference in the form it was read from, by object name and not by the
    // object's contents.
    EXPECT_EQ(dumped["components"][0]["radar"], json({{"ref", "Radar"}}));
}

TEST(SceneData, AReferenceCanNameWhichComponentOfAKind) {
    SceneWorld w;
    ComponentRegistry::add<W>();
    ComponentRegistry::add<Trace>();
    w.addScene("Pick", json::parse(R"({"objects":[
        {"name":"T","components":[{"type":"SceneReader"},{"type":"Trace","label":"second"}]},
        {"name":"First","components":[{"type":"W","pick":{"ref":"T"}}]},
        {"name":"Named","components":[{"type":"W","pick":{"ref":"T","component":"Trace"}}]}]})"));
    ASSERT_TRUE(w.loadScene("Pick"));
    GameObject* t = GameObject::find("T");
    // `pick` accepts any Behaviour and "T" has two. With no component named, the first one listed
    // is taken, which is the SceneReader.
    EXPECT_EQ(GameObject::find("First")->getComponent<W>()->pick.get(), t->getComponent<SceneReader>());
    EXPECT_EQ(GameObject::find("Named")->getComponent<W>()->pick.get(), t->getComponent<Trace>());
    // The component is written only where it is needed. A bare reference to "T" would come back as
    // the SceneReader, so the Trace must be named, while the dump of "First" leaves it out.
    EXPECT_EQ(w.content().dump(*GameObject::find("Named"))["components"][0]["pick"],
              json({{"ref", "T"}, {"component", "Trace"}}));
    EXPECT_EQ(w.content().dump(*GameObject::find("First"))["components"][0]["pick"], json({{"ref", "T"}}));

    w.addScene("BadPick", json::parse(R"({"objects":[
        {"name":"T","components":[{"type":"SceneReader"}]},
        {"name":"N","components":[{"type":"W","pick":{"ref":"T","component":"Trace"}}]}]})"));
    // "T" does have a Behaviour that would fit the field, but a named component that is missing
    // fails the load and does not fall back to another.
    EXPECT_FALSE(w.loadScene("BadPick"));
    w.expectLog(LogLevel::Error,
                "scene BadPick: object \"N\", field \"W.pick\": the object has no component \"Trace\" of the expected kind");
}
