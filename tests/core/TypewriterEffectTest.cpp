// The typewriters: reveal timing, cursors, colour tags, wrapping and their own operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextAddDetailScript.h"
#include "core/TypewriterEffect.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/TestWorld.h"

using namespace platform;
using namespace testing_support;
using game::MyTypewriterEffectPro;
using game::TextAddDetailScript;
using game::TypewriterEffect;
using game::TypewriterEffectPro;
using game::TypewriterEffectPro_Corvel;
using Lines = std::vector<std::string>;

namespace {

// One value per typewriter class, so that a loop can run the same expectations on each of them.
enum class Kind { Plain, Pro, Corvel, My };

const char* nameOf(Kind k) {
    switch (k) {
        case Kind::Plain: return "TypewriterEffect";
        case Kind::Pro: return "TypewriterEffectPro";
        case Kind::Corvel: return "TypewriterEffectPro_Corvel";
        case Kind::My: return "MyTypewriterEffectPro";
    }
    // Reached only for a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new kind lacks its case.
    return "?";
}

// One text write on the label, stamped with Time::time(), so it follows the time scale and not the
// wall clock.
struct Write {
    float time;
    std::string text;
};

// A typewriter on a label object; a test that reads `writes` hooks the label's text writes.
struct Typed {
    GameObject* object = nullptr;
    ui::Label* label = nullptr;
    game::TypewriterBase* effect = nullptr;
    // Filled only once a test sets label->onTextSet. The hook captures the test's own Typed by
    // reference, so it is set after typewriter() has returned and that object has its final place.
    std::vector<Write> writes;

    // Leaves out empty writes by default, so that clearing the label before typing does not show
    // up among the reveal steps. Pass true where a clear matters, as when checking which write
    // came last.
    Lines texts(bool withEmpty = false) const {
        Lines out;
        for (const auto& w : writes)
            if (withEmpty || !w.text.empty()) out.push_back(w.text);
        return out;
    }
    // Times between neighbouring non-empty writes, so n such writes give n - 1 gaps: writes at
    // 0.25, 0.5 and 1.5 give 0.25 and 1.0.
    std::vector<float> gaps() const {
        std::vector<float> out;
        const Write* last = nullptr;
        for (const auto& w : writes) {
            // Skipped before `last` is touched, so a clear between two reveals neither starts nor
            // splits a gap.
            if (w.text.empty()) continue;
            if (last) out.push_back(w.time - last->time);
            last = &w;
        }
        return out;
    }
};

// Builds the object, label and effect but runs no frame and sets no hook. The first three kinds
// take their text from the label; My gets it through Init and types only after StartEffect, so its
// label starts empty.
Typed typewriter(TestWorld& w, Kind kind, const std::string& text, int charsPerSecond) {
    Typed t;
    t.object = &w.make("Text");
    t.label = &t.object->addComponent<ui::Label>();
    t.label->setText(kind == Kind::My ? "" : text);
    switch (kind) {
        case Kind::Plain: t.effect = &t.object->addComponent<TypewriterEffect>(); break;
        case Kind::Pro: t.effect = &t.object->addComponent<TypewriterEffectPro>(); break;
        case Kind::Corvel: t.effect = &t.object->addComponent<TypewriterEffectPro_Corvel>(); break;
        case Kind::My: {
            auto& my = t.object->addComponent<MyTypewriterEffectPro>();
            my.Init(text);
            my.StartEffect();
            t.effect = &my;
            break;
        }
    }
    // Set after the component exists but before the caller's first step, so the first character is
    // already typed at the requested rate.
    t.effect->charsPerSecond = charsPerSecond;
    return t;
}

// Relies on utf8Decode putting kReplacementCharacter in place of malformed bytes, so a character
// cut in the middle is caught. A text that really contains that character would fail as well.
bool validUtf8(const std::string& s) { return utf8Decode(s).find(kReplacementCharacter) == std::u32string::npos; }

}  // namespace

