#pragma once

// Makes and measures the sounds of tests.

#include <string>
#include <vector>

/// The bytes of a mono MP3 file that holds a sine tone at half of full scale.
std::string mp3Tone(float hertz, float seconds);

struct Samples
{
    /// Of the first channel; none when the file cannot be read.
    std::vector<float> values;
    int rate = 1;

    static Samples ofFile(const std::string& fullPath);

    float seconds() const { return static_cast<float>(values.size()) / rate; }
    float peak() const;
    /// For how long a tone of that pitch is clearly there.
    float secondsOfTone(float hertz) const;
};
