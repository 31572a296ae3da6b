/*
 * Fills the result labels shortly after a loss and passes the player's choice of retry or quit to
 * MessageCenter, after the ad calls.
 */
#include "level/LossUI.h"

#include "level/MessageCenter.h"
#include "platform/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "services/AdmobScript.h"

namespace game {

void LossUI::fields(platform::Fields& f) {
    Behaviour::fields(f);
    labels.fields(f);
    f("retry", retry);
}

std::vector<platform::Method> LossUI::byName() {
    return {platform::method("Show", &LossUI::Show), platform::method("Retry", &LossUI::Retry),
            platform::method("Quit", &LossUI::Quit)};
}

void LossUI::Start() { labels.clear(); }

// Starts Show by its name, so the string has to match an entry of byName.
void LossUI::Init() { startSequence("Show"); }

platform::Sequence LossUI::Show() {
    co_await platform::wait_seconds(0.1f);
    labels.fill();
}

// Passes false to AdsBannerShow, whereas Quit passes true.
void LossUI::Retry() {
    AdmobScript::AdsBannerShow(false);
    AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
    // The button was pressed down when it left the screen; it must look normal on the next loss.
    if (platform::ui::ImageButton* button = retry.get()) {
        // The target may be unset; the look is then left alone and the retry goes on.
        if (platform::ui::Sprite* sprite = button->target.get()) sprite->setSpriteName(button->normalSprite);
    }
    MessageCenter::Instance().Retry();
}

void LossUI::Quit() {
    AdmobScript::AdsBannerShow(true);
    AdmobScript::s_ShowInterstitial(0.2f, nullptr, false);
    MessageCenter::Instance().Quit();
}

}  // namespace game
