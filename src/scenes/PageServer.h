#pragma once

#include "platform/engine/scene/Node.h"

class BaseScene;

/// The online menu's page of game servers. Choosing one connects, signs the member in there and opens the lobby.
/// The page is 900 x 580. Removing it ends an attempt that is under way.
class PageServer : public ax::Node
{
public:
    /// Asks for the server list at once. The scene shows the page's toasts, notices and dialogs.
    static PageServer* create(BaseScene* scene);
};
