// The choice of the route piece for each target of the equal spacing at an equipment face: two
// pieces whose routes turn at an elbow below the face onto onward pieces crossing the target's
// perpendicular at different distances, and a piece without an onward route.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/tools/equality_piece_choice.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

class EqualityPieceChoiceTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        // Down from the face (y -100) at x -100: an elbow at y -500, on to the right past x 400.
        far = builder->Piece(L"RT-001", {-100, -100, 0}, {-100, -500, 0}, 1);
        const host::ObjectId farElbow =
            builder->PartAt(L"RB-001", {-100, -500, 0}, {{-100, -500, 0}}, 1);
        const host::ObjectId farOnward = builder->Piece(L"RT-001", {-100, -500, 0}, {400, -500, 0}, 1);
        // At x 100: an elbow at y -300, on to the left past x -400.
        near = builder->Piece(L"RT-001", {100, -100, 0}, {100, -300, 0}, 1);
        const host::ObjectId nearElbow =
            builder->PartAt(L"RB-001", {100, -300, 0}, {{100, -300, 0}}, 1);
        const host::ObjectId nearOnward =
            builder->Piece(L"RT-001", {100, -300, 0}, {-400, -300, 0}, 1);
        // At x 250: straight down, nothing connected.
        lone = builder->Piece(L"RT-001", {250, -100, 0}, {250, -900, 0}, 1);
        builder->Group(L"RTGR1", {far, farElbow, farOnward});
        builder->Group(L"RTGR2", {near, nearElbow, nearOnward});
        builder->Group(L"RTGR3", {lone});
    }
    host::ObjectId far, near, lone;
};

// The target's perpendicular (x 0) crosses the near piece's onward route 300 away and the far
// one's 500 away: the nearest is taken first, the far one waits on the stack; the piece without
// an onward route is not stacked. The side of the last crossing (the near onward piece ends left
// of the probe) is kept.
TEST_F(EqualityPieceChoiceTest, TheNearestOnwardRouteIsTakenFirstAndTheOthersAreStacked)
{
    EqualityPieceChoice choice;
    EXPECT_EQ(ChooseEqualityPiece({far, near, lone}, {0, -100, 0}, 0, choice), near);
    EXPECT_EQ(choice.stack, (host::ObjectIdList{far, near}));
    EXPECT_EQ(choice.side, 2);
    EXPECT_EQ(choice.sign, 1);
}

// A crossing on the other side than the last choice's turns the order (the farthest first) and
// puts the pieces without an onward route on top of the stack, the last of them returned.
TEST_F(EqualityPieceChoiceTest, ASideChangeTurnsTheOrderAndTakesTheUnroutedPieceNext)
{
    EqualityPieceChoice choice;
    choice.side = 1;
    EXPECT_EQ(ChooseEqualityPiece({far, near, lone}, {0, -100, 0}, 0, choice), lone);
    EXPECT_EQ(choice.stack, (host::ObjectIdList{near, far, lone}));
    EXPECT_EQ(choice.sign, -1);
    EXPECT_EQ(choice.side, 2);
}

// Nothing crossed (only the piece without an onward route, or a target whose perpendicular
// misses every onward piece): the first candidate, the stack left empty.
TEST_F(EqualityPieceChoiceTest, WithoutACrossingTheFirstCandidateIsTaken)
{
    EqualityPieceChoice choice;
    EXPECT_EQ(ChooseEqualityPiece({lone}, {0, -100, 0}, 0, choice), lone);
    EXPECT_TRUE(choice.stack.empty());
    EXPECT_EQ(ChooseEqualityPiece({far, near}, {2000, -100, 0}, 0, choice), far);
    EXPECT_TRUE(choice.stack.empty());
}

}  // namespace
}  // namespace tarvo::testing
