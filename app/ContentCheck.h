#pragma once
// Start-up builds every scene once to refuse bad content; a content folder that passed is not
// built again until a file of it (or the executable) changes. The pass is remembered as an empty
// file under the user's cache folder, named after the fingerprint of every content file's path,
// size and modification time and of the executable's.
#include <optional>
#include <string>

namespace app {

// The marker file for this content folder as it is now; none without a cache folder or when
// the executable cannot be read.
std::optional<std::string> contentCheckMarker(const std::string& contentDir, const char* xdgCacheHome,
                                              const char* home);
bool contentCheckedBefore(const std::optional<std::string>& marker);
void rememberContentChecked(const std::optional<std::string>& marker);

}  // namespace app
