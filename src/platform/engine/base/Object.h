#pragma once

#include <atomic>
#include <utility>

namespace ax {

/// The base of everything that the engine counts references to. An object starts with one reference and deletes
/// itself with the last. Counting is safe from any thread; autorelease belongs to the main thread.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release();
    /// Hands one reference to the pool, which releases it at the end of the frame.
    void autorelease();
    unsigned getReferenceCount() const { return references_.load(std::memory_order_relaxed); }

private:
    std::atomic<unsigned> references_ = 1;
};

/// Releases the references handed to `Object::autorelease`, including those handed over meanwhile.
void drainAutoreleasePool();

/// A newly made object, living until the end of the frame unless someone retains it.
template <class T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

/// Makes a `T` and runs its `init` with the arguments: the autoreleased object, or null when `init` fails.
template <class T, class... Args>
T* createObject(Args&&... args)
{
    T* object = autoreleased(new T);
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace ax
