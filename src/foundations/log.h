#pragma once

#include "foundations/singleton.h"

namespace larkwing {

/// Red marks missing set-up, yellow a warning, green a success and blue a milestone.
enum class LogColors { Black, Grey, White, Blue, Red, Yellow, Green };

/// The debug log. Its lines go to the engine's console, which shows them only with --log.
class Log final : public Singleton<Log> {
public:
    static inline bool IsDebug = true;

    static void Write(std::string_view message);
    static void Write(std::string_view message, int size) { Write(message, LogColors::Black, size); }
    static void Write(std::string_view message, LogColors color, int size = 12);

private:
    void Awake() override;
};

} // namespace larkwing
