#pragma once

#include <string>
#include <string_view>

namespace ax {

/// The source of an effect's fragment program, for a `ProgramState`; empty for an unknown name.
std::string fragmentProgram(std::string_view name);

} // namespace ax
