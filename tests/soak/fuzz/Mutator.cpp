/*
 * Damages a copy of a sample in one to three rounds, each of which picks one kind of damage at
 * random. The field operations first cut the text at its separators, then edit by offset, while
 * the byte operations ignore fields. All choices draw from the one generator through `below`, so a
 * copy depends on the seed and on every draw before it: adding, dropping or reordering a draw
 * changes all later copies.
 */
#include "soak/fuzz/Mutator.h"

#include "support/files/SoakSize.h"

#include <algorithm>

namespace {

constexpr int kDefaultMutations = 300;
/// Long enough to overrun any fixed buffer, short enough to keep a run quick.
constexpr size_t kLongField = 70000;
/// The most that repeating one field adds.
constexpr size_t kLongestRepeat = size_t{1} << 20;

/// Numbers that readers get wrong: past every width, negative, and the edges of the common widths, in decimal and
/// in hexadecimal.
constexpr std::string_view kOddNumbers[] = {
    "ffffffffffffffffffffffff",
    "18446744073709551616",
    "-1",
    "-80000000",
    "7fffffff",
    "80000000",
    "ffffffff",
    "ffff",
    "100",
    "0x",
    "  ",
    "1e400",
    "nan",
    "9999999999999999999999",
    "0",
    "-0",
    "ff\001ff",
};

} // namespace

int mutationCount()
{
    return soakSize("ZELOMAR_FUZZ_MUTATIONS", kDefaultMutations);
}

Mutator::Mutator(uint32_t seed, std::string_view separators) : random_(seed), separators_(separators) {}

size_t Mutator::below(size_t bound)
{
    // The distribution's bounds are inclusive, so a bound of 0 would wrap to the largest size_t;
    // it gives 0 instead and draws nothing.
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
}

std::string Mutator::mutate(std::string_view sample)
{
    std::string text(sample);
    const size_t rounds = 1 + below(3);
    for (size_t round = 0; round < rounds; ++round)
        mutateOnce(text);
    return text;
}

std::string Mutator::mutateOneOf(const std::vector<std::string>& samples)
{
    // `at` throws on an empty list, for which `below` gives 0.
    return mutate(samples.at(below(samples.size())));
}

void Mutator::mutateOnce(std::string& text)
{
    // A binary format has no fields: its copies get more flipped bits and more overwritten numbers.
    const bool binary = separators_.empty();
    // Binary copies draw 0 to 6 and so never reach the field operations. Overwriting a number has
    // two cases, which makes it 2 in 7 for them and 2 in 12 for text.
    switch (below(binary ? 7 : 12)) {
    case 0:
        // An earlier round may have cut the text to nothing.
        if (!text.empty())
            text[below(text.size())] ^= static_cast<char>(1 << below(8));
        return;
    case 1: {
        std::string inserted(1 + below(8), '\0');
        for (char& c : inserted)
            c = below(3) == 0 && !binary ? randomSeparator() : static_cast<char>(below(256));
        text.insert(below(text.size() + 1), inserted);
        return;
    }
    case 2:
        if (!text.empty()) {
            const size_t at = below(text.size());
            text.erase(at, 1 + below(std::min<size_t>(16, text.size() - at)));
        }
        return;
    case 3:
        text.resize(below(text.size() + 1));
        return;
    case 4:
    case 5:
        return overwriteNumber(text);
    case 6:
        // A run of bytes copied over another place, as a damaged transfer or a careless edit leaves them.
        if (text.size() > 2) {
            const size_t from = below(text.size());
            // Keeps the run inside the text: from 7 in 10 bytes, it has 1 to 3.
            const size_t length = 1 + below(std::min<size_t>(64, text.size() - from));
            const std::string run = text.substr(from, length);
            // Near the end fewer bytes are replaced than are put in, so the text can grow.
            text.replace(below(text.size()), length, run);
        }
        return;
    case 7:
        return swapFields(text);
    case 8:
        return replaceField(text, kOddNumbers[below(std::size(kOddNumbers))]);
    case 9:
        return replaceField(text, below(2) == 0 ? std::string() : std::string(kLongField, "a7\xe4\xbd\xa0"[below(5)]));
    case 10:
        return repeatField(text);
    default:
        return replaceSeparator(text);
    }
}

