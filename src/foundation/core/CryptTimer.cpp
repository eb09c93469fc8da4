#include "foundation/core/CryptTimer.h"

#include "foundation/core/Function.h"

#include <algorithm>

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
