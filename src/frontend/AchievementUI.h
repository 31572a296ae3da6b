#pragma once
// The achievement popup, shared by the level HUD (achievement notices 0 to 20) and the menu's
// achievements panel (its popups 0 to 2): the board with the achievement's picture, its text and
// the reward, for 5 s, its hide clip playing from 4.5 s on. A part the scene leaves out is skipped.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Animation;
namespace ui {
class Label;
}
}  // namespace platform

namespace game {

class Source;

class AchievementUI : public platform::Behaviour {
    PLATFORM_COMPONENT(AchievementUI, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::ui::Label> label, reward;
    std::vector<platform::Ref<platform::GameObject>> sprites;  // one picture per index
    std::vector<std::string> descriptions;                   // a localisation key per index
    platform::Ref<platform::GameObject> board;

    // --- state ---
    static constexpr float appearTime = 5.0f;
    static constexpr float hideTime = 4.5f;
    platform::Ref<platform::Animation> anim;
    platform::Ref<Source> ptrSS;
    int showIndex = 0;
    bool showNotice = false;
    float timer = 0.0f;

    void fields(platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // Hides the popup.
    virtual void Init();
    // Shows the popup of `index` with the stored reward of that notice.
    virtual void NoticeAppear(int index);
    // Shows the popup of `index` with the amount paid.
    void NoticeAppear(int index, int amount);

private:
    // Board, picture and show clip up, the timer at 0.
    void show(int index);
    platform::GameObject* picture(int index);
    // The board's animation, taken on first use.
    platform::Animation* boardAnimation();
};

}  // namespace game