// Offsets are half-open and leave the separators out. With a comma as separator, "a,,b" gives
// {0,1}, {2,2} and {3,4}. The step at the text's end closes the last field, so even an empty text
// has one field and callers can always pick.
std::vector<Mutator::Field> Mutator::fieldsOf(const std::string& text) const
{
    std::vector<Field> fields;
    size_t begin = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || separators_.find(text[at]) != std::string::npos) {
            fields.push_back({begin, at});
            begin = at + 1;
        }
    }
    return fields;
}

void Mutator::replaceField(std::string& text, std::string_view replacement)
{
    const std::vector<Field> fields = fieldsOf(text);
    const Field field = fields[below(fields.size())];
    text.replace(field.begin, field.end - field.begin, replacement);
}

void Mutator::swapFields(std::string& text)
{
    const std::vector<Field> fields = fieldsOf(text);
    if (fields.size() < 2)
        return;
    Field first = fields[below(fields.size())];
    Field second = fields[below(fields.size())];
    if (first.begin > second.begin)
        std::swap(first, second);
    // Fields never share a beginning, so this is one field drawn twice.
    if (first.begin == second.begin)
        return;
    const std::string a = text.substr(first.begin, first.end - first.begin);
    const std::string b = text.substr(second.begin, second.end - second.begin);
    // The later field goes first, as a change of length there leaves the earlier offsets valid.
    // "ab,c" becomes "ab,ab", then "c,ab".
    text.replace(second.begin, b.size(), a);
    text.replace(first.begin, a.size(), b);
}

void Mutator::repeatField(std::string& text)
{
    const std::vector<Field> fields = fieldsOf(text);
    const Field field = fields[below(fields.size())];
    // Each copy keeps a separator, so that the copies stay fields of their own rather than one field that grows with
    // every round.
    std::string copy = text.substr(field.begin, field.end - field.begin);
    // The last field has no separator after it and borrows one. This also keeps the copy from
    // being empty, which the division below relies on.
    copy += field.end < text.size() ? text[field.end] : randomSeparator();
    // A field of 70000 bytes makes a copy of 70001, which is repeated at most 14 times.
    const size_t times = std::min<size_t>(1 + below(200), kLongestRepeat / copy.size());
    std::string repeated;
    for (size_t time = 0; time < times; ++time)
        repeated += copy;
    text.insert(field.begin, repeated);
}

void Mutator::replaceSeparator(std::string& text)
{
    std::vector<size_t> places;
    for (size_t at = 0; at < text.size(); ++at) {
        if (separators_.find(text[at]) != std::string::npos)
            places.push_back(at);
    }
    if (places.empty())
        return;
    text[places[below(places.size())]] = below(4) == 0 ? static_cast<char>(below(256)) : randomSeparator();
}

void Mutator::overwriteNumber(std::string& text)
{
    if (text.empty())
        return;
    constexpr uint32_t kExtremes[] = {0, 1, 0x7f, 0x80, 0xff, 0x7fff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
    const uint32_t value = kExtremes[below(std::size(kExtremes))];
    // One, two or four bytes. 0x7fff in four is 00 00 7f ff or ff 7f 00 00; a narrower width keeps
    // only the low bytes, and the text's end cuts the number short.
    const size_t width = size_t{1} << below(3);
    const size_t at = below(text.size());
    // Big-endian or little-endian, as the format may be either.
    const bool bigEndian = below(2) == 0;
    for (size_t byte = 0; byte < width && at + byte < text.size(); ++byte) {
        const size_t shift = 8 * (bigEndian ? width - 1 - byte : byte);
        text[at + byte] = static_cast<char>(shift < 32 ? value >> shift : 0);
    }
}

char Mutator::randomSeparator()
{
    return separators_.empty() ? '\0' : separators_[below(separators_.size())];
}
