// Feeds arbitrary text to the "|"-joined int and bool array readers, as a saved preference holds it.
// A text that reads as an array writes back to the same array.
//   build/fuzz/fuzz_pref_array -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/pref_array
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Log.h"
#include "platform/PrefArray.h"
#include "platform/Prefs.h"

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Prefs::useMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::resetOnceKeys();
    Prefs::deleteAll();
    Prefs::setString("saved", std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto ints = PrefArray::getIntArray("saved"); !ints.empty()) {
        PrefArray::setIntArray("copy", ints);
        if (PrefArray::getIntArray("copy") != ints) __builtin_trap();
    }
    if (const auto bools = PrefArray::getBoolArray("saved"); !bools.empty()) {
        PrefArray::setBoolArray("copy", bools);
        if (PrefArray::getBoolArray("copy") != bools) __builtin_trap();
    }
    Prefs::flushIfDirty();
    return 0;
}
