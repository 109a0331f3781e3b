#include "devtools/bad_weather.h"

namespace larkwing::inline DevTools {
void BadWetaherAffector::Start() {}
void BadWetaherAffector::Update() {}
} // namespace larkwing::inline DevTools
