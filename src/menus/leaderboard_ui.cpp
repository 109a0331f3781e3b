/*
 * Fills the laid-out rows with this device's scores when the page starts, and leads back to the
 * previous page on Escape.
 */
#include "menus/leaderboard_ui.h"

#include "data/services/authentication_manager.h"
#include "engine/input/input.h"
#include "foundations/pages/ui_manager.h"
#include "menus/tutorial_manager.h"

namespace larkwing {

void LeaderboardUI::OnStarted()
{
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    const std::vector<int> scores = auth ? auth->DeviceScores() : std::vector<int>();
    // Rows beyond the scores are hidden: with 3 scores and 10 rows, rows 0 to 2 show. Scores
    // beyond the rows are left out. Without the manager the list is empty, and Empty shows
    // instead.
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (Rows[i])
            Rows[i]->SetActive(i < scores.size());
        if (i < scores.size() && i < Scores.size() && Scores[i])
            Scores[i]->Text = ToText(scores[i]);
    }
    if (Empty)
        Empty->SetActive(scores.empty());
}

void LeaderboardUI::BackPressed()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void LeaderboardUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("LeaderboardUI") &&
        !pages->ProcessingTransition)
        BackPressed();
}

} // namespace larkwing
