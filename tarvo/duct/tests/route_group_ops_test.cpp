// Route id lists, the refresh of a fitting block along its run and the take-over of a route
// group with its records.
#include "tarvo/duct/core/route_group_ops.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Parts get names whose prefix decides their kind, and the record and group checks read the
// drawing again after each operation.
class RouteGroupOpsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
    }

    // The two connection marks are 100 apart, so a part at x and one at x + 100 share a mark and
    // count as neighbours in the run.
    host::ObjectId Part(const std::wstring& name, double x)
    {
        return builder->PartAt(name, {x, 0, 0}, {{x, 0, 0}, {x + 100, 0, 0}}, 2);
    }
    // A part that carries none of the three route records.
    host::ObjectId BarePart(const std::wstring& name, double x)
    {
        // Passing no link kind leaves the link record off, but the builder still writes an
        // attribute record, which has to be removed by hand. The check is an EXPECT because a
        // fatal assertion cannot be used in a function that returns a value.
        const host::ObjectId id = builder->PartAt(name, {x, 0, 0}, {{x, 0, 0}}, std::nullopt);
        EXPECT_EQ(hostutil::RemoveXData(id, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
        return id;
    }
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        return ids;
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        // A record that is missing and one that holds no strings both come back as an empty list.
        return hostutil::XDataStrings(id, app).value_or(host::StringList{});
    }
};

TEST_F(RouteGroupOpsTest, IdsAreAppendedInOrder)
{
    const host::ObjectId a = Part(L"RT-001", 0), b = Part(L"RT-002", 200), c = Part(L"RT-003", 400);
    host::ObjectIdList target{a};
    // b is listed twice to show that appending does not filter duplicates.
    DuctCore_AppendIds(7, {b, c, b}, target);
    EXPECT_EQ(target, (host::ObjectIdList{a, b, c, b}));
}

TEST_F(RouteGroupOpsTest, ANewIdGoesBeforeTheLastRiserSymbol)
{
    const host::ObjectId piece1 = Part(L"RT-001", 0), piece2 = Part(L"RT-002", 400);
    const host::ObjectId top = Part(L"RBSTD-001", 200), slope = Part(L"RBSLU-001", 300);
    const host::ObjectId riser = Part(L"RBS-001", 500), added = Part(L"RT-009", 900);
    struct Case {
        const char* what;
        host::ObjectIdList pieces;
        host::ObjectId id;
        host::ObjectIdList expected;
    };
    // The symbols are recognised by the start of the part name: RBST and RBSL count, a plain RBS
    // does not. In the second row the last symbol is at index 2, so the new id takes index 2 and
    // the symbol moves to 3. Without a symbol the list stays as it is; the id is not appended
    // instead.
    const Case cases[] = {
        {"piece, RBST, piece", {piece1, top, piece2}, added, {piece1, added, top, piece2}},
        {"the last of two symbols",
         {slope, piece1, top, piece2},
         added,
         {slope, piece1, added, top, piece2}},
        {"a plain riser symbol is no such symbol", {piece1, riser}, added, {piece1, riser}},
        {"a null id changes nothing", {piece1, top}, host::ObjectId(), {piece1, top}},
        {"an empty route", {}, added, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function edits the list in place, so it works on a copy of the constant row.
        host::ObjectIdList pieces = c.pieces;
        DuctCore_InsertBeforeLastRiserSymbol(pieces, c.id);
        EXPECT_EQ(pieces, c.expected);
    }
}

// The rebuild itself (the part keeps its id, notes and hidden-line gaps) is checked on a real
// piece beside the redraw (part_redraw_test.cpp).
TEST_F(RouteGroupOpsTest, TheFittingRefreshPutsTheRebuildFlagBack)
{
    const host::ObjectId fitting = Part(L"RBL-001", 0), piece = Part(L"RT-001", 100);
    (void)builder->Group(L"*", {fitting, piece});
    // An unusual value is used because a refresh that simply reset the flag to 0 or 1 would
    // otherwise go unnoticed.
    tarvo::routeedit::HatchClipOff = 7;
    DuctCore_RefreshFittingBlock(fitting);
    EXPECT_EQ(tarvo::routeedit::HatchClipOff, 7) << "the rebuild flag comes back";
}

TEST_F(RouteGroupOpsTest, ANewPartTakesOverTheGroupAndIsRefreshedWithTheOldRecords)
{
    // Both entry points must leave the same groups and records, so the same checks run on each.
    for (const bool takeOverName : {false, true}) {
        SCOPED_TRACE(takeOverName ? "under the route commit's name" : "join and refresh");
        // The second pass is placed 5000 further along, clear of the parts the first pass leaves
        // in the drawing.
        const double x = takeOverName ? 5000 : 0;
        const host::ObjectId old = Part(L"RBL-001", x), neighbour = Part(L"RT-001", x + 100);
        ASSERT_EQ(hostutil::WriteXDataStrings(old, duct::kDuctParaRecordApp, {L"角ｴﾙﾎﾞｰ"}),
                  hostutil::XDataWrite::Written);
        const host::ObjectId fresh = BarePart(L"RBL-002", x + 1000);
        // The new part's group is a duct route group by its other member.
        const host::ObjectId partner = Part(L"RT-002", x + 1100);
        const host::ObjectId oldGroup = builder->Group(L"*", {old, neighbour});
        const host::ObjectId newGroup = builder->Group(L"*", {fresh, partner});
        if (takeOverName)
            DuctCore_TakeOverRouteGroup(old, fresh);
        else
            DuctCore_JoinRecordsAndRefresh(old, fresh);
        // The new part and its group's other member join the old part's group.
        EXPECT_EQ(Members(oldGroup), (host::ObjectIdList{partner, fresh, old, neighbour}));
        EXPECT_TRUE(Members(newGroup).empty());
        // The old part's records are lent to the new one for the refresh only, so the new part
        // must end without any of the three.
        for (const wchar_t* app : {kxcomn::kLinkApp, kxcomn::kAttributeApp,
                                   duct::kDuctParaRecordApp})
            EXPECT_TRUE(Record(fresh, app).empty()) << "emptied again after the refresh";
        EXPECT_EQ(Record(old, duct::kDuctParaRecordApp), host::StringList{L"角ｴﾙﾎﾞｰ"})
            << "the old part keeps its own";
    }
}

TEST_F(RouteGroupOpsTest, ANewPartWithRecordsKeepsThem)
{
    const host::ObjectId old = Part(L"RBL-001", 0);
    const host::ObjectId fresh = BarePart(L"RBL-002", 1000);
    // One record of its own is enough to stop the copying altogether. The old part does have a
    // link record, so the empty one on the new part shows that it was not filled in separately.
    ASSERT_EQ(hostutil::WriteXDataStrings(fresh, duct::kDuctParaRecordApp, {L"丸ｴﾙﾎﾞｰ"}),
              hostutil::XDataWrite::Written);
    DuctCore_JoinRecordsAndRefresh(old, fresh);
    EXPECT_EQ(Record(fresh, duct::kDuctParaRecordApp), host::StringList{L"丸ｴﾙﾎﾞｰ"});
    EXPECT_TRUE(Record(fresh, kxcomn::kLinkApp).empty()) << "nothing of the old part's copied";
}

}  // namespace
}  // namespace tarvo::testing
