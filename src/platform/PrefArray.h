#pragma once
// Int and bool arrays kept in one text pref, items joined by "|" ("3|0|-1", "True|False").
#include <string_view>
#include <vector>

namespace platform {

class PrefArray {
public:
    // Writes items in index order; an empty array writes nothing, so the key keeps what it held.
    static void setIntArray(std::string_view key, const std::vector<int>& values);
    static void setBoolArray(std::string_view key, const std::vector<bool>& values);

    // A missing key or one holding a number reads as empty. A text with any piece that does not
    // convert reads as empty too, with one warning per key.
    static std::vector<int> getIntArray(std::string_view key);
    static std::vector<bool> getBoolArray(std::string_view key);
};

}  // namespace platform
