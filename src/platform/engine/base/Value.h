#pragma once

#include "platform/engine/base/Object.h"
#include "platform/engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace ax {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Nothing, a truth value, a number, a text, a pointer to an engine object (which it retains), or a map of values.
/// Truth values, numbers and texts can be read as one another; any other reading gives 0, false, null or empty.
class Value
{
public:
    Value() = default;
    explicit Value(bool value) : value_(value) {}
    explicit Value(int value) : value_(int64_t{value}) {}
    explicit Value(unsigned value) : value_(int64_t{value}) {}
    explicit Value(int64_t value) : value_(value) {}
    explicit Value(double value) : value_(value) {}
    explicit Value(std::string text) : value_(std::move(text)) {}
    explicit Value(const char* text) : value_(std::string(text)) {}
    explicit Value(Object* object) : value_(RefPtr(object)) {}
    explicit Value(ValueMap map);

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

    int asInt() const { return static_cast<int>(asInt64()); }
    int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    Object* asObject() const;
    const ValueMap& asValueMap() const;

private:
    using SharedMap = std::shared_ptr<const ValueMap>;
    std::variant<std::monostate, bool, int64_t, double, std::string, RefPtr<Object>, SharedMap> value_;
};

} // namespace ax
