/*
 * Turns one line of text into a call on the harness, and the result into one line of JSON. Answer
 * takes the first word off the line, looks it up in the Commands table and hands the remaining
 * words to the function found there, which takes its arguments from left to right. Failures travel
 * as exceptions up to Answer, the one place that turns them into a reply. What a command did
 * before it threw is not undone.
 */
#include "drive/commands.h"

#include "engine/backend/window.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/services/services.h"

#include <charconv>

namespace larkwing {
namespace {

using namespace engine;

/// The words after a command.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(Trim(line)) {}

    std::string Word()
    {
        if (rest_.empty())
            throw std::invalid_argument("too few arguments");
        // Without a blank, find gives npos and substr then takes all that is left, so the last
        // word needs no case of its own.
        const std::string_view word = rest_.substr(0, rest_.find(' '));
        rest_ = Trim(rest_.substr(word.size()));
        return std::string(word);
    }

    template <class T>
    T Number()
    {
        const std::string word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it cannot use, so "12x" gives 12 and is refused
        // because the end was not reached. A number too large for T sets the error. For floating
        // types it also reads "inf" and "nan", which isfinite turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            throw std::invalid_argument(Concat("\"", word, "\" is not a number that fits here"));
        return value;
    }

    int Count()
    {
        const int count = Number<int>();
        return count >= 0 ? count : throw std::invalid_argument("a count cannot be negative");
    }

    // The braces matter: they evaluate their elements from left to right, so x takes the first
    // word and y the second. Arguments in parentheses have no such order.
    Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }
    Vec3 Vector() { return Vec3{Number<float>(), Number<float>(), Number<float>()}; }
    std::string Rest() { return std::string(std::exchange(rest_, {})); }
    // Rest may give an empty string, but a name may not be empty: Word is called here only for the
    // exception it throws when nothing is left.
    std::string Name() { return rest_.empty() ? Word() : Rest(); }

private:
    // A view into the caller's line, which must outlive this object. It is trimmed again after
    // each word, so the next word starts at its first character.
    std::string_view rest_;
};

struct WidgetRow {
    std::string name;
    std::string text;
    std::vector<float> rect;
    bool pressable = false;
    bool overflows = false;

    JSON_FIELDS(name, text, rect, pressable, overflows)
};

struct NodeRow {
    std::string name;
    std::string tag;
    std::vector<float> position;
    std::vector<float> screen;

    JSON_FIELDS(name, tag, position, screen)
};

/// A command gives a JSON object, to which "ok" is added.
using Reply = std::string;
// WithOk compares replies with this exact text to tell whether a comma is needed, so an empty
// reply must be spelled this way.
const Reply Nothing = "{}";

template <class T>
Reply Whole(const T& record)
{
    return Json::Write(record, Json::Form::Nullable);
}

template <class T>
Reply Member(const std::string& name, T value)
{
    return Whole(std::map<std::string, T>{{name, std::move(value)}});
}

std::vector<float> Pair(Vec2 point)
{
    return {point.x, point.y};
}

Reply Step(Harness& game, Arguments& arguments)
{
    game.Step(arguments.Count());
    return Whole(game.State());
}

Reply Draw(Harness& game, Arguments& arguments)
{
    game.Draw(arguments.Count());
    return Whole(game.State());
}

template <void (Rig::*Act)(int, Vec2)>
Reply Finger(Harness& game, Arguments& arguments)
{
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and Point could otherwise take the finger's word.
    const int finger = arguments.Count();
    (game.*Act)(finger, arguments.Point());
    return Nothing;
}

Reply PressKey(Harness&, Arguments& arguments)
{
    // A key's name may hold blanks, as "Left Shift" does.
    const std::string words = arguments.Name();
    // The last word is the direction and all before it the name: "Left Shift down" gives "Left
    // Shift". With a single word rfind gives npos and the whole of it stays as the name, but the
    // check below then refuses it.
    const std::string name(Trim(words.substr(0, words.rfind(' '))));
    if (!words.ends_with(" down") && !words.ends_with(" up"))
        throw std::invalid_argument("a key goes down or up");
    const std::optional<Key> key = KeyFromName(name);
    if (!key)
        throw std::invalid_argument(Concat("there is no key named \"", name, "\""));
    InputFeed::SetKey(*key, words.ends_with(" down"));
    return Nothing;
}

template <class Value>
Reply Store(Harness&, Arguments& arguments)
{
    // The key is one word, while a string value is the whole remainder, blanks included, and may
    // be empty.
    const std::string key = arguments.Word();
    if constexpr (std::is_same_v<Value, int>)
        Services::KeyValues().SetInt(key, arguments.Number<int>());
    else
        Services::KeyValues().SetString(key, arguments.Rest());
    // Flushing at once lets a failed write show up in the answer to this very command.
    Services::KeyValues().FlushOrThrow();
    return Nothing;
}

