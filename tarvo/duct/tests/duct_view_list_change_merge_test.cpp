// A new division or use in the duct palette carries the attributes that choice decides into the
// route-start attribute list the route's parts will take; the other attributes stay as the route
// had them.
#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr int kDuctPaletteKind = 2;

// The row of the list whose ID is id; empty when none.
std::wstring RowOf(const host::StringList& rows, const std::wstring& id)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].starts_with(id + L"|"))
            return rows[i];
    return {};
}

class ListChangeMergeTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        CopySampleLibrary();
        duct::DuctOptions().sharedRouteAttributes = true;
        duct::RouteAttrLists& lists = duct::DuctEngine().routeAttrLists;
        lists.rtKubun = {L"S016"};
        lists.rtYouto = {L"S303"};
    }
    void TearDown() override
    {
        duct::RouteStartAttrRows().clear();
        duct::DuctEngine().routeAttrLists = {};
        duct::DuctOptions().sharedRouteAttributes = false;
        DuctPaletteDrawingTest::TearDown();
    }
};

TEST_F(ListChangeMergeTest, ADivisionOrUseChangeTakesTheAttributesItDecides)
{
    struct Case {
        const char* what;
        int list;
        const wchar_t* decided;  // the ID the change takes from the fresh list
        const wchar_t* kept;     // an ID the route keeps
    };
    const Case cases[] = {
        {"division", ids::kDivisionList, L"S016", L"S303"},
        {"use", ids::kUseList, L"S303", L"S016"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 給気 低圧 GI: the sample library's table with the route items.
        Palette().m_strUse = L"給気";
        Palette().m_strType = L"低圧";
        Palette().m_strMaterial = L"GI";
        Choose(ids::kDivisionList, 0);
        Palette().OnListChanged(ids::kDivisionList);
        const std::vector<std::wstring> uses = Items(ids::kUseList);
        const auto supply = std::find(uses.begin(), uses.end(), L"給気");
        ASSERT_NE(supply, uses.end());
        Choose(ids::kUseList, static_cast<int>(supply - uses.begin()));
        duct::RouteStartAttrRows() = {L"3|RT|1|", L"S016|OLD|1|1|99|1|", L"S303|OLD|1|1|99|1|",
                                      L"S401|1234|6|1|99|1|"};
        Palette().OnListChanged(c.list);
        host::StringList fresh;
        DuctCore_BuildRouteStartAttrs(kDuctPaletteKind, fresh);
        ASSERT_FALSE(fresh.empty()) << "the palette's size table gives a route-start list" << host::ToUtf8(Palette().m_strPartsTable);
        ASSERT_FALSE(RowOf(fresh, c.decided).empty());
        const host::StringList& rows = duct::RouteStartAttrRows();
        EXPECT_EQ(RowOf(rows, c.decided), RowOf(fresh, c.decided));
        EXPECT_NE(RowOf(rows, c.decided), std::wstring(c.decided) + L"|OLD|1|1|99|1|");
        if (!RowOf(fresh, c.kept).empty()) {
            EXPECT_EQ(RowOf(rows, c.kept), std::wstring(c.kept) + L"|OLD|1|1|99|1|");
        }
    }
}

TEST_F(ListChangeMergeTest, WithoutRouteAttributeTransferTheListStays)
{
    duct::DuctOptions().sharedRouteAttributes = false;
    const host::StringList before = {L"2|RT|1|", L"S016|OLD|1|1|99|1|", L"S303|OLD|1|1|99|1|"};
    duct::RouteStartAttrRows() = before;
    Choose(ids::kDivisionList, 0);
    Palette().OnListChanged(ids::kDivisionList);
    Palette().OnListChanged(ids::kUseList);
    EXPECT_EQ(duct::RouteStartAttrRows(), before);
}

}  // namespace
}  // namespace tarvo::testing
