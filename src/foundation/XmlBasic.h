#pragma once

#include "foundation/XmlBase.h"

/// The reader of one web reply: its status and its tree.
class XmlBasic : public XmlHandler, public XmlBase
{
public:
    /// Whether the reply was well formed and reports success; `root()` is then not null.
    bool succeeded() const { return root() && resultCode() == kSuccess; }

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        XmlHandler::startElement(name, attributes);
        onStartElement(name, attributes);
    }

    void endElement(std::string_view name, std::string_view text) override
    {
        XmlHandler::endElement(name, text);
        onEndElement(name, text);
    }
};
