#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace ax {

/// Calls a function with the node that runs the action and a pointer, which the action does not own.
class CallFuncND : public CallFunc
{
public:
    using Function = std::function<void(Node*, void*)>;

    static CallFuncND* create(Function function, void* data);
    CallFuncND* clone() const override { return create(function_, data_); }
    CallFuncND* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("CallFuncND"); }

private:
    CallFuncND(Function function, void* data);
    void execute(Node& target) override;

    Function function_;
    void* data_;
};

} // namespace ax
