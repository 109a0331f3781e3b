/*
 * Gives tests a scratch directory, a position matcher and the bookkeeping for console output. Log
 * lines and errors are gathered from the console into the fixture's own lists, which outlast a
 * single engine, and the errors are compared with the expected texts at the end.
 */
#include "support/fixtures.h"

#include "engine/services/services.h"

namespace larkwing {

TempDirectory::TempDirectory()
{
    // mkdtemp overwrites the six X's in place, so the path must be in a mutable string.
    std::string pattern = std::filesystem::temp_directory_path() / "larkwing-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    Path = pattern;
}

TempDirectory::~TempDirectory()
{
    remove_all(Path);
}

void MarkLessonsFlown()
{
    KeyValueStore& store = Services::KeyValues();
    if (store.Has("TutorialPassed"))
        return;
    store.SetInt("TutorialPassed", 1);
    store.Flush();
}

testing::Matcher<Vec3> IsAt(Vec3 expected, float tolerance)
{
    return testing::ResultOf(
        Concat("its distance from ", expected), [expected](Vec3 v) { return Distance(v, expected); },
        testing::Le(tolerance));
}

int ConsoleTest::Logged(std::string_view text)
{
    std::ranges::move(Console::TakeLines(), std::back_inserter(lines_));
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void ConsoleTest::ForgetLog()
{
    // Lines still waiting in the console must go too, or the next count would include them.
    Console::TakeLines();
    lines_.clear();
}

void ConsoleTest::CollectErrors()
{
    std::ranges::move(Console::Errors(), std::back_inserter(errors_));
}

void ConsoleTest::CheckErrors()
{
    for (const std::string& text : expected_)
        EXPECT_THAT(errors_, Contains(HasSubstr(text)));
    for (const std::string& error : errors_)
        EXPECT_TRUE(
            std::ranges::any_of(expected_, [&](const std::string& text) { return error.find(text) != error.npos; }))
            << "an unexpected error: " << error;
}

} // namespace larkwing

void glm::PrintTo(const vec3& v, std::ostream* out)
{
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
