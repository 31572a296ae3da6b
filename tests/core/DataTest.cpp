// The legacy store of the older game mode.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Data.h"
#include "core/Messenger.h"
#include "platform/Prefs.h"
#include "support/UIDatabaseScriptFixture.h"
#include "support/TestWorld.h"

using namespace testing_support;
using game::Data;
using platform::Prefs;
using platform::PrefValue;

namespace {

// No frame is stepped here, yet callers read Data::state straight afterwards, so the load has to
// run while the component is being added. Preferences that a test wants loaded must be set before
// this call.
void loadData(TestWorld& w) { w.make("Legacy").addComponent<Data>(); }

}  // namespace

TEST(DataTest, LoadOnEmptyPrefsSavesTheDefaults) {
    TestWorld w;
    const auto storesBefore = Prefs::storeCount();
    loadData(w);
    EXPECT_GT(Prefs::storeCount(), storesBefore) << "the load flushes";

    // Gun keys come in threes: the bare name and the name with G hold integers, and the name with
    // A holds a boolean as the string "true" or "false".
    const std::pair<const char*, PrefValue> expected[] = {
        {"AK47", 20},
        {"M4A1", 999},
        {"BOMB", 5},
        {"NULL", 0},
        {"AK47G", 0},
        {"AK47A", "false"},
        {"M4A1A", "true"},
        {"coinCount", 2000},
        {"terroristsIntelligent", 1.0f},
        {"curSelectedJiQiang", 1},
        {"curSelectedAWP", 9},
        {"sensitivityValue", 0.5f},
        {"medical", 5},
        {"GCountCustomMode", 2},
        {"defensePower", 0},
        {"rateCount", 0},
        {"descCount", 0},
    };
    for (const auto& [key, value] : expected) {
        // Stops the test on a missing key, because the search below would then return the end
        // iterator and it->value would be invalid.
        ASSERT_TRUE(Prefs::typeOf(key).has_value()) << key;
        const auto entries = Prefs::entries();
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
        EXPECT_EQ(describe(it->value), describe(value)) << key;
    }
    for (const char* unread : {"winStr", "GuanKaMoShi1", "scoreStr1", "totalKillCountStr"})
        EXPECT_FALSE(Prefs::hasKey(unread)) << unread;
    // Fourteen guns with three keys each make 42, and the ten other keys listed above, from
    // coinCount to descCount, bring the total to 52.
    EXPECT_EQ(Prefs::entries().size(), 14u * 3u + 10u);

    const auto& s = Data::state;
    EXPECT_EQ(s.ShiYongQiang, 12);
    EXPECT_EQ((std::array<int, 4>{s.GuanKaMoShi_DiTu1, s.GuanKaMoShi_DiTu2, s.GuanKaMoShi_DiTu3, s.GuanKaMoShi_DiTu4}),
              (std::array<int, 4>{1, 1, 1, 1}))
        << "an absent key reads 1 over the class defaults";
    EXPECT_EQ(s.DiRenZhiLi, 1.0f);
}

TEST(DataTest, SavedValuesAreReadAndIntelligenceIsForced) {
    TestWorld w;
    Prefs::setFloat("terroristsIntelligent", 3);
    Prefs::setInt("coinCount", 40);
    Prefs::setString("AK47A", "True");
    Prefs::setString("M4A1A", "false");
    Prefs::setInt("GuanKaMoShi3", 6);
    Prefs::setInt("scoreStr2", 70);
    Prefs::setInt("defensePower", 10000);
    loadData(w);
    const auto& s = Data::state;
    // A saved 3 becomes 15 in the state, while the saved 1 of the defaults test stays 1. The
    // raised number must not be written back, or the next load would start from it.
    EXPECT_EQ(s.DiRenZhiLi, 15.0f);
    EXPECT_EQ(Prefs::getFloat("terroristsIntelligent"), 3.0f) << "the saved value is left as it was";
    EXPECT_EQ(s.JinBiShu, 40);
    EXPECT_FALSE(s.YiYouQiang[0]) << "only lower-case true counts";
    // The default for this gun is "true", so false here proves that the saved string was read.
    EXPECT_FALSE(s.YiYouQiang[1]);
    EXPECT_EQ(s.GuanKaMoShi_DiTu3, 6);
    EXPECT_EQ(s.DiTu2FenShu, 70);
    EXPECT_EQ(s.FangYuLv, 0.5f);
}

