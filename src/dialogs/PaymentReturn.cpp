#include "dialogs/PaymentReturn.h"

#include "foundation/core/Text.h"

#include <cstdlib>

namespace {

constexpr std::string_view kMarker = "?APP=OK";

enum class Item { Success, Failed, Added, Balance, Error };

struct ItemKey
{
    std::string_view key;
    Item item;
};

// In the order in which they are tried.
constexpr ItemKey kItemKeys[] = {
    {"success=", Item::Success}, {"failed=", Item::Failed}, {"add=", Item::Added},
    {"now=", Item::Balance},     {"err=", Item::Error},
};

/// The text between the item's first "=" and the next, or nothing when that is empty.
std::optional<std::string_view> valueOf(std::string_view item)
{
    const std::vector<std::string_view> pieces = splitStringView(item, "=");
    if (pieces.size() < 2)
        return std::nullopt;
    return pieces[1];
}

/// Its leading digits; 0 when there are none.
int numberOf(std::string_view value)
{
    const std::string digits(value);
    return static_cast<int>(std::strtol(digits.c_str(), nullptr, 10));
}

void readItem(PaymentReturn& outcome, std::string_view text)
{
    for (const ItemKey& key : kItemKeys) {
        if (text.find(key.key) == std::string_view::npos)
            continue;
        const std::optional<std::string_view> value = valueOf(text);
        switch (key.item) {
        case Item::Success:
        case Item::Failed:
            outcome.success = key.item == Item::Success;
            if (value)
                outcome.message = *value;
            break;
        case Item::Added:
            if (value)
                outcome.added = numberOf(*value);
            break;
        case Item::Balance:
            if (value)
                outcome.balance = numberOf(*value);
            break;
        case Item::Error:
            if (value)
                outcome.error = numberOf(*value);
            break;
        }
        return;
    }
}

} // namespace

std::optional<PaymentReturn> PaymentReturn::read(std::string_view address)
{
    const size_t marker = address.find(kMarker);
    if (marker == std::string_view::npos)
        return std::nullopt;
    PaymentReturn outcome;
    // The one character after the marker separates it from the items, whatever it is.
    const size_t items = marker + kMarker.size() + 1;
    if (items >= address.size())
        return outcome;
    for (const std::string_view item : splitStringView(address.substr(items), "&"))
        readItem(outcome, item);
    return outcome;
}
