/*
 * Builds one-object physics scenes for tests. Each public helper first has place() make a named
 * object with its position, layer and tag, then adds one collider or controller and sets its
 * shape. The returned reference is the component on that object, so a test can adjust it further
 * or reach the object through it.
 */
#include "support/PhysicsFixture.h"

#include "platform/physics/Physics.h"

namespace testing_support {

using namespace platform;

namespace {
// The layer is given by name and looked up here, so `s.layer` has to be a name LayerMask knows.
// The trigger flag is left to the callers, as it belongs to the collider.
GameObject& place(TestWorld& w, const std::string& name, const glm::vec3& position, const Solid& s) {
    GameObject& o = w.make(name);
    o.transform().setPosition(position);
    o.setLayer(LayerMask::nameToLayer(s.layer));
    o.setTag(s.tag);
    return o;
}
}  // namespace

BoxCollider& addBox(TestWorld& w, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                    const Solid& s) {
    auto& c = place(w, name, position, s).addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = s.trigger;
    return c;
}

SphereCollider& addSphere(TestWorld& w, const std::string& name, const glm::vec3& position, float radius,
                          const Solid& s) {
    auto& c = place(w, name, position, s).addComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = s.trigger;
    return c;
}

CapsuleCollider& addCapsule(TestWorld& w, const std::string& name, const glm::vec3& position, float radius,
                            float height, const Solid& s) {
    auto& c = place(w, name, position, s).addComponent<CapsuleCollider>();
    c.radius = radius;
    c.height = height;
    c.isTrigger = s.trigger;
    return c;
}

MeshCollider& addQuad(TestWorld& w, const std::string& name, const glm::vec3& position, const glm::vec3& euler,
                      const glm::vec2& size, const Solid& s) {
    GameObject& o = place(w, name, position, s);
    o.transform().setEulerAngles(euler);
    auto& c = o.addComponent<MeshCollider>();
    c.setQuad(size);
    c.isTrigger = s.trigger;
    return c;
}

BoxCollider& addGround(TestWorld& w, float y) {
    // The box is centred on its position, so the centre sits half its height below the surface: y
    // = 2 puts it at 1.5, spanning 1 to 2.
    return addBox(w, "Ground", {0.0f, y - 0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
}

CharacterController& addController(TestWorld& w, const std::string& name, const glm::vec3& feet, const Solid& s) {
    auto& c = place(w, name, feet, s).addComponent<CharacterController>();
    // Lifts the capsule so that the object's own origin stays at the feet: height 2 around a
    // centre at 1 spans 0 to 2. `s.trigger` is not read for controllers.
    c.center = {0.0f, 1.0f, 0.0f};
    return c;
}

}  // namespace testing_support
