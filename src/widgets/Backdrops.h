#pragma once

// The shades laid over a screen behind what comes up in front of it. Each is defined here once, so that every page,
// dialog and pop-up darkens the screen alike.

#include "platform/engine/base/Color.h"

/// Behind the featured-player page and the role offer's poster and preview.
inline constexpr ax::Color4B kPageBackdrop{0, 0, 0, 204};
/// Behind dialogs, the side menu, the zoom panel and the table's pop-ups.
inline constexpr ax::Color4F kDialogBackdrop{0, 0, 0, 0.8f};
