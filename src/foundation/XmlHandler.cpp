/*
 * Turns XML text into calls of `startElement` and `endElement`, a parent opening before its
 * children and closing after them, and by default gathers them into a tree. The library's document
 * lives only during `parse`; the nodes copy names, texts and attributes, so the tree outlives it.
 * Pointers into the tree from an earlier parse become invalid with the next one.
 */
#include "foundation/XmlHandler.h"

#include "foundation/core/NumberText.h"
#include "foundation/core/Text.h"

#include <tinyxml2.h>

namespace {

// The parser refuses documents that are nested deeply enough to endanger the stack.
void walk(const tinyxml2::XMLElement& element, XmlHandler& handler)
{
    XmlAttributes attributes;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        attributes.emplace(attribute->Name(), attribute->Value());

    handler.startElement(element.Name(), attributes);
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        walk(*child, handler);
    // GetText is null when the element does not begin with text: `<a>hi<b/>there</a>` ends with
    // "hi", `<a><b/>there</a>` with an empty text.
    const char* text = element.GetText();
    handler.endElement(element.Name(), text ? text : "");
}

} // namespace

std::string XmlNode::attribute(std::string_view attributeName) const
{
    const char* value = XmlHandler::getAttribute(attributes, attributeName);
    return value ? value : "";
}

const XmlNode* XmlNode::child(std::string_view childName) const
{
    for (const XmlNode& node : children) {
        if (compareNoCase(node.name, childName) == 0)
            return &node;
    }
    return nullptr;
}

bool XmlHandler::parse(std::string_view text)
{
    // Both go together, since the open elements point into the tree.
    root_.reset();
    openElements_.clear();

    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    walk(*document.RootElement(), *this);
    return true;
}

void XmlHandler::startElement(std::string_view name, const XmlAttributes& attributes)
{
    // For `<a><b/><c/></a>`, b is closed before c is appended, so the vector may move b without
    // leaving a dangling pointer on the stack.
    XmlNode& node = openElements_.empty() ? root_.emplace() : openElements_.back()->children.emplace_back();
    node.name = name;
    node.attributes = attributes;
    openElements_.push_back(&node);
}

void XmlHandler::endElement(std::string_view, std::string_view text)
{
    // The stack is empty when a reader overrides `startElement` without the base's but still
    // inherits this method.
    if (openElements_.empty())
        return;
    openElements_.back()->text = text;
    openElements_.pop_back();
}

const char* XmlHandler::getAttribute(const XmlAttributes& attributes, std::string_view name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : found->second.c_str();
}

bool XmlHandler::toBool(std::string_view text)
{
    // So "TRUE" and "2" are true, "0" and "-1" false.
    return compareNoCase(text, "true") == 0 || textToInt(text) > 0;
}

int XmlHandler::toInt(std::string_view text, int base)
{
    return textToInt(text, base);
}

int64_t XmlHandler::toInt64(std::string_view text, int base)
{
    return textToInt64(text, base);
}

double XmlHandler::toDouble(std::string_view text)
{
    return textToDouble(text);
}

float XmlHandler::toFloat(std::string_view text)
{
    return textToFloat(text);
}
