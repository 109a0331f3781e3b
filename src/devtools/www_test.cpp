#include "devtools/www_test.h"

namespace larkwing::inline DevTools {
void WWWTest::Start() {}
} // namespace larkwing::inline DevTools
