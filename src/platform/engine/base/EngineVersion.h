#pragma once

// The build tag of the engine layer, which the window's start-up line names.

#include <string_view>

namespace ax {

inline constexpr std::string_view kEngineVersion = "zelomar-engine-1.0.0";

} // namespace ax
