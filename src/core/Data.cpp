/*
 * Mirrors a class-wide state in the saved preferences. Awake fills the state from the saved keys,
 * and the save methods change the state, write the matching key and flush at once. Other code may
 * change the state directly, but such a change is not saved until a method here writes it, and a
 * later Awake replaces it with the saved value. Totals are added with clamping, and GouMai takes
 * coins only when the whole price can be paid.
 */
#include "core/Data.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/Messenger.h"
#include "platform/LogOnce.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace game {

using platform::Prefs;

namespace {

platform::ResetHook resetHook("Data", [] { Data::resetClassState(); });

bool isGun(int index) { return index >= 0 && index < Data::kGunCount; }

// Class-wide, like the table's state.
platform::OnceLog classLog;

void guardLog(const std::string& text) { classLog.warning("Data: " + text); }

// Gives a pointer into the state so callers can read and write the map's field in place; null
// means the map is not 1 to 4 and must be tested for.
int* mapProgress(int map) {
    auto& s = Data::state;
    switch (map) {
        case 1:
            return &s.GuanKaMoShi_DiTu1;
        case 2:
            return &s.GuanKaMoShi_DiTu2;
        case 3:
            return &s.GuanKaMoShi_DiTu3;
        case 4:
            return &s.GuanKaMoShi_DiTu4;
        default:
            return nullptr;
    }
}

int* mapScore(int map) {
    auto& s = Data::state;
    switch (map) {
        case 1:
            return &s.DiTu1FenShu;
        case 2:
            return &s.DiTu2FenShu;
        case 3:
            return &s.DiTu3FenShu;
        case 4:
            return &s.DiTu4FenShu;
        default:
            return nullptr;
    }
}

// Reads a saved int, or writes the current value when the key is absent.
void loadInt(const char* key, int& value) {
    // Writing the default back means the key exists from the first run on, so a default changed
    // later in the code does not reach players who already have the key.
    if (Prefs::hasKey(key))
        value = Prefs::getInt(key);
    else
        Prefs::setInt(key, value);
}

void loadFloat(const char* key, float& value) {
    if (Prefs::hasKey(key))
        value = Prefs::getFloat(key);
    else
        Prefs::setFloat(key, value);
}

// Totals stop at the ends of the int range rather than wrap.
void addClamped(int& total, std::int64_t amount) {
    // The sum is made in 64 bits so that it cannot overflow before the test: 2147483647 + 1 is
    // seen as too large and stays at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    if (sum > std::numeric_limits<int>::max())
        total = std::numeric_limits<int>::max();
    else if (sum < std::numeric_limits<int>::min())
        total = std::numeric_limits<int>::min();
    else
        total = static_cast<int>(sum);
}

void showMsg(const std::string& text) { Messenger::Broadcast("showMsg", text); }

}  // namespace

Data::State Data::state;

void Data::resetClassState() { state = State{}; }

// Damage shrinks as defence grows, down to a floor of 0.3. Defence 0 gives 1, 5000 gives 1 / 1.5 =
// 0.667 and 10000 gives 0.5; from 23334 upwards the floor applies.
float Data::defenceFactor(int defence) {
    const float factor = static_cast<float>(1.0 / (static_cast<double>(defence) * 0.0001 + 1.0));
    return factor < 0.3f ? 0.3f : factor;
}

