/*
 * Starts the program: the switches set the language and the offline state before the application
 * is built, and a second instance ends with a message unless the switches allow several.
 */
#include "app/AppDelegate.h"
#include "app/Switches.h"
#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/window/MessageBox.h"

#include <optional>

int main(int argc, char** argv)
{
    // Skips the program's name; `min` keeps the range valid when `argc` is 0.
    const Switches switches = Switches::parse({argv + std::min(argc, 1), argv + argc});
    App::language = switches.language;
    App::startOffline = switches.offline;

    // Declared before the application, so it is released after it.
    std::optional<InstanceLock> lock;
    if (!switches.multiApp && lock.emplace("ZelKiv").isHeldElsewhere()) {
        ax::axMessageBox(ax::loadResourceString(ax::kAlreadyRunningString),
                         ax::loadResourceString(ax::kProductTitleString));
        return 0;
    }
    AppDelegate application;
    return application.run();
}
