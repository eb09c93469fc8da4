/*
 * Writes test tones through libsndfile and measures decoded sound. mp3Tone encodes a sine into a
 * temporary file and returns its bytes; Samples::ofFile decodes a file to its first channel, which
 * peak and secondsOfTone then examine.
 */
#include "support/sound/Mp3.h"

#include "platform/engine/base/FileUtils.h"
#include "support/files/TempFolder.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr int kToneRate = 22050;
constexpr int kWindowsPerSecond = 50;
constexpr double kClearAmplitude = 0.15;
constexpr double kTurn = 2 * std::numbers::pi;

} // namespace

std::string mp3Tone(float hertz, float seconds)
{
    std::vector<float> values(static_cast<size_t>(seconds * kToneRate));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float>(0.5 * std::sin(kTurn * hertz * i / kToneRate));

    const TempFolder folder;
    const std::string path = folder.path("tone.mp3");
    // The handle is a temporary, so it closes at the end of this statement and the file is
    // complete before it is read back.
    SndfileHandle(path, SFM_WRITE, SF_FORMAT_MPEG | int{SF_FORMAT_MPEG_LAYER_III}, 1, kToneRate)
        .write(values.data(), std::ssize(values));
    return ax::FileUtils::getInstance()->getStringFromFile(path);
}

Samples Samples::ofFile(const std::string& fullPath)
{
    SndfileHandle file(fullPath);
    if (file.error())
        return {};
    std::vector<float> all(file.frames() * file.channels());
    all.resize(file.read(all.data(), std::ssize(all)));

    Samples samples{.rate = file.samplerate()};
    for (size_t i = 0; i < all.size(); i += file.channels())
        samples.values.push_back(all[i]);
    return samples;
}

float Samples::peak() const
{
    float peak = 0;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::secondsOfTone(float hertz) const
{
    const size_t window = rate / kWindowsPerSecond;
    int windows = 0;
    // A file that could not be read keeps rate 1, which makes the window 0 and the result 0
    // instead of an endless loop. A last part shorter than a window is not counted.
    for (size_t start = 0; window > 0 && start + window <= values.size(); start += window) {
        std::complex<double> sum;
        for (size_t i = 0; i < window; ++i)
            sum += std::polar(1.0, kTurn * hertz * i / rate) * double{values[start + i]};
        // Twice the sum's size over the window is the tone's amplitude: a sine at half scale gives
        // about 0.5, above 0.15. At 22050 Hz a window has 441 samples and adds 0.02 s.
        windows += 2 * std::abs(sum) / window > kClearAmplitude;
    }
    return static_cast<float>(windows) / kWindowsPerSecond;
}
