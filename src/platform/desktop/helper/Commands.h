#pragma once

// The jobs of zelomar-desktop. Each prints its answer, if it has one, and tells whether it succeeded.

#include "platform/desktop/MessageBoxTypes.h"

#include <span>

/// Prints the number of the `ax::MBRESULT`.
bool showBox(const char* title, const char* text, ax::MBTYPE type);
/// Prints the path chosen.
bool chooseFile(const char* title, const char* description, std::span<char*> patterns);
bool showToast(const char* text, int millis);
/// Prints the new picture.
bool scalePicture(const char* path, const char* format, int width, int height);
