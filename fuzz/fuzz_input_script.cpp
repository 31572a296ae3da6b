// Feeds arbitrary bytes to the input-script reader. A bad script is one ScriptError whose message is
// short and holds no raw control bytes; a good one has arguments of the kinds its commands take.
//   build/fuzz/fuzz_input_script -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/input_script scripts/levels
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const app::Script script =
            app::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
        for (const auto& step : script.steps) {
            if (!step.command || step.args.size() != step.command->args.size()) __builtin_trap();
            for (std::size_t i = 0; i < step.args.size(); ++i) {
                switch (step.command->args[i]) {
                    case app::ScriptArg::Count:
                        if (step.count(i) < 0) __builtin_trap();
                        break;
                    case app::ScriptArg::Int: (void)step.count(i); break;
                    case app::ScriptArg::Float:
                        if (!std::isfinite(step.number(i))) __builtin_trap();
                        break;
                    case app::ScriptArg::Word: (void)step.word(i); break;
                }
            }
        }
    } catch (const app::ScriptError& e) {
        const std::string message = e.what();
        // Two quoted pieces at most, each at most 80 characters, plus the fixed text.
        if (message.size() > 400) __builtin_trap();
        for (unsigned char c : message)
            if (c < 0x20 || c == 0x7f) __builtin_trap();
    }
    return 0;
}
