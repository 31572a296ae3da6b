#pragma once
// The start menu's own loader: it slides the menu away for one second, then shows a running
// figure and the progress line, and loads the scene asked for directly, once.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace game {

class StartMenu_LoadingScript : public platform::Behaviour {
    PLATFORM_COMPONENT(StartMenu_LoadingScript, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::ui::Sprite> runIcon;
    platform::Ref<platform::Transform> title, icon, button, wantToRestart;
    platform::Ref<platform::Transform> text_Continue, text_New, text_More, icon_Continue, icon_New, icon_More;
    platform::Ref<platform::ui::Label> loadingNum;
    platform::Ref<platform::GameObject> musicSource;
    float waitTime = 0.05f;

    // --- state ---
    int runIcon_num = 1;
    int runIcon_MaxNum = 9;
    float move_Time = 0.0f;
    std::string loading_font;
    bool judge = false;  // a load was asked for and the slide is running
    std::string sceneName;

    void fields(platform::Fields& f) override;
    void Awake() override;
    void Update() override;
    static std::vector<platform::Method> byName();

    // Ignored once a load was asked for.
    void StartSceneLoading(const std::string& name);
    platform::Sequence run();
    bool loading() const { return asked_; }

private:
    void progress();

    bool asked_ = false;
    bool loaded_ = false;
};

}  // namespace game
