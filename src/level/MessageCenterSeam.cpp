/*
 * Sends popup and money calls to the installed hub, or to a built-in default that only credits the
 * purse.
 */
#include "level/MessageCenterSeam.h"

#include "core/UIDatabaseScript.h"
#include "platform/Process.h"

namespace game {

namespace {

class NoLevelHub : public MessageCenterSeam {
public:
    void NoticeAppear(int) override {}
    void EarnMoney(float num, bool, bool) override { UIDatabaseScript::EarnMoney(num); }
};

NoLevelHub& noLevelHub() {
    // Built on the first call, so it is ready whenever Instance() needs it.
    static NoLevelHub hub;
    return hub;
}

MessageCenterSeam* installed = nullptr;

platform::ResetHook resetHook("MessageCenterSeam", [] { installed = nullptr; });

}  // namespace

MessageCenterSeam& MessageCenterSeam::Instance() { return installed ? *installed : noLevelHub(); }

void MessageCenterSeam::install(MessageCenterSeam* hub) { installed = hub; }

}  // namespace game
