// Changes of a flexible-duct route in the linked drawing: from a section drawing they act in its
// plan (on what an object's KX_PLANE link names there), the section drawing is current again
// afterwards, and a drawing outside any plan/section pair changes nothing.
#include "tarvo/flexduct/kduct/kduct_linked_ops.h"

#include "tarvo/duct/core/attr_items.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include "plane_link_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The drawings, the linked piece and its plan counterpart come from the shared fixture, and these
// tests add only the parts and groups they need.
class KDuctLinkedOpsTest : public PlaneLinkOpsTest {};

// The sign comes from the value already there: 250.126 over -300 is written as -250.126000, with
// six decimals. A value that is itself negative must not get a second sign, hence the third row.
TEST_F(KDuctLinkedOpsTest, APlaneValueIsWrittenAsPlainFixedTextKeepingTheSign)
{
    struct Case {
        const char* what;
        const wchar_t* attributeId;
        double value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"over a negative value", L"S401", 250.126, L"-250.126000"},
        {"over a positive value", L"SELV", 250, L"250.000000"},
        {"a negative value over a negative one has one sign", L"S401", -250, L"-250.000000"},
    };
    MakeCurrent(*sectionA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The attributes are put back to -300 and 300 in each row, as the previous row
            // overwrote one of them and its sign decides the result. The block ends the locks
            // before the state is recorded, so they are not part of what is compared.
            const EditLocks locks(*this);
            DuctCore_SetAttrValue(planeBlock, L"S401", L"-300");
            DuctCore_SetAttrValue(planeBlock, L"SELV", L"300");
        }
        const DocumentState before = State();
        KDuctCore_SetPlaneAttrValue(piece, c.value, c.attributeId);
        EXPECT_EQ(Attr(planeBlock, c.attributeId), c.expected);
        EXPECT_EQ(State(), before) << "section current again, locks and work database back";
    }
    EXPECT_EQ(Attr(piece, L"S401"), L"") << "the object itself is not written";
}

TEST_F(KDuctLinkedOpsTest, GroupsOfCounterpartsAreReadAndExtendedAndPartsErased)
{
    host::ObjectId loose, group;
    {
        const EditLocks locks(*this);
        // A part with no group and no link, for the steps that need one without a counterpart.
        loose = planParts->PartAt(L"RT-003", {900, 0, 0}, {{900, 0, 0}, {950, 0, 0}}, 2);
        group = planParts->Group(L"*", {planeBlock});
    }
    MakeCurrent(*sectionA);
    const DocumentState before = State();
    host::ObjectId found;
    // The group is both returned and written to the first argument, and the two must agree.
    EXPECT_EQ(KDuctCore_GetPlanGroupId(found, piece), group);
    EXPECT_EQ(found, group) << "the group of the counterpart, not of the object";

    EXPECT_EQ(KDuctCore_AddGroupMemberInDoc(group, loose), 0);
    EXPECT_EQ(Members(group), (host::ObjectIdList{loose, planeBlock})) << "added at the front";
    EXPECT_EQ(KDuctCore_EraseAllInDoc(loose), 0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(loose));
    EXPECT_EQ(Members(group), host::ObjectIdList{planeBlock}) << "the erased part left the group";

    host::ObjectId otherGroup;
    {
        const EditLocks locks(*this);
        // This group holds the section's own object, so that the next call shows which of the two
        // is added: it is given the piece but puts the piece's plan counterpart in the group.
        otherGroup = planParts->Group(L"*", {piece});
    }
    KDuctCore_AddToPlanGroup(otherGroup, piece);
    EXPECT_EQ(Members(otherGroup), (host::ObjectIdList{planeBlock, piece}))
        << "the counterpart joins at the front";
    EXPECT_EQ(State(), before);

    // Filled beforehand to show that a failed lookup clears the output instead of leaving the old
    // group in it. By now the part asked about has also been erased.
    found = planeBlock;
    EXPECT_TRUE(KDuctCore_GetPlanGroupId(found, loose).IsNull()) << "no counterpart: null";
    EXPECT_TRUE(found.IsNull());
}

TEST_F(KDuctLinkedOpsTest, ThePlaneRecordIsTheHandleFollowedByTheTexts)
{
    MakeCurrent(*sectionA);
    const DocumentState before = State();
    // The record is written on the first object and names the second: its handle comes first, then
    // the texts in the order given.
    EXPECT_EQ(KDuctCore_SetPlaneInPlan(piece, planeBlock, {L"A", L"1"}), 0);
    EXPECT_EQ(Record(piece, kPlaneLinkApp),
              (host::StringList{KxceComn_GetHandleStringById(planeBlock), L"A", L"1"}));
    EXPECT_EQ(State(), before);
}

// Every operation is tried with a drawing current that belongs to no pair, while the piece and its
// plan block exist and are linked. What stops the changes is therefore the current drawing and not
// a missing object. Operations with a status return -1, and the others just leave the data as it
// was.
TEST_F(KDuctLinkedOpsTest, OutsideAPlanSectionPairNothingChanges)
{
    host::ObjectId group;
    {
        const EditLocks locks(*this);
        group = planParts->Group(L"*", {planeBlock});
    }
    // Taken before the new drawing is made current, as the record to compare with after the
    // refused call.
    const host::StringList linkBefore = Record(piece, kPlaneLinkApp);
    auto alone = host::DocumentManager::Get().New();
    // The result is dereferenced twice below, so the test has to stop here if no drawing was made.
    ASSERT_TRUE(alone);
    MakeCurrent(**alone);
    const DocumentState before = State();

    host::ObjectId found = piece;
    EXPECT_TRUE(KDuctCore_GetPlanGroupId(found, piece).IsNull());
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(KDuctCore_EraseAllInDoc(piece), -1);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "not erased";
    KDuctCore_SetPlaneAttrValue(piece, 250, L"S401");
    // The value the fixture gave it, still in place after the refused write of 250.
    EXPECT_EQ(Attr(planeBlock, L"S401"), L"-300");
    KDuctCore_AddToPlanGroup(group, piece);
    EXPECT_EQ(KDuctCore_AddGroupMemberInDoc(group, piece), -1);
    EXPECT_EQ(Members(group), host::ObjectIdList{planeBlock});
    EXPECT_EQ(KDuctCore_SetPlaneInPlan(piece, group, {L"B", L"2"}), -1);
    EXPECT_EQ(Record(piece, kPlaneLinkApp), linkBefore);
    EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace tarvo::testing
