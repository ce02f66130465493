// The entity and group routines and the group list of the route joining, on a drawing of
// program pieces.
#include "AddIn/KXIfc/routines/entity_geometry.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/routines/group_list.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "AddIn/KXIfc/routines/aec_property_sets.h"

#include "AddIn/KXIfc/routines/entity_records.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Google Test builds a fresh fixture object for each test, so no test sees the pieces or groups
// that another one put into its drawing.
class IfcRoutines : public ::testing::Test {
protected:
    kxcomn_test::RouteDrawingBuilder b;
    // Both ends lie on the X axis, so the gap between two pieces is simply the difference of their
    // X values.
    host::ObjectId Piece(double from, double to)
    {
        return b.Piece(L"RT-001", {from, 0, 0}, {to, 0, 0}, 2);
    }
    // Callers compare this with a count taken earlier in the same test, so entries that the group
    // dictionary may already hold do not matter.
    std::size_t GroupCount()
    {
        auto groups = host::OpenForRead<host::Dictionary>(b.Db().GroupDictionaryId());
        return groups->Count();
    }
    // A group that cannot be opened gives an empty list. A null result of FindOwningGroup
    // therefore shows up as a failed comparison of members and not as a dereference of an unopened
    // object.
    host::ObjectIdList Members(host::ObjectId group)
    {
        auto opened = host::OpenForRead<host::Group>(group);
        return opened ? opened->AllEntityIds() : host::ObjectIdList{};
    }
};

TEST_F(IfcRoutines, FindOwningGroupGivesTheFirstGroupAndWithAListBoth)
{
    const host::ObjectId piece = Piece(0, 100);
    EXPECT_TRUE(kxifc::FindOwningGroup(piece).IsNull());
    // The piece is put into two groups at once, and the order of creation matters: the checks
    // below expect the earlier group as the owner.
    const host::ObjectId first = b.Group(L"*", {piece});
    const host::ObjectId second = b.Group(L"*", {piece});
    EXPECT_EQ(kxifc::FindOwningGroup(piece), first);
    host::ObjectIdList both;
    // The optional list does not change the return value. It also receives every owning group, in
    // the order they were made.
    EXPECT_EQ(kxifc::FindOwningGroup(piece, &both), first);
    EXPECT_EQ(both, host::ObjectIdList({first, second}));
}

TEST_F(IfcRoutines, ShareConnectPointWithinOneUnit)
{
    // This piece ends at x = 100. A neighbour starting at 100.8 leaves a gap of 0.8 and still
    // shares the point, while one starting at 101.5 leaves 1.5 and does not.
    const host::ObjectId a = Piece(0, 100);
    EXPECT_TRUE(kxifc::ShareConnectPoint(a, Piece(100.8, 200))) << "0.8 apart";
    EXPECT_FALSE(kxifc::ShareConnectPoint(a, Piece(101.5, 200))) << "1.5 apart";
    EXPECT_FALSE(kxifc::ShareConnectPoint(a, host::ObjectId{})) << "no piece";

    host::Extents3d box;
    kxifc::AddBestFitExtents(a, box);
    EXPECT_NEAR(box.Max().x, 100.0, 1e-9) << "the piece's extents";
    // The routine changes the box in place, so a copy is kept to show that a null id adds nothing
    // to it.
    host::Extents3d untouched = box;
    kxifc::AddBestFitExtents(host::ObjectId{}, box);
    EXPECT_EQ(box.Max().x, untouched.Max().x);
}

TEST_F(IfcRoutines, NewGroupsAreAnonymousAndNotSelectable)
{
    const host::ObjectId piece = Piece(0, 100);
    const host::ObjectId group = kxifc::NewGroupWithEntity(piece);
    ASSERT_FALSE(group.IsNull());
    auto opened = host::OpenForRead<host::Group>(group);
    EXPECT_TRUE(opened->IsAnonymous());
    EXPECT_FALSE(opened->IsSelectable());
    EXPECT_EQ(opened->Description(), L"*");
    EXPECT_EQ(opened->AllEntityIds(), host::ObjectIdList({piece}));
    opened.Close();
    // A null group id is reported through the return value, so a caller has to test it to learn
    // that the piece was not added.
    EXPECT_FALSE(kxifc::AppendToGroup(host::ObjectId{}, piece));
}

