#pragma once

#include "platform/engine/scene/Node.h"

namespace ax {

/// The root of one screen of the game, as large as the design. The application passes its life cycle on to the hooks.
class Scene : public Node
{
public:
    static Scene* create();
    Scene();

    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onWindowUnfocused() {}
    virtual void onWindowFocused() {}
};

} // namespace ax
