#include "devtools/service_tests.h"

namespace larkwing::inline DevTools {
Routine PoolManagerTest::Spawning()
{
    co_return;
}
Routine PoolManagerTest::Despawning()
{
    co_return;
}
void PoolManagerTest::SpawnBatch() {}
void PoolManagerTest::DespawnBatch() {}
void SFXTest::Update() {}
void SFXTest::OnDisable() {}
void TestSceneController::ChangeMusicVolume() {}
void TestSceneController::ChangeMusicPitch() {}
void TestSceneController::ChangeSoundVolume() {}
void TestSceneController::ChangeSoundPitch() {}
void TestSceneController::ChangeTheme() {}
void TestSceneController::Start() {}
void TimeScaleTest::Changed() {}
Routine CubeMoving::Move()
{
    co_return;
}
} // namespace larkwing::inline DevTools
