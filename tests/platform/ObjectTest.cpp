/*
 * Covers the life of game objects: copying templates and live objects, immediate and delayed
 * destruction, handles to dead objects, lookups, and parenting. Most tests build a small tree in a
 * TestWorld, request a change, and then call step, because destruction and Start take effect there
 * and not at the call. Trace components record update, disable and destroy lines in a shared list,
 * which is cleared before the part under test so that order can be compared exactly.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "support/TestWorld.h"
#include "support/Trace.h"

using namespace platform;
using namespace testing_support;
using nlohmann::json;
using Lines = std::vector<std::string>;

namespace {

// Probe for instantiate. It keeps copied fields beside uncopied ones and records when Awake and
// Start ran.
struct K : Behaviour {
    PLATFORM_COMPONENT(K, Behaviour)
public:
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    Ref<Transform> innerTransform;
    int x = 0;
    int runtime = 0;  // not editor data
    bool createdSeen = false;
    // Starts at a value no test assigns to x, so a Start that never ran cannot pass for one that
    // read x.
    int xAtStart = -1;
    // What is listed here is what a copy receives. runtime is left out, so a copy has its initial
    // 0 even when the source holds 42. A new field that copies should carry must be added here,
    // after the base class's own fields.
    void fields(Fields& f) override {
        Base::fields(f);
        f("inner", inner);
        f("outer", outer);
        f("innerTransform", innerTransform);
        f("x", x);
    }
    void Awake() override { createdSeen = true; }
    void Start() override { xAtStart = x; }
    void Update() override { trace().push_back("K.update"); }
};

struct D : Behaviour {
    PLATFORM_COMPONENT(D, Behaviour)
};
struct E : Behaviour {
    PLATFORM_COMPONENT(E, Behaviour)
public:
    // Starts true so that false proves Start ran and found no D.
    bool sawD = true;
    void Start() override { sawD = getComponent<D>() != nullptr; }
};

struct Weapon : Behaviour {
    PLATFORM_COMPONENT(Weapon, Behaviour)
};
struct Gun : Weapon {
    PLATFORM_COMPONENT(Gun, Weapon)
};
struct MeleeWeapon : Weapon {
    PLATFORM_COMPONENT(MeleeWeapon, Weapon)
};

// World with one template, "T". K is registered before the template that names it as a component
// type, and the scene object "S" gives references a target outside the template's tree.
struct ObjectWorld : TestWorld {
    ObjectWorld() {
        ComponentRegistry::add<K>();
        make("S");
        addTemplates({{"T", json::parse(R"({
            "name": "T",
            "transform": {"position": [1, 2, 3], "scale": [2, 2, 2], "euler": [0, 90, 0]},
            "components": [{"type": "K", "inner": {"ref": "Muzzle"}, "innerTransform": {"ref": "Muzzle"}}],
            "children": [{"name": "Muzzle"}]
        })")}});
    }
    GameObject* t() { return content().findTemplate("T"); }
};

}  // namespace

TEST(Instantiate, NamesReferencesAndCreation) {
    ObjectWorld w;
    GameObject* scene = GameObject::find("S");
    // The template itself is changed here, not a copy, so the instantiate below has to decide
    // between remapping and keeping this reference.
    w.t()->getComponent<K>()->outer = scene;  // a template field pointing outside the tree
    GameObject* copy = instantiate(w.t());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "T(Clone)");
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& muzzle = copy->transform().child(0)->gameObject();
    EXPECT_EQ(muzzle.name(), "Muzzle");
    auto* k = copy->getComponent<K>();
    EXPECT_EQ(k->inner.get(), &muzzle) << "inner references point at the copy";
    EXPECT_EQ(k->innerTransform.get(), &muzzle.transform());
    EXPECT_EQ(k->outer.get(), scene) << "outer references are kept";
    EXPECT_TRUE(k->createdSeen) << "creation ran inside instantiate";
    // Set after instantiate has returned, yet Start reads 5: Awake runs during the copy, while
    // Start waits for the next step. Callers can therefore configure a copy before its Start.
    k->x = 5;
    trace().clear();
    w.step();
    EXPECT_EQ(k->xAtStart, 5);
    EXPECT_EQ(trace(), Lines{"K.update"});
    EXPECT_EQ(GameObject::find("T"), nullptr) << "templates are never found";
}

// A position and rotation passed to instantiate replace the template's own, while its scale stays.
// For a, the 90 degrees stored in the template give way to the 30 passed in, not to a sum of 120.
// With no pose given, d keeps the template's (1, 2, 3).
TEST(Instantiate, PoseTable) {
    ObjectWorld w;
    const glm::vec3 p(4, 5, 6);
    const glm::quat r = euler(0, 30, 0);
    GameObject* a = instantiate(w.t(), p, r);
    GameObject* b = instantiate(w.t(), p, w.t()->transform().rotation());
    GameObject* c = instantiate(w.t(), p, identityRotation());
    GameObject* d = instantiate(w.t());
    // A quaternion and its negation describe the same rotation, so the dot product may be close to
    // 1 or to -1; the absolute value accepts both.
    auto near = [](glm::quat x, glm::quat y) { return std::abs(glm::dot(x, y)) > 0.99999f; };
    EXPECT_TRUE(near(a->transform().rotation(), r));
    EXPECT_TRUE(near(b->transform().rotation(), euler(0, 90, 0)));
    EXPECT_TRUE(near(c->transform().rotation(), identityRotation()));
    EXPECT_EQ(d->transform().position(), glm::vec3(1, 2, 3));
    for (GameObject* o : {a, b, c, d}) EXPECT_EQ(o->transform().localScale(), glm::vec3(2, 2, 2));
    for (GameObject* o : {a, b, c}) EXPECT_EQ(o->transform().position(), p);
}

TEST(Instantiate, InactiveRootNoneSourceAndLiveCopies) {
    ObjectWorld w;
    // The copy inherits the inactive state, so its Awake is held back until setActive(true) below.
    w.t()->setActiveSelfRaw(false);
    GameObject* copy = instantiate(w.t());
    EXPECT_FALSE(copy->getComponent<K>()->createdSeen);
    copy->setActive(true);
    EXPECT_TRUE(copy->getComponent<K>()->createdSeen);

    EXPECT_EQ(instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    w.expectLog(LogLevel::Error, "The object you want to instantiate is null.");

    copy->getComponent<K>()->runtime = 42;
    copy->getComponent<K>()->x = 7;
    // The source is now a live copy instead of a template. The suffix is added to the source's
    // full name, hence "T(Clone)(Clone)".
    GameObject* second = instantiate(copy);
    EXPECT_EQ(second->getComponent<K>()->runtime, 0) << "run-time state is not copied";
    EXPECT_EQ(second->getComponent<K>()->x, 7) << "editor data is";
    EXPECT_EQ(second->name(), "T(Clone)(Clone)");
}

TEST(Instantiate, ADestroyedComponentIsGoneByTheFirstFrame) {
    TestWorld w;
    E* e = nullptr;
    bool stillThere = false;
    auto& spawner = w.make("spawner").addComponent<Trace>();
    spawner.onStep = [&](Trace&, const std::string& s) {
        // Acts on the first update alone; once e is set, later frames must not spawn another
        // object.
        if (s != "update" || e) return;
        GameObject& o = w.make("O");
        e = &o.addComponent<E>();
        auto& d = o.addComponent<D>();
        destroy(&d);
        stillThere = o.getComponent<D>() == &d;
    };
    // Two steps give E's Start time to run after the frame in which D was destroyed has ended.
    w.step(2);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(stillThere) << "still there for the rest of the frame";
    EXPECT_FALSE(e->sawD);
}

TEST(Destroy, Table) {
    TestWorld w;
    GameObject& o = w.make("o");
    auto& t = o.addComponent<Trace>();
    auto& other = o.addComponent<Trace>();
    other.label = "u";
    Ref<GameObject> handle(&o);
    bool foundDuringFrame = false;
    // Destroys its own object from within update, twice, and adds a null. The rest of the frame
    // goes on as usual: the second component still gets its update and find still returns the
    // object. The repeated request does not repeat the disable and destroy lines.
    t.onStep = [&](Trace&, const std::string& s) {
        if (s != "update") return;
        destroy(&o);
        destroy(&o);
        destroy(static_cast<GameObject*>(nullptr));
        foundDuringFrame = GameObject::find("o") == &o && handle.isSet();
    };
    trace().clear();
    w.step();
    EXPECT_TRUE(foundDuringFrame);
    EXPECT_EQ(traceOf("update"), (Lines{"o.t.update", "o.u.update"}));
    EXPECT_EQ(traceOf("disable"), (Lines{"o.t.disable", "o.u.disable"}));
    EXPECT_EQ(traceOf("destroy"), (Lines{"o.t.destroy", "o.u.destroy"}));
    // The disable pass covers the whole object before the first destroy line, so a component being
    // destroyed can count on its siblings having been disabled already.
    EXPECT_LT(std::find(trace().begin(), trace().end(), "o.u.disable") - trace().begin(),
              std::find(trace().begin(), trace().end(), "o.t.destroy") - trace().begin());
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameObject::find("o"), nullptr);
}

// A subtree destroyed after one of its own descendants still runs its steps parent first.
TEST(Destroy, AChildThenItsParentRunParentFirst) {
    TestWorld w;
    GameObject& p = w.make("p");
    GameObject& c = w.make("c", &p);
    GameObject& g = w.make("g", &c);
    for (GameObject* o : {&p, &c, &g}) o->addComponent<Trace>();
    Ref<GameObject> rg(&g);
    trace().clear();
    // The child is queued before its parent, the reverse of the order expected below. Each object
    // must also appear once, although c and g are covered by both requests.
    destroy(&c);
    destroy(&p);
    w.step();
    EXPECT_EQ(traceOf("disable"), (Lines{"p.t.disable", "c.t.disable", "g.t.disable"}));
    EXPECT_EQ(traceOf("destroy"), (Lines{"p.t.destroy", "c.t.destroy", "g.t.destroy"}));
    EXPECT_FALSE(rg);
}

TEST(Destroy, ReparentedChildSurvivesItsRow) {
    TestWorld w;
    GameObject& row = w.make("row");
    GameObject& icon = w.make("icon", &row);
    w.make("label", &row);
    GameObject& keeper = w.make("keeper");
    Ref<GameObject> iconRef(&icon);
    destroy(&row);
    // The move comes after destroy but before the step. What dies with the row is settled when the
    // step carries the destruction out, so icon, now under keeper, lives on while label goes.
    icon.transform().setParent(&keeper.transform());
    w.step();
    EXPECT_TRUE(iconRef);
    EXPECT_EQ(GameObject::find("label"), nullptr);
    EXPECT_EQ(GameObject::find("keeper/icon"), &icon);
}

TEST(Destroy, DelayedHonoursPauseAndTickets) {
    TestWorld w;
    w.step();  // frame 1 (no time)
    GameObject& a = w.make("a");
    GameObject& b = w.make("b");
    Ref<GameObject> ra(&a), rb(&b);
    // Both delays are equal, so the cancelled ticket is the sole reason b outlives a.
    destroy(&a, 1.0f);
    DestroyTicket ticket = destroy(&b, 1.0f);
    ticket.cancel();
    w.step(3);
    EXPECT_TRUE(ra);
    Time::setTimeScale(0);
    // Delayed destruction counts scaled time. Three steps do not use up the one second, four more
    // at scale 0 add nothing, and two further steps finish it.
    w.step(4);
    EXPECT_TRUE(ra) << "a pause holds it";
    Time::setTimeScale(1);
    w.step(2);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
}

// Roots destroyed together leave the others in their order, scene and kept ones alike, and their
// pending delayed destructions with them; a survivor's still comes.
TEST(Destroy, ManyRootsInOneFrameLeaveTheRestInOrder) {
    TestWorld w;
    w.step();  // frame 1 (no time)
    std::vector<GameObject*> roots;
    for (int i = 0; i < 8; ++i) roots.push_back(&w.make("r" + std::to_string(i)));
    GameObject& kept = w.make("kept");
    GameObject& keptToo = w.make("keptToo");
    keepAcrossLoads(&kept);
    keepAcrossLoads(&keptToo);
    // Its target is destroyed at once below, long before the five seconds are up, so the ticket
    // must stop pending then.
    DestroyTicket onVictim = destroy(roots[4], 5.0f);
    DestroyTicket onSurvivor = destroy(roots[6], 1.0f);
    // Takes out a single root, two neighbours and the last one, leaving 0, 2, 3 and 6. An index
    // slip while removing several in one pass would change the surviving names or their order.
    for (int i : {1, 4, 5, 7}) destroy(roots[static_cast<std::size_t>(i)]);
    destroy(&kept);
    w.step();
    std::vector<std::string> names;
    for (GameObject* r : w.world().sceneRoots()) names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"r0", "r2", "r3", "r6"}));
    EXPECT_EQ(GameObject::find("kept"), nullptr);
    EXPECT_NE(GameObject::find("keptToo"), nullptr);
    EXPECT_FALSE(onVictim.pending());
    EXPECT_TRUE(onSurvivor.pending());
    w.step(5);
    EXPECT_EQ(GameObject::find("r6"), nullptr);
    EXPECT_NE(GameObject::find("r0"), nullptr);
}

// Objects freed in the middle, then at the front, then none: the rest keep creation order for
// lookups and the frame's steps, and a new one comes last.
TEST(Destroy, FreedSlotsKeepTheOthersInCreationOrder) {
    TestWorld w;
    std::vector<GameObject*> made;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        made.push_back(&w.make(n));
        made.back()->addComponent<Trace>();
    }
    // Removes "c" from the middle; "a" at the front follows a step later, and the third step frees
    // nothing.
    destroy(made[2]);
    w.step();
    destroy(made[0]);
    w.step();
    w.step();
    w.make("f").addComponent<Trace>();
    trace().clear();
    w.step();
    std::vector<std::string> names;
    for (Trace* t : findAll<Trace>()) names.push_back(t->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "e", "f"}));
    EXPECT_EQ(traceOf("update"), (Lines{"b.t.update", "d.t.update", "e.t.update", "f.t.update"}));
}

TEST(Destroy, ComponentOnlyAndTransformRefused) {
    TestWorld w;
    GameObject& o = w.make("o");
    auto& t = o.addComponent<Trace>();
    Ref<Trace> rt(&t);
    destroy(&t);
    // Refused with an error at the call, so the object survives the step and loses just its Trace.
    destroy(&o.transform());
    w.expectLog(LogLevel::Error, "A transform cannot be destroyed: \"o\"");
    w.step();
    EXPECT_FALSE(rt);
    EXPECT_EQ(GameObject::find("o"), &o);
    EXPECT_EQ(o.getComponent<Trace>(), nullptr);
}

TEST(Handle, IdentityAfterDeathAndCheckedDowncast) {
    TestWorld w;
    GameObject& o = w.make("o");
    Ref<Transform> key(&o.transform());
    // The dead key must still hash and compare as it did alive, even though get() returns null;
    // otherwise the entry could not be erased.
    std::unordered_map<Ref<Transform>, int> markers{{key, 1}};
    destroy(&o);
    w.step();
    EXPECT_FALSE(key);
    EXPECT_EQ(key.get(), nullptr);
    EXPECT_EQ(markers.erase(key), 1u) << "a dead key still finds its entry";
    EXPECT_THROW((void)key->position(), MissingReference);

    GameObject& m = w.make("m");
    Ref<Weapon> weapon(&m.addComponent<MeleeWeapon>());
    // The static type is Weapon but the object is a MeleeWeapon, so the cast to its sibling Gun
    // gives an empty handle.
    EXPECT_FALSE(weapon.as<Gun>());
    EXPECT_TRUE(weapon.as<MeleeWeapon>());
}

// The tree is R with children a and b; a holds an x with a Gun, b holds another x and c with a
// disabled Weapon. Since a is inactive, its x is inactive too, which separates the lookups that
// skip inactive objects from those that do not.
TEST(Lookup, Table) {
    TestWorld w;
    GameObject& r = w.make("R");
    GameObject& a = w.make("a", &r);
    GameObject& ax = w.make("x", &a);
    GameObject& b = w.make("b", &r);
    GameObject& bx = w.make("x", &b);
    GameObject& c = w.make("c", &b);
    auto& gun = ax.addComponent<Gun>();
    auto& weapon = c.addComponent<Weapon>();
    weapon.setEnabled(false);
    a.setActive(false);

    // The first x in tree order sits under the inactive a, so the global find passes over it. The
    // two transform searches below do return it.
    EXPECT_EQ(GameObject::find("x"), &bx);
    EXPECT_EQ(r.transform().find("a/x"), &ax.transform());
    EXPECT_EQ(r.transform().findDescendant("x"), &ax.transform());
    auto names = [](const std::vector<Transform*>& v) {
        Lines out;
        for (auto* t : v) out.push_back(t->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(r.transform().walk(true, true)), (Lines{"R", "a", "x", "b", "x", "c"}));
    // The second flag decides whether inactive objects are walked; leaving out a drops its whole
    // subtree. The order is parent first, then each child with its descendants.
    EXPECT_EQ(names(r.transform().walk(true, false)), (Lines{"R", "b", "x", "c"}));
    // Disabled components still count; inactive objects do not unless true is passed. With true,
    // the Gun comes first in walk order and matches because it derives from Weapon.
    EXPECT_EQ(r.getComponentInChildren<Weapon>(), &weapon);
    EXPECT_EQ(r.getComponentInChildren<Weapon>(true), &gun);
    EXPECT_EQ(findAll<Weapon>(), std::vector<Weapon*>{&weapon});
    EXPECT_EQ(GameObject::find("R/b/c"), &c);
    EXPECT_EQ(GameObject::find("R/a/x"), nullptr);
}

TEST(Parenting, Table) {
    TestWorld w;
    GameObject& p = w.make("P");
    p.transform().setPosition({10, 0, 0});
    p.transform().setRotation(euler(0, 90, 0));
    p.transform().setLocalScale({2, 2, 2});
    w.make("first", &p);
    w.make("second", &p);
    GameObject& c = w.make("C");
    // Keeps the world pose by default. C stays at the world origin, so its local offset absorbs
    // the parent's pose: 10 units away at scale 2 is a local distance of 5.
    c.transform().setParent(&p.transform());
    EXPECT_NEAR(glm::length(c.transform().position()), 0.0f, 1e-5f);
    EXPECT_EQ(p.transform().child(2), &c.transform()) << "a new child goes last";
    EXPECT_EQ(&c.transform().root(), &p.transform());

    GameObject& d = w.make("D");
    // With false the local pose is kept instead. Local (0, 0, 0) under P means D jumps to P's
    // world position (10, 0, 0).
    d.transform().setParent(&p.transform(), false);
    EXPECT_EQ(d.transform().localPosition(), glm::vec3(0));
    EXPECT_NEAR(glm::distance(d.transform().position(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);

    // C is already a child of P, so the request is refused with an error and P stays a root.
    p.transform().setParent(&c.transform());
    w.expectLog(LogLevel::Error, "Setting the parent of \"P\" to \"C\" would create a cycle");
    EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST(Parenting, MovingUnderAnInactiveParentDisables) {
    TestWorld w;
    GameObject& hidden = w.make("hidden", nullptr, false);
    GameObject& o = w.make("o");
    o.addComponent<Trace>();
    trace().clear();
    // The disable line is there without a step: the change of active state is applied inside
    // setParent.
    o.transform().setParent(&hidden.transform());
    EXPECT_EQ(trace(), Lines{"o.t.disable"});
    EXPECT_FALSE(o.activeInHierarchy());
}