// 4 characters per second on 0.25 s frames keeps every time exact: 0.25 s per character and 1 s
// after the full stop.
TEST(TypewriterBaseTest, RevealTimingAndCursorPerKind) {
    for (Kind kind : {Kind::Plain, Kind::Pro, Kind::Corvel, Kind::My}) {
        SCOPED_TRACE(nameOf(kind));
        TestWorld w;
        Typed t = typewriter(w, kind, "Hi. Go", 4);
        t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
        // The longest sequence here spans 2.25 s from first to last write, which is nine frames;
        // fourteen leave room for the start and show that nothing is written afterwards.
        w.step(14);
        if (kind == Kind::Plain) {
            EXPECT_EQ(t.texts(), (Lines{"H", "Hi", "Hi.", "Hi. ", "Hi. G", "Hi. Go"}));
            // The long gap follows the write that shows the full stop, not the one before it. It
            // is four times the normal interval: 4 * 0.25 s = 1 s.
            EXPECT_EQ(t.gaps(), (std::vector<float>{0.25f, 0.25f, 1.0f, 0.25f, 0.25f}));
            EXPECT_TRUE(static_cast<TypewriterEffect*>(t.effect)->isFinished());
        } else {
            // The cursor is part of the label text while typing. Removing it is a write of its
            // own, one interval after the last character, hence seven writes for six characters.
            EXPECT_EQ(t.texts(), (Lines{"H_", "Hi_", "Hi._", "Hi. _", "Hi. G_", "Hi. Go_", "Hi. Go"}));
            EXPECT_EQ(t.gaps(), (std::vector<float>{0.25f, 0.25f, 1.0f, 0.25f, 0.25f, 0.25f}));
        }
        EXPECT_EQ(t.label->text(), "Hi. Go");
        // The offset counts characters of the text; the cursor is not included.
        EXPECT_EQ(t.effect->mOffset, 6);
    }
}

// Checks that '!', '?', a line break and '.' each stretch the next gap from 1/40 s to four times
// that, 0.1 s. The nine gaps add up to 0.525 s, so 1024 frames, one second, are ample.
TEST(TypewriterBaseTest, FortyPerSecondWithEveryPauseCharacter) {
    TestWorld w;
    // A power of two, so adding up frame times brings no rounding error into the gaps.
    w.frameLength = 1.0 / 1024;  // exact in binary
    Typed t = typewriter(w, Kind::Plain, "a!b?c\nd.ef", 40);
    t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
    w.step(1024);
    ASSERT_EQ(t.label->text(), "a!b?c\nd.ef");
    const std::vector<float> expected{0.025f, 0.1f, 0.025f, 0.1f, 0.025f, 0.1f, 0.025f, 0.1f, 0.025f};
    const auto gaps = t.gaps();
    ASSERT_EQ(gaps.size(), expected.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE(i);
        // The lower bound means each delay runs from the frame that really showed the last
        // character, with no catching up. 0.025 s is 25.6 frames, so the gap becomes 26 frames,
        // about 0.0254 s; a 25-frame gap would be too short.
        EXPECT_GE(gaps[i], expected[i] - 1e-6f);
        EXPECT_LT(gaps[i], expected[i] + 1.0f / 1024 + 1e-6f) << "the first frame at or after the due time";
    }
}

// A rate of zero has no usable interval, so it is raised to 1 and written back to the public
// field. Eight frames cover 2 s, enough for both characters at one second apart.
TEST(TypewriterBaseTest, ZeroCharsPerSecondTypesOnePerSecondAndIsStoredAsOne) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Plain, "ab", 0);
    t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
    w.step(8);
    EXPECT_EQ(t.effect->charsPerSecond, 1);
    EXPECT_EQ(t.texts(), (Lines{"a", "ab"}));
    EXPECT_EQ(t.gaps(), std::vector<float>{1.0f});
}

TEST(TypewriterBaseTest, TypingStandsStillWhileTheTimeScaleIsZero) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Corvel, "abc", 4);
    w.step(2);
    EXPECT_EQ(t.label->text(), "ab_");
    Time::setTimeScale(0.0f);
    // Frames still run here, but Time::time() does not advance, so the next character never falls
    // due.
    w.step(6);
    EXPECT_EQ(t.label->text(), "ab_");
    Time::setTimeScale(1.0f);
    // One frame at normal scale is enough for the next character: the pause neither lost the
    // progress nor added a delay.
    w.step();
    EXPECT_EQ(t.label->text(), "abc_");
}

