#include "support/program/OfflineMoves.h"

#include "support/program/PixelLooks.h"

#include <chrono>
#include <string>
#include <thread>

namespace offline {

namespace {

/// More than the suggested name holds.
constexpr int kSuggestedLength = 15;

} // namespace

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool shows(RunningProgram& program, WindowPoint point, bool (*look)(uint32_t))
{
    const std::optional<uint32_t> pixel = program.pixelAt(point.x, point.y);
    return pixel && look(*pixel);
}

void enterNickname(RunningProgram& program, std::string_view nickname)
{
    program.awaitPixel(kNicknameField, looks::isWhite);
    // The prompt takes input once it has faded in.
    pause(1);
    program.click(kNicknameField);
    program.press("End");
    for (int key = 0; key < kSuggestedLength; ++key)
        program.press("BackSpace");
    program.type(std::string(nickname));
    pause(0.5);
    program.click(kNicknameOk);
}

void startTable(RunningProgram& program)
{
    program.awaitPixel(kStartButton, looks::isVermilion);
    // A prompt's dim layer takes clicks until it has faded out.
    pause(1.5);
    program.click(kStartClick);
    program.awaitPixel(kFelt, looks::isFelt);
}

} // namespace offline
