/*
 * Keeps one HUD row per goal name, made when that name is first reported and only relabelled after
 * that. The map from name to row also drives the layout, since its size at creation decides how
 * far down a new row goes. Icons are not created here: each is borrowed from the scene data, moved
 * onto its row, and handed back by ResetMissionState before the rows are destroyed.
 */
#include "level/MissionState.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/LogOnce.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Label.h"

namespace game {

void MissionStateIcon::fields(platform::Fields& f) {
    f("name", name);
    f("icon", icon);
}

void MissionState::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("labelPrefab", labelPrefab);
    f("missionStateIcons", missionStateIcons);
}

// Problems in the scene data are only logged; the component goes on, and the later calls check the
// template and the label again for themselves.
void MissionState::Awake() {
    dictState.clear();
    const std::string where = "MissionState on \"" + gameObject().name() + "\": ";
    if (!labelPrefab)
        platform::logOnce(*this, platform::LogLevel::Warning, where + "missing scene data \"labelPrefab\"");
    else if (!labelPrefab->transform().find("Label"))
        platform::logOnce(*this, platform::LogLevel::Warning,
                          where + "the row template \"" + labelPrefab->name() + "\" has no child \"Label\"");
}

void MissionState::Init() {
    for (const MissionStateIcon& record : missionStateIcons) {
        platform::GameObject* icon = record.icon.get();
        // An icon whose goal already has a row is left alone, so calling this after the first
        // report does not blank an icon in use.
        if (icon && !dictState.contains(record.name)) icon->setActive(false);
    }
}

void MissionState::UpdateMissionState(const std::string& name, int complete, int total) {
    if (auto it = dictState.find(name); it != dictState.end()) {
        AssignContent(it->second.get(), complete, total);
        return;
    }
    platform::GameObject* prefab = labelPrefab.get();
    // Nothing is recorded under the name here, so the next report tries again.
    if (!prefab) return;
    platform::GameObject* row = platform::World::get().instantiate(prefab, transform().position(), platform::identityRotation());
    if (!row) return;
    // Rows are placed by how many are shown: the first at y 12, then 40 lower each.
    const float n = static_cast<float>(dictState.size());
    row->transform().setParent(&transform());
    // The count is read before this row joins the map: the third row has n = 2 and lands at 12 -
    // 80 = -68. Parent first, then position and scale, because both are local to the list.
    row->transform().setLocalPosition({missionStateOrginPos.x, 2.0f * missionStateOrginPos.y - yInterval * n, 0.0f});
    row->transform().setLocalScale(prefab->transform().localScale());
    dictState[name] = row;
    AssignContent(row, complete, total);
    for (const MissionStateIcon& record : missionStateIcons) {
        // A record with the right name but no icon is passed over, so a later record of the same
        // name can still supply one.
        if (record.name != name || !record.icon) continue;
        platform::GameObject* icon = record.icon.get();
        icon->setActive(true);
        icon->transform().setParent(&row->transform());
        icon->transform().setLocalPosition({iconX, 0.0f, iconZ});
        break;
    }
}

void MissionState::AssignContent(platform::GameObject* row, int complete, int total) {
    if (!row) return;
    platform::Transform* child = row->transform().find("Label");
    platform::ui::Label* label = child ? child->gameObject().getComponent<platform::ui::Label>() : nullptr;
    if (!label) {
        platform::logOnce(*this, platform::LogLevel::Warning,
                          "MissionState on \"" + gameObject().name() + "\": the row \"" + row->name() +
                              "\" has no label \"Label\"; its counts are not shown");
        return;
    }
    // A total of 0 means there is no target to show: 3 of 10 reads "3/10", 3 of 0 reads just "3".
    label->setText(total != 0 ? std::to_string(complete) + "/" + std::to_string(total) : std::to_string(complete));
}

void MissionState::ResetMissionState() {
    // The icons first: they would go with the rows they sit on.
    for (const MissionStateIcon& record : missionStateIcons) {
        platform::GameObject* icon = record.icon.get();
        if (!icon) continue;
        icon->transform().setParent(&transform());
        icon->setActive(false);
    }
    for (auto& [name, row] : dictState)
        if (platform::GameObject* r = row.get()) platform::World::get().destroy(r);
    // Emptying the map also restarts the layout, so the next goal takes the top row again.
    dictState.clear();
}

}  // namespace game
