#pragma once

#include <string_view>

/// Keeps a second copy of the game from starting. It locks a file in the writable folder for as long as it lives,
/// and the system lets go of the lock when the process ends in any other way.
class InstanceLock
{
public:
    explicit InstanceLock(std::string_view name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False also when the file cannot be made or locked at all, which is no reason not to play.
    bool isHeldElsewhere() const { return heldElsewhere_; }

private:
    int file_;
    bool heldElsewhere_;
};
