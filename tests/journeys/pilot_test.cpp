#include "support/fixtures.h"
#include "support/pilot.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"
#include "foundations/pool/pool_manager.h"

#include <cstdlib>
#include <map>
#include <numeric>

namespace larkwing {
namespace {

constexpr float Minute = 60;

float Median(std::vector<float> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// A few seeds and a short long raid for every test run; LARKWING_PILOT_LONG asks for the full report.
bool Long()
{
    return std::getenv("LARKWING_PILOT_LONG") != nullptr;
}

/// The fewest free objects that each pool row held at the end of any frame, and the spawns that rows refused.
class PoolWatch {
public:
    void Sample()
    {
        Ref<PoolManager> seen;
        Scenes::Search([&](Component& component) {
            if (auto* pool = dynamic_cast<PoolManager*>(&component)) {
                seen = pool;
                for (const SerializedDictionary& free : pool->AwailableObjects) {
                    const std::string name = free.Key ? free.Key->Name() : "?";
                    const auto [low, isNew] = lowest_.try_emplace(name, free.GetCount());
                    low->second = std::min(low->second, free.GetCount());
                }
            }
            return false;
        });
        // A raid flown again has a pool of its own: what the last one refused is kept.
        if (seen != pool_) {
            for (const auto& [name, count] : last_)
                banked_[name] += count;
            last_.clear();
            pool_ = seen;
        }
        if (pool_)
            last_ = {pool_->Refused.begin(), pool_->Refused.end()};
    }

    std::string Lowest(int count) const
    {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& [name, low] : lowest_)
            rows.emplace_back(low, name);
        std::ranges::sort(rows);
        std::string text;
        for (int i = 0; i < std::min<int>(count, std::ssize(rows)); ++i)
            text += Concat(i ? ", " : "", rows[i].second, " ", rows[i].first);
        return text;
    }

    std::map<std::string, int> Refused() const
    {
        std::map<std::string, int> all = banked_;
        for (const auto& [name, count] : last_)
            all[name] += count;
        return all;
    }

    size_t Pools() const { return lowest_.size(); }

private:
    std::map<std::string, int> lowest_;
    Ref<PoolManager> pool_;
    std::map<std::string, int> last_, banked_;
};

/// Twenty, unless LARKWING_PILOT_SEEDS asks for another number.
int Seeds()
{
    const char* asked = std::getenv("LARKWING_PILOT_SEEDS");
    return asked ? std::max(1, std::atoi(asked)) : 20;
}

/// Raids flown from the menu by a pilot that sees only the screen.
class PilotTest : public JourneyTest {
protected:
    static constexpr const char* SaveKey = "/DataStorage/SaveData.json";

    /// On a new save, unless asked to keep the last one.
    void Open(uint64_t seed, bool fresh = true)
    {
        options.Seed = seed;
        if (fresh)
            options.Data = directory.Path / Concat("data", ++saves_);
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
        if (fresh)
            newSaveMoney = DataManager::Instance()->saveData.Money();
    }

    void Play()
    {
        game->Tap("Play");
        ASSERT_TRUE(game->StepUntil([&] { return Playing(); }));
        game->Step(10); // the HUD fades in before it takes presses
    }

    int saves_ = 0;
    /// What a new save holds once the menu has given it the first plane.
    int newSaveMoney = 0;

    bool Playing() const { return game->State().raid && game->State().raid->state == "Playing"; }

    Flight FlyOnce(Flying flying, uint64_t seed, float maxSeconds, bool fitted = false)
    {
        Open(seed);
        if (fitted) {
            FitBestPlane();
            Open(seed, false);
        }
        Play();
        return Pilot(*game, flying, seed).Fly(maxSeconds);
    }

    /// The hangar's best plane with all that it can be fitted with, as a player who bought it all would have it.
    void FitBestPlane()
    {
        const PlaneData& best = DataManager::Instance()->balanceData->Planes.back();
        SaveData save = *ParseSave(Services::KeyValues().GetString(SaveKey)).Document;
        HavingPlane plane{.PlaneName = best.Name};
        for (const std::string& upgrade : best.AvailableUpgrades) {
            plane.HavingUpgrades.push_back(upgrade);
            plane.TurnedUpgrades.push_back(true);
        }
        std::erase_if(save.HavingPlanes(), [&](const HavingPlane& having) { return having.PlaneName == best.Name; });
        save.HavingPlanes().push_back(plane);
        save.SelectedPlaneIndex = static_cast<int>(save.HavingPlanes().size()) - 1;
        Services::KeyValues().SetString(SaveKey, ToJson(save));
        Services::KeyValues().Flush();
    }