TEST(TypewriterBaseTest, ProShowsAColourTagInOneStepAndOthersTypeItByCharacter) {
    {
        TestWorld w;
        Typed t = typewriter(w, Kind::Pro, "[ff0000]Run[-]", 4);
        t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
        // Typing is still under way after five frames, so the flag must be false; it is true once
        // the text stands without its cursor.
        w.step(5);
        EXPECT_FALSE(static_cast<TypewriterEffectPro*>(t.effect)->getTurnOffSound());
        w.step(3);
        // The tag takes one interval like a single character, so the first write shows only the
        // tag and the cursor, with no visible letter. The closing [-] costs an interval too.
        EXPECT_EQ(t.texts(), (Lines{"[ff0000]_", "[ff0000]R_", "[ff0000]Ru_", "[ff0000]Run_", "[ff0000]Run[-]_",
                                    "[ff0000]Run[-]"}));
        EXPECT_TRUE(static_cast<TypewriterEffectPro*>(t.effect)->getTurnOffSound());
        EXPECT_TRUE(static_cast<TypewriterEffectPro*>(t.effect)->firstRun);
    }
    {
        TestWorld w;
        Typed t = typewriter(w, Kind::Corvel, "[f0]a", 4);
        t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
        w.step(8);
        // Corvel gives brackets no special treatment, so half a tag can be on the label for a
        // while.
        EXPECT_EQ(t.texts(), (Lines{"[_", "[f_", "[f0_", "[f0]_", "[f0]a_", "[f0]a"}));
    }
}

// With no closing bracket to stop at, the jump has to end at the end of the text: the offset goes
// from 2 to 5, and the final write without the cursor still follows.
TEST(TypewriterBaseTest, AnUnclosedBracketShowsTheRestInOneStepAndStillCompletes) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Pro, "ab[cd", 4);
    t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
    w.step(8);
    EXPECT_EQ(t.texts(), (Lines{"a_", "ab_", "ab[cd_", "ab[cd"}));
    EXPECT_EQ(t.effect->mOffset, 5);
    EXPECT_TRUE(static_cast<TypewriterEffectPro*>(t.effect)->getTurnOffSound());
}

// The text is wrapped before typing starts, and the colour tags pass through whole. Each word gets
// its own line, the space at the break becomes a line break, and "away" would need a third line.
TEST(TypewriterBaseTest, ProWrapsToTwoLinesWithTagsAndTheLabelWidth) {
    TestWorld w;
    GameObject& o = w.make("Text");
    o.transform().setLocalScale({20, 20, 1});
    auto& label = o.addComponent<ui::Label>();
    label.lineWidth = 60;  // 3 em at size 20
    label.setText("[ff0000]Run[-] far away");
    auto& pro = o.addComponent<TypewriterEffectPro>();
    // One frame is enough to take over the text, wrap it and clear the label; the first character
    // comes later.
    w.step();
    EXPECT_EQ(pro.text(), "[ff0000]Run[-]\nfar") << "the third line dropped";
    EXPECT_EQ(label.text(), "") << "cleared before typing";
}

TEST(TypewriterEffectProTest, WaitsThenTypesAndDisableClears) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Pro, "Go", 4);
    auto& pro = *static_cast<TypewriterEffectPro*>(t.effect);
    pro.waitTime = 1.0f;
    // The first frame is at time 0, so five frames end at 1.0 and the sixth at 1.25. The wait has
    // to be exceeded, not just reached.
    w.step(5);  // time reaches 1.0: not yet past the wait
    EXPECT_EQ(t.label->text(), "");
    w.step();
    EXPECT_EQ(t.label->text(), "G_");
    // Switched off in the middle of typing: the half-typed text goes, the offset returns to the
    // start, and firstRun stays false because the text was never completed.
    pro.setEnabled(false);
    EXPECT_EQ(t.label->text(), "");
    EXPECT_EQ(pro.mOffset, 0);
    EXPECT_TRUE(pro.isDisable);
    EXPECT_FALSE(pro.firstRun);
}

