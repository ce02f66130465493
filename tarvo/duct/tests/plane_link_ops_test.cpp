// Plane-link operations in a plan with linked section drawings: each acts on what a piece's
// KX_PLANE link points to, inside the document frame, and changes nothing in a section drawing.
#include "tarvo/duct/core/plane_link_ops.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "plane_link_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvo::testing {
namespace {

// Checks the operations by comparing snapshots: State() is taken before a call and again after it,
// so a lock, current document or work database left changed fails the test. Setup that writes to
// the plan itself sits in an inner scope under EditLocks, and that scope ends before the snapshot
// is taken. The effect is then read from the link target through Attr, Record, Members or the 3D
// queue, and in places from the piece too, to show it was left alone. The last test drives the
// frame class directly.
TEST_F(PlaneLinkOpsTest, APlaneValueKeepsTheSignOfTheValueItReplaces)
{
    struct Case {
        const char* what;
        int decimals;
        const wchar_t* attributeId;
        double value;
        std::optional<int> flag;
        const wchar_t* expected;
    };
    // With zero decimals the sign comes from the stored text: 250 over -300 becomes -250.000000,
    // while over 300 it stays 250.000000. With two decimals 250.126 is rounded to 250.13 and the
    // stored sign plays no part.
    const Case cases[] = {
        {"below zero stays below zero", 0, L"S401", 250, std::nullopt, L"-250.000000"},
        {"a flag of 1 writes the value as it is", 0, L"S401", 250, 1, L"250.000000"},
        {"a flag of 0 keeps the sign", 0, L"S401", 250, 0, L"-250.000000"},
        {"above zero", 0, L"SELV", 250, std::nullopt, L"250.000000"},
        {"a negative value over a negative one has one sign", 0, L"S401", -250, std::nullopt,
         L"-250.000000"},
        {"with decimals the value is written as it is", 2, L"S401", 250.126, std::nullopt,
         L"250.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const EditLocks locks(*this);
            // Seeded again in each pass, because the previous case has overwritten the value whose
            // sign is under test. S401 starts negative and SELV positive.
            DuctCore_SetAttrValue(planeBlock, L"S401", L"-300");
            DuctCore_SetAttrValue(planeBlock, L"SELV", L"300");
        }
        duct::DuctOptions().realDecimals = c.decimals;
        const DocumentState before = State();
        const int flag = c.flag.value_or(0);
        // The flag has three states, so it goes in as a pointer: null when the case gives none,
        // otherwise the address of a 0 or 1. Null and 0 both keep the stored sign.
        DuctCore_SetPlaneAttrValue(piece, c.value, c.attributeId, c.flag ? &flag : nullptr);
        EXPECT_EQ(Attr(planeBlock, c.attributeId), c.expected);
        EXPECT_EQ(State(), before) << "lock, current document and work database come back";
    }
    DuctCore_SetPlaneAttrValue(piece, 250, L"S999", nullptr);
    EXPECT_EQ(Attr(planeBlock, L"S999"), L"") << "an attribute the target lacks is not added";
    EXPECT_EQ(Attr(piece, L"S401"), L"") << "the piece itself is not written";
}

TEST_F(PlaneLinkOpsTest, RouteGroupsOfLinkTargetsAreReadJoinedAndExtended)
{
    host::ObjectId other, otherBlock, loose, firstGroup, secondGroup;
    {
        const EditLocks locks(*this);
        otherBlock = planParts->PartAt(L"RBS-002", {500, 0, 0}, {}, 2);
        other = planParts->PartAt(L"RT-002", {500, 0, 0}, {{500, 0, 0}, {600, 0, 0}}, 2);
        // This part gets no plane link, so it can stand for a direct group member and, at the end,
        // for a piece without a target.
        loose = planParts->PartAt(L"RT-003", {900, 0, 0}, {{900, 0, 0}, {950, 0, 0}}, 2);
        // Links other to otherBlock. The groups below hold the two blocks and not the pieces, so a
        // group can be found from a piece only by following its link.
        ASSERT_EQ(KxceComn_SetPlane(otherBlock, other, nullptr, kPlaneLinkApp), 0);
        firstGroup = planParts->Group(L"*", {planeBlock});
        secondGroup = planParts->Group(L"*", {otherBlock});
    }
    const DocumentState before = State();
    host::ObjectId found;
    DuctCore_GetPlanGroupId(found, piece);
    EXPECT_EQ(found, firstGroup) << "the group of the target, not of the piece";

    // Both groups are looked up through the links. The member of the second group ends up behind
    // that of the first, which gives planeBlock, then otherBlock.
    EXPECT_EQ(DuctCore_MergePlanRouteGroups(piece, other), 0);
    EXPECT_EQ(Members(firstGroup), (host::ObjectIdList{planeBlock, otherBlock}));

    DuctCore_AddToPlanGroup(firstGroup, other);  // its target is a member already
    EXPECT_EQ(Members(firstGroup), (host::ObjectIdList{planeBlock, otherBlock}));
    // Unlike DuctCore_AddToPlanGroup, this call adds the id it is given and follows no link: loose
    // itself becomes a member.
    EXPECT_EQ(DuctCore_AddGroupMemberInDoc(firstGroup, loose), 0);
    EXPECT_EQ(Members(firstGroup).front(), loose) << "added at the front";

    EXPECT_EQ(DuctCore_EraseAllInDoc(loose), 0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(loose));
    EXPECT_EQ(Members(firstGroup), (host::ObjectIdList{planeBlock, otherBlock}))
        << "the erased part left the group";
    EXPECT_EQ(State(), before);

    // Starts from a valid id, so a null afterwards proves that the call cleared the result and did
    // not just leave it untouched.
    found = planeBlock;
    DuctCore_GetPlanGroupId(found, loose);
    EXPECT_TRUE(found.IsNull()) << "no link: null";
}

TEST_F(PlaneLinkOpsTest, ThePlaneLinkTargetIsReportedToThe3DView)
{
    Queue3D().gbl3DSuspend = 1;  // reports stay in the queue to be read
    // Emptied first, so that the single entry expected below can come only from this call.
    Queue3D().gbl3DParamList.clear();
    DuctCore_Draw3DOfPlanLink(piece, 2, 1);
    ASSERT_EQ(Queue3D().gbl3DParamList.size(), 1u);
    EXPECT_EQ(Queue3D().gbl3DParamList[0].id, planeBlock);
    EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2);
}

