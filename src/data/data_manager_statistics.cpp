/*
 * Books raid figures by applying one small function to each statistic concerned, and gives the
 * header's getters copies to read. Everything stays in memory; nothing here saves.
 */
#include "data/data_manager.h"

#include "foundations/raid_driver.h"

namespace larkwing {
namespace {

void Add(int& counter, int amount)
{
    counter = SaturatingAdd(counter, amount);
}

} // namespace

Statistic* DataManager::RaidLevelStatistic()
{
    // Null without a current raid driver, and also when its level has no entry in the list.
    return IRaidDriver::Current ? GetLevelStatistic(IRaidDriver::Current->GetCurrentLevel()) : nullptr;
}

Statistic DataManager::OfLevel()
{
    const Statistic* level = RaidLevelStatistic();
    return level ? *level : Statistic();
}

Statistic DataManager::OfPlane()
{
    const HavingPlane* plane = GetCurrentPlane();
    return plane ? plane->Statistic : Statistic();
}

// The booking runs up to three times, so it must change only the statistic it is given.
template <class Booking>
void DataManager::Book(Booking booking)
{
    booking(saveData.Statistic);
    if (Statistic* level = RaidLevelStatistic())
        booking(*level);
    if (HavingPlane* plane = GetCurrentPlane())
        booking(plane->Statistic);
}

void DataManager::AddRaidCount()
{
    Book([](Statistic& s) { Add(s.RaidCount, 1); });
}

void DataManager::AddRaidTime(int val)
{
    Book([&](Statistic& s) { Add(s.RaidTotalTime, val); });
}

void DataManager::SetBestDistance(int dist)
{
    // Each record keeps its own best: a distance of 500 leaves a total best of 800 alone but
    // raises a plane's 300.
    Book([&](Statistic& s) { s.BestDistance = std::max(s.BestDistance, dist); });
}

void DataManager::SetBestScore(int curScore)
{
    Book([&](Statistic& s) {
        // The last score is overwritten even when it is lower than the best.
        s.LastScore = curScore;
        s.BestScore = std::max(s.BestScore, curScore);
    });
}

void DataManager::AddKilledBullet(SaveEnemyType type)
{
    Book([&](Statistic& s) {
        Add(s.KilledEnemiesCount, 1);
        // A type without a counter still counts in the overall kills.
        if (int* ofKind = s.KilledTypes.CounterOf(type))
            Add(*ofKind, 1);
    });
}

void DataManager::AddFiredBullet()
{
    if (GetCurrentPlane())
        Book([](Statistic& s) { Add(s.TotalFired, 1); });
}

void DataManager::AddHitedBullet()
{
    if (GetCurrentPlane())
        Book([](Statistic& s) { Add(s.TotalHited, 1); });
}

void DataManager::AddPassedDistance(int passed)
{
    if (!GetCurrentPlane())
        return;
    Book([&](Statistic& s) { Add(s.TotalDistance, passed); });
    // The same figure is added to the total and offered as the best, so passing a flight in pieces
    // would record only its longest piece.
    SetBestDistance(passed);
}

void DataManager::AddFuelCharges(int val)
{
    Add(saveData.Statistic.PickedFuels, val);
}
void DataManager::AddHealthCharges(int val)
{
    Add(saveData.Statistic.PickedHealths, val);
}
void DataManager::AddLifeCharges(int val)
{
    Add(saveData.Statistic.PickedLifes, val);
}

} // namespace larkwing