// Disabling empties the label, so on re-enabling the text must come from elsewhere. With a
// Localize component it is looked up again and typed; without one the effect finds an empty text
// and is finished after one frame.
TEST(TypewriterEffectProTest, ReEnableTypesTheLocalisedTextAnewOrCompletesAtOnce) {
    for (bool localised : {true, false}) {
        SCOPED_TRACE(localised ? "with a localise component" : "without one");
        TestWorld w;
        w.make("Localization").addComponent<ui::Localization>();
        ui::Localization::setTable("us", {{"62", "Wave"}});
        // Inactive at first, so that the key and the rate are in place before the effect is
        // enabled for the first time.
        GameObject& o = w.make("Title", nullptr, false);
        auto& label = o.addComponent<ui::Label>();
        label.setText("Wave");
        if (localised) o.addComponent<ui::Localize>().setKey("62");
        auto& pro = o.addComponent<TypewriterEffectPro>();
        pro.charsPerSecond = 4;
        o.setActive(true);
        w.step(8);
        ASSERT_TRUE(pro.getTurnOffSound());
        ASSERT_EQ(label.text(), "Wave");

        o.setActive(false);
        EXPECT_EQ(label.text(), "");
        o.setActive(true);
        // Enabling clears the finished state left by the first run, even when there turns out to
        // be nothing to type.
        EXPECT_FALSE(pro.getTurnOffSound());
        if (localised) {
            EXPECT_EQ(pro.text(), "Wave");
            w.step();
            EXPECT_EQ(label.text(), "W_") << "from the start";
            EXPECT_FALSE(pro.getTurnOffSound());
            // Four frames: "Wa_", "Wav_", "Wave_" and then the text without its cursor.
            w.step(4);
            EXPECT_EQ(label.text(), "Wave");
        } else {
            EXPECT_EQ(pro.text(), "");
            w.step();
            EXPECT_EQ(label.text(), "");
        }
        EXPECT_TRUE(pro.getTurnOffSound());
    }
}

// No Localization component exists in this world, so key "62" cannot be looked up; the effect must
// keep the label's own text and not type "62".
TEST(TypewriterEffectProTest, WithoutALocalisationSystemTypesTheAuthoredTextNotTheKey) {
    TestWorld w;
    GameObject& o = w.make("Title", nullptr, false);
    auto& label = o.addComponent<ui::Label>();
    label.setText("Wave");
    o.addComponent<ui::Localize>().setKey("62");
    auto& pro = o.addComponent<TypewriterEffectPro>();
    pro.charsPerSecond = 4;
    o.setActive(true);
    w.step(2);
    EXPECT_EQ(pro.text(), "Wave") << "what the localise component leaves on the label";
    EXPECT_EQ(label.text(), "W_");
}

TEST(TypewriterEffectPro_CorvelTest, StartEffectKeepsTheOffsetAndResetStartsOver) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Corvel, "abcd", 4);
    t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
    auto& corvel = *static_cast<TypewriterEffectPro_Corvel*>(t.effect);
    w.step(2);
    ASSERT_EQ(t.label->text(), "ab_");
    // A new text in the middle of typing replaces the old one but keeps the position: two
    // characters were shown, so the next frame shows three of "wxyz".
    corvel.startEffect("wxyz");
    w.step();
    EXPECT_EQ(t.label->text(), "wxy_") << "the offset runs on";
    w.step(3);
    EXPECT_EQ(t.label->text(), "wxyz");
    EXPECT_TRUE(corvel.firstRun);

    // Once a text is complete, a new startEffect alone changes nothing on the label. The test
    // calls reset, which clears the label, and then startEffect again to get the new text typed.
    corvel.startEffect("Go");
    w.step(2);
    EXPECT_EQ(t.label->text(), "wxyz") << "finished: nothing runs until reset";
    corvel.reset();
    EXPECT_EQ(t.label->text(), "");
    corvel.startEffect("Go");
    w.step(3);
    // Empty writes are included, so this also proves that no clear follows the finished text.
    EXPECT_EQ(t.texts(true).back(), "Go");
    EXPECT_EQ(t.label->text(), "Go");
}

