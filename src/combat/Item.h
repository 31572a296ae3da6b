#pragma once
// The pickups: a pickup rises above where it appears, expires after a while, and once collected
// flies into the player's spine and takes effect there.
#include <vector>

#include "platform/Component.h"
#include "platform/World.h"
#include "platform/math.h"

namespace platform {
class Collider;
}

namespace game {

class Item : public platform::Behaviour {
    PLATFORM_COMPONENT(Item, platform::Behaviour)
public:
    // --- editor data ---
    float height = 10.0f;
    float destroyTime = 20.0f;  // seconds before an uncollected pickup goes; 0 or less: never
    bool adsorption = false;    // flying to the player
    float speed = 50.0f;

    void fields(platform::Fields& f) override;

    // Removes the pickup (the retry's clean-up).
    virtual void Clear();
    // The effect on arrival.
    virtual void Trigger();

    void Start() override;
    void Update() override;

protected:
    // A contact of the player while not yet collected.
    bool Collects(platform::Collider& other) const;
    // Starts the flight: the expiry is off, so a pickup in flight still arrives.
    void StartAdsorption();


private:
    platform::DestroyTicket expiry;
    bool arrived = false;
};

class HPBag : public Item {
    PLATFORM_COMPONENT(HPBag, Item)
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
};

class Shield : public Item {
    PLATFORM_COMPONENT(Shield, Item)
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
};

class Money : public Item {
    PLATFORM_COMPONENT(Money, Item)
public:
    // Least and most coin value per level index 0..11.
    std::vector<platform::Vector2> arryProps{{15, 15}, {15, 15}, {15, 15}, {25, 25}, {25, 25}, {25, 25},
                                             {25, 25}, {30, 30}, {30, 30}, {30, 30}, {30, 30}, {35, 35}};
    float moneyNum = 0.0f;

    void fields(platform::Fields& f) override;

    void Awake() override;
    void Trigger() override;
    void Update() override;

private:
    // The sphere collider's radius times the largest of its object's world scale; none is logged.
    bool WithinReach();
};

}  // namespace game
