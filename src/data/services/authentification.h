// The controllers behind AuthenticationManager, one for each game service.
#pragma once

#include "engine/services/local_user.h"
#include "foundations/prelude.h"

namespace larkwing {

class IAuthentification {
public:
    virtual ~IAuthentification() = default;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void PostScore(int value) = 0;
    virtual void PostScore(std::string_view name, int value) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowLeaderboard(std::string_view name) = 0;
};

/// The game makes no calls to this service; it only asks whether someone is signed in.
class AuthentificationGameCenter final : public IAuthentification {
public:
    bool IsLoged() const { return LocalUser::IsAuthenticated(); }

    void Init() override {}
    void Login() override {}
    void Logout() override {}
    void PostScore(int) override {}
    void PostScore(std::string_view, int) override {}
    void ShowLeaderboard() override {}
    void ShowLeaderboard(std::string_view) override {}
};

/// Sign-in only; the manager installs it on no platform.
class AuthentificationGooglePlay {
public:
    bool IsLoged() const { return LocalUser::IsAuthenticated(); }

    void Init() {}
    void Login();
    void Logout() {}
};

} // namespace larkwing
