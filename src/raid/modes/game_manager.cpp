#include "raid/modes/game_manager.h"

namespace larkwing {

float GameManager::GetDistanceMultiplier() const
{
    return MultiplierEnemyDistance.Evaluate(GetCurrentDifficultyCoefficient());
}
void GameManager::AddScore(int) {}
void GameManager::AddMoney(int) {}
void GameManager::AddEnemy(EnemyController&) {}
void GameManager::RemoveEnemy(EnemyController&) {}
void GameManager::AddGeneratedEnemy(SaveEnemyType) {}
void GameManager::AddKilledEnemy(SaveEnemyType) {}
void GameManager::UnpausedGame() {}
void GameManager::Reinit() {}
void GameManager::Defeat() {}
void GameManager::ProcessDefeatAnalytics() {}
void GameManager::ProcessGameEnd() {}
bool GameManager::GetIsCanContinue() const
{
    return true;
}
void GameManager::MakeBaseContinueActions() {}
void GameManager::ProcessContinueResult() {}
Ref<Node> GameManager::GetPlane() const
{
    return {};
}
void GameManager::Awake()
{
    Singleton::Awake();
}
void GameManager::OnEnable() {}
void GameManager::OnDestroy() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::CalculateMultiplierCoefficient() {}
void GameManager::InitGame() {}
void GameManager::BaseInit() {}

} // namespace larkwing
