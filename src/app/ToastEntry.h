#pragma once

#include <string>
#include <vector>

/// The icon beside a toast's text.
enum class ToastType { Plain = 0, Success = 1, Failure = 2 };

struct ToastEntry
{
    float duration = 0;
    ToastType type = ToastType::Plain;
    std::string text;
};

/// The toasts that wait for a scene to show them, oldest first.
inline std::vector<ToastEntry> toastQueue;
