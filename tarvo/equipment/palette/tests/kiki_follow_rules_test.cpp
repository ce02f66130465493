// Following the located entity: port records and their heights, the route's size as the part's
// size and the drawing of that size, and the base angle a flange set takes on a route axis.
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_follow_rules.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/point_entity.h"

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

// The position of the code depends on the number of fields. The names seven and six count the
// fields after the leading port name.
TEST(KikiFollowRules, APortRecordGivesItsCodeAndHeightByItsFieldCount)
{
    // Fields from 0: P1, a, b, c, d, then CODE at 5 and the height expression at 6. The expression
    // is returned as text, not evaluated.
    const equipment::PortRecordParts seven =
        equipment::SplitPortRecord(L"P1,a,b,c,d,CODE,S401+100,g");
    EXPECT_EQ(seven.code, L"CODE");
    EXPECT_EQ(seven.heightExpression, L"S401+100");
    // With one field less, CODE moves to 4 and the height to 5. In both forms the code is the
    // third field from the end.
    const equipment::PortRecordParts six = equipment::SplitPortRecord(L"P1,a,b,c,CODE,100,z");
    EXPECT_EQ(six.code, L"CODE");
    EXPECT_EQ(six.heightExpression, L"100");
    EXPECT_EQ(equipment::SplitPortRecord(L"P1").code, L"") << "one field: no code";
}

// A single number is repeated to match the part's form, so 50 for a part of 100x100 becomes 50x50.
// A route size that has two numbers already is kept, and a part with one number gets one.
TEST(KikiFollowRules, TheRoutesSizeRepeatsItsFirstNumberForEachNumberOfThePart)
{
    EXPECT_EQ(equipment::TargetSizeFor(L"50", L"100x100"), L"50x50");
    EXPECT_EQ(equipment::TargetSizeFor(L"50x40", L"100x100"), L"50x40");
    EXPECT_EQ(equipment::TargetSizeFor(L"50", L"100"), L"50");
}

// With the flag set the angle is turned by 180 and brought back below 360: 135 gives 315, and 200
// gives 380, thus 20. Without it the angle is only rounded to two decimals, as 45.006 to 45.01.
TEST(KikiFollowRules, AFlangeSetOnARouteAxisKeepsItsSide)
{
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(135, true), 315);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(200, true), 20);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(135, false), 135);
    EXPECT_DOUBLE_EQ(equipment::RouteAxisBaseAngle(45.006, false), 45.01);
}

// The width and height a fitting takes from a section duct 600 wide and 300 high.
TEST(KikiFollowRules, AFittingOnASectionDuctTakesItsSizeTurnedByViewAxisAndPlane)
{
    // Two independent exchanges are covered: one for views 1 and 2, one for an upright axis (90 or
    // 270), which depends on the plane, the standalone flag and the double-line angle. When both
    // apply they cancel out, as in the row for view 1 with an upright axis, where 600 x 300 comes
    // back unchanged.
    const struct {
        const char* what;
        int view;
        double axis;
        int standalone;
        const wchar_t* plane;
        double doubleLineAngle;
        double width, height;
    } cases[] = {
        {"a level axis keeps the width and height", 3, 0, 1, L"A", 0, 600, 300},
        {"views 1 and 2 exchange them", 1, 0, 1, L"A", 0, 300, 600},
        {"view 2 too", 2, 180, 0, L"B", 90, 300, 600},
        {"upright, alone, plane A at 0: exchanged", 3, 90, 1, L"A", 0, 300, 600},
        {"upright, alone, plane C at 180: exchanged", 3, 270, 1, L"C", 180, 300, 600},
        {"upright, alone, plane A at 90: kept", 3, 90, 1, L"A", 90, 600, 300},
        {"upright, alone, plane D at 270: exchanged", 3, 90, 1, L"D", 270, 300, 600},
        {"upright, not alone, plane A at 0: kept", 3, 90, 0, L"A", 0, 600, 300},
        {"upright, not alone, plane B at 0: exchanged", 3, 270, 0, L"B", 0, 300, 600},
        {"upright in view 1, alone, plane A at 0: back again", 1, 90, 1, L"A", 0, 600, 300},
        {"no plane: kept", 3, 90, 1, L"", 0, 600, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const equipment::FittingSize size = equipment::SectionFittingSize(
            600, 300, c.view, c.axis, c.standalone, c.plane, c.doubleLineAngle);
        EXPECT_DOUBLE_EQ(size.width, c.width);
        EXPECT_DOUBLE_EQ(size.height, c.height);
    }
}

// Provides a parts folder with one valve drawing of 100x100 and closes the palette after each
// test.
class KikiFollowLocatedTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // Sets the separator character that the settings define, before the settings file is made
        // the current ini file.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        folder = Installation() / "Parts" / "経路部品" / "弁";
        // Only the 100x100 drawing exists at the start; a test writes the other sizes it needs.
        WriteBytes(folder / "弁100x100-01.dxf", "0\r\nEOF\r\n");
    }
    void TearDown() override
    {
        // The palette is closed before the ini file name and the base fixture's files go.
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    std::filesystem::path folder;
    // Spelled under C:\kx, while the files are written below Installation(); the lookup has to
    // find the one through the other.
    const std::wstring drawing = L"C:\\kx\\Parts\\経路部品\\弁\\弁100x100-01.dxf";
};