TEST_F(PlaneLinkOpsTest, AnArbitrarySectionLinkGetsTheReferenceAngle)
{
    // The angle is stored as text with one decimal: 30 becomes the item 30.0.
    duct::DuctEngine().baseAngleDeg = 30;
    struct Case {
        const char* what;
        host::StringList items;
        host::StringList expectedAfterHandle;
    };
    const Case cases[] = {
        {"F and one more: the angle is added", {L"F", L"1"}, {L"F", L"1", L"30.0"}},
        {"another side", {L"A", L"1"}, {L"A", L"1"}},
        {"F alone", {L"F"}, {L"F"}},
        {"F with two more", {L"F", L"1", L"2"}, {L"F", L"1", L"2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DocumentState before = State();
        // The call gives -1 here, where the link is written, and also in a section drawing, where
        // it is not. The result therefore cannot tell the two apart, and the test reads the record
        // instead.
        EXPECT_EQ(DuctCore_SetPlaneInDoc(piece, planeBlock, c.items), -1);
        // A link record starts with the handle of the target, followed by the items. Comparing the
        // whole list also shows that nothing from the previous case remains.
        host::StringList expected{KxceComn_GetHandleStringById(planeBlock)};
        expected.insert(expected.end(), c.expectedAfterHandle.begin(),
                        c.expectedAfterHandle.end());
        EXPECT_EQ(Record(piece, kPlaneLinkApp), expected);
        EXPECT_EQ(State(), before);
    }
}

TEST_F(PlaneLinkOpsTest, InASectionDrawingNothingChanges)
{
    host::ObjectId group;
    {
        const EditLocks locks(*this);
        // Made while the plan is still current; from MakeCurrent on, the operations under test are
        // expected to refuse.
        group = planParts->Group(L"*", {planeBlock});
    }
    const host::StringList linkBefore = Record(piece, kPlaneLinkApp);
    MakeCurrent(*sectionA);
    Queue3D().gbl3DSuspend = 1;
    Queue3D().gbl3DParamList.clear();
    const DocumentState before = State();

    host::ObjectId found = piece;
    DuctCore_GetPlanGroupId(found, piece);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(DuctCore_MergePlanRouteGroups(piece, piece), -1);
    EXPECT_EQ(DuctCore_EraseAllInDoc(piece), -1);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "not erased";
    DuctCore_SetPlaneAttrValue(piece, 250, L"S401", nullptr);
    // No line of this test sets S401, so -300 is the value the block already had.
    EXPECT_EQ(Attr(planeBlock, L"S401"), L"-300");
    DuctCore_AddToPlanGroup(group, piece);
    EXPECT_EQ(DuctCore_AddGroupMemberInDoc(group, piece), -1);
    EXPECT_EQ(Members(group), host::ObjectIdList{planeBlock});
    DuctCore_Draw3DOfPlanLink(piece, 2, 1);
    EXPECT_TRUE(Queue3D().gbl3DParamList.empty());
    // Passes a different target, and items that would get the angle added, so any write would make
    // the record differ from linkBefore.
    EXPECT_EQ(DuctCore_SetPlaneInDoc(piece, group, {L"F", L"1"}), -1);
    EXPECT_EQ(Record(piece, kPlaneLinkApp), linkBefore);
    EXPECT_EQ(State(), before);
}

TEST_F(PlaneLinkOpsTest, AStaleLinkOrARefusedAddEndsTheOperationWithTheFrameUndone)
{
    {
        const EditLocks locks(*this);
        // Declared after the locks, so the opened block goes out of scope before they are
        // released. Erasing it leaves the link on the piece pointing at nothing.
        auto block = host::OpenForWrite<host::Entity>(planeBlock);
        ASSERT_TRUE(block);
        ASSERT_EQ(block->Erase(), host::Status::Ok);
    }
    const DocumentState before = State();
    host::ObjectId found;
    DuctCore_GetPlanGroupId(found, piece);
    EXPECT_TRUE(found.IsNull()) << "the link no longer resolves";
    // This call returns nothing, so the unchanged state is all there is to check after its early
    // end.
    DuctCore_SetPlaneAttrValue(piece, 250, L"S401", nullptr);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(DuctCore_AddGroupMemberInDoc(host::ObjectId(), piece), -1) << "no such group";
    EXPECT_EQ(State(), before);
}

TEST_F(PlaneLinkOpsTest, TheFrameComesBackWhenTheWorkInsideItThrows)
{
    MakeCurrent(*sectionA);
    const DocumentState before = State();
    ASSERT_EQ(duct::PlaneDocumentOfCurrent(), plan) << "a section drawing's plan";
    EXPECT_EQ(duct::PlanDocumentIfCurrent(), nullptr) << "only a current plan";
    try {
        // In this mode the plan becomes current and is locked for writing, while the work database
        // stays that of the section drawing. The three checks below pin down this combination.
        const duct::PlaneDocumentFrame frame(plan, duct::PlaneDocumentFrame::Mode::MakeCurrent);
        ASSERT_TRUE(frame.IsOpen());
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
        EXPECT_TRUE(host::AllowsWrite(plan->CurrentLock()));
        EXPECT_EQ(KxComn_getWorkDatabase(), &sectionA->GetDatabase())
            << "the route library works in the document that was current";
        // Leaves the block without any explicit clean-up, so the destructor of the frame alone has
        // to bring back the state compared after the catch.
        throw std::runtime_error("failed in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(State(), before);

    {
        const duct::PlaneDocumentFrame frame(plan, duct::PlaneDocumentFrame::Mode::LockOnly);
        ASSERT_TRUE(frame.IsOpen());
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA) << "only locked";
        EXPECT_TRUE(host::AllowsWrite(plan->CurrentLock()));
    }
    EXPECT_EQ(State(), before);
    // A frame without a document opens nothing. It is still alive when the state is compared, so
    // this covers its construction and not its destructor.
    const duct::PlaneDocumentFrame none(nullptr, duct::PlaneDocumentFrame::Mode::MakeCurrent);
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace tarvo::testing
