// The flexible-duct engine's reader of a route part's shape, sizes and level: whole millimetres,
// a fraction in the record dropped, where the duct engine's reader keeps it.
#include "duct_run_fixture.h"
#include "tarvo/flexduct/kduct/kduct_join_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class KDuctRouteShapeTest : public DuctRunTest {};

// A result of 0 means the shape, its sizes and the level were all read. On -1 the outputs written
// before the reader gave up keep their values: "no level" still gets shape 0 and diameter 200. In
// "no height" the level stays -1 although S401 holds 1, so the sizes come before the level.
TEST_F(KDuctRouteShapeTest, SizesAndLevelAreWholeNumbers)
{
    // A round row expects -1 for width and height, a rectangular one -1 for diameter: the reader
    // must leave the sizes of the other shape alone.
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> attrs;
        int result, shape;
        double width, height, diameter, level;
    };
    // Untouched outputs start at -1.
    const Case cases[] = {
        {"round",
         {{L"S016", L"MARU"}, {L"S120", L"150.7"}, {L"S401", L"2500.6"}},
         0,
         0,
         -1,
         -1,
         150,
         2500},
        {"rectangular by S041",
         {{L"S041", L"kaku"}, {L"S121", L"400.5"}, {L"S122", L"250.9"}, {L"S401", L"2700"}},
         0,
         1,
         400,
         250,
         -1,
         2700},
        {"no level", {{L"S016", L"MARU"}, {L"S120", L"200.2"}}, -1, 0, -1, -1, 200, -1},
        {"no height",
         {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S401", L"1"}},
         -1,
         1,
         300,
         -1,
         -1,
         -1},
        {"another shape", {{L"S016", L"OVAL"}, {L"S401", L"1"}}, -1, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = builder->PartAt(L"RT-K01", {0, 0, 0}, {}, 2, c.attrs);
        int shape = -1;
        // Set anew for each row, as a value left from the row before could hide an output that was
        // not written.
        double width = -1, height = -1, diameter = -1, level = -1;
        EXPECT_EQ(KDuctCore_GetRouteShapeSize(part, shape, width, height, diameter, level),
                  c.result);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(diameter, c.diameter);
        EXPECT_EQ(level, c.level);
    }
    // A null id must answer -1 too; the outputs are not checked for it.
    int shape = 0;
    double width = 0, height = 0, diameter = 0, level = 0;
    EXPECT_EQ(KDuctCore_GetRouteShapeSize(host::ObjectId(), shape, width, height, diameter, level),
              -1);
}

}  // namespace
}  // namespace tarvo::testing
