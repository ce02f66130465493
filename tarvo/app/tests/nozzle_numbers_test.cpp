// The next nozzle names from the SNN attributes of the drawing's program parts: after the
// highest number, or filling the gaps below it first.
#include "tarvo/app/shared/nozzle_numbers.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"

namespace tarvo::testing {
namespace {

using Names = std::vector<std::wstring>;

class NozzleNumbersTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        builder->PartAt(L"KK-1", {0, 0, 0}, {{0, 0, 0}}, 0,
                        {{L"SNN1", L"N-1"}, {L"SNN2", L"N-2"}, {L"S401", L"N-40"}});
        builder->PartAt(L"KK-2", {500, 0, 0}, {{500, 0, 0}}, 0,
                        {{L"SNN1", L"N-5"}, {L"SNN2", L"M-9"}});
    }
};

TEST_F(NozzleNumbersTest, TakesTheNumbersAfterTheHighestOrTheGapsFirst)
{
    struct Case {
        const char* name;
        std::wstring prefix;
        int n;
        bool fillGaps;
        int result;
        Names names;
    };
    const Case cases[] = {
        {"1, 2 and 5 used, gaps filled", L"N", 3, true, 1, {L"N-3", L"N-4", L"N-6"}},
        {"1, 2 and 5 used, after the highest", L"N", 3, false, 1, {L"N-6", L"N-7", L"N-8"}},
        {"fewer names than gaps", L"N", 1, true, 1, {L"N-3"}},
        {"another prefix", L"M", 2, true, 1, {L"M-1", L"M-2"}},
        {"a prefix nobody uses starts at 1", L"P", 2, false, 1, {L"P-1", L"P-2"}},
        {"an empty prefix", L"", 2, false, 0, {}},
        {"no names asked for", L"N", 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Names names{L"stale"};
        EXPECT_EQ(KxceComn_NextNozzleNumbers(c.prefix, c.n, names, c.fillGaps), c.result);
        EXPECT_EQ(names, c.names);
    }
}

}  // namespace
}  // namespace tarvo::testing
