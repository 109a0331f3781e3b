#include "support/fixtures.h"

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/worker.h"

#include <atomic>

namespace larkwing {
namespace {

using namespace std::chrono_literals;

TEST(Math, EulerAnglesFollowTheConventions)
{
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsAt(-Axis::Up));
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsAt(Axis::Right));
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsAt(Axis::Right)) << "about z, then x, then y";
    EXPECT_THAT(ToEuler(Euler(-10, -20, 380)), IsAt({350, 340, 20}));
    EXPECT_EQ(ToEuler(Euler(0, 37, 0) * Euler(0, -37, 0)), Vec3());
}

TEST(Math, EulerAnglesGoThereAndBack)
{
    for (float x = -180; x <= 180; x += 15) {
        for (float y = 0; y < 360; y += 35) {
            for (float z = 0; z < 360; z += 55) {
                const Vec3 read = ToEuler(Euler(x, y, z));
                ASSERT_LT(Angle(Euler(read), Euler(x, y, z)), 0.05f) << x << " " << y << " " << z;
                ASSERT_TRUE(all(greaterThanEqual(read, Vec3(0))) && all(lessThan(read, Vec3(360))));
            }
        }
    }
}

TEST(Math, LookAnglesAreThoseOfTheLookRotation)
{
    for (const Vec3& direction : {Vec3(0, 0, 1), Vec3(3, -1, -2), Vec3(-0.2f, 5, 0.1f), Vec3(1e-7f, -1, 0), Axis::Up,
                                  -Axis::Up, Vec3(), Vec3(-4, 0, 0)}) {
        const Vec3 angles = LookAngles(direction);
        EXPECT_LT(Angle(Euler(angles), LookRotation(direction)), 0.01f) << Concat(direction);
        EXPECT_TRUE(all(greaterThanEqual(angles, Vec3(0))) && all(lessThan(angles, Vec3(360)))) << Concat(direction);
    }
}

TEST(Math, DegenerateInputsGiveSaneResults)
{
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    for (const Vec3& direction : {Axis::Up, -Axis::Up})
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsAt(direction));
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(1e30f), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

TEST(Curve, ClampsAtItsEndsAndFollowsItsTangents)
{
    const Curve straight = Curve::Linear({{0, 1}, {2, 5}, {3, 2}});
    for (const auto& [time, value] : {std::pair(-1.f, 1.f), {0.5f, 2}, {2.5f, 3.5f}, {9, 2}, {NAN, 1}})
        EXPECT_FLOAT_EQ(straight.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(Random, IntegersExcludeTheUpperEndAndEffectsLeaveTheRulesAlone)
{
    SeedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random().Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));

    SeedRandom(7);
    const uint64_t first = Random().Next();
    SeedRandom(7);
    CosmeticRandom().Next();
    EXPECT_EQ(Random().Next(), first);
}

