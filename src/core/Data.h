#pragma once
// The older, self-contained store of another game mode: fourteen guns with ammunition, coins,
// defence, medical kits, four maps with progress and scores. A scene component whose data is
// class-wide; it takes part only in scenes that hold it. Its booleans are saved in lower case.
#include <array>
#include <string>

#include "platform/Component.h"

namespace game {

class Data : public platform::Behaviour {
    PLATFORM_COMPONENT(Data, platform::Behaviour)
public:
    enum class Mode { Level };

    static constexpr int kGunCount = 14;

    struct State {
        // The gun names are the stems of their saved keys.
        std::array<std::string, kGunCount> QiangMing = {"AK47",   "M4A1", "M3",          "MP5", "M249",
                                                        "MAC10",  "P90",  "SG552",       "Aug", "JUJI11",
                                                        "JUJI21", "BOMB", "DESERTEAGLE", "NULL"};
        std::array<int, kGunCount> DanHeShangXian = {20, 999, 20, 20, 20, 20, 20, 20, 20, 999, 20, 5, 999, 0};
        std::array<int, kGunCount> QiangZiDan{};
        std::array<bool, kGunCount> YiYouQiang = {false, true,  false, false, false, false, false,
                                                  false, false, true,  false, true,  true,  true};
        std::array<int, kGunCount> YiheZidanShu = {30, 30, 15, 30, 30, 30, 30, 30, 30, 15, 15, 5, 15, 0};
        std::array<float, kGunCount> QiangShaShangLi = {100, 100, 1000, 100,  100,  100, 100,
                                                        100, 100, 1000, 1000, 1000, 150, 0};
        std::array<int, kGunCount> ZidanJiage = {100, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 400, 50, 0};
        std::array<int, kGunCount> QiangJiage = {13000, 12000, 12000, 12000, 12000, 10000, 10000,
                                                 10000, 10000, 15000, 15000, 1000,  1000,  0};
        std::array<int, kGunCount> SheSuPinJi = {5, 5, 3, 5, 5, 5, 5, 5, 5, 3, 3, 0, 0, 0};
        std::array<int, kGunCount> ShangHaiPinJi = {3, 3, 5, 3, 2, 3, 3, 2, 2, 5, 5, 0, 0, 0};

        int JinBiShu = 2000;
        int FangYu = 0;
        float FangYuLv = 1;  // damage factor from FangYu
        float DiRenZhiLi = 1;
        int DangQianJiQiang = 1;
        int DangQianJuJiQiang = 9;
        int ShiYongQiang = 9;
        float LingMinDu = 0.5f;
        int YaoXiangShu = 5;
        int YaoXiangJiage = 100;
        int ZiDingYiMoShi_DiRenShu = 2;
        int PinjiaShu = 0;
        int descCount = 0;
        int ShengliShu = 0;
        int ZongShaRenShu = 0;
        int GuanKaMoShi_DiTu1 = 4, GuanKaMoShi_DiTu2 = 1, GuanKaMoShi_DiTu3 = 3, GuanKaMoShi_DiTu4 = 1;
        int DiTu1FenShu = 0, DiTu2FenShu = 0, DiTu3FenShu = 0, DiTu4FenShu = 0;
        int CurMapIndex = 1;

        bool ShenyinKai = true;
        bool YinyueKai = true;
        Mode MoShi = Mode::Level;
        int RenWuXianShi = 180;
        float ShiJiao = 30, ZuiXiaoShiJiao = 5, ZuiDaShiJiao = 50;
        int SheJiShu = 1;
        int GunExpId = -1;
        std::array<int, 13> GunKillNums{};
    };
    // The game mode reads and writes these directly.
    static State state;
    static void resetClassState();

    // Loads the saved values, writing the defaults of absent keys.
    void Awake() override;

    // Each saves its key and flushes the saved preferences.
    static void BaoCunDangQianJiQiang(int gun);
    static void BaoCunDangQianJujiQiang(int gun);
    static void BaoCunDiRenShu(int count);
    static void BaoCunDiRenZhiLi(float intelligence);
    static void BaoCunDiTuJinDu(int map, int level);
    static void BaoCunFangYuLi(int defence);
    static void BaoCunJinbiShu(int coins);
    static void BaoCunLingMinDu(float sensitivity);
    static void BaoCunPinjiaShu(int count);
    static void BaoCunYaoXiang(int count);
    static void saveDescCount(int count);
    static void BaoCunYiyouQiang(int index, bool owned);
    static void BaoCunZiDan();
    static void BaoCunZiDanJia(int gun, int count);
    static void ZengJiaShengLiShu();
    static void ZengJiaZongJiShaShu(int kills);
    // Adds to the current map's total and saves it under that map's key.
    static void BaoCunFenShu(int map, int score);

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);

    // Buys `count` (typed by the player) at `price` each; answers the count bought, or 0 with a
    // "showMsg" broadcast saying why.
    static int GouMai(const std::string& count, int price);

    static float defenceFactor(int defence);
};

}  // namespace game
