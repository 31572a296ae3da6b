/*
 * Checks two timed pickups on the player, a damage shield and a health-pack effect, by counting
 * frames of 0.25 s. The effects are copies of templates that are made once, kept hidden and then
 * switched on, played and switched off by the buff. A pickup during a running effect starts its
 * time over. The state flags follow the same timers but do not depend on the effects, so they must
 * also run out when there are no templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Buff.h"
#include "platform/Content.h"
#include "support/TestWorld.h"

using game::Buff;
using platform::GameObject;

namespace {

// Counts the "Play" messages its effect receives.
class PlayCounter : public platform::Behaviour {
    // Makes the type usable from template data, and byName() lets a "Play" message sent by name
    // reach the counter.
    PLATFORM_COMPONENT(PlayCounter, platform::Behaviour)
public:
    int plays = 0;
    static std::vector<platform::Method> byName() { return {platform::method("Play", &PlayCounter::Play)}; }
    void Play() { ++plays; }
};

struct Buffed {
    testing_support::TestWorld w;
    GameObject* player = nullptr;
    Buff* buff = nullptr;

    Buffed() {
        // The templates name this component as text, so the type has to be registered before they
        // are instantiated.
        platform::ComponentRegistry::add<PlayCounter>();
        auto effect = [](const char* name) {
            return nlohmann::json{{"name", name},
                                  {"components", nlohmann::json::array({{{"type", "PlayCounter"}}})},
                                  {"children", nlohmann::json::array({{{"name", "Glow"}}})}};
        };
        w.addTemplates({{"Shield", effect("Shield")}, {"Blood1", effect("Blood1")}, {"Blood2", effect("Blood2")}});
        player = &w.make("Player");
        buff = &player->addComponent<Buff>();
        // The templates are assigned before the first step, because the effects already exist once
        // the constructor returns.
        buff->shieldPrefab = w.content().findTemplate("Shield");
        buff->blood1Prefab = w.content().findTemplate("Blood1");
        buff->blood2Prefab = w.content().findTemplate("Blood2");
        w.step();  // from here on every frame is 0.25 s
    }

    static bool on(const platform::Ref<GameObject>& o) { return o->activeSelf(); }
    static int plays(const platform::Ref<GameObject>& o) { return o->getComponent<PlayCounter>()->plays; }
};

TEST(BuffTest, EffectsAreMadeHidden) {
    Buffed b;
    for (const auto* e : {&b.buff->shield, &b.buff->blood1, &b.buff->blood2}) {
        ASSERT_NE(e->get(), nullptr);
        EXPECT_FALSE(Buffed::on(*e));
    }
    // The child is switched off itself and not just through its parent, so showing the effect has
    // to switch the children on too.
    EXPECT_FALSE(b.buff->shield->transform().child(0)->gameObject().activeSelf());
}

TEST(BuffTest, AShieldLastsTenSecondsFromTheLastPickupAndFollowsThePlayer) {
    Buffed b;
    b.buff->ReduceDamage();
    EXPECT_TRUE(b.buff->GetShield());
    EXPECT_TRUE(Buffed::on(b.buff->shield));
    EXPECT_TRUE(b.buff->shield->transform().child(0)->gameObject().activeSelf());
    EXPECT_EQ(Buffed::plays(b.buff->shield), 1);
    // 24 x 0.25 = 6 s. The second pickup moves the end from 10 s to 16 s.
    b.w.step(24);  // t = 6
    b.buff->ReduceDamage();
    b.player->transform().setPosition({4, 0, 2});
    b.w.step(40);  // t = 16
    EXPECT_TRUE(b.buff->GetShield());
    EXPECT_EQ(b.buff->shield->transform().position(), platform::Vector3(4, 0, 2));
    // The shield still holds at exactly 10 s after the last pickup and goes in the frame that
    // passes it.
    b.w.step();
    EXPECT_FALSE(b.buff->GetShield());
    EXPECT_FALSE(Buffed::on(b.buff->shield));
    EXPECT_EQ(Buffed::plays(b.buff->shield), 2);
}

TEST(BuffTest, TheHealthPackEffectRunsItsStagesAndRestartsOnANewPack) {
    Buffed b;
    auto stages = [&] { return std::make_pair(Buffed::on(b.buff->blood1), Buffed::on(b.buff->blood2)); };
    using P = std::pair<bool, bool>;
    b.buff->GetBloodBag();
    EXPECT_EQ(stages(), P(true, false));
    EXPECT_EQ(Buffed::plays(b.buff->blood1), 1);
    b.w.step();
    EXPECT_EQ(stages(), P(true, false));
    // Unlike the shield, a stage changes in the frame that reaches its time: the second effect
    // joins at 0.5 s, the first leaves at 3.0 s and the second at 3.5 s.
    b.w.step();  // 0.5 s
    EXPECT_EQ(stages(), P(true, true));
    b.w.step(9);
    EXPECT_EQ(stages(), P(true, true));
    b.w.step();  // 3.0 s
    EXPECT_EQ(stages(), P(false, true));
    EXPECT_TRUE(b.buff->gerBloodBag);
    b.w.step(2);  // 3.5 s
    EXPECT_EQ(stages(), P(false, false));
    EXPECT_FALSE(b.buff->gerBloodBag);

    b.buff->GetBloodBag();
    b.w.step(4);  // 1.0 s into the effect: a second pack starts it over
    b.buff->GetBloodBag();
    // The second effect was already on after 1.0 s, so a restart has to hide it at once.
    EXPECT_EQ(stages(), P(true, false));
    b.w.step(2);
    EXPECT_EQ(stages(), P(true, true));
    b.w.step(12);  // 3.5 s after the second pack
    EXPECT_EQ(stages(), P(false, false));
    EXPECT_FALSE(b.buff->gerBloodBag);
}

TEST(BuffTest, MissingTemplatesSkipOnlyTheEffects) {
    testing_support::TestWorld w;
    Buff& buff = w.make("Player").addComponent<Buff>();
    w.step();
    buff.ReduceDamage();
    buff.GetBloodBag();
    // 60 x 0.25 = 15 s, longer than both the 10 s shield and the 3.5 s health-pack effect.
    w.step(60);
    EXPECT_FALSE(buff.GetShield());
    EXPECT_FALSE(buff.gerBloodBag);
    w.expectLog(platform::LogLevel::Warning, "Buff on \"Player\" has no \"shieldPrefab\"; its effect is not shown");
}

}  // namespace
