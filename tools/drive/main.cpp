/*
 * Plays the game from commands on standard input and writes the answers to standard output. The
 * options are gathered into one RigOptions, from which the callback given to RunProgram builds a
 * single harness. Each line is answered before the next is read, so commands act in order on the
 * same game until input ends or "close" has been answered.
 */
#include "app/command_line.h"
#include "drive/commands.h"
#include "engine/core/text.h"

#include <iostream>

namespace {

using namespace engine;

Int2 ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is not a number becomes 0, which the clamp below changes to 16 and so refuses:
    // "540xabc" fails like "540x8". The count of sides must be checked as well, because "540"
    // alone is both front and back and would pass as 540x540.
    const Int2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, 16, 4096) != size)
        throw CLI::ValidationError("--size", "give it as 540x960, with sides from 16 to 4096");
    return size;
}

DateTime ParseTime(const std::string& text)
{
    const std::optional<DateTime> time = DateTime::ParseIso(text);
    return time ? *time : throw CLI::ValidationError("--now", "give it as 2026-03-01T12:00:00");
}

} // namespace

int main(int argc, char** argv)
{
    larkwing::RigOptions options;
    std::string scene;
    CLI::App app("Plays Larkwing from a script: one command a line in, one line of JSON out.", "larkwing-drive");
    app.add_option("--data", options.Data, "The data directory")->type_name("DIR")->required();
    app.add_option("--seed", options.Seed, "The seed of all randomness")->type_name("N");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The screen in pixels")
        ->type_name("540x960");
    app.add_flag("--mouse", options.Mouse, "A mouse instead of a touch screen");
    app.add_flag("--dev", options.Dev, "Developer mode");
    app.add_option("--scene", scene, "Start in this scene")->type_name("NAME");
    app.add_option_function<std::string>(
           "--now", [&](const std::string& text) { options.Now = ParseTime(text); }, "The wall clock at the start")
        ->type_name("2026-03-01T12:00:00");

    return larkwing::RunProgram(app, argc, argv, [&] {
        larkwing::Harness game(options, scene);
        for (std::string line; std::getline(std::cin, line);) {
            // endl flushes, so a script that waits for this answer before it sends its next
            // command is not left hanging.
            std::cout << larkwing::Answer(game, line) << std::endl;
            // The game then ends as it does when its window is closed.
            if (Trim(line) == "close")
                break;
        }
    });
}
