#pragma once

#include "platform/engine/ui/Slider.h"
#include "widgets/Sprites.h"

/// A slider from 0 to 100 in the game's look, 440 long unless the placement has a size.
ax::ui::Slider* addSlider(ax::Node* parent, const Placement& placement);
