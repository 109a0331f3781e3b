#pragma once

#include <filesystem>

namespace engine {

/// Makes the data directory and holds it against a second copy of the game. Throws StartupError.
class DataDirectoryLock {
public:
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace engine
