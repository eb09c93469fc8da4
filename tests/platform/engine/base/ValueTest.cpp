/*
 * Checks how a Value converts between types and how it holds on to an object.
 */
#include "platform/engine/base/Value.h"

#include <gtest/gtest.h>

namespace {

TEST(Value, ReadsNumbersAndTextsAsOneAnother)
{
    EXPECT_EQ(ax::Value("12.5 points").asInt(), 12);
    EXPECT_EQ(ax::Value("12.5").asFloat(), 12.5f);
    // This is 2^53 + 1, which a double cannot hold, so the number must not pass through one on its
    // way to text.
    EXPECT_EQ(ax::Value(int64_t{9007199254740993}).asString(), "9007199254740993");
    EXPECT_EQ(ax::Value(1e300).asInt64(), 0);
    EXPECT_TRUE(ax::Value(3).asValueMap().empty());
}

TEST(Value, KeepsAnObjectAlivePastThePool)
{
    const auto object = ax::makeRef<ax::Object>();
    object->retain();
    object->autorelease();
    ax::Value value(ax::ValueMap{{"effect", ax::Value(object.get())}});

    // Three references are held here: by makeRef, by retain() and by the value. Draining the pool
    // gives back the one from retain(), and clearing the value leaves one.
    ax::drainAutoreleasePool();
    EXPECT_EQ(value.asValueMap().at("effect").asObject(), object);
    EXPECT_EQ(object->getReferenceCount(), 2U);
    value = {};
    EXPECT_EQ(object->getReferenceCount(), 1U);
}

} // namespace
