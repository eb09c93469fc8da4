#pragma once

#include "platform/desktop/MessageBoxTypes.h"

#include <functional>
#include <string>

namespace ax {

/// Shows a desktop box, from any thread and with or without a window, and waits until it is closed. The callback,
/// if there is one, gets the result on the main thread in a later frame.
void axMessageBox(const std::string& text, const std::string& title, MBTYPE type = MBTYPE::Ok,
                  std::function<void(MBRESULT)> callback = {});

} // namespace ax
