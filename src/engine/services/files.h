#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// No document of the game comes near this; anything larger is refused.
inline constexpr size_t MaxDocumentBytes = 16 << 20;

/// A read of a whole file that never blocks. An ordinary file is done at the first Poll.
class FileRead {
public:
    explicit FileRead(const std::filesystem::path& path);
    ~FileRead() { Close(); }
    FileRead(const FileRead&) = delete;
    FileRead& operator=(const FileRead&) = delete;

    /// Reads what has arrived, and tells whether the read has ended, well or not.
    bool Poll();
    /// Absent until the read has ended well.
    std::optional<std::string> TakeText();

private:
    void Close();

    int descriptor_;
    std::string text_;
    bool succeeded_ = false;
};

namespace Files {

/// Absent when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);
/// The same, but throws when it is.
std::string ReadAsset(const std::string& name);

/// Writes, syncs and renames, so that the file is the old one or the new one whenever the process dies.
/// Makes missing directories. Throws std::system_error.
void Replace(const std::filesystem::path& path, std::string_view content);

/// `path` with the suffix, and with a number after that when the name is taken.
std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view suffix);

} // namespace Files
} // namespace engine
