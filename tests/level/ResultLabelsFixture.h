#pragma once
// A result screen (win or loss) with its ten labels, the real battle statistics and data store,
// the hub with its flow steps recorded and an ad-manager recorder.
#include <string>
#include <vector>

#include "InGameUIMainFixture.h"
#include "core/UIDatabaseScript.h"
#include "level/DataCollector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace hud_testing {

class ResultLabelsFixture : public ::testing::Test {
protected:
    testing_support::TestWorld w;
    testing_support::RecordingHub hub{kHudHubRoles};
    platform::ui::Label* labels[10] = {};

    void SetUp() override {
        trace.clear();
        hub.traceInto(trace);
        w.make("Database").addComponent<game::UIDatabaseScript>();
        platform::GameObject& admob = w.make("admob");
        game::AdmobScript::Instance.publish(admob.addComponent<RecAds>());
        w.frameLength = 0.05;
        game::DataCollector::Instance().Init();
    }

    // A screen object (inactive until `open`) carrying `T` and ten labels bound to it.
    template <typename T>
    T& makeScreen(const std::string& name) {
        platform::GameObject& o = w.make(name, nullptr, false);
        T& screen = o.addComponent<T>();
        game::ResultLabels& l = screen.labels;
        platform::Ref<platform::ui::Label>* slots[10] = {&l.coinNum,      &l.getCash,        &l.headShotNum,
                                                         &l.headshotBonus, &l.killEmyNum,     &l.emyKilledScore,
                                                         &l.headshotNum2, &l.headshotScore,  &l.totalScore,
                                                         &l.totalMoney};
        for (int i = 0; i < 10; ++i) {
            labels[i] = &w.make("label" + std::to_string(i), &o).addComponent<platform::ui::Label>();
            labels[i]->setText("stale");
            *slots[i] = labels[i];
        }
        return screen;
    }

    // An attempt: kills, head shots among them, and coins earned through the hub.
    void play(int level, int kills, int headShots, const std::vector<float>& coins) {
        hub.CurLevel(level);
        game::DataCollector& data = game::DataCollector::Instance();
        for (int i = 0; i < kills; ++i) data.KillEnemy();
        for (int i = 0; i < headShots; ++i) data.HeadShot();
        for (float c : coins) {
            hub.EarnMoney(c, false, true);
            data.GetCoin();
        }
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (auto* l : labels) out.push_back(l->text());
        return out;
    }
    bool allEmpty() const {
        for (auto* l : labels)
            if (!l->text().empty()) return false;
        return true;
    }
    static float purse() { return game::UIDatabaseScript::GetCurrentMoney(); }
};

}  // namespace hud_testing
