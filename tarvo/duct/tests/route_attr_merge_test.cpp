// Route attribute list merges: the fresh route-start list over the route's current list, a new
// part's list with the route's template, when transfer is active; and the width-height swap.
#include "tarvo/duct/piece/route_attr_merge.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "route_start_table_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

int AnyRouteCallback(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*, int)
{
    return 0;
}

constexpr int kPipe = 1;
constexpr int kDuct = 2;

class RouteAttrMergeTest : public RouteStartTableTest {
protected:
    const host::StringList current{L"1|RT-OLD|50|", L"S120|250|2|1|99|1|"};
};

TEST_F(RouteAttrMergeTest, TheFreshListTakesTheListedIdsAndKeepsTheRoutesOwnValues)
{
    Transfer(true, false);
    host::StringList list = current;
    host::StringList saved{L"stale"};
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {L"S401"});
    EXPECT_EQ(saved, current);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front().rfind(L"2|SA-1|", 0), 0u) << list.front();
    EXPECT_EQ(duct::AttrItemValue(list, L"S401"), L"2500") << "from the fresh list";
    EXPECT_EQ(duct::AttrItemValue(list, L"S120"), L"250") << "the route's own";
    EXPECT_EQ(CAttributeData().FindAtt(&list, L"SELV"), -1) << "in neither: left out";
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
        bool fresh;  // the palette kind has a route-start list
    };
    const Case cases[] = {
        {"off, duct", false, false, kDuct, false, false},
        {"off, pipe", false, false, kPipe, false, false},
        {"RVM, duct", false, true, kDuct, true, true},
        {"RVM, pipe", false, true, kPipe, false, false},
        {"ATTRTRANSFER, pipe", true, false, kPipe, true, false},
        {"ATTRTRANSFER, duct", true, false, kDuct, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer(c.attrTransfer, c.rvm);
        EXPECT_EQ(duct::RouteAttrTransferActive(c.kind), c.merges);
        host::StringList list = current;
        host::StringList saved{L"stale"};
        DuctCore_MergeRouteStartAttrs(c.kind, list, saved, {L"S401"});
        EXPECT_EQ(saved, c.merges ? current : host::StringList{L"stale"});
        EXPECT_EQ(list.size(), c.fresh ? 3u : 2u);
        EXPECT_EQ(list == current, !c.fresh);

        host::StringList out{L"untouched"};
        DuctCore_MergeTemplateAttrs(c.kind, templateRows, partRows, out, {});
        EXPECT_EQ(out, c.merges ? merged : host::StringList{L"untouched"});
    }
}

TEST_F(RouteAttrMergeTest, WhileARouteIsDrawnTheFreshListIsTakenWhole)
{
    Transfer(true, false);
    host::StringList list = current;
    host::StringList saved;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {});
    EXPECT_EQ(list.size(), 2u) << "no route is drawn: only the route's own S120";
    EXPECT_EQ(duct::AttrItemValue(list, L"S120"), L"250");

    // A duct route is drawn while the engine has route callbacks; a pipe route never.
    duct::DuctEngine().routeCallbacks.push_back(&AnyRouteCallback);
    list = current;
    DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.front().rfind(L"3|SA-1|", 0), 0u) << list.front();
    EXPECT_EQ(duct::AttrItemValue(list, L"S120"), L"300");
    EXPECT_EQ(duct::AttrItemValue(list, L"SELV"), L"3500");
    list = current;
    DuctCore_MergeRouteStartAttrs(kPipe, list, saved, {});
    EXPECT_EQ(list, current) << "no pipe route-start list";
}

TEST_F(RouteAttrMergeTest, AnEmptyFreshListLeavesTheRouteListAsItWas)
{
    Transfer(true, false);
    struct Case {
        const char* what;
        const wchar_t* table;
        bool withPalette;
    };
    const Case cases[] = {
        {"no table path", L"", true},
        {"a missing table", L"C:\\kx\\Parts\\経路\\無い.csv", true},
        {"no palette", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette->m_strPartsTable = c.table;
        if (!c.withPalette)
            duct::SetDuctPalette(nullptr);
        host::StringList list = current;
        host::StringList saved;
        DuctCore_MergeRouteStartAttrs(kDuct, list, saved, {L"S401"});
        EXPECT_EQ(list, current);
        EXPECT_EQ(saved, current);
    }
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
    const host::StringList templateRows{L"2|T|100|", L"S401|2500|2|1|99|1|", L"S120|300|2|1|99|1|",
                                        L"S303|SA|2|1|99|1|"};
    const host::StringList partRows{L"7|RT-001|50|", L"S401|3000|2|1|99|1|", L"S121|400|2|1|99|1|",
                                    L"S120|250|2|1|99|1|"};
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
    const std::size_t rowsBefore = hostutil::XDataStrings(widthOnly, kxcomn::kAttributeApp)
                                       .value_or(host::StringList{})
                                       .size();
    DuctCore_SwapWidthHeightAttrs(widthOnly);
    const host::StringList after =
        hostutil::XDataStrings(widthOnly, kxcomn::kAttributeApp).value_or(host::StringList{});
    EXPECT_EQ(after.size(), rowsBefore) << "no S122 row is made";
    EXPECT_EQ(attributes.GetValueAttID(widthOnly, L"S121"), L"") << "the missing height's value";
    EXPECT_EQ(attributes.GetValueAttID(widthOnly, L"S401"), L"2500");
}

}  // namespace
}  // namespace tarvo::testing
