/*
 * Saves the variable's earlier value, sets the new one and undoes that on destruction.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable while it lives.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        // Copied, because `setenv` may invalidate the pointer. A variable that was not set stays
        // without a value here and is unset again, not left empty.
        if (const char* earlier = std::getenv(name))
            earlier_ = earlier;
        setenv(name, value.c_str(), true);
    }
    ~ScopedEnvironment() { earlier_ ? setenv(name_, earlier_->c_str(), true) : unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied, so the name must outlive the object; a literal does.
    const char* name_;
    std::optional<std::string> earlier_;
};
