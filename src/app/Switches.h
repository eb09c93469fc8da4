#pragma once

#include "app/App.h"

#include <span>

/// What the command line asks for. A switch counts wherever it occurs in an argument.
struct Switches
{
    /// The arguments without the program's path.
    static Switches parse(std::span<const char* const> arguments);

    /// "/multiapp": start although another copy is running.
    bool multiApp = false;
    /// "/offline": go on to the offline menu.
    bool offline = false;
    /// "/l=0" to "/l=2", the language until the player chooses one. Not read together with "/multiapp".
    uint8_t language = App::kNoLanguage;
};
