/*
 * Counts down to a deadline on the local clock, and separately records how far that clock is from
 * the server's.
 */
#include "foundation/core/CryptTimer.h"

#include "foundation/core/Function.h"

#include <algorithm>

void setServerTime(int64_t seconds)
{
    const int64_t now = Function::nowSeconds();
    // Clamping keeps the difference within an int. Local 1000 and server 940 give 60.
    serverTimeOffset = static_cast<int>(now - std::clamp<int64_t>(seconds, now - INT32_MAX, now + INT32_MAX));
}

CryptTimer::CryptTimer(int id) : id(id)
{
    restart(0);
}

int CryptTimer::remaining() const
{
    return static_cast<int>(std::clamp<int64_t>(deadline_.toInt64() - Function::nowSeconds(), INT32_MIN, INT32_MAX));
}

void CryptTimer::restart(int delay)
{
    deadline_ = Function::nowSeconds() + std::max(delay, 0);
}
