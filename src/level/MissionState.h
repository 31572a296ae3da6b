#pragma once
// The HUD's list of mission goals: one row per goal name with its done and total counts, and the
// goal's icon moved onto its row.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/math.h"

namespace game {

struct MissionStateIcon {
    std::string name;
    platform::Ref<platform::GameObject> icon;  // kept under the mission list between uses

    void fields(platform::Fields& f);
};

class MissionState : public platform::Behaviour {
    PLATFORM_COMPONENT(MissionState, platform::Behaviour)
public:
    // --- editor data ---
    platform::Ref<platform::GameObject> labelPrefab;  // one row; its child "Label" shows the counts
    std::vector<MissionStateIcon> missionStateIcons;

    // --- state ---
    std::map<std::string, platform::Ref<platform::GameObject>> dictState;
    platform::Vector3 missionStateOrginPos{265.0f, 6.0f, 0.0f};

    static constexpr float yInterval = 40.0f;
    static constexpr float iconX = -67.86684f;
    static constexpr float iconZ = -0.1f;

    void fields(platform::Fields& f) override;
    void Awake() override;

    virtual void Init();
    virtual void UpdateMissionState(const std::string& name, int complete, int total);
    virtual void ResetMissionState();
    void AssignContent(platform::GameObject* row, int complete, int total);
};

}  // namespace game