TEST_F(KikiFollowLocatedTest, ARouteSizeTakesTheDrawingOfThatSizeOnlyWhenItExists)
{
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x50"), std::nullopt)
        << "neither the DXF nor the KXF of 50x50 is there";
    // Only the KXF is written, yet the name returned below ends in .dxf: either file proves that
    // the size exists, and the result keeps the drawing's own extension.
    WriteBytes(folder / "弁50x50-01.kxf", "H 0 0 50 50\r\n");
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x50"),
              L"C:\\kx\\Parts\\経路部品\\弁\\弁50x50-01.dxf");
    // No file of 50x40 exists, so the name with 50x50 is tried next and found.
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"50x40"),
              L"C:\\kx\\Parts\\経路部品\\弁\\弁50x50-01.dxf")
        << "the second candidate repeats the first number";
    // The part's present size gives no new drawing, although its DXF is there.
    EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", L"100x100"), std::nullopt);
    // A size read from a drawing that is more than a size names no drawing, even an existing one.
    WriteBytes(folder.parent_path() / "弁x-01.kxf", "H 0 0 50 50\r\n");
    // One size with a backslash, one with a colon and one with a slash: characters that would make
    // the text part of a path instead of a file name.
    for (const wchar_t* size : {L"..\\弁x", L"C:x", L"a/b"}) {
        SCOPED_TRACE(host::ToUtf8(size));
        EXPECT_EQ(equipment::SizedDrawing(drawing, 1, 1, L"100x100", size), std::nullopt);
    }
}

TEST_F(KikiFollowLocatedTest, ARoutePartOnEquipmentGoesToTheNearestPortAtThePortsHeight)
{
    // Two ports on the connection layer, 100 along X and 100 along Y from the block's origin.
    const host::ObjectId block = MakeBlock(
        L"KKPORTS", List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{100, 0, 0}),
                         On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, 100, 0})));
    // Inserted at 1000,1000, the ports lie at 1100,1000 and 1000,1100.
    const host::ObjectId pump = Insert(block, {1000, 1000, 0});
    // The equipment stands at 2000. Its one port record asks for S401+100, which is 2100, and the
    // two add up to the 4100 expected below.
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
    // About 14 away from the port at 1100,1000 and much farther from the other one, so the cursor
    // must snap to the first.
    host::Point3d cursor{1110, 1010, 0};
    palette->FollowLocatedEntity(data, cursor);
    EXPECT_TRUE(cursor.IsEqualTo({1100, 1000, 0})) << cursor.x << "," << cursor.y;
    EXPECT_DOUBLE_EQ(palette->m_height, 4100) << "S401 + (S401 + 100)";

    // From here on the height counts as typed by the user. The cursor must still snap to a port,
    // but the height may not be overwritten.
    equipment::KikiPlacement().heightTyped = true;
    // A value no port could give, so an overwrite would show.
    palette->m_height = 5;
    cursor = {1010, 1110, 0};
    palette->FollowLocatedEntity(data, cursor);
    EXPECT_TRUE(cursor.IsEqualTo({1000, 1100, 0}));
    EXPECT_DOUBLE_EQ(palette->m_height, 5) << "a typed height stays";
    // The flag lives in the shared placement settings, so it is taken back before the test ends.
    equipment::KikiPlacement().heightTyped = false;
}

// Reads a value from the size table of the fitting being placed. The status is dropped; a name
// that is not found shows up as a mismatch with the expected number.
std::wstring FittingSize(const wchar_t* name)
{
    std::wstring text;
    (void)DuctParts_GetTableSize(name, text);
    return text;
}

