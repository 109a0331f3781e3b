/*
 * Keeps a short list of this device's best scores in the key-value store and passes sign-in and
 * scores on to the platform's controller. A score posted without a leaderboard name is stored
 * first, so it is kept even where there is no controller; one posted with a name goes to the
 * controller alone.
 */
#include "data/services/authentication_manager.h"

#include "engine/services/services.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"

#include <charconv>
#include <sstream>

namespace larkwing {
namespace {

/// Decimal numbers, one a word; anything else in the stored text is passed over.
constexpr std::string_view DeviceScoresKey = "DeviceScores";

std::vector<int> ReadScores(const std::string& text)
{
    std::vector<int> scores;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number that fits an int: 12x stops before the end and
        // 99999999999 is out of range, so both are skipped.
        if (error == std::errc() && end == word.data() + word.size())
            scores.push_back(value);
    }
    return scores;
}

void KeepScore(int value)
{
    KeyValueStore& store = Services::KeyValues();
    std::vector<int> scores = ReadScores(store.GetString(DeviceScoresKey));
    if (std::ranges::find(scores, value) != scores.end())
        return;
    scores.push_back(value);
    std::ranges::sort(scores, std::greater());
    // The cut comes after the sort, so an eleventh score pushes out the lowest, which may be the
    // new one.
    if (scores.size() > AuthenticationManager::DeviceScoresKept)
        scores.resize(AuthenticationManager::DeviceScoresKept);
    std::string text;
    for (const int score : scores)
        text += Concat(text.empty() ? "" : " ", score);
    store.SetString(DeviceScoresKey, text);
    store.Flush();
}

} // namespace

void AuthenticationManager::Awake()
{
    Singleton::Awake();
    const Platform platform = Services::Device().RunningOn;
    if (platform == Platform::Android)
        CurrentPlatform = AuthPlatform::GooglePlay;
    else if (platform == Platform::IPhone || platform == Platform::MacOS)
        CurrentPlatform = AuthPlatform::GameCenter;

    // Other platforms get no controller, so currentController stays null and each use has to test
    // it.
    if (CurrentPlatform == AuthPlatform::GameCenter) {
        currentController = std::make_unique<AuthentificationGameCenter>();
        currentController->Init();
    }
}

Routine AuthenticationManager::LoginSoon()
{
    co_await Seconds(1);
    if (!currentController)
        Log::Write("There is no authentification controller", LogColors::Red);
    Login();
}

void AuthenticationManager::Login()
{
    if (currentController)
        currentController->Login();
}

void AuthenticationManager::PostScore(int value)
{
    KeepScore(value);
    if (currentController)
        currentController->PostScore(value);
}

std::vector<int> AuthenticationManager::DeviceScores() const
{
    std::vector<int> scores = ReadScores(Services::KeyValues().GetString(DeviceScoresKey));
    // The stored text may be unordered or hold repeats. Since unique drops only equal neighbours,
    // the sort comes first: 5 9 5 becomes 9 5 5, then 9 5.
    std::ranges::sort(scores, std::greater());
    const auto [first, last] = std::ranges::unique(scores);
    scores.erase(first, last);
    if (scores.size() > DeviceScoresKept)
        scores.resize(DeviceScoresKept);
    return scores;
}

void AuthenticationManager::PostScore(std::string_view name, int value)
{
    if (currentController)
        currentController->PostScore(name, value);
}

void AuthenticationManager::ShowScore()
{
    // Without a controller the event is not raised either.
    if (!currentController)
        return;
    currentController->ShowLeaderboard();
    OnShowingScore.Invoke();
}

std::string AuthenticationManager::GetKeyFor(std::string_view leaderboardName) const
{
    for (const AuthKeys& entry : Keys) {
        const AuthPair* pair = FindBy(entry.Pairs, &AuthPair::PlatformName, CurrentPlatform);
        // An entry without this platform does not end the search, so a later entry of the same
        // name can still match. The first match counts.
        if (pair && entry.LeaderboardName == leaderboardName) {
            Log::Write(Concat("Returning ID of leaderboard by key:", leaderboardName, " :", pair->Key),
                       LogColors::Green);
            return pair->Key;
        }
    }
    return "";
}

} // namespace larkwing
