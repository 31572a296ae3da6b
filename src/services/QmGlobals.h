#pragma once
// Platform helpers of the maker's common code: store links, a preference default setter,
// screen-shape tests, Base64 and a local data folder. The store ids and the ad-configuration
// server address are settings (the "links" block of project data).
#include <string>

namespace game {

class QmGlobals {
public:
    static const std::string version;
    static const std::string APPLE_ID;
    static const std::string taptapId;
    // The application's store identifier.
    static const std::string& BundleId();
    // The developer's id in the app store.
    static const std::string& DeveloperId();
    // Base64 text of the ad-configuration server address.
    static const std::string& CONSTANTS();
    // The store's web page of the application; nothing reads it.
    static const std::string& APP_URL();
    static std::string GameTitle() { return "Tolvane"; }

    // Writes `value` under `key` when the key does not exist yet: type 0 int, 1 float, 2 text,
    // any other type the int 0. Numbers are read the same in every locale.
    static void InitLine(const std::string& key, const std::string& value, int type);

    // Near 4:3 (height / width at least 0.748634); false for a screen of width 0.
    static bool isIPad();
    // Tall (height / width below 0.462823); false for a screen of width 0.
    static bool isiPhone8();

    static void MoreGame();
    static void RateGame();

    // Invalid input logs and answers the empty text.
    static std::string Base64ToString(const std::string& base64);
    static std::string StringToBase64(const std::string& text);

    // CONSTANTS decoded on first use.
    static const std::string& AD_SERVER();

    // Created when missing.
    static std::string GetLocalDataPath();

    static std::string __AD_SERVER;
};

}  // namespace game
