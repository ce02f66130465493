// The lists of a stand-flag search cut at the first stand symbol of the run.
#include "tarvo/routeedit/rework/stand_run_trim.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

namespace {

class StandRunTrimTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId At(const wchar_t* name, host::Point3d at)
    {
        return builder->PartAt(name, at, {at}, 1);
    }
};

TEST_F(StandRunTrimTest, TheRunEndsBeforeTheFirstStandSymbolAndTheOthersAtTheStandsMet)
{
    const host::ObjectId piece0 = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId riser = At(L"RBSTU-001", {100, 0, 0});
    const host::ObjectId piece1 = builder->Piece(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1);
    const host::ObjectId stand = At(L"rbs-001", {200, 0, 0});
    const host::ObjectId piece2 = builder->Piece(L"RT-003", {200, 0, 0}, {300, 0, 0}, 1);
    const host::ObjectId a = builder->Piece(L"RT-004", {0, 500, 0}, {100, 500, 0}, 1);
    const host::ObjectId s1 = At(L"RBS-101", {100, 0, 0});
    const host::ObjectId s2 = At(L"RBSTU-102", {100, 0, 0});
    const host::ObjectId b = builder->Piece(L"RT-005", {0, 600, 0}, {100, 600, 0}, 1);
    const host::ObjectId c = builder->Piece(L"RT-006", {0, 700, 0}, {100, 700, 0}, 1);

    host::ObjectIdList mainOut{c}, subOut{c};
    RouteEdit_TrimRunAtStandSymbol({piece0, {}, riser, piece1, stand, piece2}, {a, s1, s2, b, c},
                                   mainOut, subOut);
    EXPECT_EQ(mainOut, (host::ObjectIdList{piece0, riser, piece1}));
    // The riser's stands in the sub list: "RBS-" up to 1, "RBS" up to 2; index 3 is past both.
    EXPECT_EQ(subOut, (host::ObjectIdList{a, s1, s2, b, stand}));

    // Without a riser before it the bounds stay at the end of the sub list.
    RouteEdit_TrimRunAtStandSymbol({piece1, stand}, {a, s1, b}, mainOut, subOut);
    EXPECT_EQ(mainOut, (host::ObjectIdList{piece1}));
    EXPECT_EQ(subOut, (host::ObjectIdList{a, s1, b, stand}));

    // The first part is never taken for a riser.
    RouteEdit_TrimRunAtStandSymbol({riser, piece1, stand}, {a, s1, s2, b, c}, mainOut, subOut);
    EXPECT_EQ(subOut, (host::ObjectIdList{a, s1, s2, b, c, stand}));
}

TEST_F(StandRunTrimTest, WithoutAStandSymbolBothListsStayWhole)
{
    const host::ObjectId piece0 = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId riser = At(L"RBSTU-001", {100, 0, 0});
    const host::ObjectId s1 = At(L"RBS-101", {100, 0, 0});
    host::ObjectIdList mainOut, subOut;
    RouteEdit_TrimRunAtStandSymbol({{}, piece0, riser}, {s1}, mainOut, subOut);
    EXPECT_EQ(mainOut, (host::ObjectIdList{piece0, riser}));
    EXPECT_EQ(subOut, (host::ObjectIdList{s1}));
}

}  // namespace
