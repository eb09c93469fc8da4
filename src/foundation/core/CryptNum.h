#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// A number that is never held in plain form, so that a memory editor can neither find nor change it. Every store
/// scrambles it afresh; a value that was tampered with reads as 0. It is an integer, or fixed point with six decimals.
/// Integer arithmetic wraps at 64 bits.
class CryptNum
{
public:
    CryptNum() { store(0); }
    template <std::integral T>
    CryptNum(T number)
    {
        store(static_cast<int64_t>(number));
    }
    CryptNum(const CryptNum& other) { store(other.load(), other.fixed_); }
    ~CryptNum();

    static CryptNum fixedPoint(double number);

    /// Unlike the copy constructor, this drops a fraction.
    CryptNum& operator=(const CryptNum& other) { return store(other.toInt64()); }
    template <std::integral T>
    CryptNum& operator=(T number)
    {
        return store(static_cast<int64_t>(number));
    }
    /// Decimal, or hexadecimal behind "0x". An empty text changes nothing.
    CryptNum& operator=(std::string_view text);
    /// Reads the digits 0-9, a-z and A-Z and passes over all else, a sign included.
    CryptNum& parse(std::string_view text, int base);

    int64_t toInt64() const;
    int64_t getInt64() const { return toInt64(); }
    int toInt() const { return static_cast<int>(toUInt()); }
    uint32_t toUInt() const;
    uint64_t toUInt64() const { return static_cast<uint64_t>(toInt64()); }
    double toDouble() const;
    std::string toString() const;

    explicit operator int() const { return toInt(); }
    explicit operator unsigned int() const { return toUInt(); }
    explicit operator long long() const { return toInt64(); }
    explicit operator unsigned long long() const { return toUInt64(); }

    friend std::partial_ordering operator<=>(const CryptNum& left, const CryptNum& right);
    friend bool operator==(const CryptNum& left, const CryptNum& right) { return std::is_eq(left <=> right); }

    // The result is of the left operand's kind, so an integer ignores the fraction of the right one.

    CryptNum& operator+=(const CryptNum& other);
    CryptNum& operator-=(const CryptNum& other);
    CryptNum& operator*=(const CryptNum& other);
    // A double is not rounded first: an integer takes its whole part, fixed point the six decimals of the result.
    CryptNum& operator+=(std::floating_point auto number) { return addDouble(number); }
    CryptNum& operator*=(std::floating_point auto number) { return multiplyDouble(number); }
    CryptNum& operator++(int) { return *this += 1; }
    CryptNum& operator--() { return *this -= 1; }

    CryptNum operator+(const CryptNum& other) const { return CryptNum(*this) += other; }
    CryptNum operator-(const CryptNum& other) const { return CryptNum(*this) -= other; }
    CryptNum operator*(const CryptNum& other) const { return CryptNum(*this) *= other; }
    /// Always an integer; the divisor must be above 0.
    CryptNum operator%(int divisor) const { return toInt64() % divisor; }

private:
    CryptNum& store(int64_t raw, bool fixed = false);
    CryptNum& storeFixed(double number);
    int64_t load() const;
    template <class Operation>
    CryptNum& apply(const CryptNum& other, Operation operation);
    CryptNum& addDouble(double number);
    CryptNum& multiplyDouble(double number);

    uint64_t check_;
    int32_t offsetA_;
    bool fixed_;
    uint64_t scrambled_;
    int32_t offsetB_;
};

/// How many reads have met a value that was tampered with.
CryptNum& cryptFailureCount();