TEST(Text, PrintsAndParses)
{
    EXPECT_EQ(Concat(true, " ", 2.f, " ", 2.f / 3, " ", -7), "True 2 0.6666667 -7");
    EXPECT_EQ(ParseInt(" +7\r\n"), 7);
    for (const char* text : {"", "7.0", "+-7", "7 7", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
}

/// Central European time, for as long as it lives.
struct InZone {
    InZone() { Set("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~InZone() { Set(nullptr); }
    static void Set(const char* zone)
    {
        zone ? setenv("TZ", zone, true) : unsetenv("TZ");
        tzset();
    }
};

TEST(DateTime, BothTextFormsGoThereAndBack)
{
    const InZone zone;
    for (const char* text : {"12/17/2026 4:01:32 PM", "1/2/2026 12:00:00 AM", "7/1/2026 12:30:05 PM"})
        EXPECT_EQ(DateTime::Parse(text)->ToString(), text);
    for (const char* text :
         {"2018-06-14T10:21:05.4412345+02:00", "2026-01-01T00:00:00+01:00", "2026-01-01T00:00:00.5+01:00"})
        EXPECT_EQ(DateTime::ParseIso(text)->ToIso(), text);
    EXPECT_EQ(DateTime::ParseIso("2026-07-01T10:00:00Z")->ToString(), "7/1/2026 12:00:00 PM");
    for (const char* text :
         {"", "2/30/2026 1:00:00 AM", "1/1/2026 13:00:00 PM", "1/1/2026", "1/1/99999999999 1:00:00 AM"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, DaysAreCalendarDaysAcrossDaylightSaving)
{
    const InZone zone;
    const DateTime saturday = *DateTime::Parse("3/28/2026 11:30:00 PM");
    EXPECT_EQ(saturday.AddDays(1).ToString(), "3/29/2026 11:30:00 PM");
    EXPECT_EQ(saturday.AddDays(2).Date().DaysSince(saturday), 2);
    EXPECT_GT(saturday.AddSeconds(1e300), saturday);
}

enum class Kind { None, Some };

struct Inner {
    float Amount = 50;
    JSON_FIELDS(Amount)
};

struct Outer {
    std::optional<std::string> Name;
    Kind Type = Kind::Some;
    int Count = 3;
    std::optional<Inner> Part;
    std::vector<Inner> Rows{{0.5f}, {1.f / 3}};
    std::map<std::string, std::string> Objects;
    JSON_FIELDS(Name, Type, Count, Part, Rows, Objects)
};

TEST(Json, OneFieldListGivesBothForms)
{
    EXPECT_EQ(
        Json::Write(Outer(), Json::Form::Filled),
        R"({"Name":"","Type":1,"Count":3,"Part":{"Amount":50},"Rows":[{"Amount":0.5},{"Amount":0.33333334}],"Objects":{}})");
    EXPECT_EQ(
        Json::Write(Outer{.Rows = {{}, {1.f / 3}}}, Json::Form::Nullable),
        R"({"Name":null,"Type":1,"Count":3,"Part":null,"Rows":[{"Amount":50.0},{"Amount":0.333333343}],"Objects":{}})");
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead)
{
    RandomSource random;
    for (const Json::Form form : {Json::Form::Filled, Json::Form::Nullable}) {
        for (int i = 0; i < 2000; ++i) {
            const auto value = std::bit_cast<float>(static_cast<uint32_t>(random.Next()));
            const float read = Json::Read<Inner>(Json::Write(Inner{value}, form)).Amount;
            ASSERT_TRUE(read == value || !std::isfinite(value)) << value;
        }
        EXPECT_EQ(Json::Read<Outer>(Json::Write(Outer{.Name = "\"\n\xff"}, form)).Name, "\"\n\uFFFD");
    }
}

TEST(Json, ReadingKeepsDefaultsAndRefusesOrSalvagesDamage)
{
    const auto read = Json::Read<Outer>(R"({"Unknown":[1],"Count":1e99,"Rows":null})");
    EXPECT_EQ(read.Count, INT_MAX);
    EXPECT_EQ(read.Rows.size(), 2u);

    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("{\"Count\":"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Read<Outer>(text), Json::Error);
        EXPECT_FALSE(Json::Salvage<Outer>(text).Document);
    }

    const std::string wrongType = R"({"Count":"many","Type":0})";
    EXPECT_THROW(Json::Read<Outer>(wrongType), Json::Error);
    const auto [document, whole] = Json::Salvage<Outer>(wrongType);
    EXPECT_FALSE(whole);
    EXPECT_EQ(document->Count, 3);
    EXPECT_EQ(document->Type, Kind::None);
}

using EventTest = EngineTest;

TEST_F(EventTest, ListenersMayChangeDuringTheCall)
{
    Object first, second;
    auto third = std::make_unique<Object>();
    Event<int> event;
    std::string calls;
    event.AddListener(first, [&](int value) {
        calls += Concat("first", value, " ");
        event.RemoveListener(first);
        event.RemoveListener(second);
        third.reset();
        event.AddListener(first, [&] { calls += "late "; });
    });
    event.AddListener(second, [&] { calls += "removed "; });
    event.AddListener(third, [&] { calls += "dead "; });
    event.Bind(second, [&] { calls += "bound "; });

    event.Invoke(1);
    event.Invoke(2);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(calls, "first1 bound bound late bound ");
}

TEST_F(EventTest, SurvivesAThrowAndItsOwnDestruction)
{
    Node& owner = Scenes::CreateNode("Owner");
    auto event = std::make_unique<Event<>>();
    bool reachedTheLast = false;
    event->AddListener(owner, [] { throw std::runtime_error("oops"); });
    event->AddListener(owner, [&] { event.reset(); });
    event->AddListener(owner, [&] { reachedTheLast = true; });
    ExpectError("Exception in Owner: oops");
    event->Invoke();
    EXPECT_TRUE(reachedTheLast);
}

using WorkerTest = EngineTest;

TEST_F(WorkerTest, SleepsOnTheEnginesClockAndStopsAtOnce)
{
    std::atomic<int> passes = 0;
    {
        const Worker worker(100ms, [&] { return ++passes, true; });
        game->StepSeconds(1);
        EXPECT_EQ(passes, 11);
    }
    const Worker finite(100ms, [&] { return ++passes < 13; });
    game->StepSeconds(1);
    EXPECT_EQ(passes, 13);

    Clock::SetCurrent(nullptr);
    const Worker sleepingForReal(24h, [] { return true; });
    Clock::SetCurrent(&game->Clock());
}

} // namespace
} // namespace larkwing
