#include "devtools/weapon_tests.h"

namespace larkwing::inline DevTools {
void BulletTest::Update() {}
void BulletTest::Fire(TemplateRef) {}
void WeaponManagerTest::AddRockets() {}
void WeaponManagerTest::AddBombs() {}
void WeaponManagerTest::Update() {}
Routine WeaponManagerTest::Subscribe()
{
    co_return;
}
void WeaponTest::AddRockets() {}
void WeaponTest::AddBombs() {}
} // namespace larkwing::inline DevTools
