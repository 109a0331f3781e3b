/*
 * Takes the JSON documents that a short play leaves in the store, damages one at a time, and
 * starts the game on the result to see that it logs no new error and still offers something to
 * press. Damage to readable text goes through Json::Parse, Change and Write, while the unreadable
 * kinds work on the raw text alone. Both tests end each start with Quit before they touch the
 * files again, since store and balance are edited on disk between runs. The second test does with
 * the balance file what the first does with the store's keys.
 */
#include "support/fixtures.h"

#include "engine/core/json_value.h"
#include "engine/input/screen.h"
#include "engine/services/files.h"
#include "engine/services/key_value_store.h"
#include "engine/ui/widgets.h"

#include <cmath>

namespace larkwing {
namespace {

// Every stored document and the balance, spoiled in the ways that a damaged disk, an old version or a careless
// download spoil them: the game must start in the scenes that read them and stay playable, and text that cannot be
// read at all is kept aside under its key. `make soak` (LARKWING_SOAK) tries each in every scene.

enum class Spoil { CutShort, Garbage, WrongTypes, Huge, Negative, NoLists, EmptyLists };

constexpr Spoil Spoils[] = {Spoil::CutShort, Spoil::Garbage, Spoil::WrongTypes, Spoil::Huge,
                            Spoil::Negative, Spoil::NoLists, Spoil::EmptyLists};

std::string_view NameOf(Spoil spoil)
{
    // Indexed by the enumerator's value, so the names must keep the order of Spoil: EmptyLists is
    // 6 and gives the seventh name.
    constexpr std::string_view names[] = {"cut short", "garbage",  "of the wrong types", "huge",
                                          "negative",  "listless", "with empty lists"};
    return names[static_cast<size_t>(spoil)];
}

// Half of a text that opens with a brace or bracket has lost its closing one, so it fails to parse
// just as the garbage does. The tests expect a copy kept aside for these two kinds only.
bool Unreadable(Spoil spoil)
{
    return spoil == Spoil::CutShort || spoil == Spoil::Garbage;
}

// Appends to `out` and never clears it, so a caller that reuses a string must empty it first.
void Write(const Json::Value& value, std::string& out)
{
    struct Writer {
        std::string& out;
        void operator()(std::monostate) { out += "null"; }
        void operator()(bool b) { out += b ? "true" : "false"; }
        void operator()(double d)
        {
            // Whole numbers are written without a fraction or exponent, so 7.0 gives 7 and 1e12
            // gives 1000000000000. The bound of 1e15 keeps the cast within int64_t; 0.5 and larger
            // numbers go to fmt.
            out += std::floor(d) == d && std::abs(d) < 1e15 ? std::to_string(static_cast<int64_t>(d))
                                                            : fmt::format("{}", d);
        }
        void operator()(const std::string& s) { Json::AppendQuoted(out, s); }
        void operator()(const Json::Array& array)
        {
            out += '[';
            for (size_t i = 0; i < array.size(); ++i) {
                if (i)
                    out += ',';
                Write(array[i], out);
            }
            out += ']';
        }
        void operator()(const Json::Members& members)
        {
            out += '{';
            for (size_t i = 0; i < members.size(); ++i) {
                if (i)
                    out += ',';
                Json::AppendQuoted(out, members[i].Name);
                out += ':';
                Write(members[i].Content, out);
            }
            out += '}';
        }
    };
    std::visit(Writer{out}, value.Data);
}

/// Every value below the top, changed in place.
void Change(Json::Value& value, Spoil spoil, bool top = true)
{
    if (auto* members = std::get_if<Json::Members>(&value.Data)) {
        // Erased before the descent: {"a":[1],"b":{"c":[2]}} ends as {"b":{}}, whereas EmptyLists
        // makes it {"a":[],"b":{"c":[]}}.
        if (spoil == Spoil::NoLists)
            std::erase_if(*members, [](const Json::Member& m) { return m.Content.As<Json::Array>() != nullptr; });
        for (Json::Member& member : *members)
            Change(member.Content, spoil, false);
    } else if (auto* array = std::get_if<Json::Array>(&value.Data)) {
        // Under NoLists only a list at the very top arrives here, and having no member to be
        // erased with, it is emptied instead.
        if (spoil == Spoil::EmptyLists || spoil == Spoil::NoLists)
            array->clear();
        for (Json::Value& element : *array)
            Change(element, spoil, false);
    } else if (!top) {
        const double* number = value.As<double>();
        switch (spoil) {
        // Numbers and strings trade places and booleans turn into strings; a null matches no
        // branch and stays.
        case Spoil::WrongTypes:
            if (number)
                value.Data = std::string("7");
            else if (value.As<std::string>())
                value.Data = 7.0;
            else if (value.As<bool>())
                value.Data = std::string("yes");
            break;
        case Spoil::Huge:
            if (number)
                value.Data = 1e12;
            break;
        case Spoil::Negative:
            if (number)
                value.Data = -1e6;
            break;
        default:
            break;
        }
    }
}

std::string Spoiled(const std::string& text, Spoil spoil)
{
    if (spoil == Spoil::CutShort)
        return text.substr(0, text.size() / 2);
    if (spoil == Spoil::Garbage)
        return "\x01\xff{{[garbage";
    // Parsing throws on malformed text, so the input must be a sound document.
    Json::Value value = Json::Parse(text);
    Change(value, spoil);
    std::string out;
    Write(value, out);
    return out;
}

// The first character is checked because a stored string such as 7 also parses as JSON but has
// nothing inside to spoil.
bool IsJsonDocument(const KeyValueStore::Value& value)
{
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty() || (text->front() != '{' && text->front() != '['))
        return false;
    try {
        Json::Parse(*text);
        return true;
    } catch (const Json::Error&) {
        return false;
    }
}

bool Soaking()
{
    return std::getenv("LARKWING_SOAK") != nullptr;
}

class MutationTest : public JourneyTest {
protected:
    /// Plays a little in each scene, so that every document is written.
    MutationTest()
    {
        // The base comes last because the tap on ToMenu below has to happen there.
        for (const char* scene : {"MissionMap", "Origin", "Farm v2"}) {
            Restart(scene);
            game->StepSeconds(4);
        }
        // The base writes its buildings as it is left.
        game->Tap("ToMenu");
        game->StepSeconds(2);
        Quit();
        // The undamaged store, to which the first test returns before each case.
        std::filesystem::copy_file(Store(), directory.Path / "fresh.db");
    }

