/*
 * Drives health packs, shields and coins through their life: raised at the start, touched or drawn
 * in, flown to the player's spine, or expired. The Pickups fixture holds the world, a recording
 * hub that also supplies the spine and player positions, and a player and an enemy collider. Hub
 * calls and the coin count go into one shared list, so their order can be compared. Contacts are
 * made by calling the trigger handlers directly, while flight and expiry come from stepping the
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Item.h"
#include "level/DataCollector.h"
#include "platform/physics/Collider.h"
#include "support/PhysicsFixture.h"
#include "support/RecordingHub.h"

using game::HPBag;
using game::Item;
using game::Money;
using game::Shield;
using platform::GameObject;
using platform::Vector3;
using testing_support::RecordingHub;

namespace {

// The hub as the pickups reach it: health packs and shields are recorded and stop there; money is
// recorded and paid.
const testing_support::HubRoles kPickupHubRoles{.stub = {"GetHPBag", "GetShield"}, .watch = {"EarnMoney"}};

// Writes the coin count into the shared log, so the order of the payment and the count shows.
class CoinSpy : public platform::StandIn<game::DataCollector> {
public:
    explicit CoinSpy(std::vector<std::string>& log) : log_(log) {}
    void GetCoin() override { log_.push_back("GetCoin"); }

private:
    // A reference, so the list must outlive the spy. In Pickups `calls` is declared before
    // `coins`, and is therefore built earlier and destroyed later.
    std::vector<std::string>& log_;
};

struct Pickups {
    testing_support::TestWorld w;
    std::vector<std::string> calls;  // the hub's and the coin count's, in order
    RecordingHub hub{kPickupHubRoles};
    CoinSpy coins{calls};
    platform::Collider* player = nullptr;
    platform::Collider* enemy = nullptr;

    Pickups() {
        hub.traceInto(calls);
        // Both bodies stand 50 units from the origin, clear of the pickups made there, so the
        // contact cases get only the touches they make by hand.
        player = &testing_support::addBox(w, "Player", {0, 0, 50}, {1, 2, 1}, {"Player", "Player"});
        enemy = &testing_support::addBox(w, "Enemy", {0, 0, -50}, {1, 2, 1}, {"Enemy", ""});
        hub.spinePos = {0, 1, 20};
        hub.playerPos = {0, 0, 20};
        w.step();  // from here on every frame is 0.25 s
    }

    // A pickup of kind T with a trigger sphere on "Ignore Raycast", made at `at`.
    template <typename T>
    T& make(const Vector3& at, float height = 10.0f) {
        // Made inactive so that the collider, its radius and the height are all in place before
        // the pickup wakes. Activating it first would start it with unfinished settings.
        GameObject& o = w.make(T::kClassName, nullptr, false);
        o.transform().setPosition(at);
        o.setLayer(2);
        auto& sphere = o.addComponent<platform::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 1.0f;
        T& item = o.addComponent<T>();
        item.height = height;
        o.setActive(true);
        return item;
    }

    // A pickup counts as gone as soon as its destruction is requested, even if the reference still
    // resolves.
    static bool alive(const platform::Ref<GameObject>& o) { return o.get() && !o->destroyRequested(); }
};

TEST(ItemTest, StartsRaisedByItsHeight) {
    Pickups p;
    // The height is added to the y it was made at: 0 + 10 = 10 here, and -9 + 10 = 1 in the
    // contact cases, level with the spine.
    HPBag& bag = p.make<HPBag>({1, 0, 2});
    p.w.step();
    EXPECT_EQ(bag.transform().position(), Vector3(1, 10, 2));
}

TEST(ItemTest, ContactTable) {
    struct Row {
        bool shield;
        const char* contact;  // "enter", "stay", "enemy"
        std::string call;
    };
    for (const Row& r : std::vector<Row>{{false, "enter", "GetHPBag"},
                                         {false, "stay", "GetHPBag"},
                                         {true, "enter", "GetShield"},
                                         {true, "stay", "GetShield"},
                                         {false, "enemy", ""},
                                         {true, "enemy", ""}}) {
        SCOPED_TRACE(std::string(r.shield ? "shield " : "bag ") + r.contact);
        Pickups p;
        // The cast gives both arms the type Item&; Shield and HPBag have no common type the
        // conditional could pick by itself.
        Item& item = r.shield ? static_cast<Item&>(p.make<Shield>({0, -9, 0})) : p.make<HPBag>({0, -9, 0});
        const platform::Ref<GameObject> itemObject(&item.gameObject());
        p.w.step();  // raised to (0, 1, 0)
        platform::Collider& other = std::string(r.contact) == "enemy" ? *p.enemy : *p.player;
        auto touch = [&](bool stay) { stay ? item.OnTriggerStay(other) : item.OnTriggerEnter(other); };
        touch(std::string(r.contact) == "stay");
        if (r.call.empty()) {
            EXPECT_TRUE(p.calls.empty());
            EXPECT_FALSE(item.adsorption);
            continue;
        }
        EXPECT_EQ(p.calls, std::vector<std::string>{r.call});
        EXPECT_FALSE(item.getComponent<platform::Collider>()->enabled());
        // Direct calls reach the handlers although the collider is now disabled, so the count
        // staying at 1 shows that the item itself ignores repeated contacts.
        touch(false);
        touch(true);
        EXPECT_EQ(p.calls.size(), 1u);
        p.w.step();
        EXPECT_NEAR(item.transform().position().z, 12.5f, 1e-4f);  // 50 units a second
        EXPECT_TRUE(Pickups::alive(itemObject));
        // The spine is at z 20, so 7.5 units remain, less than the 12.5 a frame can cover.
        p.w.step();  // within 1 unit of the spine
        EXPECT_FALSE(Pickups::alive(itemObject));
        EXPECT_EQ(p.calls.size(), 1u);
    }
}

TEST(ItemTest, AnUncollectedPickupExpiresAfterTwentySecondsAndOneInFlightStillArrives) {
    Pickups p;
    p.w.frameLength = 0.1;
    HPBag& bag = p.make<HPBag>({0, -9, 0});
    // Set before the coin is made, because a coin takes its amount from the level current at its
    // making; level 5 gives the 25 expected below.
    p.hub.CurLevel(5);
    Money& coin = p.make<Money>({0, -9, -400});
    const platform::Ref<GameObject> bagObject(&bag.gameObject()), coinObject(&coin.gameObject());
    p.hub.spinePos = {0, 1, 100};
    p.hub.playerPos = {0, 0, 100};
    p.w.step(196);  // 19.5 s after the first frame
    coin.speed = 20.0f;
    // The player is 500 units away, far outside the coin's first radius of 1. Widening it to 1000
    // sets the coin flying just before its time is up; at 20 units a second the trip takes 25 s,
    // well past the 20 s limit.
    coin.getComponent<platform::SphereCollider>()->radius = 1000.0f;
    p.w.step(4);  // 19.9 s: the coin flies
    EXPECT_TRUE(coin.adsorption);
    EXPECT_TRUE(Pickups::alive(bagObject));
    // 20.1 s after the first frame. The bag's own call is absent from the final list, as it
    // expired untouched.
    p.w.step(2);
    EXPECT_FALSE(Pickups::alive(bagObject));
    EXPECT_TRUE(Pickups::alive(coinObject));
    p.w.advance(40.0);
    EXPECT_FALSE(Pickups::alive(coinObject));
    EXPECT_EQ(p.calls, (std::vector<std::string>{"EarnMoney(25,true,true)", "GetCoin"}));
}

TEST(MoneyTest, PaysTheRowOfTheLevelIndex) {
    // Levels up to 2 pay 15, 3 to 6 pay 25, 7 to 10 pay 30, and 11 and 12 pay 35. The rows sit on
    // both sides of each change, and -1 falls into the lowest band.
    for (const auto& [level, amount] : std::vector<std::pair<int, float>>{
             {0, 15}, {2, 15}, {3, 25}, {5, 25}, {6, 25}, {7, 30}, {10, 30}, {11, 35}, {12, 35}, {-1, 15}}) {
        SCOPED_TRACE(level);
        Pickups p;
        p.hub.CurLevel(level);
        EXPECT_FLOAT_EQ(p.make<Money>({0, 0, 0}).moneyNum, amount);
    }
}

TEST(MoneyTest, StartsFlyingWithinItsWorldScaledRadius) {
    for (const auto& [distance, flies] : std::vector<std::pair<float, bool>>{{2.9f, true}, {3.1f, false}}) {
        SCOPED_TRACE(distance);
        Pickups p;
        Money& coin = p.make<Money>({0, 0, 0}, 0.0f);
        // Radius 1 times scale 3 reaches 3 units, so 2.9 is inside and 3.1 outside. The height of
        // 0 keeps the coin level with the player, leaving z as the whole distance.
        coin.transform().setLocalScale({3, 3, 3});
        p.hub.playerPos = {0, 0, distance};
        p.w.step();
        EXPECT_EQ(coin.adsorption, flies);
    }
}

}  // namespace
