#pragma once

#include "foundation/core/CryptNum.h"

/// The local clock minus the server's, in seconds; 0 until a reply has told the server's time.
inline int serverTimeOffset = 0;
/// Sets that offset from the server's clock, in seconds since 1970.
void setServerTime(int64_t seconds);

/// The countdown of a timed reward, with its deadline out of a memory editor's reach.
class CryptTimer
{
public:
    /// Starts with no time left.
    explicit CryptTimer(int id);

    /// Seconds; 0 or less when the time has passed.
    int remaining() const;
    /// Leaves that many seconds from now, or none when the delay is not above 0.
    void restart(int delay);

    int id;

private:
    // On the local clock alone: the server tells spans, not moments, so `serverTimeOffset` has no part in it.
    CryptNum deadline_;
};