    std::filesystem::path Store() const { return options.Data / "store.db"; }

    /// The scenes that read a key, and in a soak every scene.
    static std::vector<std::string> ReadersOf(const std::string& key)
    {
        if (Soaking())
            return {"MainMenu", "Origin", "Farm v2", "MissionMap", "FuelRun"};
        if (key.starts_with("Mission") || key.starts_with("Conquired"))
            return {"MissionMap"};
        if (key.starts_with("Farm") || key.starts_with("Resources") || key == "Boosters")
            return {"Farm v2"};
        // Keys with no prefix of their own end here, /DataStorage/SaveData.json among them.
        return {"MainMenu", "Origin"};
    }

    /// Starts there and plays a little; false with a message when the game is not playable.
    void ExpectPlayable(const std::string& scene, const std::string& what)
    {
        // Counted before Restart, so that an error raised while the scene starts counts too.
        const int errors = Console::ErrorCount();
        Restart(scene);
        game->StepSeconds(3);
        game->Down(0, Vec2(Screen::Size()) * 0.5f);
        game->StepSeconds(2);
        game->Up(0);
        game->StepSeconds(1);
        const std::vector<std::string> found = Console::Errors();
        EXPECT_EQ(Console::ErrorCount(), errors)
            << what << " in " << scene << ": " << (found.empty() ? "" : found.back());
        // Asked while the game still runs, hence before Quit. Both checks are EXPECTs, so a
        // failure doesn't skip Quit, and the callers look at HasFailure afterwards.
        EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& w) { return w.IsReachable; }))
            << what << " in " << scene << ": nothing to press";
        Quit();
    }
};

TEST_F(MutationTest, EverySpoiledDocumentLeavesTheGamePlayableAndUnreadableTextAside)
{
    std::vector<std::pair<std::string, std::string>> documents;
    {
        // The inner scope closes this store before the loop overwrites its file.
        KeyValueStore store(Store());
        for (const std::string& key : store.Keys())
            if (IsJsonDocument(*store.Find(key)))
                documents.emplace_back(key, store.GetString(key));
    }
    ASSERT_GE(documents.size(), 5U);

    for (const auto& [key, text] : documents)
        for (const Spoil spoil : Spoils) {
            // Each start may write to the store, so one kind of damage must not carry over into
            // the next. The scenes of one kind do share a store: the second starts from what the
            // first left.
            std::filesystem::copy_file(directory.Path / "fresh.db", Store(),
                                       std::filesystem::copy_options::overwrite_existing);
            {
                KeyValueStore store(Store());
                store.SetString(key, Spoiled(text, spoil));
                store.FlushOrThrow();
            }
            const std::string what = Concat(key, " ", NameOf(spoil));
            for (const std::string& scene : ReadersOf(key))
                ExpectPlayable(scene, what);
            if (Unreadable(spoil)) {
                KeyValueStore store(Store());
                EXPECT_TRUE(store.Has(key + ".unreadable")) << what << " was not kept aside";
            }
            if (HasFailure())
                return;
        }
}

TEST_F(MutationTest, EverySpoiledBalanceLeavesTheGamePlayable)
{
    const std::filesystem::path copy = options.Data / "DataStorage/BalanceData.json";
    // Kept as the source for every kind, so damage doesn't pile up from one turn to the next.
    const std::string text = *Files::Read(copy);
    for (const Spoil spoil : Spoils) {
        std::string spoiled = Spoiled(text, spoil);
        if (!Unreadable(spoil)) {
            // A newer version, so that the spoiled copy is the one chosen.
            Json::Value value = Json::Parse(spoiled);
            auto& members = std::get<Json::Members>(value.Data);
            // The version is set after the spoiling, which would have changed it as well:
            // WrongTypes makes it a string and Negative makes it -1000000. Erasing the old member
            // first avoids a duplicate name.
            std::erase_if(members, [](const Json::Member& m) { return m.Name == "BalanceVersion"; });
            members.insert(members.begin(), {"BalanceVersion", {999.0}});
            spoiled.clear();
            Write(value, spoiled);
        }
        Files::Replace(copy, spoiled);
        for (const char* scene : {"MainMenu", "Origin", "Farm v2", "MissionMap"})
            ExpectPlayable(scene, Concat("the balance ", NameOf(spoil)));
        std::filesystem::path aside = copy;
        aside += ".unreadable";
        if (Unreadable(spoil)) {
            // The whole text must survive unchanged, a stricter check than the store's, which only
            // looks for the key.
            EXPECT_EQ(Files::Read(aside), spoiled) << NameOf(spoil);
        }
        // Otherwise a copy left by CutShort could pass for the one Garbage should produce.
        // Removing a file that isn't there is no error.
        std::filesystem::remove(aside);
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace larkwing
