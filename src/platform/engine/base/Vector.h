#pragma once

#include "platform/engine/base/RefPtr.h"

#include <type_traits>
#include <vector>

namespace ax {

/// A list that holds a reference to each of its elements: `Vector<Node*>`.
template <class Pointer>
using Vector = std::vector<RefPtr<std::remove_pointer_t<Pointer>>>;

} // namespace ax
