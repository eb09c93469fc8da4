#pragma once

#include <utility>

namespace ax {

/// Holds one reference to an `Object`. It converts from and to the plain pointer, so that it can stand in for one.
template <class T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr()
    {
        if (object_)
            object_->release();
    }

    /// Takes over the reference that a new object starts with, without the autorelease pool.
    static RefPtr adopt(T* object)
    {
        RefPtr result;
        result.object_ = object;
        return result;
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() { *this = RefPtr(); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// A new object owned by the result alone. Unlike `create` functions, this may be called on any thread.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace ax
