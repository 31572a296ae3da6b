/*
 * Puts a UI root into a test world, builds widgets under it and feeds touches and mouse states to
 * the pointer, one frame for each. Recorder components on the widgets append their events to one
 * shared list. A test makes its targets, sends input in UI coordinates, then reads the list back,
 * filtered by event prefix if it likes.
 */
#include "support/UiFixture.h"

#include "platform/Content.h"
#include "platform/Transform.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCollider.h"

namespace testing_support {

using namespace platform;

std::vector<std::string>& uiEvents() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> uiEventsOf(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const auto& line : uiEvents()) {
        // The text up to the first dot is the label, so "OK.OnPress" is matched as "OnPress"; a
        // line with no dot is matched whole.
        const auto dot = line.find('.');
        const std::string event = dot == std::string::npos ? line : line.substr(dot + 1);
        for (const auto& p : prefixes)
            if (event.rfind(p, 0) == 0) {
                out.push_back(line);
                // A line that fits several prefixes is listed once.
                break;
            }
    }
    return out;
}

void EventRecorder::rec(const std::string& what) {
    uiEvents().push_back((label.empty() ? gameObject().name() : label) + "." + what);
}

UiFixture::UiFixture(TestWorld& world) : world_(world) {
    ComponentRegistry::add<EventRecorder>();
    // The list is static and outlives a fixture, so lines left by an earlier one must go.
    uiEvents().clear();
    ui::UiScreen::setSize(kScreenWidth, kScreenHeight);
    root_ = &world.make("UI Root");
    root_->addComponent<ui::UiRoot>();
}

GameObject& UiFixture::target(const std::string& name, glm::vec2 position, glm::vec2 size, int depth, bool recorder,
                              GameObject* parent) {
    // Without a parent the target hangs under the UI root. Position and size are written to the
    // local transform, with the size as its scale.
    GameObject& o = world_.make(name, parent ? parent : root_);
    o.transform().setLocalPosition({position.x, position.y, 0.0f});
    o.transform().setLocalScale({size.x, size.y, 1.0f});
    o.addComponent<ui::Widget>().setDepth(depth);
    o.addComponent<ui::WidgetCollider>();
    if (recorder) o.addComponent<EventRecorder>();
    return o;
}

// UI coordinates start at the screen's centre, pointer coordinates at a corner: on an 800 by 600
// screen (10, 20) would become (410, 320).
glm::vec2 UiFixture::screen(glm::vec2 ui) {
    return ui + glm::vec2(kScreenWidth, kScreenHeight) * 0.5f;
}

// Takes two frames, so the press is processed in a frame of its own before the release arrives.
void UiFixture::tap(glm::vec2 ui, int finger) {
    touch(ui, true, finger);
    touch(ui, false, finger);
}

void UiFixture::touch(glm::vec2 ui, bool down, int finger) {
    // Injected before the step, so the frame that follows runs with the new state.
    ui::Pointer::injectTouch(finger, screen(ui), down);
    world_.step();
}

void UiFixture::mouse(glm::vec2 ui, bool down) {
    ui::Pointer::inject(screen(ui), down);
    world_.step();
}

UiFixture::Tables UiFixture::sampleTables() {
    return {{"us", {{"62", "Wave"}, {"177", "incoming"}, {"64", "Kill"}, {"65", "Kills"}}},
            {"gb", {{"62", "Wave"}, {"177", "incoming"}, {"64", "Kill"}, {"65", "Kills"}}},
            {"cn", {{"62", "\xE7\xAC\xAC"}, {"177", "\xE6\xB3\xA2"}, {"64", "\xE5\x87\xBB\xE6\x9D\x80"},
                    {"65", "\xE8\xBF\x9E\xE6\x9D\x80"}}},
            {"de", {{"62", "Welle"}, {"177", "kommt"}, {"64", "Abschuss"}, {"65", "Abschüsse"}}}};
}

GameObject* UiFixture::localisation(const Tables& tables, bool system) {
    // Tables are set even when `system` is false; then no Localization object is made and the
    // answer is null.
    for (const auto& [code, table] : tables) ui::Localization::setTable(code, table);
    if (!system) return nullptr;
    GameObject& o = world_.make("Localization");
    o.addComponent<ui::Localization>();
    return &o;
}

}  // namespace testing_support
