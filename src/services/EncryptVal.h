#pragma once
// A Base64 text that is decoded the first time its value is read.
#include <string>

namespace game {

class EncryptVal {
public:
    EncryptVal() = default;
    explicit EncryptVal(std::string encrypted, std::string raw = {})
        : mEncryptVal(std::move(encrypted)), mRawVal(std::move(raw)) {}

    // Decodes only while the decoded text is still empty.
    const std::string& RawValue();

    std::string mEncryptVal;
    std::string mRawVal;
};

}  // namespace game