// A 400 x 300 damper (or a round one of 200) from the duct fitting parts dialog, dragged along a
// duct of 600 x 250 (or 250 round): it takes the duct's size and its preview is drawn again;
// along a duct of its own size nothing is drawn again.
TEST_F(KikiFollowLocatedTest, ADuctFittingFollowingADuctTakesTheDuctsSize)
{
    // In expected, W2, H2 and D2 are listed as well, because the far end of the fitting has to
    // follow the near end. The middle case has the damper's own size and so must not ask for a new
    // preview.
    const struct {
        const char* what;
        bool round;
        std::vector<std::pair<std::wstring, std::wstring>> duct;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> expected;
        bool rebuilt;
    } cases[] = {
        {"rectangular",
         false,
         {{L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"250"}},
         {{L"W1", L"600"}, {L"H1", L"250"}, {L"W2", L"600"}, {L"H2", L"250"}},
         true},
        {"rectangular of the damper's own size",
         false,
         {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}},
         {{L"W1", L"400"}, {L"H1", L"300"}},
         false},
        {"round", true, {{L"S016", L"MARU"}, {L"S120", L"250"}},
         {{L"D1", L"250"}, {L"D2", L"250"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Following writes into the shared size table, so a case starts from a cleared state and a
        // newly filled table.
        duct::ResetDuctPartState();
        duct::DuctPartState& state = duct::PartState();
        state.programCode = L"LMDP001";
        // Rows of name, value and a flag, after a header row. The same table holds the rectangular
        // and the round sizes; the shape set below decides which of them are used.
        state.sizeTable = {{L"", L"P001", L"ダンパー"}, {L"W1", L"400", L"1"},
                           {L"H1", L"300", L"1"},       {L"W2", L"400", L"0"},
                           {L"H2", L"300", L"0"},       {L"D1", L"200", L"1"},
                           {L"D2", L"200", L"0"},       {L"L", L"600", L"1"}};
        DuctParts_SetRectShape(c.round ? 0 : 1);
        const host::ObjectId duct =
            builder->Piece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, 2, c.duct);
        KikiPartRecord part;
        // Mode 6 is the one used for duct fittings, unlike the mode 1 of the route part on
        // equipment above.
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 6, 1);
        ASSERT_NE(palette, nullptr);
        palette->m_contactKind = 2;
        // Cleared first, so that a true value afterwards can only come from the call under test.
        palette->m_locate.rebuildPreview = false;
        dragdata data;
        data.locate.ids = {duct};
        // 40 beside the duct, which runs along X at Y 0; the foot on the axis is 1200,0.
        host::Point3d cursor{1200, 40, 0};

        palette->FollowLocatedEntity(data, cursor);

        EXPECT_TRUE(cursor.IsEqualTo({1200, 0, 0})) << "on the duct's axis";
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(FittingSize(name), value) << host::ToUtf8(name);
        EXPECT_EQ(palette->m_locate.rebuildPreview, c.rebuilt);
        // Closes this case's palette so that the next one opens its own.
        equipment::ResetKikiPalette();
    }
    duct::ResetDuctPartState();
}

