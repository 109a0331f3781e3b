/*
 * Wraps messages in colour and size tags and passes them to the console while IsDebug is set.
 */
#include "foundations/log.h"

#include "engine/core/console.h"

namespace larkwing {

void Log::Write(std::string_view message)
{
    if (IsDebug)
        Console::Write(message);
}

void Log::Write(std::string_view message, LogColors color, int size)
{
    // In the order of LogColors, whose value is the index; a value out of range falls back to
    // black.
    constexpr std::string_view openers[] = {"<color=black>", "<color=grey>",   "<color=white>", "<color=blue>",
                                            "<color=red>",   "<color=yellow>", "<color=green>"};
    const auto index = static_cast<size_t>(color);
    Write(Concat(openers[index < std::size(openers) ? index : 0], "<size=", size, ">", message, "</size>", "</color>"));
}

void Log::Awake()
{
    IsDebug = true;
    Write(Concat("Set up ", IsDebug), 30);
    Singleton::Awake();
}

} // namespace larkwing
