/*
 * Reads the command line into Options and plays the game with them. Play sets up the engine, the
 * window and the sound, opens the first scene, and then alternates one frame with one helping of
 * mixed sound until the application is quitting. A bad option or an exception ends in RunProgram,
 * which prints it and picks the exit status.
 */
#include "app/command_line.h"
#include "app/game.h"
#include "engine/backend/sound_output.h"
#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/graphics/picture.h"
#include "engine/services/services.h"

#include <random>

namespace {

using namespace engine;

// Empty means "not given": without Data the user's own directory is used, and without Scene the
// game opens its usual first one.
struct Options {
    std::filesystem::path Data;
    std::string Scene;
    bool Touch = false;
    bool Dev = false;
    bool Log = false;
    bool Fullscreen = false;
};

void Play(const Options& options)
{
    // Made first and so destroyed last, after the window and the sound output that are declared
    // below it.
    Engine engine({
        .DataDirectory = options.Data.empty() ? UserDataDirectory("Larkwing") : options.Data,
        .Seed = std::random_device()(),
        .Dev = options.Dev,
        .Echo = options.Log ? Console::Echo::Everything : Console::Echo::Errors,
    });
    Window window({.Title = "Larkwing", .Fullscreen = options.Fullscreen, .MouseAsFinger = options.Touch});
    window.SetIcon(*Picture::Load("app_icon"));
    SoundOutput sound;
    Services::LocalNotifications().Presenter = Notifications::SendToDesktop;

    larkwing::StartGame(options.Scene);
    while (!Application::IsQuitting()) {
        window.RunFrame(engine);
        // Mixed after the frame, so that sounds the frame has started can be heard in this
        // helping.
        sound.Present(Mixer::Current().Mix());
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Larkwing, a propeller-plane action game.", "larkwing");
    // The two literals are joined by the compiler, so LARKWING_VERSION must be defined as a quoted
    // string.
    app.set_version_flag("--version", "Larkwing " LARKWING_VERSION);
    app.add_option("--data", options.Data, "Keep saves and settings in this directory")->type_name("DIR");
    app.add_flag("--touch", options.Touch, "Play as on a touch screen, with the mouse as a finger");
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the display");
    app.add_flag("--dev", options.Dev, "Switch on the developer keys, pages and sandbox store");
    app.add_flag("--log", options.Log, "Print the debug log");
    app.add_option("--scene", options.Scene, "Start in this scene")->type_name("NAME");
    // Play runs only after the parse has filled the options, which both lambda and parser reach by
    // reference.
    return larkwing::RunProgram(app, argc, argv, [&] { Play(options); });
}
