// The pipe palette's route attribute rows with route-attribute transfer on: a classification, use
// or material change merges the fresh rows of the use's route table over the palette's rows by
// the attribute IDs the pipe route-attribute settings give that change.
#include "pipe_palette_fixture.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/ui/pump.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

class PipePaletteRouteAttrsTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseOptions("ATTRTRANSFER=ON");
        duct::DuctOptions().sharedRouteAttributes = true;
        WriteBytes(SystemDir() / "経路属性" / "PipeRootAttr.Ini",
                   "[RTKUBUN]\nATTRID=S501\n[RTYOUTO]\nATTRID=S330|S120\n"
                   "[RTZAISITU]\nATTRID=S040\n");
    }
    void TearDown() override
    {
        duct::DuctOptions().sharedRouteAttributes = false;
        PipePaletteTest::TearDown();
    }
    // The IDs of the rows after the header, in order.
    std::vector<std::wstring> RowIds() const
    {
        std::vector<std::wstring> found;
        const host::StringList& rows = pipe::PipePalette()->m_routeAttrRows;
        for (std::size_t i = 1; i < rows.size(); ++i)
            found.push_back(host::Split(rows[i], L"|").front());
        return found;
    }
    std::wstring Value(const std::wstring& id) const
    {
        for (const std::wstring& row : pipe::PipePalette()->m_routeAttrRows) {
            const host::StringList fields = host::Split(row, L"|");
            if (fields.size() > 1 && fields[0] == id)
                return fields[1];
        }
        return L"(none)";
    }
    void SetValue(const std::wstring& id, const std::wstring& value)
    {
        for (std::wstring& row : pipe::PipePalette()->m_routeAttrRows)
            if (row.starts_with(id + L"|"))
                row = id + L"|" + value + L"|";
    }
    void Rechoose(int id)
    {
        ASSERT_TRUE(Choose(id, Chosen(id)));
        host::PumpUntilIdle();
    }
};

TEST_F(PipePaletteRouteAttrsTest, EachChangeRefreshesOnlyItsOwnAttributes)
{
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    ASSERT_EQ(Chosen(ids::kClassificationList), L"給水");

    // The classification: its IDs from the route table, under the table's header with the use
    // as route name.
    palette.m_routeAttrRows.clear();
    Rechoose(ids::kClassificationList);
    EXPECT_EQ(RowIds(), std::vector<std::wstring>{L"S501"});
    EXPECT_EQ(Value(L"S501"), L"P01");
    ASSERT_FALSE(palette.m_routeAttrRows.empty());
    EXPECT_EQ(host::Split(palette.m_routeAttrRows.front(), L"|")[1], L"鋼管");

    // The use: its IDs fresh, the rows already there kept, in the table's order.
    SetValue(L"S501", L"KX99");
    palette.m_routeAttrRows.push_back(L"S040|20|");
    Rechoose(ids::kUseList);
    EXPECT_EQ(RowIds(), (std::vector<std::wstring>{L"S501", L"S330", L"S120", L"S040"}));
    EXPECT_EQ(Value(L"S501"), L"KX99");
    EXPECT_EQ(Value(L"S330"), L"SGP");
    EXPECT_EQ(Value(L"S040"), L"20");

    // The material: S040 fresh.
    SetValue(L"S330", L"VLP");
    Rechoose(ids::kMaterialList);
    EXPECT_EQ(Value(L"S040"), L"50");
    EXPECT_EQ(Value(L"S330"), L"VLP");
    EXPECT_EQ(Value(L"S501"), L"KX99");
}

TEST_F(PipePaletteRouteAttrsTest, WithoutTransferTheRowsStayAsTheyAre)
{
    duct::DuctOptions().sharedRouteAttributes = false;
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    palette.m_routeAttrRows = {L"1|x|1|", L"S501|KX99|"};
    Rechoose(ids::kClassificationList);
    Rechoose(ids::kMaterialList);
    EXPECT_EQ(palette.m_routeAttrRows, (host::StringList{L"1|x|1|", L"S501|KX99|"}));
}

TEST(PipeRouteStartScale, TheFactorFollowsTheDrawingScaleClass)
{
    const struct {
        double scale;
        double factor;
    } cases[] = {{1, 1.0},   {29.9, 1.0}, {30, 1.25}, {99, 1.25},
                 {100, 1.0}, {199, 1.0},  {200, 0.8}, {500, 0.8}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(duct::PipeRouteStartScaleFactor(c.scale), c.factor) << c.scale;
}

}  // namespace
}  // namespace tarvo::testing
