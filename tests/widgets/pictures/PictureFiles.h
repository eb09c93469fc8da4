#pragma once

// The files that the picture tests read are made on the spot, by other people's encoders.

#include "platform/desktop/Process.h"
#include "support/files/TempFolder.h"

#include <stdexcept>

/// Runs a shell script in a folder of its own and gives what it prints.
inline std::string outputOf(const std::string& script, std::string_view input = {})
{
    const TempFolder folder;
    folder.write("input", input);
    // On a busy machine, ImageMagick's threads spend seconds waiting for one another.
    const auto output = runProgram({"sh", "-ec", "cd \"$0\"; export OMP_NUM_THREADS=1; " + script, folder.path()});
    if (!output)
        throw std::runtime_error("This failed: " + script);
    return *output;
}

/// 64 x 64 of one colour, in a format that ImageMagick knows.
inline std::string stillFile(const std::string& color, const std::string& format = "png")
{
    return outputOf("convert -size 64x64 xc:" + color + " " + format + ":-");
}

/// 64 x 64, red, green and blue for 0.2 s each and for ever, as "gif", "png" or "webp".
inline std::string animatedFile(const std::string& format)
{
    // A corner of noise makes the files long enough to count as animations.
    const std::string frames = "for c in red lime blue; do convert -size 64x64 xc:$c \\( -size 6x6 xc: -seed 1 "
                               "+noise Random \\) -composite PNG32:$c.png; done; ";
    if (format == "gif")
        return outputOf(frames + "convert -delay 20 red.png lime.png blue.png gif:-");
    if (format == "webp")
        return outputOf(frames + "img2webp -d 200 red.png lime.png blue.png -o out 2>log; cat out");
    return outputOf(frames + R"sh(/usr/bin/python3 -c "
from PIL import Image
first, *rest = [Image.open(name + '.png') for name in ('red', 'lime', 'blue')]
first.save('out.png', save_all=True, append_images=rest, duration=200)"; cat out.png)sh");
}
