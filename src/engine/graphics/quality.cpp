/*
 * Keeps one quality level per engine, which starts as High and is changed in place by SetLevel.
 */
#include "engine/graphics/quality.h"

#include "engine/core/engine_local.h"

namespace engine::Quality {
namespace {

QualityLevel& Current()
{
    return PerEngine([] { return QualityLevel::High; });
}

} // namespace

QualityLevel Level()
{
    return Current();
}
void SetLevel(QualityLevel level)
{
    Current() = level;
}

} // namespace engine::Quality