// On an upright section duct seen on plane A, a fitting placed alone with a double-line angle of
// 0 takes the duct's width and height the other way round.
TEST_F(KikiFollowLocatedTest, ADuctFittingOnAnUprightSectionDuctTakesItsSizeTurned)
{
    duct::ResetDuctPartState();
    duct::DuctPartState& state = duct::PartState();
    state.programCode = L"LMDP001";
    state.sizeTable = {{L"", L"P001", L"ダンパー"}, {L"W1", L"400", L"1"}, {L"H1", L"300", L"1"},
                       {L"W2", L"400", L"0"},       {L"H2", L"300", L"0"}, {L"L", L"600", L"1"}};
    DuctParts_SetRectShape(1);
    // Runs along Y at X 500, so its axis angle is 90 and the rules for an upright axis apply.
    const host::ObjectId duct = builder->Piece(
        L"RT-D01", {500, 0, 0}, {500, 3000, 0}, 2,
        {{L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"250"}});
    // The second string is the plane, here A.
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_PLANE", {L"1F", L"A"}),
              hostutil::XDataWrite::Written);
    // Placed alone with a double-line angle of 0: together with plane A this is the combination
    // that exchanges width and height.
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_DUCTPARA", {L"単独配置:1", L"複線角度:0"}),
              hostutil::XDataWrite::Written);
    KikiPartRecord part;
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 6, 1);
    ASSERT_NE(palette, nullptr);
    // Contact kind 4 is used for section ducts, where the tests on plain ducts use 2.
    palette->m_contactKind = 4;
    // View 3 makes no exchange of its own; with view 1 or 2 the two would cancel out and the size
    // would stay 600 x 250.
    palette->m_view = 3;
    dragdata data;
    data.locate.ids = {duct};
    host::Point3d cursor{520, 1000, 0};

    palette->FollowLocatedEntity(data, cursor);

    EXPECT_TRUE(cursor.IsEqualTo({500, 1000, 0}));
    // The duct's height of 250 becomes the width, and its width of 600 the height.
    EXPECT_EQ(FittingSize(L"W1"), L"250");
    EXPECT_EQ(FittingSize(L"H1"), L"600");
    EXPECT_EQ(FittingSize(L"W2"), L"250");
    EXPECT_TRUE(palette->m_locate.rebuildPreview);
    duct::ResetDuctPartState();
}

// A sloped section duct gives the fitting its axis angle as it is (a level one rounds it to
// 0.01), and on such a slanted axis the size is turned by the view alone.
TEST_F(KikiFollowLocatedTest, ADuctFittingOnASlopedSectionDuctKeepsTheUnroundedAxisAngle)
{
    // About 18.43495 degrees, the angle of the duct drawn below from 0,0 to 3000,1000.
    const double exact = std::atan2(1000.0, 3000.0) * 180.0 / std::numbers::pi;
    // The slope goes into the duct's S402. The third row has the same axis but no slope, so its
    // angle is rounded to 18.43.
    const struct {
        const char* what;
        const wchar_t* slope;
        int view;
        double angle;
        const wchar_t *width, *height;
    } cases[] = {
        {"sloped, view 3", L"0.1", 3, exact, L"600", L"250"},
        {"sloped, view 1", L"0.1", 1, exact, L"250", L"600"},
        {"level, view 3", L"0", 3, 18.43, L"600", L"250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        duct::ResetDuctPartState();
        duct::DuctPartState& state = duct::PartState();
        state.programCode = L"LMDP001";
        state.sizeTable = {{L"", L"P001", L"ダンパー"}, {L"W1", L"400", L"1"},
                           {L"H1", L"300", L"1"},       {L"W2", L"400", L"0"},
                           {L"H2", L"300", L"0"},       {L"L", L"600", L"1"}};
        DuctParts_SetRectShape(1);
        const host::ObjectId duct = builder->Piece(
            L"RT-D01", {0, 0, 0}, {3000, 1000, 0}, 2,
            {{L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"250"}, {L"S402", c.slope}});
        // Plane, standalone flag and angle are those that exchange the sizes on an upright duct;
        // here they must have no effect, since the axis is neither 90 nor 270.
        ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_PLANE", {L"1F", L"A"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(duct, L"KX_DUCTPARA", {L"単独配置:1", L"複線角度:0"}),
            hostutil::XDataWrite::Written);
        KikiPartRecord part;
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 6, 1);
        ASSERT_NE(palette, nullptr);
        palette->m_contactKind = 4;
        palette->m_view = c.view;
        dragdata data;
        data.locate.ids = {duct};
        // Projected on the axis: (1500 * 3000 + 600 * 1000) / (3000² + 1000²) = 0.51, and 0.51 of
        // the duct's length is the point 1530,510.
        host::Point3d cursor{1500, 600, 0};

        palette->FollowLocatedEntity(data, cursor);

        EXPECT_TRUE(cursor.IsEqualTo({1530, 510, 0})) << "on the duct's axis";
        // The tolerance is far below the 0.005 between the exact and the rounded angle, so the two
        // cannot be confused.
        EXPECT_NEAR(palette->m_pickedAngle, c.angle, 1e-9);
        EXPECT_EQ(FittingSize(L"W1"), c.width);
        EXPECT_EQ(FittingSize(L"H1"), c.height);
        EXPECT_TRUE(palette->m_locate.rebuildPreview);
        // The next case sets its own view on a newly opened palette.
        equipment::ResetKikiPalette();
    }
    duct::ResetDuctPartState();
}

}  // namespace
}  // namespace tarvo::testing
