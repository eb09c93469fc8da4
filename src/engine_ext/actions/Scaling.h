/*
 * An instant action that carries one scale factor for each axis; the one-argument create uses the
 * same factor for both.
 */
#pragma once

#include "platform/engine/actions/ActionInstant.h"

namespace ax {

/// Sets the node's scale at once.
class Scaling : public ActionInstant
{
public:
    static Scaling* create(float scale) { return create(scale, scale); }
    static Scaling* create(float x, float y) { return autoreleased(new Scaling({x, y})); }
    Scaling* clone() const override { return create(scale_.x, scale_.y); }
    // Sets the same scale again rather than undoing it, since the node's former scale is not
    // recorded.
    Scaling* reverse() const { return clone(); }
    std::string getDescription() const override { return describeAs("Scaling"); }

private:
    explicit Scaling(Vec2 scale) : scale_(scale) {}
    void execute(Node& target) override;

    Vec2 scale_;
};

} // namespace ax
