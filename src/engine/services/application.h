#pragma once

#include <filesystem>

/// The running program: its directories, its mode and its end.
namespace engine::Application {

/// Writable, and the player's own.
const std::filesystem::path& DataDirectory();
/// Read-only; what was installed with the program.
const std::filesystem::path& AssetDirectory();
/// Developer keys, pages and the sandbox store exist only in this mode.
bool IsDev();

/// Asks for an orderly exit after this frame.
void Quit();
bool IsQuitting();

} // namespace engine::Application
