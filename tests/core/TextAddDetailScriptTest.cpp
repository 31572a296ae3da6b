// The detail appended to a label whenever its text changes.
#include <gtest/gtest.h>

#include "core/TextAddDetailScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::TextAddDetailScript;

// The object is made inactive and switched on only after addDetail is set, so the script never
// runs half configured.
TEST(TextAddDetailScriptTest, AppendsOnceAfterEachOutsideChange) {
    TestWorld w;
    w.make("Localization").addComponent<ui::Localization>();
    ui::Localization::setTable("us", {{"12", "Level"}});
    ui::Localization::setTable("cn", {{"12", "\xE5\x85\xB3"}});
    GameObject& o = w.make("Level", nullptr, false);
    auto& label = o.addComponent<ui::Label>();
    auto& detail = o.addComponent<TextAddDetailScript>();
    detail.addDetail = "3";
    o.setActive(true);
    w.step();
    EXPECT_EQ(label.text(), "") << "no change yet";

    label.setText("Level");
    EXPECT_EQ(label.text(), "Level");
    w.step();
    EXPECT_EQ(label.text(), "Level 3");
    // Three idle frames show that the script's own write does not count as a change; otherwise the
    // text would grow to "Level 3 3".
    w.step(3);
    EXPECT_EQ(label.text(), "Level 3") << "once";
    label.setText("Level");
    w.step();
    EXPECT_EQ(label.text(), "Level 3");

    auto& localize = o.addComponent<ui::Localize>();
    localize.setKey("12");
    localize.Apply();
    // No frame runs between Apply and the language switch, so the one step must put the detail on
    // the switched text.
    ui::Localization::setLanguage("cn");
    w.step();
    EXPECT_EQ(label.text(), "\xE5\x85\xB3 3") << "after a language switch";
}
