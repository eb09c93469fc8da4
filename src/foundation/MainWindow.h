#pragma once

// What the game asks of the desktop by way of its window. Without a window these do nothing.

#include <string_view>

void setWindowTitle(std::string_view title);
void copyTextToClipboard(std::string_view text);
