#pragma once
// Files in the application's folders. Every call answers success or failure and never throws.
// Headless the disk is used unless a test switches to the in-memory store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FileSystem {
public:
    static bool directoryExists(const std::string& path);
    // Creates missing parents too; an existing folder is a success.
    static bool createDirectory(const std::string& path);
    static bool fileExists(const std::string& path);
    // A missing file is a failure.
    static bool deleteFile(const std::string& path);
    // Creates or truncates; the folder must exist.
    static bool writeAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path);

    // --- host and tests ---
    // A fresh, empty in-memory store (only "/" exists).
    static void useMemory();
    static void useDisk();
    static bool usingMemory();
};

}  // namespace platform
