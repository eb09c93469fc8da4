#pragma once

#include "platform/engine/render/ClippingNode.h"

/// A node whose children are seen only between its origin and that size, also when it is turned or scaled.
ax::ClippingNode* createClippingRect(const ax::Size& size);
