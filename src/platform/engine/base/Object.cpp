#include "platform/engine/base/Object.h"

#include <vector>

namespace ax {

namespace {

std::vector<Object*>& pool()
{
    // Never destroyed: destructors of globals may still autorelease while the program ends.
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

} // namespace

void Object::release()
{
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void Object::autorelease()
{
    pool().push_back(this);
}

void drainAutoreleasePool()
{
    while (!pool().empty()) {
        for (Object* object : std::exchange(pool(), {}))
            object->release();
    }
}

} // namespace ax
