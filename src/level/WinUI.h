#pragma once
// The win screen under the HUD root: the attempt's results a tenth of a second after it opens,
// the head-shot bonus paid, the high score recorded, and the continue button.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace platform::ui {
class Label;
}

namespace game {

// The ten result labels, in fill order; shared by the win and loss screens.
struct ResultLabels {
    platform::Ref<platform::ui::Label> coinNum;
    platform::Ref<platform::ui::Label> getCash;
    platform::Ref<platform::ui::Label> headShotNum;
    platform::Ref<platform::ui::Label> headshotBonus;
    platform::Ref<platform::ui::Label> killEmyNum;
    platform::Ref<platform::ui::Label> emyKilledScore;
    platform::Ref<platform::ui::Label> headshotNum2;
    platform::Ref<platform::ui::Label> headshotScore;
    platform::Ref<platform::ui::Label> totalScore;
    platform::Ref<platform::ui::Label> totalMoney;

    void fields(platform::Fields& f);
    // Every label to the empty text.
    void clear();
    // Fills the labels from the battle statistics, pays the bonus and records the high score.
    void fill();
};

// A result number: whole values in full without an exponent, others as the float-to-text rule writes them.
std::string resultText(float value);

class WinUI : public platform::Behaviour {
    PLATFORM_COMPONENT(WinUI, platform::Behaviour)
public:
    ResultLabels labels;
    float iEnemyKillScore = 0.0f;
    float iHeadShotScore = 0.0f;
    float iTotalMoney = 0.0f;
    float iTotalScore = 0.0f;
    bool OneClick = false;

    // True while the win screen's results are shown; the camera draws no crosshair then.
    static bool isWinUI;

    void fields(platform::Fields& f) override;
    void Start() override;

    virtual void Init();
    // The continue button.
    virtual void Quit();

    platform::Sequence Show();
    // A counting-up display of the four totals; nothing starts it.
    platform::Sequence WaitAndPrint();

    static std::vector<platform::Method> byName();
};

}  // namespace game
