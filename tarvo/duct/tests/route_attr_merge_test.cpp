// Route attribute list merges: the fresh route-start list over the route's current list, a new
// part's list with the route's template, when transfer is active; and the width-height swap.
#include "tarvo/duct/piece/route_attr_merge.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/palette/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

host::StringList& FreshRows()
{
    static host::StringList rows;
    return rows;
}
int& BuiltForKind()
{
    static int kind = 0;
    return kind;
}
void BuildFreshRows(int paletteKind, host::StringList& rows)
{
    BuiltForKind() = paletteKind;
    rows = FreshRows();
}
bool& Drawing()
{
    static bool drawing = false;
    return drawing;
}
bool RouteBeingDrawn(int /*paletteKind*/)
{
    return Drawing();
}
int AnyRouteCallback(dragdata*, host::ObjectIdList&, CDuctView*, int)
{
    return 0;
}

constexpr int kPipe = 1;
constexpr int kDuct = 2;

class RouteAttrMergeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        FreshRows() = {L"3|RT-DUCT|100|", L"S401|2500|2|1|99|1|", L"S120|300|2|1|99|1|",
                       L"SELV|3500|2|1|99|1|"};
        BuiltForKind() = 0;
        Drawing() = false;
        duct::SetRouteStartAttrSource({&BuildFreshRows, &RouteBeingDrawn});
    }
    static void Transfer(bool attrTransfer, bool rvm)
    {
        duct::DuctOptions().sharedRouteAttributes = attrTransfer;
        duct::DuctOptions().ductRouteAttributes = attrTransfer;
        duct::DuctOptions().rvmVariant = rvm;
    }

    const host::StringList current{L"1|RT-OLD|50|", L"S120|250|2|1|99|1|"};
};

TEST_F(RouteAttrMergeTest, TheFreshListTakesTheListedIdsAndKeepsTheRoutesOwnValues)
{
    Transfer(true, false);
    host::StringList list = current;
    host::StringList saved{L"stale"};
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {L"S401"});
    EXPECT_EQ(BuiltForKind(), kDuct);
    EXPECT_EQ(saved, current);
    EXPECT_EQ(list, (host::StringList{L"2|RT-DUCT|100|", L"S401|2500|2|1|99|1|",
                                      L"S120|250|2|1|99|1|"}))
        << "S401 from the fresh list, S120 the route's own, SELV in neither: left out";
}

TEST_F(RouteAttrMergeTest, TheMergesRunOnlyWhileTransferIsActive)
{
    const host::StringList templateRows{L"1|T|100|", L"S401|2500|2|1|99|1|"};
    const host::StringList partRows{L"1|P|50|", L"S401|3000|2|1|99|1|"};
    const host::StringList merged{L"1|P|50|", L"S401|2500|2|1|99|1|"};
    struct Case {
        const char* what;
        bool attrTransfer;
        bool rvm;
        int kind;
        bool merges;
    };
    const Case cases[] = {
        {"off, duct", false, false, kDuct, false},
        {"off, pipe", false, false, kPipe, false},
        {"RVM, duct", false, true, kDuct, true},
        {"RVM, pipe", false, true, kPipe, false},
        {"ATTRTRANSFER, pipe", true, false, kPipe, true},
        {"ATTRTRANSFER, duct", true, false, kDuct, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer(c.attrTransfer, c.rvm);
        EXPECT_EQ(duct::RouteAttrTransferActive(c.kind), c.merges);
        host::StringList list = current;
        host::StringList saved{L"stale"};
        DuctCore_MergeRouteStartAttrs(c.kind, list, saved, {L"S401"});
        EXPECT_EQ(saved, c.merges ? current : host::StringList{L"stale"});
        EXPECT_EQ(list.size(), c.merges ? 3u : 2u);
        EXPECT_EQ(list == current, !c.merges);

        host::StringList out{L"untouched"};
        DuctCore_MergeTemplateAttrs(c.kind, templateRows, partRows, out, {});
        EXPECT_EQ(out, c.merges ? merged : host::StringList{L"untouched"});
    }
}

TEST_F(RouteAttrMergeTest, WhileARouteIsDrawnTheFreshListIsTakenWhole)
{
    Transfer(true, false);
    FreshRows() = {L"9|RT-DUCT|100|", L"S401|2500|2|1|99|1|", L"S120|300|2|1|99|1|",
                   L"SELV|3500|2|1|99|1|"};
    Drawing() = true;
    host::StringList list = current;
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {});
    EXPECT_EQ(list, (host::StringList{L"3|RT-DUCT|100|", L"S401|2500|2|1|99|1|",
                                      L"S120|300|2|1|99|1|", L"SELV|3500|2|1|99|1|"}));

    // Without a test of its own the merge asks the duct engine: a duct route is drawn while
    // the engine has route callbacks.
    duct::SetRouteStartAttrSource({&BuildFreshRows, nullptr});
    list = current;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {});
    EXPECT_EQ(list, (host::StringList{L"1|RT-DUCT|100|", L"S120|250|2|1|99|1|"}));
    duct::DuctEngine().routeCallbacks.push_back(&AnyRouteCallback);
    list = current;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {});
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.front(), L"3|RT-DUCT|100|");
    list = current;
    DuctCore_MergeRouteStartAttrs(kPipe, list, saved, {});
    EXPECT_EQ(list.size(), 2u) << "no pipe route is being drawn";
}

