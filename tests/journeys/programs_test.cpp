/*
 * Runs the built programs through bash and judges them by exit status and printed lines. A test
 * hands a script to Run, which writes it into the fixture's temporary directory, runs it there and
 * returns what came of it. The tests that need a window put WithDisplay before their own script,
 * which starts a virtual X server and defines the polling helper. Logs and pictures stay in that
 * directory, so a test can read them once Run has returned.
 */
#include "support/fixtures.h"

#include "engine/core/json_value.h"
#include "engine/services/data_directory.h"
#include "engine/services/files.h"

#include <sys/wait.h>

namespace larkwing {
namespace {

/// Runs the two programs as a user would, from a directory that is not theirs.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int Status = -1;
        std::vector<std::string> Lines;
    };

    /// The script finds the programs on its PATH, and has no display.
    Outcome Run(const std::string& script) const
    {
        // The directory that holds the assets is taken to hold the programs too. It goes first on
        // PATH, ahead of an installed copy.
        const std::filesystem::path programs = EngineOptions::AssetsBesideProgram().parent_path();
        Files::Replace(directory.Path / "script",
                       Concat("cd '", directory.Path.string(), "'\nPATH='", programs.string(),
                              "':$PATH\nunset DISPLAY WAYLAND_DISPLAY\nexport XDG_RUNTIME_DIR=$PWD\n", script));
        // Errors join the output, so complaints count as lines. What comes back is a wait status,
        // not an exit code: on Linux an exit with 2 arrives as 512, and WEXITSTATUS takes the 2
        // out again.
        const int status = std::system(
            Concat("bash '", directory.Path.string(), "/script' >'", directory.Path.string(), "/output' 2>&1").c_str());
        return {WEXITSTATUS(status), Split(Trim(*Files::Read(directory.Path / "output")), '\n')};
    }

    TempDirectory directory;
};

TEST_F(ProgramsTest, BadConditionsGetOneLineAndAFailure)
{
    const DataDirectoryLock otherCopy(directory.Path / "taken");
    // The order matters, as the cases share one directory: the copied program has to run before
    // the next case puts assets beside it.
    const std::pair<std::string, std::string> cases[] = {
        {"larkwing --wings", "--wings"},
        {"larkwing --data data", "no display"},
        {"touch file; larkwing --data file/data", "cannot write to the data directory"},
        {"larkwing --data taken", "in use by another copy"},
        {"cp $(which larkwing) .; ./larkwing --data data", "assets are missing"},
        {"cp -r $(dirname $(which larkwing))/assets .; rm assets/shaders/lit.glsl; ./larkwing --data data", "lit.glsl"},
        {"larkwing-drive --data data --size big", "--size"},
        {"larkwing-drive --data data --scene Moon", "no scene named \"Moon\""},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Run(command);
        // Bash gives 127 for a program it cannot find and 128 plus the signal for a crash, so
        // neither passes for a refusal.
        EXPECT_THAT(outcome.Status, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr(complaint))) << command;
    }
    EXPECT_THAT(Run("larkwing --version").Lines, ElementsAre(testing::StartsWith("Larkwing ")));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineAndTheSameEachTime)
{
    // One session, in order: "stored" reads what "store" wrote, and "state" reports the quit that
    // "tap Exit" asked for. Its error count is still 0 after four refused commands.
    const std::pair<std::string, std::string> dialogue[] = {
        {"store Note two  words", R"({"ok":true})"},
        {"stored Note", R"({"ok":true,"value":"two  words"})"},
        {"storeint Flag -3", R"({"ok":true})"},
        {"stored Flag", R"("value":-3})"},
        {"stored Nothing", R"("value":null})"},
        {"step 20", R"({"ok":true,"frame":20,"scene":"MainMenu","pages":["MainMenu"],)"},
        {"widgets", R"({"name":"Money","text":")"},
        {"nodes Renderer", R"({"name":"Sea","tag":"Untagged","position":[0.0,0.0,0.0],"screen":[)"},
        {"project 0 13 0", R"("screen":[)"},
        {"key Left Shift down", R"({"ok":true})"},
        {"key Nothing down", R"({"ok":false,"error":"there is no key)"},
        {"tap Nothing", R"({"ok":false,"error":"no pressable widget)"},
        {"step many", R"({"ok":false,)"},
        {"", R"({"ok":false,)"},
        {"shot a picture.png", R"({"ok":true})"},
        {"tap Exit", R"({"ok":true})"},
        {"state", R"("errors":0,"quit":true,"music":"Menu","raid":null})"},
        {"close", R"({"ok":true})"},
    };
    // The here-document is left open for the callers to end. Each run makes a new data directory,
    // so the second does not find the first one's stored values.
    std::string script = "larkwing-drive --data $(mktemp -dp .) --scene MainMenu --size 180x320 <<END\n";
    for (const auto& [command, answer] : dialogue)
        script += command + "\n";

    // Nothing is answered after the close.
    const Outcome outcome = Run(script + "state\nEND\n");
    EXPECT_EQ(outcome.Status, 0);
    // Nineteen commands go in and eighteen answers come out. The loop below also relies on this to
    // index the dialogue.
    ASSERT_EQ(outcome.Lines.size(), std::size(dialogue));
    for (size_t i = 0; i < outcome.Lines.size(); ++i) {
        EXPECT_THAT(outcome.Lines[i], HasSubstr(dialogue[i].second));
        EXPECT_NO_THROW(Json::Parse(outcome.Lines[i]));
    }
    const std::string picture = *Files::Read(directory.Path / "a picture.png");
    EXPECT_EQ(Bitmap::Decode(picture)->Size, Int2(180, 320));

    // The second run writes the picture anew under the same name, which is why the first was read
    // before it.
    EXPECT_EQ(Run(script + "END\n").Lines, outcome.Lines);
    EXPECT_TRUE(Files::Read(directory.Path / "a picture.png") == picture);
}

