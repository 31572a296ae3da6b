#pragma once
// Stand-in for the tracking-authorisation prompt. The answer comes back as the by-name call
// SetResult(text) to the object that asked, delivered at the start of a later frame. Where the
// platform has no prompt (the desktop build) the answer is "unsupported", at the start of the
// next frame.
#include <string>

namespace platform::ads {

class TrackingPrompt {
public:
    static constexpr const char* kUnsupported = "unsupported";

    static bool isAvailable();
    // Asks; `receiverObject` names the object that gets SetResult. Answers false when asking
    // raised an error (nothing will come back).
    static bool request(const std::string& receiverObject);
    static int askCount();

    // --- engine use ---
    static void onFrameEnd();
    static void reset();
};

}  // namespace platform::ads
