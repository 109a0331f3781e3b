#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A condition that the program cannot start under. Its message is one line for the player.
struct StartupError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The debug console. Lines may carry <color=…> and <size=…> markup. Any thread may write.
namespace Console {

/// What also goes to standard error.
enum class Echo { Nothing, Errors, Everything };

void Write(std::string_view line);
void Error(std::string_view line);

int ErrorCount();
/// The error lines so far (the first hundred).
std::vector<std::string> Errors();
/// The lines written since the last call (the last 10,000).
std::vector<std::string> TakeLines();

/// Forgets all lines and errors.
void Reset(Echo echo);

} // namespace Console
} // namespace engine
