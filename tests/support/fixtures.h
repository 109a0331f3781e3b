#pragma once

#include "drive/harness.h"
#include "engine/scene/scenes.h"
#include "foundations/prelude.h"

#include <gmock/gmock.h>

namespace larkwing {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::filesystem::path Path;
};

/// Within 0.01, or the given distance.
testing::Matcher<Vec3> IsAt(Vec3 expected, float tolerance = 0.01f);

/// Gives a test a data directory, and fails it on any console error that it did not expect.
class ConsoleTest : public testing::Test {
protected:
    /// Each error must contain one of the expected texts, and each of those must come.
    void ExpectError(std::string_view text) { expected_.emplace_back(text); }
    /// How many lines so far contain the text.
    int Logged(std::string_view text);
    void ForgetLog();
    /// Call it after an engine has ended and before the next begins.
    void CollectErrors();
    void CheckErrors();

    TempDirectory directory;
    RigOptions options{.Data = directory.Path / "data"};

private:
    std::vector<std::string> expected_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};

/// Within a running game, unless the player has chosen to fly them again.
void MarkLessonsFlown();

/// A test on a Rig or a Harness, which is `game`.
template <class Game>
class TestOn : public ConsoleTest {
protected:
    TestOn() { Begin(); }
    ~TestOn() override
    {
        Quit();
        CheckErrors();
    }

    void Quit()
    {
        if (!game)
            return;
        game.reset();
        CollectErrors();
    }

    /// Exits in order and starts again on the same data, with the present `options`.
    template <class... Args>
    void Restart(Args... args)
    {
        Quit();
        ForgetLog();
        Begin(args...);
    }

    /// Starts again on data of its own, as for someone who has never played: the first-flight lessons come first,
    /// and from then on the game keeps whatever they store.
    template <class... Args>
    void StartAsNewPlayer(Args... args)
    {
        lessonsFlown_ = false;
        Quit();
        ForgetLog();
        options.Data = directory.Path / Concat("new player ", ++newPlayers_);
        Begin(args...);
    }

    std::optional<Game> game;

private:
    template <class... Args>
    void Begin(Args... args)
    {
        game.emplace(options, args...);
        // Most journeys play a pilot who has flown the lessons already.
        if constexpr (std::is_base_of_v<Harness, Game>)
            if (lessonsFlown_)
                MarkLessonsFlown();
    }

    bool lessonsFlown_ = true;
    int newPlayers_ = 0;
};

/// An empty engine.
using EngineTest = TestOn<Rig>;
/// The whole game.
using JourneyTest = TestOn<Harness>;

/// A live component on a node of its own.
template <class T, class... Args>
T& Make(Args&&... args)
{
    return Scenes::CreateNode(ClassName(typeid(T))).Add<T>(std::forward<Args>(args)...);
}

/// The same, set up before it wakes.
template <class T>
T& MakeWith(const std::function<void(T&)>& setUp)
{
    T& component = Scenes::CreateNode(ClassName(typeid(T))).Hidden().Add<T>();
    setUp(component);
    component.node.SetActive(true);
    return component;
}

} // namespace larkwing

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
