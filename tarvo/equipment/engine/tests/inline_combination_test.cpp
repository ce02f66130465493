// The combination row of a route part table: the parts joined by "+" and the extra turn after
// "@" that the in-line placement is handed.
#include "tarvo/equipment/engine/inline_combination.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(InlineCombination, ThePartsJoinedByPlusAndTheTurnAfterAt)
{
    const struct {
        host::StringList rows;
        bool combination;
        host::StringList parts;
        double angle;
    } cases[] = {
        {{L"A+B@30"}, true, {L"A", L"B"}, 30},
        {{L"GV+FL10K+GV"}, true, {L"GV", L"FL10K", L"GV"}, 0},
        {{L"A+B@-12.5"}, true, {L"A", L"B"}, -12.5},
        {{L"A@30"}, false, {}, 0},          // one piece: no combination
        {{L"A+B", L"C+D"}, false, {}, 0},   // more than one row
        {{}, false, {}, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = equipment::ParseInlineCombination(c.rows);
        const std::string name = c.rows.empty() ? "no row" : host::ToUtf8(c.rows.front());
        ASSERT_EQ(parsed.has_value(), c.combination) << name;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->parts, c.parts) << name;
        EXPECT_DOUBLE_EQ(parsed->extraAngle, c.angle) << name;
    }
}

}  // namespace
}  // namespace tarvo::testing