    /// Presses the first of these that a defeat page offers, once it can be reached.
    bool Press(std::initializer_list<std::string_view> names)
    {
        for (int frame = 0; frame < 600; ++frame) {
            for (const std::string_view name : names)
                for (const WidgetReport& widget : Widgets::Visible())
                    if (widget.IsReachable && widget.Widget->Name == name) {
                        game->Tap(widget.Area.Center());
                        return true;
                    }
            game->Step();
        }
        return false;
    }

    /// A new save's raids with the first plane, each banked through the menu, until the second plane's price is in
    /// the save or the raids run out: what the save holds after each.
    std::vector<int> Career(uint64_t seed, int raids, float maxSeconds)
    {
        const int price = DataManager::Instance()->balanceData->Planes.at(1).Price;
        std::vector<int> money;
        Open(seed);
        while (std::ssize(money) < raids && (money.empty() || money.back() < price)) {
            Play();
            const Flight flight = Pilot(*game, Flying::FuelAndDodge, seed * 100 + money.size()).Fly(maxSeconds);
            if (!flight.defeated)
                break;
            EXPECT_TRUE(Press({"Exit"}));
            EXPECT_TRUE(game->StepUntil([] {
                return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
                    return widget.IsReachable && widget.Widget->Name == "Play";
                });
            })) << "the menu is back after a raid";
            money.push_back(DataManager::Instance()->saveData.Money());
        }
        return money;
    }

    /// Plays on through continues and new tries for that long, watching the pools.
    PoolWatch FlyLong(uint64_t seed, float seconds)
    {
        PoolWatch pools;
        Open(seed);
        FitBestPlane();
        Open(seed, false);
        Play();
        float flown = 0;
        while (flown < seconds) {
            Pilot pilot(*game, Flying::FuelAndDodge, seed);
            while (!pilot.Sofar().defeated && flown + pilot.Sofar().seconds < seconds) {
                pilot.Step();
                pools.Sample();
            }
            flown += pilot.Sofar().seconds;
            if (!pilot.Sofar().defeated)
                break;
            EXPECT_TRUE(Press({"Continue", "Again"}));
            EXPECT_TRUE(game->StepUntil([&] { return Playing() && game->State().gameScale > 0; }));
        }
        return pools;
    }
};

TEST_F(PilotTest, TheSameSeedFliesTheSameRaid)
{
    const Flight first = FlyOnce(Flying::FuelAndDodge, 3, Minute);
    const Flight again = FlyOnce(Flying::FuelAndDodge, 3, Minute);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_EQ(first.end.score, again.end.score);
    EXPECT_EQ(first.end.distance, again.end.distance);
}

