#pragma once

// Damaged copies of real inputs, for the tests that feed every kind of outside input to the code that reads it.
// ZELOMAR_FUZZ_MUTATIONS sets how many copies each kind gets; without it the run is short enough for every build.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// How many damaged copies each kind of input gets in this run.
int mutationCount();

/// Makes damaged copies of valid samples, the same ones for the same seed. Each copy has one to three of these: a
/// flipped bit, bytes inserted or deleted, a truncation, two fields swapped, a field made a huge or odd number, empty
/// or very long, a field repeated, a separator replaced by another or by a stray byte, or a binary number overwritten
/// with an extreme value.
class Mutator
{
public:
    /// The separators are those of the fields in the samples; "" for a binary format, whose copies then get more
    /// extreme numbers instead.
    Mutator(uint32_t seed, std::string_view separators);

    std::string mutate(std::string_view sample);
    /// One of the samples, chosen at random, damaged.
    std::string mutateOneOf(const std::vector<std::string>& samples);

    /// A number from 0 to `bound` - 1.
    size_t below(size_t bound);

private:
    struct Field
    {
        size_t begin;
        size_t end;
    };

    void mutateOnce(std::string& text);
    std::vector<Field> fieldsOf(const std::string& text) const;
    void replaceField(std::string& text, std::string_view replacement);
    void swapFields(std::string& text);
    void repeatField(std::string& text);
    void replaceSeparator(std::string& text);
    void overwriteNumber(std::string& text);
    char randomSeparator();

    std::mt19937 random_;
    std::string separators_;
};
