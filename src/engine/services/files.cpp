/*
 * Reads whole files into memory and replaces them in one step. A read goes through FileRead, whose
 * descriptor stays open until the end, an error or an oversized text closes it; Files::Read makes
 * a single Poll and takes what that gave. A replacement is written and synced as a draft beside
 * the target, then renamed over it, and last the directory is synced.
 */
#include "engine/services/files.h"

#include "engine/core/text.h"
#include "engine/services/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Returns errno's value, or 0.
int WriteAndSync(const fs::path& path, std::string_view content)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return errno;
    int error = 0;
    // One write may take only part of the content, or be interrupted before any of it, so the loop
    // goes on with what is left.
    while (!content.empty() && error == 0) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && fsync(descriptor) != 0)
        error = errno;
    close(descriptor);
    return error;
}

// A rename is a change to the directory, which has to reach the disk as well to outlast a power
// cut. A failure is ignored, since the new file is already in place.
void SyncDirectory(const fs::path& directory)
{
    if (const int descriptor = open(directory.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

FileRead::FileRead(const fs::path& path) : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

bool FileRead::Poll()
{
    char buffer[1 << 16];
    while (descriptor_ >= 0) {
        const ssize_t count = read(descriptor_, buffer, sizeof buffer);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return false;
        if (count > 0)
            text_.append(buffer, count);
        // Only a count of 0, the end of the file, is success. An error or a text past the limit
        // closes the descriptor with this still false.
        succeeded_ = count == 0;
        if (count <= 0 || text_.size() > MaxDocumentBytes)
            Close();
    }
    return true;
}

std::optional<std::string> FileRead::TakeText()
{
    // The text is moved out, so it can be taken only once.
    return succeeded_ ? std::optional(std::move(text_)) : std::nullopt;
}

void FileRead::Close()
{
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
}

std::optional<std::string> Files::Read(const fs::path& path)
{
    FileRead read(path);
    read.Poll();
    return read.TakeText();
}

std::string Files::ReadAsset(const std::string& name)
{
    std::optional<std::string> content = Read(Application::AssetDirectory() / name);
    if (!content)
        throw std::runtime_error("cannot read the asset " + name);
    return std::move(*content);
}

void Files::Replace(const fs::path& path, std::string_view content)
{
    const fs::path draft = path.string() + ".new";
    std::error_code ignored; // what fails here fails again below, with the better message
    fs::create_directories(path.parent_path(), ignored);

    int error = WriteAndSync(draft, content);
    // The draft is synced before this, or a crash could leave the real name on content that never
    // reached the disk.
    if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
    SyncDirectory(path.parent_path());
}

fs::path Files::FreeName(const fs::path& path, std::string_view suffix)
{
    std::error_code ignored;
    // For store.db and .damaged the names tried are store.db.damaged, store.db.damaged.2 and so
    // on. An error from exists counts as a free name and ends the loop.
    fs::path name = Concat(path.string(), suffix);
    for (int number = 2; fs::exists(name, ignored); ++number)
        name = Concat(path.string(), suffix, ".", number);
    return name;
}

} // namespace engine
