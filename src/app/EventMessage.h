#pragma once

#include <string>

/// The codes that every scene handles itself. Those from 8001 on are the table's, and named by `TableEvent`.
enum class EventCode { ClearFocus = 98, ShowNextMessage = 99 };

/// What widgets, overlays and the table tell their scene. It travels as the user data of the scene's custom event and
/// belongs to the sender: a receiver that needs it later copies it.
struct EventMessage
{
    EventCode code{};
    int a = 0;
    int b = 0;
    std::string text;
};
