#pragma once

#include <string>

/// What widgets, dialogs and the table post to their scene, as the user data of the scene's custom event.
struct EventMessage
{
    int code = 0;
    int a = 0;
    int b = 0;
    std::string text;
};
