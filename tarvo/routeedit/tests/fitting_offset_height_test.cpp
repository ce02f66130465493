// The part heights for the route rework with the offset of the rectangular offset fittings.
#include "tarvo/duct/core/fitting_offset_height.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Parts are built with varying names, link kinds, duct shapes and stored parameters, then the kind
// and two heights that come back are compared. The first height stays at the part's own 2000,
// while the second moves by Z2 for an offset fitting on a rectangular duct in view 1 or 2.
class FittingOffsetHeightTest : public RouteDrawingTest {};

TEST_F(FittingOffsetHeightTest, OffsetFittingsMoveTheSecondHeightByTheirView)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        int linkKind;
        const wchar_t* shape;
        const wchar_t* code;
        const wchar_t* z2;
        const wchar_t* view;
        int kind;
        double second;
    };
    // The first row gives 2000 + 150 = 2150 and the second 2000 - 150 = 1850. The later rows that
    // stay at 2000 each change one condition of the first row, so a failure points to the
    // condition that was missed.
    const Case cases[] = {
        {"view 1 raises", L"RBL-01", 2, L"KAKU", L"LJD120", L"150", L"1", 3, 2150},
        {"view 2 lowers", L"RBL-01", 2, L"KAKU", L"LJD127K", L"150", L"2", 3, 1850},
        {"codes ignore case", L"RBL-01", 2, L"KAKU", L"lmjd12a", L"150", L"1", 3, 2150},
        {"another view leaves it", L"RBL-01", 2, L"KAKU", L"LJD120", L"150", L"3", 3, 2000},
        {"another fitting leaves it", L"RBL-01", 2, L"KAKU", L"LJD110", L"150", L"1", 3, 2000},
        {"no offset", L"RBL-01", 2, L"KAKU", L"LJD120", L"0", L"1", 3, 2000},
        {"a round duct", L"RBL-01", 2, L"MARU", L"LJD120", L"150", L"1", 3, 2000},
        {"a pipe symbol", L"RBL-01", 1, L"KAKU", L"LJD120", L"150", L"1", 3, 2000},
        {"a route piece", L"RT-01", 2, L"KAKU", L"LJD120", L"150", L"1", 1, 2000},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each part gets its own row 1000 further up, because the parts of earlier cases stay in
        // the drawing.
        y += 1000;
        const host::ObjectId part = builder->PartAt(
            c.name, {0, y, 0}, {{0, y, 0}, {100, y, 0}}, c.linkKind,
            {{L"S401", L"2000"}, {L"S016", c.shape}});
        ASSERT_TRUE(duct::StoreDuctParaRecord(
            part, {c.name, std::wstring(L"VsNo:") + c.view, std::wstring(L"複線PG:") + c.code,
                   std::wstring(L"Z2:") + c.z2}));
        // The kind starts at -1, which no case expects, so a call that leaves it unset fails.
        int kind = -1;
        double first = 0;
        double second = 0;
        GetPartHeightWithFittingOffset(part, kind, first, second);
        EXPECT_EQ(kind, c.kind);
        EXPECT_DOUBLE_EQ(first, 2000);
        EXPECT_DOUBLE_EQ(second, c.second);
    }
}

}  // namespace
}  // namespace tarvo::testing
