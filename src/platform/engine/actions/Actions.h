#pragma once

// All the engine's actions, for the code that builds animations of them.

#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/actions/Animate.h"
#include "platform/engine/actions/ProgressTo.h"
#include "platform/engine/actions/Repeat.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Tweens.h"