TEST_F(RouteAttrMergeTest, AnEmptyFreshListLeavesTheRouteListAsItWas)
{
    Transfer(true, false);
    FreshRows().clear();
    host::StringList list = current;
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {L"S401"});
    EXPECT_EQ(list, current);
    EXPECT_EQ(saved, current);

    duct::ResetRouteStartAttrSource();
    list = current;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {L"S401"});
    EXPECT_EQ(list, current) << "no route-start builder: nothing fresh";
}

TEST_F(RouteAttrMergeTest, RowsOfOneFieldAreNoAttributes)
{
    const host::StringList fresh{L"2|RT|100", L"NOTE", L"S401|2500|2|1|99|1|"};
    EXPECT_EQ(duct::MergeRouteStartRows(fresh, {}, {L"S401"}, false),
              (host::StringList{L"1|RT|100", L"S401|2500|2|1|99|1|"}))
        << "a header without a final bar keeps its form";
    const host::StringList part{L"3|P|50|", L"NOTE", L"S121|400|2|1|99|1|"};
    EXPECT_EQ(duct::MergeTemplateRows({}, part, {}),
              (host::StringList{L"1|P|50|", L"S121|400|2|1|99|1|"}));
    EXPECT_TRUE(duct::MergeTemplateRows(current, {}, {}).empty());
}

TEST_F(RouteAttrMergeTest, ThePartKeepsWhatTheTemplateLacksOrTheIdListNames)
{
    const host::StringList templateRows{L"2|T|100|", L"S401|2500|2|1|99|1|",
                                        L"S120|300|2|1|99|1|", L"S303|SA|2|1|99|1|"};
    const host::StringList partRows{L"7|RT-001|50|", L"S401|3000|2|1|99|1|",
                                    L"S121|400|2|1|99|1|", L"S120|250|2|1|99|1|"};
    EXPECT_EQ(duct::MergeTemplateRows(templateRows, partRows, {L"S120"}),
              (host::StringList{L"3|RT-001|50|", L"S401|2500|2|1|99|1|", L"S121|400|2|1|99|1|",
                                L"S120|250|2|1|99|1|"}))
        << "S401 the template's, S121 only the part has, S120 named by the ID list; the "
           "template's S303 is not added";
}

TEST_F(RouteAttrMergeTest, WidthAndHeightTradeValues)
{
    CAttributeData attributes;
    const host::ObjectId both = builder->PartAt(
        L"RT-001", {0, 0, 0}, {}, 2, {{L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"}});
    DuctCore_SwapWidthHeightAttrs(both);
    EXPECT_EQ(attributes.GetValueAttID(both, L"S121"), L"300");
    EXPECT_EQ(attributes.GetValueAttID(both, L"S122"), L"400");
    EXPECT_EQ(attributes.GetValueAttID(both, L"S401"), L"2500");

    const host::ObjectId widthOnly =
        builder->PartAt(L"RT-002", {0, 0, 0}, {}, 2, {{L"S121", L"400"}, {L"S401", L"2500"}});
    const std::size_t rowsBefore =
        hostutil::XDataStrings(widthOnly, kxcomn::kAttributeApp).value_or(host::StringList{}).size();
    DuctCore_SwapWidthHeightAttrs(widthOnly);
    const host::StringList after =
        hostutil::XDataStrings(widthOnly, kxcomn::kAttributeApp).value_or(host::StringList{});
    EXPECT_EQ(after.size(), rowsBefore) << "no S122 row is made";
    EXPECT_EQ(attributes.GetValueAttID(widthOnly, L"S121"), L"") << "the missing height's value";
    EXPECT_EQ(attributes.GetValueAttID(widthOnly, L"S401"), L"2500");
}

}  // namespace
}  // namespace tarvo::testing
