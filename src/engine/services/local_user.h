#pragma once

#include <functional>

/// The player's account with the platform's game service. No platform here has one, so nobody can sign in.
namespace engine::LocalUser {

inline bool IsAuthenticated()
{
    return false;
}
inline void Authenticate(const std::function<void(bool success)>& done)
{
    done(IsAuthenticated());
}

} // namespace engine::LocalUser
