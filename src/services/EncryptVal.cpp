#include "services/EncryptVal.h"

#include "services/QmGlobals.h"

namespace game {

const std::string& EncryptVal::RawValue() {
    if (mRawVal.empty()) mRawVal = QmGlobals::Base64ToString(mEncryptVal);
    return mRawVal;
}

}  // namespace game
