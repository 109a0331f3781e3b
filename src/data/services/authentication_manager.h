#pragma once

#include "data/services/authentification.h"
#include "foundations/singleton.h"

namespace larkwing {

enum class AuthPlatform { GooglePlay, GameCenter, Facebook };

/// A leaderboard's id on one platform.
struct AuthPair {
    AuthPlatform PlatformName = AuthPlatform::GooglePlay;
    std::string Key = "BestScore";
};

struct AuthKeys {
    std::string LeaderboardName = "BestScore";
    std::vector<AuthPair> Pairs;
};

/// The game's way to sign-in and leaderboards. Where the platform has no controller, its operations do nothing.
class AuthenticationManager final : public Singleton<AuthenticationManager> {
public:
    AuthPlatform CurrentPlatform = AuthPlatform::GooglePlay;
    std::vector<AuthKeys> Keys;
    /// Raised when a leaderboard has been asked for; the logbook shows its loading bar.
    Event<> OnShowingScore;

    void Login();
    void PostScore(int value);
    void PostScore(std::string_view name, int value);
    void ShowScore();
    /// The best scores posted from this device, highest first and each once: the leaderboard that the logbook shows,
    /// as no game service is reached from here.
    std::vector<int> DeviceScores() const;
    static constexpr size_t DeviceScoresKept = 10;
    /// Empty when this platform has no such leaderboard.
    std::string GetKeyFor(std::string_view leaderboardName) const;

private:
    void Awake() override;
    void Start() override { StartRoutine(LoginSoon()); }
    Routine LoginSoon();

    std::unique_ptr<IAuthentification> currentController;
};

} // namespace larkwing