TEST(TypewriterBaseTest, MultibyteTextRevealsWholeCharacters) {
    TestWorld w;
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97";  // three ideographs
    Typed t = typewriter(w, Kind::My, text, 4);
    t.label->onTextSet = [&t](const std::string& s) { t.writes.push_back({Time::time(), s}); };
    w.step(6);
    // Each character takes three bytes, so stepping by bytes would cut them apart; each write must
    // add a whole one.
    EXPECT_EQ(t.texts(), (Lines{"\xE4\xBD\xA0_", "\xE4\xBD\xA0\xE5\xA5\xBD_", text + "_", text}));
    for (const auto& line : t.texts(true)) EXPECT_TRUE(validUtf8(line)) << line;
    // Characters, not the nine bytes.
    EXPECT_EQ(t.effect->mOffset, 3);
}

// The required order is Init, which stores the text and clears the label, then StartEffect. Before
// Init the effect leaves the label's text alone.
TEST(MyTypewriterEffectProTest, WaitsForStartEffectAndDisablesItselfWhenDone) {
    TestWorld w;
    GameObject& o = w.make("Text");
    auto& label = o.addComponent<ui::Label>();
    label.setText("before");
    auto& my = o.addComponent<MyTypewriterEffectPro>();
    w.step(3);
    EXPECT_EQ(label.text(), "before") << "no Init: nothing to type";
    my.charsPerSecond = 4;
    my.Init("ok");
    EXPECT_EQ(label.text(), "");
    w.step(3);
    EXPECT_EQ(label.text(), "") << "nothing until StartEffect";
    my.StartEffect();
    // Exactly enough frames for "o_", "ok_" and "ok"; the effect marks itself disabled with that
    // last write done.
    w.step(3);
    EXPECT_EQ(label.text(), "ok");
    EXPECT_TRUE(my.isDisable);
}

TEST(TypewriterEffectTest, ShowTextStartsOverAndTypesTagsAndSymbolsAsPlainText) {
    TestWorld w;
    Typed t = typewriter(w, Kind::Plain, "", 4);
    // Both switches are turned on first, so that finding them off afterwards shows ShowText did
    // it.
    t.label->supportEncoding = true;
    t.label->symbols = true;
    auto& plain = *static_cast<TypewriterEffect*>(t.effect);
    plain.ShowText("[ff0000]x");  // before the first frame: it takes the label itself
    EXPECT_FALSE(t.label->supportEncoding);
    EXPECT_FALSE(t.label->symbols);
    w.step(3);
    EXPECT_EQ(t.label->text(), "[ff") << "a colour tag is typed character by character";
    // Called while the previous text is still being typed; the offset drops to 0 at once, and the
    // next frame shows the first character of the new text.
    plain.ShowText("abc");
    EXPECT_EQ(plain.mOffset, 0) << "from the start";
    w.step();
    EXPECT_EQ(t.label->text(), "a");
}

// Runs the public operations and the frame updates of all four typewriters and the detail script
// with no label present. Each must get through without one.
TEST(TypewriterBaseTest, ObjectsWithoutALabelDoNothing) {
    TestWorld w;
    GameObject& o = w.make("Bare");
    auto& plain = o.addComponent<TypewriterEffect>();
    auto& pro = o.addComponent<TypewriterEffectPro>();
    auto& corvel = o.addComponent<TypewriterEffectPro_Corvel>();
    auto& my = o.addComponent<MyTypewriterEffectPro>();
    o.addComponent<TextAddDetailScript>().addDetail = "x";
    plain.ShowText("abc");
    my.Init("abc");
    my.StartEffect();
    corvel.startEffect("abc");
    w.step(6);
    plain.finishLabel();
    corvel.reset();
    // Off and on again, to run the disable and enable paths, which otherwise clear and re-read the
    // label.
    pro.setEnabled(false);
    pro.setEnabled(true);
    w.step(2);
    EXPECT_FALSE(plain.mLabel);
    EXPECT_EQ(plain.mOffset, 3) << "finishLabel still counts the text as shown";
    EXPECT_FALSE(pro.getTurnOffSound());
}
