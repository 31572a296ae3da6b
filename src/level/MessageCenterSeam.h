#pragma once
// What the data store and the achievement rules need of the level's event hub, until the hub
// itself exists. Without a hub installed, calls behave as the hub does outside a level: no popup,
// and money goes straight into the purse.
namespace game {

class MessageCenterSeam {
public:
    virtual ~MessageCenterSeam() = default;

    // Shows the achievement popup when a level's HUD exists.
    virtual void NoticeAppear(int index) = 0;
    // Puts money into the purse, with a HUD notice and into the battle statistics when asked.
    virtual void EarnMoney(float num, bool showInUI, bool dataCollect) = 0;

    static MessageCenterSeam& Instance();
    // The hub to call from now on (not owned); null goes back to the default. Cleared by a process reset.
    static void install(MessageCenterSeam* hub);
};

}  // namespace game
