/*
 * Feeds templates and values to FillPlaces and compares the whole returned text, so substitution,
 * singular endings and untouched braces are held to exact wording.
 */
#include "support/fixtures.h"

#include "menus/text_places.h"

namespace larkwing {
namespace {

TEST(TextPlacesTest, ValuesTakeTheirPlacesAndACountOfOneTakesTheSingular)
{
    // After a count of 1 "airships" loses its ending, while "boss", "is" and "has" stay whole. A
    // place without a value, such as {1} with one value given, and a malformed brace come through
    // as written.
    const std::tuple<const char*, std::vector<std::string>, const char*> cases[] = {
        {"Bring down {0} airships", {"1"}, "Bring down 1 airship"},
        {"Bring down {0} airships", {"5"}, "Bring down 5 airships"},
        {"Shoot down {0} balloons today", {"1"}, "Shoot down 1 balloon today"},
        {"{0} boss is {1}", {"1", "2"}, "1 boss is 2"},
        {"{0} has it", {"1"}, "1 has it"},
        {"Return in {0}h {1}m {2}s", {"1", "1", "1"}, "Return in 1h 1m 1s"},
        {"{1} and {0}", {"a"}, "{1} and a"},
        {"{x} {0", {"a"}, "{x} {0"},
    };
    for (const auto& [text, values, filled] : cases)
        EXPECT_EQ(FillPlaces(text, values), filled) << text;
}

} // namespace
} // namespace larkwing
