/*
 * Lays out menu icons, arrows and button grids by computing local positions from a first element
 * that stays where it is. Awake() publishes the wave page size and calls init(), which runs the
 * layout steps; these share the helpers chain(), arrows() and grid(). A transform's localScale
 * serves as its width and height throughout, so scales must be final before a layout runs.
 */
#include "frontend/msicPositionScript.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace game {

using platform::Transform;
using platform::Vector3;

int msicPositionScript::wave_perPageDisplayNums = 0;
int msicPositionScript::achievement_perPageDisplayNums = 0;

namespace {
// The page sizes are static and outlive any instance, so they are zeroed here.
platform::ResetHook resetHook("msicPositionScript", [] {
    msicPositionScript::wave_perPageDisplayNums = 0;
    msicPositionScript::achievement_perPageDisplayNums = 0;
});

using Transforms = msicPositionScript::Transforms;

// Each element from 1 on placed from the one before it.
void chain(const Transforms& items, Vector3 (*offset)(const Transform& previous)) {
    if (items.size() < 2) return;
    for (std::size_t i = 1; i < items.size(); ++i) {
        Transform* prev = items[i - 1].get();
        Transform* cur = items[i].get();
        if (!prev || !cur) continue;
        cur->setLocalPosition(prev->localPosition() + offset(*prev));
    }
}

enum class Side { None, Left, Right };
// The side comes from the object's name, with "left" tested first; a name containing neither word
// leaves the object unmoved by arrows().
Side sideOf(const Transform& t) {
    const std::string& n = t.gameObject().name();
    if (platform::contains(n, "left")) return Side::Left;
    if (platform::contains(n, "right")) return Side::Right;
    return Side::None;
}

template <typename Place>
void arrows(const Transforms& items, Place place) {
    // Element 0 is the anchor whose position and width place all the arrows, so nothing can be
    // done without it.
    if (items.size() < 2 || !items[0]) return;
    const Vector3 p0 = items[0]->localPosition();
    const float w0 = items[0]->localScale().x;
    for (std::size_t i = 1; i < items.size(); ++i)
        if (Transform* t = items[i].get(); t && sideOf(*t) != Side::None) t->setLocalPosition(place(sideOf(*t), p0, w0));
}

// The active transforms under `page`, in hierarchy order, the page itself left out.
std::vector<Transform*> candidates(Transform& page) {
    std::vector<Transform*> all = page.walk(true, false);
    if (!all.empty()) all.erase(all.begin());
    return all;
}

// rowGap is the horizontal space between neighbours in a row and columnGap the vertical space
// between rows; both are added to the button's own scale.
struct Grid {
    int perRow, rowGap, columnGap, rowLimit;
};

// Lays out the first page's numbered buttons, then copies their local positions to the buttons of
// the same name on the other pages, so all pages share one grid.
void grid(const Transforms& pages, const std::string& prefix, const Grid& g) {
    if (pages.empty() || !pages[0]) return;
    Transform& first = *pages[0];
    // candidates() lists active transforms only, so an inactive page is switched on first, and it
    // stays on afterwards.
    if (!first.gameObject().activeSelf()) first.gameObject().setActiveRecursively(true);
    const std::vector<Transform*> list = candidates(first);
    // Fewer than 2 entries with the page itself counted.
    if (list.empty()) return;
    std::vector<Transform*> buttons;
    // Collects buttons by number, not by hierarchy order. If "_1" stands before "_0", the first
    // pass takes 0 and the second takes 1. The list ends at the first missing number: with 0, 1
    // and 3 present, only 0 and 1 are used.
    for (std::size_t pass = 0; pass < list.size(); ++pass)
        for (Transform* t : list)
            if (t->gameObject().name() == prefix + std::to_string(buttons.size())) buttons.push_back(t);
    const int c = static_cast<int>(buttons.size());
    if (c == 0) return;
    if (c >= 2) {
        int inRow = 0, row = 0;
        for (int t = 1; t < c; ++t) {
            Transform& b = *buttons[static_cast<std::size_t>(t)];
            // The first row extends to the right from button 0, which never moves; later buttons
            // hang below the one perRow places earlier. With perRow 3, button 4 goes under button
            // 1.
            if (t < g.perRow) {
                const Transform& left = *buttons[static_cast<std::size_t>(t - 1)];
                b.setLocalPosition(left.localPosition() + Vector3(left.localScale().x + static_cast<float>(g.rowGap), 0, 0));
            } else {
                const Transform& above = *buttons[static_cast<std::size_t>(t - g.perRow)];
                b.setLocalPosition(above.localPosition() -
                                   Vector3(0, above.localScale().y + static_cast<float>(g.columnGap), 0));
            }
            if (++inRow > g.perRow) {
                inRow = 0;
                ++row;
            }
            if (row > g.rowLimit) break;
        }
    }
    for (std::size_t k = 1; k < pages.size(); ++k) {
        Transform* page = pages[k].get();
        if (!page) continue;
        if (!page->gameObject().activeSelf()) page->gameObject().setActiveRecursively(true);
        std::size_t m = 0;
        for (Transform* t : candidates(*page)) {
            if (m >= buttons.size()) break;
            // m advances only on a match during a single walk, so buttons here must appear in
            // number order; one that comes before its turn keeps its position.
            if (t->gameObject().name() == buttons[m]->gameObject().name()) {
                t->setLocalPosition(buttons[m]->localPosition());
                ++m;
            }
        }
    }
}
}  // namespace

