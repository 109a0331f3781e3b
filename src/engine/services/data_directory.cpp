#include "engine/services/data_directory.h"

#include "engine/core/console.h"
#include "engine/core/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace engine {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
{
    std::error_code ignored; // the open below fails too, and says why
    create_directories(directory, ignored);
    if (access(directory.c_str(), W_OK) == 0)
        descriptor_ = open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0)
        throw StartupError(
            Concat("cannot write to the data directory ", directory.string(), ": ", std::strerror(errno)));

    // The system drops the lock with the process, however that ends.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw StartupError(Concat("the data directory ", directory.string(), " is in use by another copy of the game"));
    }
}

DataDirectoryLock::~DataDirectoryLock()
{
    close(descriptor_);
}

} // namespace engine