TEST(DataTest, Purchase) {
    struct Case {
        const char* count;
        int price;
        int bought;
        int coinsAfter;
        std::vector<std::string> messages;
    };
    // The balance starts at 2000. Twenty at 100 spend it exactly and are allowed; 21 would cost
    // 2100 and are refused. The last row costs 13000000000, beyond a 32-bit int, and must be
    // refused as too dear. 99999999999 does not fit such an int itself, so it is answered as not a
    // number even at price 1.
    const Case cases[] = {
        {"3", 100, 3, 1700, {}},
        {" 3 ", 100, 3, 1700, {}},
        {"20", 100, 20, 0, {}},
        {"21", 100, 0, 2000, {"There is not enough coins."}},
        {"0", 100, 0, 2000, {"Please input greater than 0"}},
        {"-2", 100, 0, 2000, {"Please input greater than 0"}},
        {"abc", 100, 0, 2000, {"Please Input Number!"}},
        {"3.5", 100, 0, 2000, {"Please Input Number!"}},
        {"", 100, 0, 2000, {"Please Input Number!"}},
        {"99999999999", 1, 0, 2000, {"Please Input Number!"}},
        {"1000000", 13000, 0, 2000, {"There is not enough coins."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.count + "\" x " + std::to_string(c.price));
        TestWorld w;
        loadData(w);
        // Has to exist before the purchase to hear its messages. The full list is compared, so an
        // unexpected message on a successful purchase fails as well.
        ShowMsgListener listener;
        const auto stores = Prefs::storeCount();
        EXPECT_EQ(Data::GouMai(c.count, c.price), c.bought);
        EXPECT_EQ(Data::state.JinBiShu, c.coinsAfter);
        EXPECT_EQ(Prefs::getInt("coinCount"), c.coinsAfter);
        EXPECT_EQ(listener.texts, c.messages);
        EXPECT_EQ(Prefs::storeCount() > stores, c.bought > 0) << "a purchase flushes";
    }
}

TEST(DataTest, DefenceFactor) {
    // The factors fit 10000 / (10000 + defence) to one decimal: 10000 gives 0.5, -5000 gives 2,
    // and 30000 gives 0.25, expected as 0.3. At -10000 the divisor is zero, hence the infinity
    // checked after the loop.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {10000, 0.5f}, {30000, 0.3f}, {-5000, 2.0f}};
    for (const auto& [defence, factor] : cases) {
        TestWorld w;
        loadData(w);
        Data::BaoCunFangYuLi(defence);
        EXPECT_EQ(Data::state.FangYuLv, factor) << defence;
        EXPECT_EQ(Prefs::getInt("defensePower"), defence);
    }
    EXPECT_TRUE(std::isinf(Data::defenceFactor(-10000)));
}

TEST(DataTest, LowerCaseBooleans) {
    TestWorld w;
    Data::SetBool("k", true);
    EXPECT_EQ(Prefs::getString("k"), "true");
    EXPECT_TRUE(Data::GetBool("k"));
    Prefs::setString("k", "True");
    EXPECT_FALSE(Data::GetBool("k"));
    Data::SetBool("k", false);
    EXPECT_EQ(Prefs::getString("k"), "false");
}

TEST(DataTest, ScoreGoesToTheCurrentMap) {
    TestWorld w;
    loadData(w);
    const auto stores = Prefs::storeCount();
    // The first argument does not pick the map: 2 is passed, yet the score lands in map 1, the
    // current one.
    Data::BaoCunFenShu(2, 50);
    EXPECT_GT(Prefs::storeCount(), stores) << "the score is stored at once";
    EXPECT_EQ(Data::state.DiTu1FenShu, 50);
    EXPECT_EQ(Prefs::getInt("scoreStr1"), 50);
    EXPECT_FALSE(Prefs::hasKey("scoreStr2"));

    Data::state.CurMapIndex = 4;
    Data::BaoCunFenShu(1, 5);
    EXPECT_EQ(Prefs::getInt("scoreStr4"), 5);

    // Index 0 has no score slot, so nothing is saved and map 1 keeps its 50.
    Data::state.CurMapIndex = 0;
    Data::BaoCunFenShu(1, 5);
    EXPECT_FALSE(Prefs::hasKey("scoreStr0"));
    EXPECT_EQ(Data::state.DiTu1FenShu, 50);
}

TEST(DataTest, GunOperationsAreBoundsChecked) {
    TestWorld w;
    loadData(w);
    Data::BaoCunYiyouQiang(0, true);
    EXPECT_EQ(Prefs::getString("AK47A"), "true");
    Data::BaoCunZiDanJia(13, 7);
    EXPECT_EQ(Prefs::getInt("NULL"), 7);
    EXPECT_EQ(Data::state.DanHeShangXian[13], 7);
    // BaoCunZiDan takes no index; it saves the rounds of the gun in ShiYongQiang under that gun's
    // name plus G.
    Data::state.QiangZiDan[12] = 33;
    Data::BaoCunZiDan();
    EXPECT_EQ(Prefs::getInt("DESERTEAGLE" + std::string("G")), 33) << "the gun in use is 12 after the load";

    // Gun indexes run from 0 to 13 and maps from 1 to 4. The calls below step just outside,
    // through arguments or through ShiYongQiang, and the whole list of preferences must come out
    // unchanged.
    const auto before = Prefs::entries();
    Data::BaoCunYiyouQiang(14, true);
    Data::BaoCunYiyouQiang(-1, true);
    Data::BaoCunZiDanJia(14, 1);
    Data::state.ShiYongQiang = 20;
    Data::BaoCunZiDan();
    Data::BaoCunDiTuJinDu(5, 2);
    EXPECT_TRUE(Prefs::entries() == before);
    EXPECT_TRUE(w.log().containsText("gun 14 does not exist"));
}

TEST(DataTest, SaveOperationsWriteTheirKeysAndFlush) {
    TestWorld w;
    loadData(w);
    struct Op {
        const char* key;
        std::function<void()> run;
        PrefValue saved;
    };
    // Each value differs from what the load left, so a save that did nothing would be noticed. The
    // last two add to counts that start at 0.
    const Op ops[] = {
        {"curSelectedJiQiang", [] { Data::BaoCunDangQianJiQiang(4); }, 4},
        {"curSelectedAWP", [] { Data::BaoCunDangQianJujiQiang(10); }, 10},
        {"GCountCustomMode", [] { Data::BaoCunDiRenShu(6); }, 6},
        {"terroristsIntelligent", [] { Data::BaoCunDiRenZhiLi(2.5f); }, 2.5f},
        {"GuanKaMoShi2", [] { Data::BaoCunDiTuJinDu(2, 3); }, 3},
        {"coinCount", [] { Data::BaoCunJinbiShu(77); }, 77},
        {"sensitivityValue", [] { Data::BaoCunLingMinDu(0.7f); }, 0.7f},
        {"rateCount", [] { Data::BaoCunPinjiaShu(1); }, 1},
        {"medical", [] { Data::BaoCunYaoXiang(9); }, 9},
        {"descCount", [] { Data::saveDescCount(2); }, 2},
        {"winStr", [] { Data::ZengJiaShengLiShu(); }, 1},
        {"totalKillCountStr", [] { Data::ZengJiaZongJiShaShu(12); }, 12},
    };
    for (const auto& op : ops) {
        const auto stores = Prefs::storeCount();
        op.run();
        const auto stored = Prefs::storedSnapshot();
        auto it = std::find_if(stored.begin(), stored.end(), [&](const auto& e) { return e.key == op.key; });
        ASSERT_NE(it, stored.end()) << op.key;
        EXPECT_EQ(describe(it->value), describe(op.saved)) << op.key;
        EXPECT_EQ(Prefs::storeCount(), stores + 1) << op.key;
    }
    EXPECT_EQ(Data::state.GuanKaMoShi_DiTu2, 3);
    EXPECT_EQ(Data::state.ShengliShu, 1);
}

TEST(DataTest, ARelaunchRestartsFromTheClassDefaults) {
    TestWorld w;
    loadData(w);
    Data::state.CurMapIndex = 3;
    Data::BaoCunJinbiShu(5);
    // Static state returns to the class defaults while the preferences survive. No load follows,
    // so the coins read 2000 although 5 is saved.
    platform::resetProcess();
    EXPECT_EQ(Data::state.CurMapIndex, 1);
    EXPECT_EQ(Data::state.JinBiShu, 2000);
    EXPECT_EQ(Data::state.ShiYongQiang, 9);
    EXPECT_EQ(Prefs::getInt("coinCount"), 5);
}
