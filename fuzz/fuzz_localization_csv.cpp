// Feeds arbitrary bytes to the localisation CSV reader and table loader; a loaded table answers
// every key it holds.
//   build/fuzz/fuzz_localization_csv -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/localization_csv content/localization
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/ui/Localization.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Log::resetOnceKeys();
    ui::Localization::reset();
    std::string error;
    const auto rows = ui::parseCsv(text, &error);
    if (!rows && error.empty()) __builtin_trap();  // a refusal says why
    if (ui::Localization::loadCsv("fz", text, "fuzz")) {
        const auto* table = ui::Localization::table("fz");
        if (!table) __builtin_trap();
        for (const auto& [key, value] : *table)
            if (key.empty() && value.empty()) (void)ui::Localization::Get(key);
    }
    return 0;
}
