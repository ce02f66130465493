// Block moves and the SOLT and centre-height reads of duct parts.
#include "tarvo/duct/core/part_position_reads.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class PartPositionReadsTest : public RouteDrawingTest {};

// The two setters differ in what they take: DuctCore_MoveBlockTo gets an id,
// DuctCore_SetOpenRefPosition an object that is already open.
TEST_F(PartPositionReadsTest, BlockReferencesMoveOtherEntitiesStay)
{
    const host::ObjectId part = builder->PartAt(L"RB-120", {10, 10, 0}, {{10, 10, 0}}, 2);
    DuctCore_MoveBlockTo(part, {500, 600, 700});
    EXPECT_TRUE(
        host::OpenForRead<host::BlockReference>(part)->Position().IsEqualTo({500, 600, 700}));
    // The line is a local object and no block reference, so the call has to leave its start at (1,
    // 2, 3).
    host::Line line({1, 2, 3}, {4, 5, 6});
    DuctCore_SetOpenRefPosition(line, {9, 9, 9});
    EXPECT_TRUE(line.Start().IsEqualTo({1, 2, 3}));
    DuctCore_MoveBlockTo(host::ObjectId(), {0, 0, 0});  // unreadable: nothing happens
}

TEST_F(PartPositionReadsTest, SoltAndCentreHeight)
{
    struct Case {
        const char* what;
        Attributes attributes;
        int solt;
        double centre;
    };
    // The centre of a rectangular part is S401 plus half of S122: 2800 + 300 / 2 = 2950. For a
    // round part S401 already is the centre, so the same S122 of 300 adds nothing. SOLT reads as 0
    // both when it is missing and when its text is not a number.
    const Case cases[] = {
        {"rectangular: S401 plus half S122",
         {{L"S016", L"KAKU"}, {L"S401", L"2800"}, {L"S122", L"300"}, {L"SOLT", L"4"}},
         4,
         2950},
        {"round: S401 alone", {{L"S016", L"MARU"}, {L"S401", L"2800"}, {L"S122", L"300"}}, 0, 2800},
        {"no shape counts as round",
         {{L"S401", L"1000"}, {L"S122", L"300"}, {L"SOLT", L"x"}},
         0,
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part =
            builder->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 2, c.attributes);
        EXPECT_EQ(DuctCore_GetSoltValue(part), c.solt);
        EXPECT_DOUBLE_EQ(DuctCore_GetDuctCenterHeight(part), c.centre);
    }
}

}  // namespace
}  // namespace tarvo::testing
