#pragma once

// Reads and writes the fields of a message, for the records' `parse` and `build`.

#include "foundation/core/Text.h"
#include "rules/GameMsg.h"

#include <algorithm>
#include <concepts>
#include <span>
#include <tuple>
#include <type_traits>

namespace wire {

inline constexpr char kFieldSeparator[] = "\x01";
inline constexpr char kEntrySeparator[] = "\x02";
inline constexpr char kGroupSeparator[] = "\x03";

/// What a player typed, without the bytes that would shift the fields of the message that carries it.
inline std::string withoutSeparators(std::string text)
{
    std::erase_if(text, [](char c) { return c >= kFieldSeparator[0] && c <= kGroupSeparator[0]; });
    return text;
}

template <class T>
concept Number = std::integral<T> || std::is_enum_v<T>;

/// Stands for fields that are skipped when read and written as 0.
template <size_t Count>
struct Unused
{
};
template <size_t Count>
inline constexpr Unused<Count> unused;

/// How far a number is read before it is cut to the width of its field. What is larger reads as the largest.
enum class Width { Bits64, Bits32 };

class Reader
{
public:
    explicit Reader(const std::string& text, Width width = Width::Bits64)
        : pieces_(splitString(text, kFieldSeparator)), width_(width)
    {
    }

    /// False once a field was missing; such a field reads as 0.
    template <class... Fields>
    bool read(Fields&&... fields)
    {
        (get(fields), ...);
        return next_ <= pieces_.size();
    }

    /// Reads `count` fields, or as many as are left, and keeps the first `limit`.
    template <class T>
    std::vector<T> readList(size_t count, size_t limit)
    {
        std::vector<T> list(std::min(count, remaining()));
        for (T& entry : list)
            get(entry);
        list.resize(std::min(list.size(), limit));
        return list;
    }

    size_t remaining() const { return pieces_.size() - std::min(next_, pieces_.size()); }

private:
    const std::string& nextPiece();
    uint64_t nextNumber();

    void get(std::string& text) { text = nextPiece(); }
    void get(GameMsgHeader& header) { read(header.code, header.serial, header.userId); }
    template <Number T>
    void get(T& number)
    {
        number = static_cast<T>(nextNumber());
    }
    template <size_t Count>
    void get(Unused<Count>)
    {
        next_ += Count;
    }
    template <class... Fields>
    void get(std::tuple<Fields&...>& fields)
    {
        // The capture is used by the expansion, which clang does not see.
        // NOLINTNEXTLINE(clang-diagnostic-unused-lambda-capture)
        std::apply([this](auto&... field) { (get(field), ...); }, fields);
    }
    template <class T, size_t Size>
    void get(std::array<T, Size>& list)
    {
        for (T& entry : list)
            get(entry);
    }

    std::vector<std::string> pieces_;
    Width width_;
    size_t next_ = 0;
};

class Writer
{
public:
    template <class... Fields>
    explicit Writer(const Fields&... fields)
    {
        (put(fields), ...);
    }

    std::string text() && { return std::move(text_); }

private:
    void beginField();
    void putNumber(uint64_t number);

    /// Drops the separators, which would shift the fields that follow.
    void put(const std::string& text);
    void put(const GameMsgHeader& header) { put(std::tie(header.code, header.serial, header.userId)); }
    template <Number T>
    void put(T number)
    {
        putNumber(static_cast<std::make_unsigned_t<T>>(number));
    }
    template <size_t Count>
    void put(Unused<Count>)
    {
        put(std::array<uint8_t, Count>{});
    }
    template <class... Fields>
    void put(const std::tuple<Fields&...>& fields)
    {
        // The capture is used by the expansion, which clang does not see.
        // NOLINTNEXTLINE(clang-diagnostic-unused-lambda-capture)
        std::apply([this](const auto&... field) { (put(field), ...); }, fields);
    }
    void put(const std::ranges::range auto& list)
    {
        for (const auto& entry : list)
            put(entry);
    }

    std::string text_;
    bool started_ = false;
};

/// Runs `fill` on a fresh record, which replaces `record` only when `fill` succeeds.
template <class Record>
bool replaceIf(Record& record, auto fill)
{
    Record fresh;
    if (!fill(fresh))
        return false;
    record = std::move(fresh);
    return true;
}

/// Parses a record that is a plain row of the fields that `fieldsOf` ties together.
template <class Record>
bool read(Record& record, const std::string& text, auto fieldsOf, Width width = Width::Bits64)
{
    return replaceIf(record, [&](Record& fresh) { return Reader(text, width).read(fieldsOf(fresh)); });
}

template <class... Fields>
std::string write(const Fields&... fields)
{
    return Writer(fields...).text();
}

template <class T>
std::span<const T> atMost(const std::vector<T>& list, size_t limit)
{
    return std::span(list).first(std::min(list.size(), limit));
}

/// Parses a group's first entries into `entries`; false when one is missing or malformed.
bool readEntries(const std::string& group, auto& entries, auto parseEntry)
{
    const std::vector<std::string> texts = splitString(group, kEntrySeparator);
    if (texts.size() < entries.size())
        return false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!parseEntry(entries[i], texts[i]))
            return false;
    }
    return true;
}

std::string writeEntries(const auto& entries, auto buildEntry)
{
    std::string group;
    for (size_t i = 0; i < entries.size(); ++i)
        group += (i == 0 ? "" : kEntrySeparator) + buildEntry(entries[i]);
    return group;
}

} // namespace wire
