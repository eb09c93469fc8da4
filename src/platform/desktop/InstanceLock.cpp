/*
 * Takes an exclusive lock on a file named after the instance, without waiting, and lets go by
 * closing it.
 */
#include "platform/desktop/InstanceLock.h"

#include "platform/engine/base/FileUtils.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(std::string_view name)
{
    const std::string path = ax::FileUtils::getInstance()->getWritablePath().append(name) + ".lock";
    // A browser that the game starts must not inherit the lock.
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Only `EWOULDBLOCK` means that another holder exists; other errors leave this false.
    heldElsewhere_ = file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

InstanceLock::~InstanceLock()
{
    if (file_ >= 0)
        close(file_);
}