TEST_F(IfcRoutines, TheGroupListMergesAndMakesDrawingGroups)
{
    // The pieces lie end to end, but the list does not look at that: p[3] touches p[2] at x = 30
    // and still belongs to no group until it is added to one.
    const host::ObjectId p[4] = {Piece(0, 10), Piece(10, 20), Piece(20, 30), Piece(30, 40)};
    kxifc::GroupList list;
    const std::size_t before = GroupCount();
    list.MakeGroups();
    EXPECT_EQ(GroupCount(), before) << "an empty list makes nothing";

    // NewGroup returns the zero-based index of the group it adds, and the other calls take that
    // index.
    EXPECT_EQ(list.NewGroup(), 0);
    EXPECT_EQ(list.NewGroup(), 1);
    EXPECT_EQ(list.NewGroup(), 2);
    list.AddToGroup(0, p[0]);
    list.AddToGroup(1, p[1]);
    list.AddToGroup(2, p[2]);
    // p[0] now sits in groups 0 and 2. This sets up both the lookup that must choose the lower
    // index and the merge that meets the same id twice.
    list.AddToGroup(2, p[0]);
    // Only the indexes 0 to 2 exist, so this call is ignored. It neither creates a group nor
    // records p[3], which is why GroupOf answers -1 for it.
    list.AddToGroup(7, p[3]);
    EXPECT_EQ(list.GroupOf(p[0]), 0) << "the lowest of two";
    EXPECT_EQ(list.GroupOf(p[3]), -1);

    // The ids of the first argument's group are appended to the second's, then the first group is
    // removed: {p2, p0} plus {p0} becomes {p2, p0, p0}. The groups behind the removed one move
    // down, so indexes obtained before a merge may no longer fit.
    list.MergeGroups(0, 2);
    ASSERT_EQ(list.Groups().size(), 2u);
    EXPECT_EQ(list.Groups()[1], host::ObjectIdList({p[2], p[0], p[0]}))
        << "the former group 2 is group 1: its ids, then those of group 0";
    // Equal indexes have to be left alone, since appending a group to itself and then removing it
    // would lose its ids.
    list.MergeGroups(1, 1);
    EXPECT_EQ(list.Groups().size(), 2u) << "a group is not merged into itself";

    EXPECT_EQ(list.NewGroup(), 2);  // stays empty
    list.MakeGroups();
    // The three are the untouched group of p[1], the merged one and the empty one. A list group
    // without ids still becomes a drawing group, whereas a list without groups makes none.
    ASSERT_EQ(GroupCount(), before + 3);
    EXPECT_EQ(Members(kxifc::FindOwningGroup(p[1])), host::ObjectIdList({p[1]}));
    // The list itself keeps p[0] twice after the merge; the repetition disappears only when the
    // drawing group is filled.
    EXPECT_EQ(Members(kxifc::FindOwningGroup(p[2])), host::ObjectIdList({p[2], p[0]}))
        << "the drawing's group takes a member once";
}

TEST(IfcAngles, DegreesAndRadiansReduceAFullTurnOnce)
{
    EXPECT_DOUBLE_EQ(kxifc::RadToDeg(std::numbers::pi), 180.0);
    // One full turn is taken off before converting, so 2π + 0.1 gives the degrees of 0.1 rad,
    // about 5.73. In the same way 370 degrees below becomes 10. The inputs here all stay under two
    // turns.
    EXPECT_NEAR(kxifc::RadToDeg(2 * std::numbers::pi + 0.1), 0.1 * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(kxifc::DegToRad(370.0), 10.0 * std::numbers::pi / 180, 1e-12);
    EXPECT_DOUBLE_EQ(kxifc::DegToRad(90.0), std::numbers::pi / 2);
    const host::Point3d mid = kxifc::MidPointOf({0, 0, 0}, {2, 4, 6});
    EXPECT_DOUBLE_EQ(mid.x, 1);
    EXPECT_DOUBLE_EQ(mid.y, 2);
    EXPECT_DOUBLE_EQ(mid.z, 3);
}

}  // namespace

