#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

/// An element of a parsed document.
struct XmlNode
{
    std::string name;
    /// The text in front of the first child element.
    std::string text;
    XmlAttributes attributes;
    std::vector<XmlNode> children;

    /// Empty when the element has no such attribute.
    std::string attribute(std::string_view attributeName) const;
    /// The first child of that name in any letter case, or null.
    const XmlNode* child(std::string_view childName) const;
};

/// Parses XML and walks its elements depth first. By default the walk builds a tree; a reader that wants none
/// overrides `startElement` without calling the base's.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;

    /// False, with no element walked and no tree left, unless the text is well formed and has a root element.
    bool parse(std::string_view text);
    /// The tree of the last parse, or null.
    const XmlNode* root() const { return root_ ? &*root_ : nullptr; }

    /// Null when there is no attribute of exactly that name.
    static const char* getAttribute(const XmlAttributes& attributes, std::string_view name);
    /// "true" in any letter case, or a number above 0.
    static bool toBool(std::string_view text);
    // These give 0 for a text that is no number.
    static int toInt(std::string_view text, int base = 10);
    static int64_t toInt64(std::string_view text, int base = 10);
    static double toDouble(std::string_view text);
    static float toFloat(std::string_view text);

    virtual void startElement(std::string_view name, const XmlAttributes& attributes);
    virtual void endElement(std::string_view name, std::string_view text);

private:
    std::optional<XmlNode> root_;
    /// Only the last of them gains children, so none of them moves while it is open.
    std::vector<XmlNode*> openElements_;
};
