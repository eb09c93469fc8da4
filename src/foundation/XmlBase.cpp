/*
 * Picks the status out of the elements passed to it: the code at the start of `result`, the
 * message at the end of `msg`, when its text is known.
 */
#include "foundation/XmlBase.h"

#include "foundation/MemberState.h"
#include "foundation/core/Text.h"

void XmlBase::onStartElement(std::string_view name, const XmlAttributes& attributes)
{
    const char* code = XmlHandler::getAttribute(attributes, "code");
    if (!code || compareNoCase(name, "result") != 0)
        return;
    resultCode_ = XmlHandler::toInt(code);
    if (resultCode_ == kSessionLost)
        MemberState::sessionLost = true;
}

void XmlBase::onEndElement(std::string_view name, std::string_view text)
{
    if (compareNoCase(name, "msg") == 0)
        msg_ = text;
}
