/*
 * Starts Xvfb, learns its display number through a pipe and points DISPLAY at it. Input then comes
 * from one xdotool process at a time, which is reaped before the next one starts.
 */
#include "support/display/VirtualDisplay.h"

#include "support/display/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

std::string readLine(int file)
{
    std::string line;
    for (char c = 0; read(file, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
{
    // The server picks a free display number and writes it to the pipe once it takes connections.
    int ends[2];
    // Made without O_CLOEXEC, since Xvfb must inherit the writing end whose number it is given.
    if (pipe(ends) != 0)
        throw std::runtime_error("Cannot make a pipe");
    server_ = startProcess({"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp", "-noreset", "-screen",
                            "0", std::to_string(width) + "x" + std::to_string(height) + "x24"});
    // If this copy stayed open, a server that dies early would leave `readLine` waiting for ever.
    // Now the pipe ends, the line is empty and the constructor throws.
    close(ends[1]);
    const std::string number = readLine(ends[0]);
    close(ends[0]);
    if (number.empty()) {
        stopProcess(server_);
        throw std::runtime_error("Xvfb did not start");
    }

    if (const char* previous = std::getenv("DISPLAY"))
        previousDisplay_ = previous;
    // A reported "99" becomes ":99".
    setenv("DISPLAY", (":" + number).c_str(), true);
}

VirtualDisplay::~VirtualDisplay()
{
    // Both calls do nothing for 0, so an xdotool that never ran is no special case.
    stopProcess(xdotool_);
    stopProcess(server_);
    if (previousDisplay_)
        setenv("DISPLAY", previousDisplay_->c_str(), true);
    else
        unsetenv("DISPLAY");
}

void VirtualDisplay::startXdotool(const std::vector<std::string>& arguments)
{
    reapXdotool(true);
    // It reads the text to type in the encoding of its locale.
    std::vector<std::string> command = {"env", "LC_ALL=C.UTF-8", "xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    xdotool_ = startProcess(command);
}

bool VirtualDisplay::reapXdotool(bool wait)
{
    int status = 0;
    // With WNOHANG, 0 means that the child is still running. Without a child the status stays 0
    // and the result is true.
    if (xdotool_ > 0 && waitpid(xdotool_, &status, wait ? 0 : WNOHANG) == 0)
        return false;
    // Cleared before the throw, so that a later call does not wait for a child already reaped.
    xdotool_ = 0;
    if (status != 0)
        throw std::runtime_error("xdotool failed");
    return true;
}
