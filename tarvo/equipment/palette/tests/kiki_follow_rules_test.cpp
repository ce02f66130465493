// Following the located entity: port records and their heights, the route's size as the part's
// size and the drawing of that size, and the base angle a flange set takes on a route axis.
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/point_entity.h"

namespace tarvo::testing {
namespace {

TEST(KikiFollowRules, APortRecordGivesItsCodeAndHeightByItsFieldCount)
{
    const equipment::PortRecordParts seven =
        equipment::SplitPortRecord(L"P1,a,b,c,d,CODE,S401+100,g");
    EXPECT_EQ(seven.code, L"CODE");
    EXPECT_EQ(seven.heightExpression, L"S401+100");
    const equipment::PortRecordParts six = equipment::SplitPortRecord(L"P1,a,b,c,CODE,100,z");
    EXPECT_EQ(six.code, L"CODE");
    EXPECT_EQ(six.heightExpression, L"100");
    EXPECT_EQ(equipment::SplitPortRecord(L"P1").code, L"") << "one field: no code";
}

TEST(KikiFollowRules, TheRoutesSizeRepeatsItsFirstNumberForEachNumberOfThePart)
{
    EXPECT_EQ(equipment::TargetSizeFor(L"50", L"100x100"), L"50x50");
    EXPECT_EQ(equipment::TargetSizeFor(L"50x40", L"100x100"), L"50x40");
    EXPECT_EQ(equipment::TargetSizeFor(L"50", L"100"), L"50");
}

TEST(KikiFollowRules, AFlangeSetOnARouteAxisKeepsItsSide)
{
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(135, true), 315);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(200, true), 20);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(135, false), 135);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(45.006, false), 45.01);
}

class KikiFollowLocatedTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        folder = Installation() / "Parts" / "経路部品" / "弁";
        WriteBytes(folder / "弁100x100-01.dxf", "0\r\nEOF\r\n");
    }
    void TearDown() override
    {
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    std::filesystem::path folder;
    const std::wstring drawing = L"C:\\kx\\Parts\\経路部品\\弁\\弁100x100-01.dxf";
};

TEST_F(KikiFollowLocatedTest, ARouteSizeTakesTheDrawingOfThatSizeOnlyWhenItExists)
{
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x50"), std::nullopt)
        << "neither the DXF nor the KXF of 50x50 is there";
    WriteBytes(folder / "弁50x50-01.kxf", "H 0 0 50 50\r\n");
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x50"),
              L"C:\\kx\\Parts\\経路部品\\弁\\弁50x50-01.dxf");
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x40"),
              L"C:\\kx\\Parts\\経路部品\\弁\\弁50x50-01.dxf")
        << "the second candidate repeats the first number";
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"100x100"), std::nullopt);
    // A size read from a drawing that is more than a size names no drawing, even an existing one.
    WriteBytes(folder.parent_path() / "弁x-01.kxf", "H 0 0 50 50\r\n");
    for (const wchar_t* size : {L"..\\弁x", L"C:x", L"a/b"}) {
        SCOPED_TRACE(host::ToUtf8(size));
        EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", size), std::nullopt);
    }
}

TEST_F(KikiFollowLocatedTest, ARoutePartOnEquipmentGoesToTheNearestPortAtThePortsHeight)
{
    const host::ObjectId block = MakeBlock(
        L"KKPORTS", List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{100, 0, 0}),
                         On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, 100, 0})));
    const host::ObjectId pump = Insert(block, {1000, 1000, 0});
    const host::StringList attributes{L"S401|2000|1|1|99|1|",
                                      L"SPP1|P1,a,b,c,d,CODE,S401+100,g|1|1|99|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(pump, kxcomn::kAttributeApp, &attributes, false), 0);
    KikiPartRecord part;
    part.drawing = drawing;
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 1, 1);
    ASSERT_NE(palette, nullptr);
    palette->m_contactKind = 1;
    dragdata data;
    data.locate.ids = {pump};
    host::Point3d cursor{1110, 1010, 0};
    palette->FollowLocatedEntity(data, cursor);
    EXPECT_TRUE(cursor.IsEqualTo({1100, 1000, 0})) << cursor.x << "," << cursor.y;
    EXPECT_DOUBLE_EQ(palette->m_height, 4100) << "S401 + (S401 + 100)";

    equipment::KikiPlacement().heightTyped = true;
    palette->m_height = 5;
    cursor = {1010, 1110, 0};
    palette->FollowLocatedEntity(data, cursor);
    EXPECT_TRUE(cursor.IsEqualTo({1000, 1100, 0}));
    EXPECT_DOUBLE_EQ(palette->m_height, 5) << "a typed height stays";
    equipment::KikiPlacement().heightTyped = false;
}

}  // namespace
}  // namespace tarvo::testing
