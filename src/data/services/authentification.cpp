/*
 * Signs in through LocalUser and, once the answer arrives, sets up pushes if that has not been
 * done.
 */
#include "data/services/authentification.h"

#include "data/services/push_manager.h"
#include "foundations/log.h"

namespace larkwing {

void AuthentificationGooglePlay::Login()
{
    Log::Write("Trying to login");
    if (IsLoged())
        return Log::Write("Already logged in. Returning!");

    LocalUser::Authenticate([](bool success) {
        success ? Log::Write("Login Sucess") : Log::Write("Login failed", LogColors::Red);
        // This runs after a failed login too, so pushes do not depend on signing in.
        if (const Ref<PushManager> pushes = PushManager::Instance(); !pushes)
            Log::Write("PushManager.Instance == null!", LogColors::Red, 18);
        else if (!pushes->Inited)
            pushes->InitPushes();
    });
}

} // namespace larkwing
