/*
 * Finds the kill counter of an enemy kind, adds up kills by group, and changes money.
 */
#include "data/documents/save_data.h"

#include "engine/core/math.h"

#include <array>
#include <numeric>

namespace larkwing {
namespace {

int Sum(std::initializer_list<int> counters)
{
    // Added up as double, since large counters could overflow an int.
    return engine::ToInt(std::accumulate(counters.begin(), counters.end(), 0.0));
}

} // namespace

int* TypeEnemiesKilled::CounterOf(SaveEnemyType type)
{
    // The index runs through the JSON_FIELDS list, so its order must match SaveEnemyType: Boat is
    // 5 and finds Boats. A negative value becomes a huge index and gives null.
    const std::array counters = std::apply([](auto&... counter) { return std::array{&counter...}; }, JsonFields());
    const auto index = static_cast<size_t>(type);
    return index < counters.size() ? counters[index] : nullptr;
}

int TypeEnemiesKilled::GetAir() const
{
    return Sum({Baloons, Zeppelings, Fighters, Bombers, Stormplanes});
}
int TypeEnemiesKilled::GetNaval() const
{
    return Sum({Boats, Minelayers, Gunboats, Dreadnoughts});
}
int TypeEnemiesKilled::GetLand() const
{
    return Sum({FirePoints, Artillery, Carriers, Tanks, ArmorTrains, FuelChargers});
}

void SaveData::AddMoney(int amount)
{
    SetMoney(engine::SaturatingAdd(money, amount));
}

} // namespace larkwing