/// A window has no manual clock, so these wait for what they need to see, and for a minute at most.
const std::string WithDisplay = R"(
    Xvfb -displayfd 3 -screen 0 1000x704x24 3>display 2>/dev/null & trap "kill $!" EXIT
    await() { for try in $(seq 600); do eval "$1" && return; sleep 0.1; done; exit 9; }
    await 'test -s display'; export DISPLAY=:$(cat display)
)";

// The menu's Exit button, at the right end of the lower of its two rows of ways, in the 360 by 640 window in the middle
// of the screen.
TEST_F(ProgramsTest, ARealPointerPressesAButtonInARealWindow)
{
    // The window's corner is at (1000 - 360) / 2 = 320 and (704 - 640) / 2 = 32, so the click
    // lands at 304, 606 within it. It is repeated until the process is gone, as an early click may
    // find no button yet.
    const Outcome outcome = Run(WithDisplay + R"(
        larkwing --data data --scene MainMenu --log 2>log & game=$!
        await 'grep -qs "Turning page:MainMenu" log'
        await 'xdotool mousemove 624 638 click 1; ! kill -0 $game 2>/dev/null'
        wait $game)");
    EXPECT_EQ(outcome.Status, 0) << *Files::Read(directory.Path / "log");
}

TEST_F(ProgramsTest, AWindowEndsInOrderOnASignalAndSaysSoWhenItCannotDraw)
{
    // Bash starts background commands with SIGINT ignored when it runs a script, so the INT round
    // ends only if the program takes up the signal itself.
    const Outcome outcome = Run(WithDisplay + R"(
        SDL_VIDEO_X11_FORCE_EGL=1 __EGL_VENDOR_LIBRARY_FILENAMES=none larkwing --data data
        for signal in INT TERM; do
            larkwing --data data --log 2>$signal & game=$!
            await 'grep -qs "Initing storage" $signal'
            kill -$signal $game; wait $game || exit
        done)");
    // The status is the loop's: a failed wait passes its own on, and a wait that runs out gives 9.
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_THAT(outcome.Lines, ElementsAre(HasSubstr("OpenGL ES 3 is not available")));
}

} // namespace
} // namespace larkwing
