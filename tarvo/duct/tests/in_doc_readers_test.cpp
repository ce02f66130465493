// Reads and edits done with a document locked, from a plan and from its linked section drawing.
#include "tarvo/duct/core/in_doc_readers.h"

#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class InDocReadersTest : public LinkedDrawingsTest {};

TEST_F(InDocReadersTest, AttributesOfTheEntityAndOfItsPlanCounterpart)
{
    host::ObjectId planPiece, element, unlinked;
    {
        const EditLocks locks(*this);
        planPiece = planParts->PartAt(L"RT-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"2800"}});
        element = partsA->PartAt(L"RT-001", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"100"}});
        unlinked = partsA->PartAt(L"RT-002", {0, 0, 0}, {}, 2, Attributes{{L"S401", L"200"}});
        ASSERT_EQ(KxceComn_SetPlane(planPiece, element, nullptr, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    const host::LockMode planBefore = plan->CurrentLock();
    const host::LockMode sectionBefore = sectionA->CurrentLock();
    EXPECT_EQ(DuctCore_GetAttrInDoc(element, L"S401"), L"100");
    EXPECT_EQ(DuctCore_GetAttrInDoc(element, L"S999"), L"");
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(element, L"S401"), L"2800") << "the plan piece's";
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(unlinked, L"S401"), L"") << "no counterpart";
    EXPECT_EQ(plan->CurrentLock(), planBefore) << "locks released";
    EXPECT_EQ(sectionA->CurrentLock(), sectionBefore);

    CSecCtrl::Clear();
    EXPECT_EQ(DuctCore_GetPlaneAttrInDoc(element, L"S401"), L"") << "no plan document";
}

TEST_F(InDocReadersTest, GroupMembersAreAddedAndErasedOutOfTheGroup)
{
    host::ObjectId first, second, group;
    {
        const EditLocks locks(*this);
        first = planParts->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 2);
        second = planParts->PartAt(L"RT-002", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}}, 2);
        group = planParts->Group(L"*", {first});
    }
    const host::LockMode before = plan->CurrentLock();
    EXPECT_EQ(DuctCore_AddGroupMemberInDoc(group, second), 0);
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    EXPECT_EQ(members.size(), 2u);
    EXPECT_EQ(DuctCore_EraseAllInDoc(first), 0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(first));
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    EXPECT_EQ(members, host::ObjectIdList{second}) << "the erased part left the group";
    EXPECT_EQ(plan->CurrentLock(), before);
}

}  // namespace
}  // namespace tarvo::testing
