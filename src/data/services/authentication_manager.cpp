#include "data/services/authentication_manager.h"

#include "engine/services/services.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"

namespace larkwing {

void AuthenticationManager::Awake()
{
    Singleton::Awake();
    const Platform platform = Services::Device().RunningOn;
    if (platform == Platform::Android)
        CurrentPlatform = AuthPlatform::GooglePlay;
    else if (platform == Platform::IPhone || platform == Platform::MacOS)
        CurrentPlatform = AuthPlatform::GameCenter;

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
    if (currentController)
        currentController->PostScore(value);
}

void AuthenticationManager::PostScore(std::string_view name, int value)
{
    if (currentController)
        currentController->PostScore(name, value);
}

void AuthenticationManager::ShowScore()
{
    if (!currentController)
        return;
    currentController->ShowLeaderboard();
    OnShowingScore.Invoke();
}

std::string AuthenticationManager::GetKeyFor(std::string_view leaderboardName) const
{
    for (const AuthKeys& entry : Keys) {
        const AuthPair* pair = FindBy(entry.Pairs, &AuthPair::PlatformName, CurrentPlatform);
        if (pair && entry.LeaderboardName == leaderboardName) {
            Log::Write(Concat("Returning ID of leaderboard by key:", leaderboardName, " :", pair->Key),
                       LogColors::Green);
            return pair->Key;
        }
    }
    return "";
}

} // namespace larkwing
