/*
 * Runs a stored function on the node, together with the stored pointer. The base class is given no
 * callback, because execute is overridden here.
 */
#include "engine_ext/actions/CallFuncND.h"

namespace ax {

CallFuncND::CallFuncND(Function function, void* data) : CallFunc(nullptr), function_(std::move(function)), data_(data)
{
}

CallFuncND* CallFuncND::create(Function function, void* data)
{
    return autoreleased(new CallFuncND(std::move(function), data));
}

void CallFuncND::execute(Node& target)
{
    // Calling an empty std::function would throw.
    if (function_)
        function_(&target, data_);
}

} // namespace ax