void msicPositionScript::fields(platform::Fields& f) {
    Base::fields(f);
    f("topIcon", topIcon);
    f("rightIcon", rightIcon);
    f("storeArrow", storeArrow);
    f("store_character", store_character);
    f("store_weapon", store_weapon);
    f("store_toolkit", store_toolkit);
    f("waveArrow", waveArrow);
    f("wave_perRowNum", wave_perRowNum);
    f("wave_perPageDisplayNum", wave_perPageDisplayNum);
    f("waves_betweenColumnDistane", waves_betweenColumnDistane);
    f("waves_betweenRowDistane", waves_betweenRowDistane);
    f("waveButton", waveButton);
    f("achievement_perRowNum", achievement_perRowNum);
    f("achievement_perPageDisplayNum", achievement_perPageDisplayNum);
    f("achievement_betweenColumnDistane", achievement_betweenColumnDistane);
    f("achievement_betweenRowDistane", achievement_betweenRowDistane);
    f("achievementButton", achievementButton);
    f("achievement_column", achievement_column);
    f("wave_column", wave_column);
}

void msicPositionScript::Awake() {
    wave_perPageDisplayNums = wave_perPageDisplayNum;
    init();
}

void msicPositionScript::init() {
    initRightIcon();
    initStoreArrow();
    initWave();
    initAchievementButton();
}

void msicPositionScript::initRightIcon() {
    // With a height of 50 each icon sits 60 below the previous one: 0, -60, -120.
    chain(rightIcon, [](const Transform& p) { return Vector3(0, -(p.localScale().y + 10.0f), 0); });
}

void msicPositionScript::initTopIcon() {
    chain(topIcon, [](const Transform& p) { return Vector3(p.localScale().x + 10.0f, 0, 0); });
}

// Weapons are stacked without a gap, then toolkits and characters take the weapon positions index
// by index. The weapon chain must run first, and entries beyond the shorter list are not moved.
void msicPositionScript::initStoreContent() {
    chain(store_weapon, [](const Transform& p) { return Vector3(0, -p.localScale().y, 0); });
    for (const Transforms* other : {&store_toolkit, &store_character})
        for (std::size_t i = 0; i < std::min(other->size(), store_weapon.size()); ++i)
            if ((*other)[i] && store_weapon[i]) (*other)[i]->setLocalPosition(store_weapon[i]->localPosition());
}

void msicPositionScript::initStoreArrow() {
    arrows(storeArrow, [](Side s, const Vector3& p0, float w0) {
        // Places the arrows 15 units outside the anchor's edges: a width of 200 puts them 115
        // either side of its centre.
        const float dx = 0.5f * w0 + 15.0f;
        return Vector3(s == Side::Left ? p0.x - dx : p0.x + dx, p0.y, p0.z);
    });
}

void msicPositionScript::initWave() {
    // Unlike the store arrows, these sit 23 units inside the edges: a width of 200 gives offsets
    // of -77 and 77.
    arrows(waveArrow, [](Side s, const Vector3& p0, float w0) {
        if (s == Side::Left) return Vector3(p0.x - 0.5f * w0 + 23.0f, p0.y, -10.0f);
        return Vector3(p0.x + 0.5f * w0 - 23.0f, p0.y, 2.0f * p0.z - 10.0f);
    });
    initWavesButton();
}

void msicPositionScript::initWavesButton() {
    // The braces fill Grid by position, so the order has to stay perRow, rowGap, columnGap,
    // rowLimit.
    grid(waveButton, "wavesButton_", {wave_perRowNum, waves_betweenRowDistane, waves_betweenColumnDistane, wave_column});
}

void msicPositionScript::initAchievementButton() {
    grid(achievementButton, "achievement_",
         {achievement_perRowNum, achievement_betweenRowDistane, achievement_betweenColumnDistane, achievement_column});
}

}  // namespace game
