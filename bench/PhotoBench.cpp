// What it costs to bring a phone's photo upright for the avatar crop: decoding a 4000 x 3000 JPEG that says it must
// be turned a quarter, and turning it.

#include "platform/engine/render/Image.h"
#include "widgets/crop/UprightPhoto.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace ax;

namespace {

/// The orientation sits in an EXIF segment right after the JPEG's start.
std::string sidewaysPhoto(int width, int height)
{
    Image image;
    image.initWithSize(width, height);
    const std::span<uint8_t> pixels = image.getData();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 7 / 3);
    const std::string stored(image.encodeJpeg().text());
    const char exif[] = "\xFF\xE1\0\x22"
                        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0";
    return stored.substr(0, 2) + std::string(exif, sizeof exif - 1) + stored.substr(2);
}

void BM_UprightPhoneJpeg(benchmark::State& state)
{
    const std::string file = sidewaysPhoto(4000, 3000);
    for (auto _ : state) {
        const RefPtr<Image> upright = loadUprightPhoto(asBytes(file));
        benchmark::DoNotOptimize(upright->getData().data());
    }
}

/// The same picture without EXIF, so that the difference is the turn.
void BM_DecodeJpeg(benchmark::State& state)
{
    const std::string file(sidewaysPhoto(4000, 3000));
    const std::string plain = file.substr(0, 2) + file.substr(2 + 0x24);
    for (auto _ : state) {
        Image image;
        benchmark::DoNotOptimize(image.initWithImageData(asBytes(plain)));
    }
}

} // namespace

BENCHMARK(BM_UprightPhoneJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond);