/// Prints what raids over several seeds show, and holds the figures within margins that catch a broken raid.
TEST_F(PilotTest, Report)
{
    // The short run cuts the pilots' raids short: enough to see that they fly, not how long.
    const int seeds = Long() ? Seeds() : 2;
    const float most = Long() ? 15 * Minute : 2.5f * Minute;
    std::vector<Flight> still, first, best;
    for (int seed = 1; seed <= seeds; ++seed) {
        still.push_back(FlyOnce(Flying::HoldStill, seed, Long() ? 5 * Minute : 2.5f * Minute));
        first.push_back(FlyOnce(Flying::FuelAndDodge, seed, most));
    }
    for (int seed = 1; seed <= seeds; ++seed)
        best.push_back(FlyOnce(Flying::FuelAndDodge, seed, Long() ? 20 * Minute : most, true));

    const auto seconds = [](const std::vector<Flight>& flights) {
        std::vector<float> values;
        for (const Flight& flight : flights)
            values.push_back(flight.seconds);
        return values;
    };
    const auto row = [&](const char* name, const std::vector<Flight>& flights) {
        const std::vector<float> times = seconds(flights);
        float empty = 0, money = 0;
        int starved = 0, undefeated = 0, dry = 0, rammed = 0;
        std::vector<float> monies, scores;
        for (const Flight& flight : flights) {
            empty = std::max(empty, flight.longestEmpty);
            starved += flight.starved;
            dry += flight.defeated && flight.end.fuel <= 0;
            undefeated += !flight.defeated;
            rammed += flight.rammed;
            monies.push_back(static_cast<float>(flight.end.money));
            scores.push_back(static_cast<float>(flight.end.score));
        }
        // Over many raids it is the mean that buys a plane.
        money = std::accumulate(monies.begin(), monies.end(), 0.f) / static_cast<float>(monies.size());
        std::printf(
            "%-22s median %6.1f s (%6.1f .. %6.1f)  score %5.0f mean money %4.0f  longest empty %4.1f s  out of "
            "fuel %d, with none in sight %d  at one blow %d  not down %d\n",
            name, Median(times), std::ranges::min(times), std::ranges::max(times), Median(scores), money, empty, dry,
            starved, rammed, undefeated);
        return std::pair(Median(times), money);
    };

    std::printf("\nRaids over %d seeds, to the first defeat\n", seeds);
    const auto [stillTime, stillMoney] = row("finger held still", still);
    const auto [firstTime, firstMoney] = row("fuel and dodge, first", first);
    const float bestTime = row("fuel and dodge, best", best).first;
    std::printf("the best plane, fitted, lasts %.2f times as long as the first\n",
                bestTime / std::max(firstTime, 0.1f));

    const auto& planes = DataManager::Instance()->balanceData->Planes;
    const int start = newSaveMoney;
    if (planes.size() > 1 && firstMoney > 0)
        std::printf("second plane: price %d, a new save holds %d; %.1f raids of %0.f picked up to earn its price\n",
                    planes[1].Price, start, planes[1].Price / firstMoney, firstMoney);
    // Banked raid by raid on one save, with what the tasks pay on the way; the first raid also opens the fuel run,
    // whose tasks a player flies once. Only in the full report: a new save's raids are long.
    if (Long() && planes.size() > 1) {
        const int price = planes[1].Price;
        std::vector<float> careers;
        std::string banked;
        for (int seed = 1; seed <= std::max(1, seeds / 4); ++seed) {
            const std::vector<int> money = Career(seed, 12, 20 * Minute);
            careers.push_back(!money.empty() && money.back() >= price ? static_cast<float>(money.size()) : 99);
            banked += Concat(seed > 1 ? "; " : "", start);
            for (const int held : money)
                banked += Concat(" ", held);
        }
        int fuelRun = 0;
        for (const MissionData& mission : DataManager::Instance()->balanceData->Missions)
            if (mission.MissionSystemName == "FuelRun")
                for (const auto& task : mission.Tasks)
                    fuelRun += task.TaskReward;
        std::printf("banked on one save, with the tasks' pay: the second plane after %.1f raids in the median (%.0f "
                    ".. %.0f; 99 is not in twelve); the fuel run's tasks would pay %d more; held after each raid: %s\n",
                    Median(careers), std::ranges::min(careers), std::ranges::max(careers), fuelRun, banked.c_str());
    }

    const float length = Long() ? 10 * Minute : Minute;
    const PoolWatch pools = FlyLong(1, length);
    std::string refused;
    for (const auto& [name, count] : pools.Refused())
        refused += Concat(refused.empty() ? "" : ", ", name, " ", count);
    std::printf("%.0f minutes of raid: %zu pool rows; fewest free at the end of a frame: %s; spawns refused: %s\n",
                length / Minute, pools.Pools(), pools.Lowest(8).c_str(), refused.empty() ? "none" : refused.c_str());

    for (const Flight& flight : still)
        EXPECT_TRUE(flight.defeated) << "a finger held still ends the raid";
    EXPECT_GT(stillTime, 5);
    EXPECT_GE(firstTime, 0.8f * stillTime)
        << "going for fuel and dodging lasts about as long as holding still, or more";
    int starved = 0;
    for (const std::vector<Flight>* flights : {&still, &first, &best})
        starved += static_cast<int>(std::ranges::count_if(*flights, &Flight::starved));
    EXPECT_EQ(starved, 0) << "raids lost because no fuel came";
    if (Long()) {
        EXPECT_TRUE(stillTime >= 20 && stillTime <= 90) << "a finger held still ends the raid within the first minutes";
        EXPECT_TRUE(firstTime >= 2 * Minute && firstTime <= 5 * Minute) << "the first plane, flown well";
        EXPECT_GT(bestTime, 1.1f * firstTime) << "the best plane, fitted, lasts longer";
    }
    EXPECT_GT(pools.Pools(), 10) << "the raid's pools are watched";
    EXPECT_TRUE(pools.Refused().empty()) << "no pool row runs dry: " << refused;
}

} // namespace
} // namespace larkwing