namespace {

// The sets are attached while the unique_ptr still owns the member, because appending hands it
// over to model space. The sets come by value so that each can be moved into the member.
host::ObjectId MemberWithSets(host::Database& db, std::vector<host::AecPropertySet> sets)
{
    auto member = std::make_unique<host::AecStructuralMember>();
    for (host::AecPropertySet& set : sets)
        EXPECT_EQ(member->AttachPropertySet(std::move(set)), host::Status::Ok);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space->AppendEntity(std::move(member)).value();
}

TEST(IfcPropertySets, BridgeSetsInAnyCaseAreReadAsTriplesAndTheFilterMayStop)
{
    kxcomn_test::RouteDrawingBuilder b;
    // The first and third set names contain "BE-Bridge" in different case and are both read; the
    // second lacks it and is skipped.
    const host::ObjectId member = MemberWithSets(
        b.Db(), {{L"Pset_BE-Bridge_Common", {{L"Name", L"GD-1"}, {L"Code", L"K"}}},
                 {L"Pset_Other", {{L"Width", L"150"}}},
                 {L"pset_be-bridge_x", {{L"Size", L"300"}}}});
    // The old entry proves that the routine replaces the list's content and does not append to it.
    host::StringList triples{L"left over"};
    EXPECT_TRUE(kxifc::ReadAecPropertySets(member, triples));
    // The result is flat, with three strings per property: set name, property name, value. The set
    // name is repeated for each property, so three properties give nine strings.
    EXPECT_EQ(triples, host::StringList({L"Pset_BE-Bridge_Common", L"Name", L"GD-1",
                                         L"Pset_BE-Bridge_Common", L"Code", L"K",
                                         L"pset_be-bridge_x", L"Size", L"300"}));

    // The answer applies to the triple just offered: Name is still taken, and Code and the later
    // set are no longer read.
    EXPECT_TRUE(kxifc::ReadAecPropertySets(member, triples, [](auto&, auto&, auto&) {
        return kxifc::PropertyFilterAnswer::TakeAndStop;
    }));
    EXPECT_EQ(triples, host::StringList({L"Pset_BE-Bridge_Common", L"Name", L"GD-1"}))
        << "an answer 2 gives one triple";

    // The list still holds the triple of the previous call, so this also shows that it is emptied
    // when nothing is found.
    EXPECT_FALSE(kxifc::ReadAecPropertySets(MemberWithSets(b.Db(), {{L"Pset_Other", {{L"W", L"1"}}}}),
                                            triples));
    EXPECT_TRUE(triples.empty());
    EXPECT_FALSE(kxifc::ReadAecPropertySets(b.Piece(L"RT-001", {0, 0, 0}, {1, 0, 0}, 2), triples))
        << "no building-model object";
}

}  // namespace

namespace {

TEST(IfcEntityRecords, AttributeValuesExtendedDataAndTheModelReference)
{
    const host::StringList record{L"S401|1200", L"S402", L"S016|KAKU"};
    EXPECT_EQ(kxifc::AttrValueFromArray(record, L"S016"), L"KAKU");
    // An item without a value and a missing ID both give an empty text, so a caller cannot tell
    // them apart from the result.
    EXPECT_EQ(kxifc::AttrValueFromArray(record, L"S402"), L"") << "an item without a value";
    EXPECT_EQ(kxifc::AttrValueFromArray(record, L"S999"), L"") << "an ID not in the record";

    kxcomn_test::RouteDrawingBuilder b;
    const host::ObjectId piece = b.Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    {
        auto open = host::OpenForWrite<host::DbObject>(piece);
        EXPECT_EQ(kxifc::SetXDataStrings(*open, L"KX_IFCTEST", {L"a", L"b"}), 0);
        // Extended data starts with the application name under code 1001, and each string follows
        // under code 1000 in the order given.
        EXPECT_EQ(open->XData(L"KX_IFCTEST"),
                  host::CodedList({{1001, std::wstring(L"KX_IFCTEST")}, {1000, std::wstring(L"a")},
                                   {1000, std::wstring(L"b")}}));
    }
    host::ObjectId found;
    EXPECT_EQ(kxifc::FindModelReference(piece, found), -1) << "no 3D model block";
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(b.Db().BlockTableId());
        // The model block is tied to its piece by name alone: "_KX_3D" followed by the text of the
        // piece's handle.
        block = *table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + piece.GetHandle().ToText()));
    }
    // The block definition is not enough. The routine looks for an inserted reference to it, and
    // that exists only after the next step.
    EXPECT_EQ(kxifc::FindModelReference(piece, found), -1) << "no reference";
    host::ObjectId reference;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(b.Db().ModelSpaceId());
        reference = space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block)).value();
    }
    EXPECT_EQ(kxifc::FindModelReference(piece, found), 0);
    EXPECT_EQ(found, reference);
}

}  // namespace
