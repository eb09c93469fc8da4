/*
 * Sends a code and two numbers as one custom event.
 */
#include "table/TableEvents.h"

#include "app/EventMessage.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"

void postTableEvent(TableEvent code, int a, int b)
{
    // Lives on the stack, so a listener must copy what it keeps.
    EventMessage record{static_cast<EventCode>(code), a, b, {}};
    ax::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(tableEventName, &record);
}
