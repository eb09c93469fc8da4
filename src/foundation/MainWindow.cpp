/*
 * Both functions ask the director for its view at each call, so a title set before there is one is
 * lost.
 */
#include "foundation/MainWindow.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/window/GLView.h"

void setWindowTitle(std::string_view title)
{
    if (ax::GLView* view = ax::Director::getInstance()->getGLView())
        view->setViewName(title);
}

void copyTextToClipboard(std::string_view text)
{
    if (ax::GLView* view = ax::Director::getInstance()->getGLView())
        view->setClipboardText(text);
}
