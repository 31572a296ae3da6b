// HUD notices (fade, rise, camera offsets, pause drop, attack-up badge), their managers' pool and
// pacing, and the combo counter with its play-on-change.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NoticeManagerFixture.h"
#include "core/UIDatabaseScript.h"
#include "platform/Time.h"
#include "platform/ui/Sprite.h"

using namespace notice_testing;
using game::Notice;

namespace {

class NoticeTest : public ::testing::Test {
protected:
    testing_support::TestWorld w;
};

float alpha(const platform::Ref<platform::ui::Widget>& sprite) { return sprite->alpha(); }

TEST_F(NoticeTest, ANoticeFadesInHoldsAndFadesOutWhileItRises) {
    Notices n(w);
    n["shield"].ShowNotice();
    Notice& notice = Notices::notice(n["shield"], 0);
    EXPECT_EQ(notice.GetState(), Notice::Start);
    struct Row {
        int frames;  // of 0.025 s since the notice appeared
        float dis;
        float alpha;
    };
    // The rise is 20 units a second: 9 frames are 0.225 s and 4.5 units. The notice ends after
    // about 60 frames, or 1.5 s, so frame 51 lies as far from the end as frame 9 from the start
    // and has the same alpha. In between, the alpha rests at the template's 0.8.
    const Row rows[] = {{9, 4.5f, 0.5f}, {32, 16.0f, 0.8f}, {51, 25.5f, 0.5f}};
    int done = 0;
    for (const Row& r : rows) {
        w.step(r.frames - done, 0.025);
        done = r.frames;
        SCOPED_TRACE(r.frames);
        EXPECT_NEAR(notice.curDis, r.dis, 1e-3f);
        EXPECT_NEAR(alpha(notice.sprite1), r.alpha, 1e-3f);
        EXPECT_NEAR(alpha(notice.sprite2), r.alpha, 1e-3f);
        EXPECT_EQ(notice.GetState(), Notice::Start);
        EXPECT_NEAR(notice.transform().localPosition().y, 40.0f + r.dis, 1e-3f);
        EXPECT_NEAR(notice.transform().localPosition().x, 5.0f, 1e-4f);
    }
    w.step(60 - done, 0.025);
    if (notice.GetState() != Notice::End) w.step(1, 0.025);  // rounding may take one frame more
    EXPECT_EQ(notice.GetState(), Notice::End);
    const platform::Color c = notice.sprite1->color();
    EXPECT_NEAR(c.r, 1.0f, 1e-6f);
    EXPECT_NEAR(c.g, 0.9f, 1e-6f);
}

TEST_F(NoticeTest, TheCameraZoomShiftsSidewaysAndItsPitchVertically) {
    Notices n(w);
    w.step(2, 0.25);  // past the first 0.3 s, which queue every numbered notice
    n.look(50.0f, 10.0f);
    n["hp"].ShowNotice(200.0f);
    Notice& notice = Notices::notice(n["hp"], 0);
    w.step(4, 0.025);
    // Zooming from 70 to 50 degrees moves the notice 30 to the left, which is 1.5 for each of the
    // 20 degrees. A pitch of 10 lowers it by 60, or 6 a degree, and the rise is added on top.
    EXPECT_NEAR(notice.transform().localPosition().x, 5.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(notice.transform().localPosition().y, 40.0f - 60.0f + notice.curDis, 1e-3f);
    EXPECT_EQ(Notices::text(notice), "200");
}

TEST_F(NoticeTest, WithoutALevelCameraTheOffsetsReadSeventyAndLevel) {
    Notices n(w, false);
    w.step(2, 0.25);
    n["money"].ShowNotice(12.9f);
    Notice& notice = Notices::notice(n["money"], 0);
    EXPECT_EQ(Notices::text(notice), "+12");
    // No frame is stepped after ShowNotice, so the notice has not risen yet and its rest position
    // can be read directly.
    EXPECT_NEAR(notice.transform().localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(notice.transform().localPosition().y, 40.0f, 1e-4f);
    EXPECT_EQ(coinPlays, 1);
}

TEST_F(NoticeTest, AmountsAreClampedToWholeNumbersTowardZero) {
    // Fractions are cut off, so -3.7 becomes -3, and amounts outside the int range stop at its
    // ends. The plus sign is a fixed prefix, hence "+-3".
    const std::pair<float, const char*> rows[] = {
        {12.9f, "+12"}, {-3.7f, "+-3"}, {3e9f, "+2147483647"}, {-3e9f, "+-2147483648"}};
    for (const auto& [amount, text] : rows) {
        // A new world per amount keeps the pacing out of the test: in a shared one the second
        // amount would come less than 0.3 s after the first and wait in the queue.
        testing_support::TestWorld tw;
        Notices n(tw);
        tw.step(2, 0.25);
        n["money"].ShowNotice(amount);
        EXPECT_EQ(Notices::text(Notices::notice(n["money"], 0)), text) << amount;
    }
}

TEST_F(NoticeTest, ANoticeWithoutARiseEndsAtOnce) {
    Notices n(w);
    n["shield"].ShowNotice();
    Notice& notice = Notices::notice(n["shield"], 0);
    // Set after ShowNotice and before the next frame, so a notice already running meets a rise of
    // zero in its update and has to finish there, invisible.
    notice.distance = 0.0f;
    w.step(1, 0.025);
    EXPECT_EQ(notice.GetState(), Notice::End);
    EXPECT_FLOAT_EQ(alpha(notice.sprite1), 0.0f);
}

TEST_F(NoticeTest, APauseDropsNoticesInFlightAndTheNextOneReusesTheObject) {
    Notices n(w);
    w.step(2, 0.25);
    n["hp"].ShowNotice(200.0f);
    n["shield"].ShowNotice();
    // These 0.2 s are well inside the 1.5 s life of a shield notice, so the End seen below comes
    // from the pause and not from age.
    w.step(4, 0.05);
    platform::Time::setTimeScale(0.0f);
    w.step(1, 0.05);
    for (const char* k : {"hp", "shield"}) {
        Notice& notice = Notices::notice(n[k], 0);
        EXPECT_EQ(notice.GetState(), Notice::End) << k;
        EXPECT_FLOAT_EQ(alpha(notice.sprite1), 0.0f) << k;
    }
    platform::Time::setTimeScale(1.0f);
    n["shield"].ShowNotice();
    EXPECT_EQ(n["shield"].notices.size(), 1u);
    EXPECT_EQ(Notices::notice(n["shield"], 0).GetState(), Notice::Start);
}

TEST_F(NoticeTest, TheAttackUpBadgeShowsThreeSecondsWhileOnlyItsSecondPartRises) {
    Notices n(w);
    n["atk"].ShowNotice();
    auto& notice = static_cast<game::AtUpNotice&>(Notices::notice(n["atk"], 0));
    const platform::Vector3 rest = notice.sprite2->transform().localPosition();
    EXPECT_NEAR(rest.y, 10.0f, 1e-5f);
    struct Row {
        int frames;  // of 0.05 s
        float alpha1;
    };
    int done = 0;
    // At 0.05 s a frame the rows lie at 0.15, 1.0 and 2.85 s of a 3 s show, the first and the last
    // equally far from its two ends.
    for (const Row& r : {Row{3, 0.5f}, Row{20, 0.8f}, Row{57, 0.5f}}) {
        w.step(r.frames - done, 0.05);
        done = r.frames;
        SCOPED_TRACE(r.frames);
        EXPECT_NEAR(alpha(notice.sprite1), r.alpha1, 1e-3f);
        // 16 units a second is 0.8 a frame, so frame 20 is 16 above rest. The rise still goes on
        // at frame 57, although the part has faded out by 1.5625 s, 25 units up.
        EXPECT_NEAR(notice.sprite2->transform().localPosition().y, rest.y + 16.0f * 0.05f * r.frames, 1e-2f);
        EXPECT_NEAR(notice.transform().localPosition().y, 40.0f, 1e-4f) << "the notice itself stays";
    }
    EXPECT_LE(alpha(notice.sprite2), 0.0f) << "past 1.5625 s";
    // Paused, the badge stands still and stays visible.
    platform::Time::setTimeScale(0.0f);
    // A pause ends the hp and shield notices but must not end this one, and the paused frames must
    // not count toward its 3 s: 57 frames before and 3 after make 60.
    w.step(5, 0.05);
    EXPECT_EQ(notice.GetState(), Notice::Start);
    EXPECT_NEAR(alpha(notice.sprite1), 0.5f, 1e-3f);
    platform::Time::setTimeScale(1.0f);
    w.step(3, 0.05);
    if (notice.GetState() != Notice::End) w.step(1, 0.05);
    EXPECT_EQ(notice.GetState(), Notice::End);

    // Reused: the rising part starts from the same rest position.
    n["atk"].ShowNotice();
    EXPECT_EQ(n["atk"].notices.size(), 1u);
    w.step(1, 0.05);
    // One frame of rise above the rest position. Had the part kept its place from the first show,
    // it would stand about 48 higher.
    EXPECT_NEAR(notice.sprite2->transform().localPosition().y, rest.y + 0.8f, 1e-3f);
}

TEST_F(NoticeTest, NumberedNoticesShowOneEveryThreeTenthsInArrivalOrder) {
    Notices n(w);
    // Ten seconds with nothing shown clear the pacing, so the first amount appears at once and the
    // expected times start at 10.0.
    w.step(40, 0.25);
    ASSERT_NEAR(platform::Time::time(), 10.0f, 1e-4f);
    game::NoticeManager& money = n["money"];
    // Every text a notice of the pool is given, with the game time; a reused notice is given one again.
    std::vector<std::pair<float, std::string>> shown;
    std::size_t hooked = 0;
    // A label can be hooked only once its notice exists, and by then its first text is already
    // set, so that text is read here and later ones arrive through the hook. The index moves on
    // with each notice, so no label is hooked twice.
    auto collect = [&] {
        for (; hooked < money.notices.size(); ++hooked) {
            platform::ui::Label* label = Notices::notice(money, hooked).label.get();
            shown.emplace_back(platform::Time::time(), label->text());
            label->onTextSet = [&](const std::string& t) { shown.emplace_back(platform::Time::time(), t); };
        }
    };
    for (float v : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f}) money.ShowNotice(v);
    collect();
    bool lateAdded = false;
    for (int i = 0; i < 40; ++i) {
        // Later than 0.3 s after the last notice, while amounts still wait: it waits behind them.
        if (!lateAdded && platform::Time::time() > 10.69f) {
            money.ShowNotice(99.0f);
            lateAdded = true;
        }
        w.step(1, 0.07);
        collect();
    }
    // Steps of 0.07 s reach 0.28 s after four frames and 0.35 s after five, so the first frame
    // past the 0.3 s wait gives gaps of 0.35. The late 99 follows the 50 at 11.75, well within the
    // 2.8 s the loop covers.
    const std::vector<std::pair<float, std::string>> want{
        {10.0f, "+10"}, {10.35f, "+20"}, {10.70f, "+30"}, {11.05f, "+40"}, {11.40f, "+50"}, {11.75f, "+99"}};
    ASSERT_EQ(shown.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(shown[i].first, want[i].first, 1e-3f) << i;
        EXPECT_EQ(shown[i].second, want[i].second) << i;
    }
    EXPECT_EQ(coinPlays, 6) << "one coin sound per notice";
}

TEST_F(NoticeTest, PacingKeepsItsLiteralTestsWithAnEmptyQueue) {
    Notices n(w);
    game::NoticeManager& hp = n["hp"];
    // The first 0.3 s of game time queue even a single notice.
    hp.ShowNotice(200.0f);
    EXPECT_TRUE(hp.notices.empty());
    w.step(2, 0.25);
    ASSERT_EQ(hp.notices.size(), 1u);
    // 0.5 s after the last notice: shown at once.
    w.step(2, 0.25);
    hp.ShowNotice(200.0f);
    EXPECT_EQ(hp.notices.size(), 2u);
    EXPECT_EQ(Notices::text(Notices::notice(hp, 1)), "200");
}

TEST_F(NoticeTest, ThePoolGrowsOnlyWhileEveryNoticeIsBusy) {
    Notices n(w);
    game::NoticeManager& shield = n["shield"];
    shield.ShowNotice();
    w.step(2, 0.25);
    shield.ShowNotice();
    EXPECT_EQ(shield.notices.size(), 2u);
    // Two seconds outlast both notices, so the next two calls find two free objects and add none.
    // At the second call above, 0.5 s in, the first notice was still rising, which forced a new
    // object.
    w.step(8, 0.25);
    shield.ShowNotice();
    shield.ShowNotice();
    EXPECT_EQ(shield.notices.size(), 2u);
    EXPECT_EQ(shield.transform().childCount(), 2);
    for (const auto& ref : shield.notices) {
        EXPECT_EQ(ref->transform().parent(), &shield.transform());
        EXPECT_NEAR(ref->transform().localScale().x, 1.5f, 1e-5f);
    }
}

TEST_F(NoticeTest, ANoticeMadeUnderAnInactiveManagerGetsItsLabelAtInit) {
    Notices n(w);
    game::NoticeManager& hp = n["hp"];
    // Under an inactive parent the new notice is not woken, so its label cannot come from waking
    // and has to be fetched when the notice is set up.
    hp.gameObject().setActive(false);
    w.step(2, 0.25);
    hp.ShowNotice(200.0f);
    ASSERT_EQ(hp.notices.size(), 1u);
    EXPECT_EQ(Notices::text(Notices::notice(hp, 0)), "200");
}

// --- combo counter --------------------------------------------------------------------------------

TEST_F(NoticeTest, ComboTextsFollowTheCountAndTheLanguage) {
    struct Row {
        const char* language;
        int kills;
        std::string text;
    };
    // Key 64 serves a count of 1 and key 65 the higher counts. Russian with a count of 1 differs:
    // the number stands between the texts of ru1 and ru2 instead of before the table's word.
    const Row rows[] = {{"us", 1, "1 Kill"}, {"ru", 1, "Первый 1 убит"}, {"us", 2, "2 Kills"}, {"ru", 3, "3 Убито"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        testing_support::TestWorld tw;
        ComboRig rig(tw);
        game::UIDatabaseScript::setCurrentSelectLanguage(r.language);
        platform::ui::Localization::setLanguage(r.language);
        EXPECT_FALSE(rig.kill->gameObject().activeSelf());
        for (int i = 0; i < r.kills; ++i) rig.combo->Combo();
        EXPECT_EQ(rig.counter->text(), r.text);
        EXPECT_TRUE(rig.kill->gameObject().activeSelf());
        tw.log().clear();
    }
}

TEST_F(NoticeTest, ResetEmptiesBothTextsAndTheNextKillCountsFromOne) {
    ComboRig rig(w);
    rig.combo->Combo();
    rig.combo->Combo();
    rig.kill->setText("Kills");
    rig.combo->ResetCombo();
    EXPECT_EQ(rig.counter->text(), "");
    EXPECT_EQ(rig.kill->text(), "");
    EXPECT_FALSE(rig.kill->gameObject().activeSelf());
    rig.combo->Combo();
    EXPECT_EQ(rig.counter->text(), "1 Kill");
}

TEST_F(NoticeTest, EveryTenthKillPulsesTheCounter) {
    ComboRig rig(w);
    auto scale = [&] { return rig.counter->transform().localScale(); };
    for (int i = 0; i < 9; ++i) rig.combo->Combo();
    w.step(5, 0.01);
    EXPECT_EQ(rig.combo->state, game::ComboManager::Static);
    EXPECT_FLOAT_EQ(scale().x, 30.0f);
    rig.combo->Combo();
    EXPECT_EQ(rig.combo->state, game::ComboManager::Expand);
    // 50 units a second: 0.18 s up to 39 and 0.18 s back; each turn may come one frame late.
    int frames = 0;
    int turned = -1;
    float top = 0.0f;
    while (rig.combo->state != game::ComboManager::Static && frames < 100) {
        w.step(1, 0.01);
        ++frames;
        top = std::max(top, scale().x);
        EXPECT_FLOAT_EQ(scale().z, 1.0f);
        if (turned < 0 && rig.combo->state == game::ComboManager::UnExpand) turned = frames;
    }
    // The top is exactly 39, so the growth is clamped there: 30 plus 9, made of 18 frames of 0.5.
    EXPECT_FLOAT_EQ(top, 39.0f);
    EXPECT_GE(turned, 18);
    EXPECT_LE(turned, 19);
    EXPECT_GE(frames, 36);
    EXPECT_LE(frames, 38);
    EXPECT_FLOAT_EQ(scale().x, 30.0f);
    for (int i = 0; i < 10; ++i) rig.combo->Combo();
    EXPECT_EQ(rig.combo->state, game::ComboManager::Expand);
}

TEST_F(NoticeTest, AComboLevelOfZeroNeverPulses) {
    ComboRig rig(w);
    // At ten kills a level, twenty kills would start a pulse twice. Zero means no pulse, and the
    // count must not be divided by it.
    rig.combo->comboPerLevel = 0;
    for (int i = 0; i < 20; ++i) rig.combo->Combo();
    EXPECT_EQ(rig.combo->state, game::ComboManager::Static);
}

TEST_F(NoticeTest, MissingKillLabelIsReportedOnceAndSkipped) {
    ComboRig rig(w, false);
    w.expectLog(platform::LogLevel::Warning,
                "ComboManager on \"LevelManager\": no kill label at \"InGameUI/Camera/Anchor/InGame/Kill\"; the kill "
                "word is not shown");
    // Combo and ResetCombo both deal with the kill label, so each has to get by without it while
    // the counter still works.
    rig.combo->Combo();
    rig.combo->ResetCombo();
    EXPECT_EQ(rig.counter->text(), "");
}

TEST_F(NoticeTest, TheCounterPlaysOncePerTextChangeWhileShown) {
    ComboRig rig(w);
    w.step(1, 0.01);
    EXPECT_FALSE(rig.played());
    rig.combo->Combo();
    w.step(1, 0.01);
    EXPECT_TRUE(rig.played());
    // The text does not change in these frames. The look before has stopped the clip, so a true
    // here would mean a new start.
    w.step(2, 0.01);
    EXPECT_FALSE(rig.played());
    EXPECT_FALSE(rig.ru1->gameObject().activeSelf());
    EXPECT_FALSE(rig.ru2->gameObject().activeSelf());
    rig.counter->setEnabled(false);
    // The count goes on while the label is disabled, so the missing play is one held back, not one
    // that had no cause.
    rig.combo->Combo();
    w.step(2, 0.01);
    EXPECT_FALSE(rig.played()) << "never while the label is disabled";
    rig.ru1->gameObject().setActive(true);
    w.step(1, 0.01);
    EXPECT_FALSE(rig.ru1->gameObject().activeSelf()) << "the word labels stay hidden every frame";
}

}  // namespace
