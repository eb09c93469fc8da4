#pragma once

// What the tests of the table's shows share.

#include "app/App.h"
#include "platform/engine/base/FileUtils.h"
#include "support/table/BareTable.h"

#include <gtest/gtest.h>

#include <vector>

using Events = std::vector<PostedEvent>;

inline std::vector<ax::Node*> childrenNamed(const ax::Node* parent, std::string_view name)
{
    std::vector<ax::Node*> found;
    for (ax::Node* child : parent->getChildren()) {
        if (child->getName() == name)
            found.push_back(child);
    }
    return found;
}

inline bool isNear(ax::Vec2 actual, ax::Vec2 expected)
{
    return actual.distance(expected) < 0.1f;
}

/// While it lives, a word in a skeleton's description reads "Gone".
class AlteredSkeleton
{
public:
    AlteredSkeleton(const std::string& skeleton, const std::string& word)
    {
        std::string json(App::getFileData("other", skeleton + ".json").text());
        for (size_t at; (at = json.find('"' + word + '"')) != std::string::npos;)
            json.replace(at + 1, word.size(), "Gone");
        folder_.write("other/" + skeleton + ".json", json);
        ax::FileUtils::getInstance()->setSearchPaths({folder_.path()});
    }
    ~AlteredSkeleton() { ax::FileUtils::getInstance()->setSearchPaths({}); }

private:
    TempFolder folder_;
};

/// Without this word, a skeleton cannot be loaded at all.
inline constexpr char kVitalWord[] = "bones";

/// Runs once in each language, whose code ends the names of its screenshots.
class InEachLanguage : public testing::TestWithParam<int>
{
protected:
    void shoot(const std::string& name, float afterSeconds)
    {
        constexpr const char* kCodes[] = {"-hant", "-hans", "-en"};
        table.advance(afterSeconds);
        table.screenshot("shows-" + name + kCodes[GetParam()]);
    }

    BareTable table{static_cast<uint8_t>(GetParam())};
};
