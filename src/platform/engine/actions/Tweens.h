/*
 * Declares timed actions for position, scale, rotation, opacity and colour. An instance stores
 * what it was created with, and `startWithTarget` adds the starting value, which `update` then
 * relies on. For moves, scales and rotations a virtual hook decides whether the stored value is a
 * goal or a change, so the paired classes differ only in that hook and in their factories.
 */
#pragma once

// The actions that change a property of their node evenly, from the value that it has when they start.

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

#include <cstdint>

namespace ax {

/// Moves add up: whatever else shifts the node meanwhile shifts the path too.
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }
    static MoveBy* create(float duration, float dx, float dy) { return create(duration, {dx, dy}); }
    // Passes on the parameters but not the state of the run, so a clone can start from a different
    // position.
    MoveBy* clone() const override { return create(getDuration(), vector_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy(float duration, Vec2 vector) : ActionInterval(duration), vector_(vector) {}

    // Called once per start; the result is kept in `to_` and shifted along with the path.
    virtual Vec2 destinationFrom(Vec2 start) const { return start + vector_; }

    // An offset here, but the destination itself in `MoveTo`.
    const Vec2 vector_;

private:
    Vec2 from_;
    Vec2 to_;
    // The position that this action set last, or found at the start. `update` compares the node
    // with it to notice movement from elsewhere.
    Vec2 lastPosition_;
};

// Heads for a fixed point, but inherits the shifting path: if something else moves the node by 10
// on the way, it ends 10 beyond that point.
class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }
    static MoveTo* create(float duration, float x, float y) { return create(duration, {x, y}); }
    // Needed although the body looks like the inherited one: that one would create a `MoveBy` and
    // treat the destination as an offset.
    MoveTo* clone() const override { return create(getDuration(), vector_); }

private:
    using MoveBy::MoveBy;

    Vec2 destinationFrom(Vec2) const override { return vector_; }
};

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float x, float y) { return autoreleased(new ScaleTo(duration, {x, y})); }
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    ScaleTo* clone() const override { return create(getDuration(), scale_.x, scale_.y); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    ScaleTo(float duration, Vec2 scale) : ActionInterval(duration), scale_(scale) {}

    // Asked at every update with the scale from the start, so the answer must depend on nothing
    // that changes during the run.
    virtual Vec2 finalScaleFrom(Vec2) const { return scale_; }

    const Vec2 scale_;

private:
    Vec2 from_;
};

/// Multiplies the scale.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float x, float y) { return autoreleased(new ScaleBy(duration, {x, y})); }
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    ScaleBy* clone() const override { return create(getDuration(), scale_.x, scale_.y); }

private:
    using ScaleTo::ScaleTo;

    // From scale 2 with factor 1.5 the goal is 3, and halfway the node has 2.5.
    Vec2 finalScaleFrom(Vec2 start) const override { return {start.x * scale_.x, start.y * scale_.y}; }
};

/// Turns clockwise.
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }
    RotateBy* clone() const override { return create(getDuration(), degrees_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}

    // The turn is not reduced to one circle, so 720 degrees make two full turns.
    virtual float turnFrom(float) const { return degrees_; }

    const float degrees_;

private:
    float from_ = 0;
};

/// Turns the shorter way round.
class RotateTo : public RotateBy
{
public:
    static RotateTo* create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }
    RotateTo* clone() const override { return create(getDuration(), degrees_); }

private:
    using RotateBy::RotateBy;

    // Reduces the way to at most half a turn in either direction.
    float turnFrom(float start) const override;
};

class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }
    FadeTo* clone() const override { return create(getDuration(), to_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), to_(opacity) {}

    // Replaced at each start by the node's opacity at that moment.
    uint8_t from_ = 0;
    uint8_t to_;
};

// A factory only: the result is a plain `FadeTo` that starts from the current opacity, not from 0.
// A node that is already at 255 shows no change.
struct FadeIn
{
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};

// The counterpart, which likewise starts from whatever opacity the node has.
struct FadeOut
{
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

// Blends red, green and blue separately, from the colour that the node has at the start.
class TintTo : public ActionInterval
{
public:
    static TintTo* create(float duration, Color3B color) { return autoreleased(new TintTo(duration, color)); }
    TintTo* clone() const override { return create(getDuration(), to_); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo(float duration, Color3B color) : ActionInterval(duration), to_(color) {}

    Color3B from_;
    Color3B to_;
};

} // namespace ax