void Data::Awake() {
    auto& s = state;
    for (int i = 0; i < kGunCount; ++i) {
        // Each gun owns three keys built from its name: "AK47" for DanHeShangXian, "AK47G" for
        // QiangZiDan and "AK47A" for YiYouQiang. Renaming a gun in the table would therefore lose
        // its saved values.
        const std::string& gun = s.QiangMing[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        if (Prefs::hasKey(gun))
            s.DanHeShangXian[k] = Prefs::getInt(gun);
        else
            Prefs::setInt(gun, s.DanHeShangXian[k]);
        if (Prefs::hasKey(gun + "G"))
            s.QiangZiDan[k] = Prefs::getInt(gun + "G");
        else
            Prefs::setInt(gun + "G", s.QiangZiDan[k]);
        if (Prefs::hasKey(gun + "A"))
            s.YiYouQiang[k] = GetBool(gun + "A");
        else
            SetBool(gun + "A", s.YiYouQiang[k]);
    }
    loadInt("coinCount", s.JinBiShu);
    loadInt("defensePower", s.FangYu);
    // The factor is not saved, so it has to be derived again after the defence is loaded.
    s.FangYuLv = defenceFactor(s.FangYu);
    if (Prefs::hasKey("terroristsIntelligent"))
        s.DiRenZhiLi = 15;
    else
        Prefs::setFloat("terroristsIntelligent", s.DiRenZhiLi);
    loadInt("curSelectedJiQiang", s.DangQianJiQiang);
    loadInt("curSelectedAWP", s.DangQianJuJiQiang);
    // The gun in use is not saved; each Awake puts it back to index 12, whatever the state held
    // before.
    s.ShiYongQiang = 12;
    loadFloat("sensitivityValue", s.LingMinDu);
    loadInt("medical", s.YaoXiangShu);
    loadInt("GCountCustomMode", s.ZiDingYiMoShi_DiRenShu);
    loadInt("rateCount", s.PinjiaShu);
    loadInt("descCount", s.descCount);

    s.ShengliShu = Prefs::getInt("winStr");
    // Unlike loadInt, these reads do not write absent keys and ignore the state's own defaults: a
    // map without a saved key starts at progress 1 even where the state began with 4 or 3. The
    // pointers need no test because the loop stays within 1 to 4.
    for (int map = 1; map <= 4; ++map) {
        *mapProgress(map) = Prefs::getInt("GuanKaMoShi" + std::to_string(map), 1);
        *mapScore(map) = Prefs::getInt("scoreStr" + std::to_string(map), 0);
    }
    s.ZongShaRenShu = Prefs::getInt("totalKillCountStr");
    Prefs::save();
}

// --- save operations -------------------------------------------------------------------

void Data::BaoCunDangQianJiQiang(int gun) {
    // State, key and flush change together here and in the setters below, so the running game and
    // the next Awake agree.
    state.DangQianJiQiang = gun;
    Prefs::setInt("curSelectedJiQiang", gun);
    Prefs::save();
}

void Data::BaoCunDangQianJujiQiang(int gun) {
    state.DangQianJuJiQiang = gun;
    Prefs::setInt("curSelectedAWP", gun);
    Prefs::save();
}

void Data::BaoCunDiRenShu(int count) {
    state.ZiDingYiMoShi_DiRenShu = count;
    Prefs::setInt("GCountCustomMode", count);
    Prefs::save();
}

void Data::BaoCunDiRenZhiLi(float intelligence) {
    state.DiRenZhiLi = intelligence;
    Prefs::setFloat("terroristsIntelligent", intelligence);
    Prefs::save();
}

void Data::BaoCunDiTuJinDu(int map, int level) {
    int* progress = mapProgress(map);
    if (!progress) {
        guardLog("map " + std::to_string(map) + " does not exist");
        return;
    }
    *progress = level;
    Prefs::setInt("GuanKaMoShi" + std::to_string(map), level);
    Prefs::save();
}

void Data::BaoCunFangYuLi(int defence) {
    state.FangYu = defence;
    // The factor must follow every change of defence, or damage would use the old one until the
    // next Awake.
    state.FangYuLv = defenceFactor(defence);
    Prefs::setInt("defensePower", defence);
    Prefs::save();
}

void Data::BaoCunJinbiShu(int coins) {
    state.JinBiShu = coins;
    Prefs::setInt("coinCount", coins);
    Prefs::save();
}

void Data::BaoCunLingMinDu(float sensitivity) {
    state.LingMinDu = sensitivity;
    Prefs::setFloat("sensitivityValue", sensitivity);
    Prefs::save();
}

void Data::BaoCunPinjiaShu(int count) {
    state.PinjiaShu = count;
    Prefs::setInt("rateCount", count);
    Prefs::save();
}

void Data::BaoCunYaoXiang(int count) {
    state.YaoXiangShu = count;
    Prefs::setInt("medical", count);
    Prefs::save();
}

void Data::saveDescCount(int count) {
    state.descCount = count;
    Prefs::setInt("descCount", count);
    Prefs::save();
}

void Data::BaoCunYiyouQiang(int index, bool owned) {
    // The test comes before the casts: a negative index would become a huge one and reach outside
    // the arrays.
    if (!isGun(index)) {
        guardLog("gun " + std::to_string(index) + " does not exist");
        return;
    }
    state.YiYouQiang[static_cast<std::size_t>(index)] = owned;
    // SetBool writes the key without flushing, hence the save that follows.
    SetBool(state.QiangMing[static_cast<std::size_t>(index)] + "A", owned);
    Prefs::save();
}

void Data::BaoCunZiDan() {
    if (!isGun(state.ShiYongQiang)) {
        guardLog("gun in use " + std::to_string(state.ShiYongQiang) + " does not exist");
        return;
    }
    // Saves the count of the gun in use at this moment, which must already be updated in
    // QiangZiDan. After a switch of guns, the previous gun's count is no longer the one written.
    const auto k = static_cast<std::size_t>(state.ShiYongQiang);
    Prefs::setInt(state.QiangMing[k] + "G", state.QiangZiDan[k]);
    Prefs::save();
}

void Data::BaoCunZiDanJia(int gun, int count) {
    if (!isGun(gun)) {
        guardLog("gun " + std::to_string(gun) + " does not exist");
        return;
    }
    state.DanHeShangXian[static_cast<std::size_t>(gun)] = count;
    Prefs::setInt(state.QiangMing[static_cast<std::size_t>(gun)], count);
    Prefs::save();
}

void Data::ZengJiaShengLiShu() {
    addClamped(state.ShengliShu, 1);
    Prefs::setInt("winStr", state.ShengliShu);
    Prefs::save();
}

void Data::ZengJiaZongJiShaShu(int kills) {
    addClamped(state.ZongShaRenShu, kills);
    Prefs::setInt("totalKillCountStr", state.ZongShaRenShu);
    Prefs::save();
}

// The map argument is ignored: CurMapIndex picks both the total and the key, so it must be set
// before the score is added.
void Data::BaoCunFenShu(int, int score) {
    int* total = mapScore(state.CurMapIndex);
    if (!total) {
        guardLog("current map " + std::to_string(state.CurMapIndex) + " does not exist");
        return;
    }
    addClamped(*total, score);
    Prefs::setInt("scoreStr" + std::to_string(state.CurMapIndex), *total);
    Prefs::save();
}

// --- booleans and purchase ---------------------------------------------------------------

void Data::SetBool(const std::string& key, bool value) { Prefs::setString(key, value ? "true" : "false"); }

// Anything but the exact lower-case text "true" counts as false, "True" included.
bool Data::GetBool(const std::string& key) { return Prefs::getString(key) == "true"; }

// Takes the coins but hands over no goods; the caller has to add the count returned. With 2000
// coins and a price of 100, "3" costs 300, leaves 1700 and returns 3, while "25" costs 2500,
// changes nothing and returns 0.
int Data::GouMai(const std::string& count, int price) {
    const std::optional<int> n = platform::parseInt(platform::trim(count));
    if (!n) {
        showMsg("Please Input Number!");
        return 0;
    }
    if (*n <= 0) {
        showMsg("Please input greater than 0");
        return 0;
    }
    // Widened before multiplying, since a typed count can be large: 100 x 30000000 is beyond the
    // int range and could otherwise wrap to an affordable cost.
    const std::int64_t cost = static_cast<std::int64_t>(price) * *n;
    if (state.JinBiShu >= cost) {
        state.JinBiShu = static_cast<int>(state.JinBiShu - cost);
        Prefs::setInt("coinCount", state.JinBiShu);
        Prefs::save();
        return *n;
    }
    showMsg("There is not enough coins.");
    return 0;
}

}  // namespace game