Reply Stored(Harness&, Arguments& arguments)
{
    const KeyValueStore::Value* value = Services::KeyValues().Find(arguments.Name());
    // The int only gives the optional a type; it is empty, which tells an unset key from one that
    // holds an empty string or 0.
    if (!value)
        return Member("value", std::optional<int>());
    // Member is instantiated for the type the value holds, so a stored number is not turned into a
    // string on its way out.
    return std::visit([](const auto& content) { return Member("value", content); }, *value);
}

Reply ListWidgets(Harness&, Arguments&)
{
    std::vector<WidgetRow> rows;
    // The rectangle is given as left and top values of Min followed by the size, not as two
    // corners.
    for (const auto& [widget, text, area, reachable, overflows] : Widgets::Visible())
        rows.push_back(
            {widget->Name, text, {area.Min.x, area.Min.y, area.Size().x, area.Size().y}, reachable, overflows});
    return Member("widgets", rows);
}

Reply ListNodes(Harness& game, Arguments& arguments)
{
    std::vector<NodeRow> rows;
    for (const Ref<Node>& node : game.NodesWith(arguments.Name())) {
        const Vec3 at = node->Position();
        // The position of a node under a canvas is taken as screen coordinates already. Without a
        // main camera Project would throw and the whole list would be lost, so x and y are then
        // given as they stand.
        const bool onScreenAlready = node->GetInParent<Canvas>() || !Camera::Main();
        rows.push_back(
            {node->Name, node->Tag, {at.x, at.y, at.z}, Pair(onScreenAlready ? Vec2(at) : game.Project(at))});
    }
    return Member("nodes", rows);
}

using Command = Reply (*)(Harness&, Arguments&);

// The lambdas capture nothing, which lets them convert to the plain function pointer. In those
// that end in "Nothing", the comma runs the call first and then yields the empty reply.
const std::map<std::string, Command> Commands = {
    {"step", Step},
    {"draw", Draw},
    {"shot", [](Harness& game, Arguments& a) { return game.Shoot().SavePng(a.Name()), Nothing; }},
    {"down", Finger<&Rig::Down>},
    {"move", Finger<&Rig::Move>},
    {"up", [](Harness& game, Arguments& a) { return game.Up(a.Count()), Nothing; }},
    {"tap", [](Harness& game, Arguments& a) { return game.Tap(a.Name()), Nothing; }},
    {"key", PressKey},
    {"tilt", [](Harness&, Arguments& a) { return InputFeed::SetAcceleration(a.Vector()), Nothing; }},
    {"focus", [](Harness&, Arguments& a) { return InputFeed::SetFocus(a.Count() != 0), Nothing; }},
    {"close", [](Harness&, Arguments&) { return Application::Quit(), Nothing; }},
    {"skip", [](Harness& game, Arguments& a) { return game.Clock().Skip(a.Number<double>()), Nothing; }},
    {"store", Store<std::string>},
    {"storeint", Store<int>},
    {"stored", Stored},
    {"state", [](Harness& game, Arguments&) { return Whole(game.State()); }},
    {"widgets", ListWidgets},
    {"nodes", ListNodes},
    {"project", [](Harness& game, Arguments& a) { return Member("screen", Pair(game.Project(a.Vector()))); }},
    {"log", [](Harness&, Arguments&) { return Member("lines", Console::TakeLines()); }},
    {"stats", [](Harness& game, Arguments&) { return Whole(game.Stats()); }},
};

// Joins by text: the reply loses its opening brace and follows "ok". So {"value":3} becomes
// {"ok":true,"value":3}, and {} becomes {"ok":true}. The reply must therefore be a JSON object
// that starts with its brace.
std::string WithOk(bool ok, const Reply& reply)
{
    return Concat("{\"ok\":", ok ? "true" : "false", reply == Nothing ? "" : ",", reply.substr(1));
}

} // namespace

std::string Answer(Harness& game, std::string_view line)
{
    try {
        Arguments arguments(line);
        // Word would throw "too few arguments" on a blank line; the empty name leads to the "no
        // command" error instead.
        const std::string name = Trim(line).empty() ? "" : arguments.Word();
        const auto command = Commands.find(name);
        if (command == Commands.end())
            throw std::invalid_argument(Concat("there is no command \"", name, "\""));
        return WithOk(true, command->second(game, arguments));
    } catch (const std::exception& error) {
        return WithOk(false, Member("error", std::string(error.what())));
    }
}

} // namespace larkwing
