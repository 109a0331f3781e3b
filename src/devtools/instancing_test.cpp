#include "devtools/instancing_test.h"

namespace larkwing::inline DevTools {
Mat4 ObjecData::Matrix() const
{
    return Mat4(1);
}
void SpawnControlle::LateUpdate() {}
void SpawnControlle::Draw(DrawList&) {}
Routine SpawnControlle::Spawning()
{
    co_return;
}
Routine SpawnControlle::Removal(Ref<Node>)
{
    co_return;
}
} // namespace larkwing::inline DevTools
