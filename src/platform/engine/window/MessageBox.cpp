/*
 * Shows the desktop's message box on the calling thread and passes its result to an optional
 * callback through the scheduler.
 */
#include "platform/engine/window/MessageBox.h"

#include "platform/desktop/Desktop.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

namespace ax {

void axMessageBox(const std::string& text, const std::string& title, MBTYPE type,
                  std::function<void(MBRESULT)> callback)
{
    const MBRESULT result = Desktop::current().showMessageBox(text, title, type);
    // An empty function is not queued, as calling it later would throw std::bad_function_call.
    if (callback)
        Director::getInstance()->getScheduler()->runOnAxmolThread(std::bind_front(std::move(callback), result));
}

} // namespace ax
