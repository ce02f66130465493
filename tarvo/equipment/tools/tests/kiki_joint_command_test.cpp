// Drawn route pieces joined to an equipment part with KX_KKJOINT as a user does it: the part's
// face picked, the pieces selected; the pieces of the first piece's route kind that do not meet
// the part yet get a connection point and share one route group with it.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/tools/equipment_face_pick.h"
#include "tarvo/equipment/tools/kiki_connect_command.h"

#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

host::ObjectIdList JointGroupsOf(host::ObjectId part)
{
    host::ObjectIdList groups;
    (void)RuleComn_getOwnerGroupIDs(part, groups);
    return groups;
}

bool SharesAGroup(host::ObjectId a, host::ObjectId b)
{
    const host::ObjectIdList ga = JointGroupsOf(a), gb = JointGroupsOf(b);
    return std::any_of(ga.begin(), ga.end(), [&](host::ObjectId g) {
        return std::find(gb.begin(), gb.end(), g) != gb.end();
    });
}

// A part whose box is drawn again as a polyline over its face lines (as the sample pump's is):
// a click on the top face takes the top line, the polyline on top of it passed over; a click
// inside the part, off every face, takes nothing and the prompt goes on to Escape.
TEST_F(EquipmentToolsTest, AFacePickOnABoxDrawnOverTheOutlineTakesTheFaceLine)
{
    const BoxPart box = PlaceBox({1000, 1000, 0});
    {
        auto reference = host::OpenForRead<host::BlockReference>(box.reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto outline = std::make_unique<host::Polyline>();
        const host::Point2d corners[] = {{-300, -200}, {300, -200}, {300, 200}, {-300, 200}};
        for (int i = 0; i < 4; ++i)
            (void)outline->AddVertexAt(i, corners[i]);
        (void)outline->SetClosed(true);
        ASSERT_TRUE(block->AppendEntity(std::move(outline)));
    }
    Queue({host::PickAtPoint{{1000, 1200, 0}, 0.5}});
    FacePick picked = PickEquipmentFaceLine(L"機器を選択:", false, false);
    EXPECT_EQ(picked.status, host::Status::Normal);
    EXPECT_EQ(picked.line, box.top);
    EXPECT_EQ(picked.equipment, box.reference);

    Queue({host::PickAtPoint{{1000, 1000, 0}, 0.5}, host::EscapeKey{}});
    picked = PickEquipmentFaceLine(L"機器を選択:", false, false);
    EXPECT_EQ(picked.status, host::Status::Cancel);
    EXPECT_TRUE(picked.line.IsNull());
}

TEST_F(EquipmentToolsTest, PiecesOfTheFirstKindNotYetMetGetAPointAndOneGroup)
{
    const BoxPart box = PlaceBox({0, 0, 0});
    // Below the box, its end 200 short of the bottom face; a duct piece on the left; a pipe that
    // already meets the right point; another pipe above, apart.
    const host::ObjectId below = builder->Piece(L"RT-001", {0, -1000, 0}, {0, -400, 0}, 1);
    const host::ObjectId duct = builder->Piece(L"RT-002", {-1000, 500, 0}, {-400, 500, 0}, 2);
    const host::ObjectId met = builder->Piece(L"RT-003", {300, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId above = builder->Piece(L"RT-004", {100, 1000, 0}, {100, 300, 0}, 1);
    builder->Group(L"RTGR1", {below});
    builder->Group(L"RTGR2", {met});
    builder->Group(L"RTGR3", {above});
    builder->Group(L"RTGR4", {duct});

    Queue({Face(box, box.top), Pick(below), Pick(duct), Pick(met), Pick(above), host::EnterKey{}});
    Run(&RunKikiJointCommand);

    ExpectPointsNear(AddedPoints(box.reference), {{0, -400, 0}, {100, 300, 0}});
    for (const DefinitionPoint& p : DefinitionPoints(box.reference))
        if (p.record != '-')
            EXPECT_EQ(p.record, 'A');
    EXPECT_TRUE(SharesAGroup(box.reference, below));
    EXPECT_TRUE(SharesAGroup(box.reference, above));
    EXPECT_TRUE(SharesAGroup(below, above)) << "the groups merged into one";
    EXPECT_FALSE(SharesAGroup(box.reference, duct)) << "another route kind is left out";
    EXPECT_FALSE(SharesAGroup(box.reference, met)) << "a piece already met adds no group";
    EXPECT_FALSE(JointGroupsOf(met).empty());
}

TEST_F(EquipmentToolsTest, ADuctFirstKeepsOnlyDuctsAndEscapeChangesNothing)
{
    const BoxPart box = PlaceBox({0, 0, 0});
    const host::ObjectId duct = builder->Piece(L"RT-002", {-1000, 0, 0}, {-500, 0, 0}, 2);
    const host::ObjectId pipe = builder->Piece(L"RT-001", {0, -1000, 0}, {0, -400, 0}, 1);
    builder->Group(L"RTGR1", {duct});
    builder->Group(L"RTGR2", {pipe});

    Queue({Face(box, box.left), host::EscapeKey{}});
    Run(&RunKikiJointCommand);
    EXPECT_TRUE(AddedPoints(box.reference).empty());

    Queue({Face(box, box.left), Pick(duct), Pick(pipe), host::EnterKey{}});
    Run(&RunKikiJointCommand);
    ExpectPointsNear(AddedPoints(box.reference), {{-500, 0, 0}});
    EXPECT_TRUE(SharesAGroup(box.reference, duct));
    EXPECT_FALSE(SharesAGroup(box.reference, pipe));
}

}  // namespace
}  // namespace tarvo::testing
