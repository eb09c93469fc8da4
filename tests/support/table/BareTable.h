#pragma once

#include "foundation/Language.h"
#include "support/journey/Journey.h"
#include "table/TableEvents.h"

struct PostedEvent
{
    TableEvent code;
    int a = 0;
    int b = 0;

    bool operator==(const PostedEvent&) const = default;
};

void PrintTo(const PostedEvent& event, std::ostream* out);

/// A table node without its controller, for testing one part of the table alone: the profile, the texts and the
/// atlases are there, the table is offline, the own user id is 1, and what the part posts is recorded.
class BareTable : public Journey
{
public:
    explicit BareTable(uint8_t language = Language::kTraditionalChinese);
    ~BareTable();

    /// What a part is given as its table: 1280 x 720, over a plain green.
    ax::Node* node() const { return node_; }

    /// The events posted so far, which are then forgotten.
    std::vector<PostedEvent> takeEvents();
    /// Steps until an event of that code is posted, and takes it alone.
    PostedEvent waitForEvent(TableEvent code, float gameSeconds = 120);

private:
    ax::Node* node_;
    std::vector<PostedEvent> events_;
};

/// Gives the values that the table shares their start values, which an earlier test of the process may have changed.
void resetTableValues();
