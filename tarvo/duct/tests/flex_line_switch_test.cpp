// The flexible-duct line switch: equipment reloaded from its standard-parts drawing in every
// mode, the drawing path of equipment, records without their fields, the piece drawings, the
// connection heights and the part switch's case-blind view item.
#include "tarvo/flexduct/kduct/flex_line_switch.h"

#include "duct_hatch_patterns.h"
#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "line_switch_parts_fixture.h"
#include "tarvo/addin/route_line_switch_exports.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/equipment_block_reload.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The path is the library folder, a separator, the part folder, the symbol, a hyphen, the view and
// ".dxf". The part folder and the symbol are joined as they stand, so a part folder that is to be
// a real folder must bring its own separator.
TEST(FlexEquipmentDrawing, ThePathPutsThePartFolderAndTheNameTogether)
{
    struct Row {
        // An empty path is the answer for a refused row. Part folder and symbol come from drawing
        // records, so parts that would lead out of the library folder are turned down.
        const char* name;
        std::wstring partFolder, symbol, view, path;
    };
    const std::wstring folder = L"C:\\kx\\Parts";
    const std::vector<Row> rows = {
        {"no separator is added", L"機器", L"FAN", L"01", L"C:\\kx\\Parts\\機器FAN-01.dxf"},
        {"a folder with its own separator", L"機器\\", L"FAN", L"02",
         L"C:\\kx\\Parts\\機器\\FAN-02.dxf"},
        {"an empty part folder", L"", L"FAN", L"01", L"C:\\kx\\Parts\\FAN-01.dxf"},
        {"a parent folder is refused", L"..\\other\\", L"FAN", L"01", L""},
        {"a parent folder in the name is refused", L"機器\\", L"..\\..\\FAN", L"01", L""},
        {"an absolute folder is refused", L"\\abs\\", L"FAN", L"01", L""},
        {"a drive is refused", L"D:\\abs\\", L"FAN", L"01", L""},
        {"no name, no path", L"機器\\", L"", L"01", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KDuctParts_EquipmentDrawingPath(folder, row.partFolder, row.symbol, row.view),
                  row.path);
    }
    // An empty library folder gives no path either, even with usable names; otherwise the result
    // would be a path relative to the current folder.
    EXPECT_EQ(KDuctParts_EquipmentDrawingPath(L"", L"機器", L"FAN", L"01"), L"");
}

// Fixture with two equipment drawings that are told apart by the radius of their one circle: 77
// for the name in SDNM, 33 for the name in SSNM. A part starts with a single line in its block, so
// the circles found later say which drawing was loaded, and no circle means that the block was
// kept.
class FlexSwitchTest : public LineSwitchPartsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LineSwitchPartsTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\n経路部品=C:\\kx\\Parts\\経路部品");
        // Part folder and name run together in the file name, as the link text used below gives
        // the part folder without a separator.
        WriteBytes(Installation() / "Parts" / "機器FAN-01.dxf", CircleDxf(77.0));
        WriteBytes(Installation() / "Parts" / "機器FAN-S-01.dxf", CircleDxf(33.0));
    }

    // Equipment with one line in its block, SDNM "FAN" and SSNM "FAN-S".
    host::ObjectId Equipment(const std::wstring& link)
    {
        // The counter gives each part its own name when a test places several.
        const host::ObjectId part = PlacePart(L"KK-" + std::to_wstring(++m_count), {0, 0, 0});
        SetLinkText(part, link);
        SetAttributes(part, {L"SDNM", L"FAN", L"SSNM", L"FAN-S"});
        return part;
    }
};

// The link text is split at the bars and its fields are counted from 0: in "0|x|0|01|機器|0|" field
// 3 is the view 01 and field 4 the part folder. Both are needed to find the drawing; the attribute
// named by the caller supplies the symbol.
TEST_F(FlexSwitchTest, EquipmentIsReloadedOnlyWhenItsRecordNamesViewAndFolder)
{
    struct Row {
        const char* name;
        std::wstring link;
        const wchar_t* attribute;
        std::vector<double> circles;  // empty: the block kept its one line
    };
    const std::vector<Row> rows = {
        {"double-line drawing", L"0|x|0|01|機器|0|", L"SDNM", {77.0}},
        {"single-line drawing", L"0|x|0|01|機器|1|", L"SSNM", {33.0}},
        {"no fields 3 and 4", L"0|x|0|", L"SDNM", {}},
        {"no field 4", L"0|x|0|01|", L"SDNM", {}},
        {"a part folder leaving the library", L"0|x|0|01|..\\機器|0|", L"SDNM", {}},
        {"no drawing of that view", L"0|x|0|07|機器|0|", L"SDNM", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = Equipment(row.link);
        KDuctParts_ReloadPartBlock(part, row.attribute);
        EXPECT_EQ(CircleRadii(part), row.circles);
        // A kept block must still hold its original line, so a reload that empties the block and
        // then fails is caught as well.
        if (row.circles.empty()) {
            EXPECT_EQ(LinesOf(part).size(), 1u);
        }
    }
}

// The record is complete and names a view and a folder, so the empty SSNM alone is what stops the
// reload.
TEST_F(FlexSwitchTest, EquipmentWithoutASymbolNameKeepsItsBlock)
{
    const host::ObjectId part = PlacePart(L"KK-EMPTY", {0, 0, 0});
    SetLinkText(part, L"0|x|0|01|機器|1|");
    SetAttributes(part, {L"SDNM", L"FAN", L"SSNM", L""});
    KDuctParts_ReloadPartBlock(part, L"SSNM");
    EXPECT_TRUE(CircleRadii(part).empty());
    EXPECT_EQ(LinesOf(part).size(), 1u);
}

TEST_F(FlexSwitchTest, TheRouteSwitchReloadsEquipmentInTheWholeGroupAndGivenIdsModes)
{
    // Mode 1 gets the piece alone and has to find the equipment through the group; mode 2 works on
    // the ids it is given, so the equipment has to be in the list.
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        tarvo_test::DuctRouteBuilder b(Db());
        // The names carry the mode, because both rounds build in the same drawing.
        const host::ObjectId fan =
            b.Equipment(L"KK-FAN" + std::to_wstring(mode), {0, 0, 0}, {{500, 0, 0}},
                        {{L"SDNM", L"FAN"}, {L"SSNM", L"FAN-S"}});
        b.SetLink(fan, L"0|x|0|01|機器|0|");
        const host::ObjectId piece = b.DuctPiece(L"RT-000" + std::to_wstring(mode), {500, 0, 0},
                                                 {2000, 0, 0}, 400, 300, 2500);
        (void)b.Group(L"RTGR0003" + std::to_wstring(mode), {piece, fan});
        const host::ObjectIdList ids =
            mode == 1 ? host::ObjectIdList{piece} : host::ObjectIdList{piece, fan};
        KChgeComn_SwitchToDouble(ids, 1.0, mode);
        EXPECT_EQ(CircleRadii(fan), (std::vector<double>{77.0}));
    }
}

// The lock sits on the piece while the check looks at the equipment, whose own layer is not locked
// here. One member that can't be written holds back the whole group, so a route is never left half
// switched.
TEST_F(FlexSwitchTest, AMemberOnALockedLayerStopsTheWholeSwitch)
{
    tarvo_test::DuctRouteBuilder b(Db());
    const host::ObjectId fan =
        b.Equipment(L"KK-FAN9", {0, 0, 0}, {{500, 0, 0}}, {{L"SDNM", L"FAN"}, {L"SSNM", L"FAN-S"}});
    b.SetLink(fan, L"0|x|0|01|機器|0|");
    const host::ObjectId piece = b.DuctPiece(L"RT-0009", {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    (void)b.Group(L"RTGR00039", {piece, fan});
    // Each step below runs in its own block, so the object it opened for writing is closed before
    // the next step opens another.
    host::ObjectId layerId;
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers);
        auto added = layers->Add(std::make_unique<host::LayerRecord>(L"FLEX-LOCKED"));
        ASSERT_TRUE(added);
        layerId = *added;
    }
    {
        // The piece changes layer while the layer is still unlocked; the lock comes last so that
        // it can't get in the way of the set-up itself.
        auto entity = host::OpenForWrite<host::Entity>(piece);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetLayer(L"FLEX-LOCKED"), host::Status::Ok);
    }
    {
        auto layer = Db().OpenForWrite<host::LayerRecord>(layerId);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    // Comparing the ids of the block's members also catches a block rebuilt with equal-looking
    // content.
    const host::ObjectIdList before = Members(fan);
    KChgeComn_SwitchToDouble({piece}, 1.0, 1);
    EXPECT_TRUE(CircleRadii(fan).empty());
    EXPECT_EQ(Members(fan), before);
}

TEST_F(FlexSwitchTest, TheAddinSwitchHandsAFlexibleDuctRouteToItsTwin)
{
    // A null id is answered with -1 in both directions before a route is looked for.
    EXPECT_EQ(KXAddinRootDouble(host::ObjectId()), -1);
    EXPECT_EQ(KXAddinRootSingle(host::ObjectId()), -1);
    tarvo_test::DuctRouteBuilder b(Db());
    const host::ObjectId fan =
        b.Equipment(L"KK-FAN7", {0, 0, 0}, {{500, 0, 0}}, {{L"SDNM", L"FAN"}, {L"SSNM", L"FAN-S"}});
    b.SetLink(fan, L"0|x|0|01|機器|0|");
    const host::ObjectId piece = b.DuctPiece(L"RT-0007", {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    // This attribute on the piece is what marks the route as a flexible-duct route; the piece is
    // also the part that is picked.
    SetAttributes(piece, {L"$P0K", L"1"});
    (void)b.Group(L"RTGR00037", {piece, fan});
    // No answer to the direction prompt: the whole group.
    EXPECT_EQ(KXAddinRootDouble(piece), 0);
    EXPECT_EQ(CircleRadii(fan), (std::vector<double>{77.0}));
    // Back from double to single on the same route: the list holds 33 alone, so the circle of 77
    // from the first switch has been replaced and not added to.
    EXPECT_EQ(KXAddinRootSingle(piece), 0);
    EXPECT_EQ(CircleRadii(fan), (std::vector<double>{33.0}));
}

// The equipment is ready to be reloaded, so its unchanged block shows that an empty list is not
// taken to mean the whole drawing.
TEST_F(FlexSwitchTest, AnEmptyListChangesNothing)
{
    const host::ObjectId part = Equipment(L"0|x|0|01|機器|0|");
    KChgeComn_SwitchToDouble({}, 1.0, 0);
    KChgeComn_SwitchToSingle({}, 1.0, 1);
    EXPECT_TRUE(CircleRadii(part).empty());
}

// The reported length is rounded with halves going up, 1234.5 to 1235 and 1234.4 to 1234, while
// the geometry keeps the exact end.
TEST_F(FlexSwitchTest, PieceLengthsAreRoundedToWholeNumbers)
{
    struct Row {
        double length, reported;
    };
    for (const Row& row : {Row{1234.5, 1235.0}, Row{1234.4, 1234.0}}) {
        SCOPED_TRACE(row.length);
        const host::ObjectId piece = PlacePart(L"RT-" + std::to_wstring(++m_count), {0, 0, 0});
        host::Line line({0, 0, 0}, {row.length, 0, 0});
        double length = 0.0;
        ASSERT_EQ(KDuctParts_DrawPieceSingle(piece, &line, {0, 0, 0}, {row.length, 0, 0}, &length),
                  0);
        EXPECT_DOUBLE_EQ(length, row.reported);
        const auto lines = LinesOf(piece);
        // The first line is read by index below, so an empty block has to end the test here.
        ASSERT_FALSE(lines.empty());
        EXPECT_DOUBLE_EQ(lines[0].second.x, row.length);  // the line itself is not rounded
    }
}

TEST_F(FlexSwitchTest, TheRedrawCallbacksNameThePieceForItsDrawing)
{
    const host::ObjectId piece = PlacePart(L"RTM-0001", {0, 0, 0});
    host::Line line({0, 0, 0}, {800, 0, 0});
    // Starts as a real id, so the null found afterwards must have been written by the callback.
    host::ObjectId made = piece;
    EXPECT_EQ(KDuctParts_RedrawPieceSingle(piece, &line, {0, 0, 0}, {800, 0, 0}, &made, nullptr),
              1);
    EXPECT_TRUE(made.IsNull());
    // The single-line drawing goes with the RT- name, so the piece loses its RTM- prefix.
    EXPECT_TRUE(duct::PartNameOf(piece).starts_with(L"RT-"));
}

// Each height is S401 plus or minus the connection's Z value, written with one decimal: 2500 + 100
// gives 2600.0 in view 1 and 2500 - 100 gives 2400.0 in view 2. An empty or absent Z counts as 0.
// In another view the list is empty, yet the call still returns the base level 2500.
TEST_F(FlexSwitchTest, ConnectionHeightsReadOnlyTheCapitalKeys)
{
    struct Row {
        const char* name;
        host::StringList para;
        host::StringList heights;
    };
    const std::vector<Row> rows = {
        {"view 1 adds",
         {L"VsNo:1", L"Z1:100", L"Z2:", L"Z3:-50", L"Z4:0"},
         {L"2600.0", L"2500.0", L"2450.0", L"2500.0"}},
        {"view 2 subtracts",
         {L"VsNo:2", L"Z1:100", L"Z3:50"},
         {L"2400.0", L"2500.0", L"2450.0", L"2500.0"}},
        {"lower-case keys are not read",
         {L"VsNo:1", L"z1:100", L"z2:100", L"z3:100", L"z4:100"},
         {L"2500.0", L"2500.0", L"2500.0", L"2500.0"}},
        {"another view has none", {L"VsNo:3", L"Z1:100"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = PlacePart(L"RBT-" + std::to_wstring(++m_count), {0, 0, 0});
        SetAttributes(part, {L"S401", L"2500"});
        SetPara(part, row.para);
        // The old entry has to disappear: the list is replaced, not appended to, even when there
        // are no heights to give.
        host::StringList heights = {L"stale"};
        EXPECT_DOUBLE_EQ(KDuctParts_GetConnectionHeights(part, heights), 2500.0);
        EXPECT_EQ(heights, row.heights);
    }
}

// Takes the place of the family's redraw step: it touches no part and reports 0, so the tests see
// the work of the switch around it.
int CountFlexRedraw(host::ObjectId, double, const host::StringList&)
{
    return 0;
}

TEST_F(FlexSwitchTest, ThePartSwitchFindsTheViewItemWhateverItsCase)
{
    WriteBytes(Installation() / "Parts" / "経路部品" / "ダクト継手" / "elbow-s.dxf",
               LineDxf(50, 0));
    duct::FittingRebuilders rebuilders =
        duct::FittingRebuildersOf(duct::FittingFamily::FlexibleDuct);
    // The registration is shared by the whole test program, so the former set is kept and put back
    // at the end.
    const duct::FittingRebuilders saved = rebuilders;
    rebuilders.redraw = &CountFlexRedraw;
    duct::RegisterFittingRebuilders(duct::FittingFamily::FlexibleDuct, rebuilders);
    struct Row {
        const wchar_t* item;
        double rotationDeg;  // view 2 turns the block a quarter turn
    };
    // The key differs only in its case between the first two rows. If the lower-case form were not
    // found, the part would be treated as having no view 2 and stay at 0 degrees.
    for (const Row& row : {Row{L"vsno:2", 90.0}, Row{L"VsNo:2", 90.0}, Row{L"VsNo:1", 0.0}}) {
        SCOPED_TRACE(host::ToUtf8(row.item));
        const host::ObjectId part = PlacePart(L"RBL-" + std::to_wstring(++m_count), {0, 0, 0});
        // The flag starts as 0 and must read 1 after the switch to the SDNM drawing.
        SetLink(part, L'0');
        SetAttributes(part,
                      {L"SSNM", L"ダクト継手\\elbow-s", L"SDNM", L"LJD120", L"S016", L"KAKU"});
        SetPara(part, {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", row.item});
        KDuctParts_SwitchPartDrawing(part, L"SDNM", 1.0);
        EXPECT_NEAR(RotationDeg(part), row.rotationDeg, 1e-6);
        EXPECT_EQ(Flag(part), L'1');
    }
    // The rows use EXPECT checks, which don't leave the test, so a failed row still gets to this
    // restore.
    duct::RegisterFittingRebuilders(duct::FittingFamily::FlexibleDuct, saved);
}

// The run lies at 2500, the height of connection 1, and turns into an RTM- piece in both rows. The
// branch does so only at 2600, the height of connection 2; at 2500 it meets the elbow in plan but
// not in height and keeps its RT- name.
TEST_F(FlexSwitchTest, APieceAtAnotherHeightThanItsConnectionIsNotRefitted)
{
    duct::FittingRebuilders rebuilders =
        duct::FittingRebuildersOf(duct::FittingFamily::FlexibleDuct);
    const duct::FittingRebuilders saved = rebuilders;
    rebuilders.redraw = &CountFlexRedraw;  // the elbow keeps its connection points
    duct::RegisterFittingRebuilders(duct::FittingFamily::FlexibleDuct, rebuilders);
    struct Row {
        int branchLevel;
        const wchar_t* branchPrefix;
    };
    // Connection 1 stands at S401 + Z1 = 2500, connection 2 at S401 + Z2 = 2600.
    for (const Row& row : {Row{2500, L"RT-"}, Row{2600, L"RTM-"}}) {
        SCOPED_TRACE(row.branchLevel);
        tarvo_test::DuctRouteBuilder b(Db());
        // The level goes into the names so that the two routes in the drawing stay apart.
        const std::wstring n = std::to_wstring(row.branchLevel);
        const host::ObjectId run =
            b.DuctPiece(L"RT-A" + n, {500, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        const host::ObjectId elbow =
            b.Fitting(L"RBL-E" + n, {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}},
                      {L"角エルボ", L"VsNo:1", L"Z1:0", L"Z2:100"}, 400, 300, 2500);
        SetAttributes(elbow, {L"S016", L"KAKU", L"S401", L"2500"});
        const host::ObjectId branch =
            b.DuctPiece(L"RT-B" + n, {2200, 200, 0}, {2200, 2000, 0}, 400, 300, row.branchLevel);
        (void)b.Group(L"RTGR0004" + n, {run, elbow, branch});
        KChgeComn_SwitchToDouble({run}, 1.0, 1);
        EXPECT_TRUE(duct::PartNameOf(run).starts_with(L"RTM-"))
            << host::ToUtf8(duct::PartNameOf(run));
        EXPECT_TRUE(duct::PartNameOf(branch).starts_with(row.branchPrefix))
            << host::ToUtf8(duct::PartNameOf(branch));
    }
    duct::RegisterFittingRebuilders(duct::FittingFamily::FlexibleDuct, saved);
}

// Adds the sample patterns and turns hatching on. The palette value is global, so TearDown sets it
// back to 0 before the other fixtures clean up.
class FlexHatchTest : public FlexSwitchTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FlexSwitchTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        duct::DuctPaletteGlobals().ductHatch = 1;
    }
    void TearDown() override
    {
        duct::DuctPaletteGlobals().ductHatch = 0;
        FlexSwitchTest::TearDown();
    }
};

TEST_F(FlexHatchTest, ADoubleLinePieceIsHatchedWithOnePatternWhateverItsList)
{
    tarvo_test::DuctRouteBuilder b(Db());
    const host::ObjectId piece = b.DuctPiece(L"RT-0001", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    // The list asks for ANSI37 while the hatches are expected in ANSI31: the pattern in the
    // piece's own list has no say here.
    b.SetDuctPara(piece, {L"角ダクト", L"Hatch:ANSI37"});
    host::Line line({0, 0, 0}, {2000, 0, 0});
    double length = 0.0;
    ASSERT_EQ(KDuctParts_DrawPieceDouble(piece, &line, {0, 0, 0}, {2000, 0, 0}, &length), 0);
    EXPECT_DOUBLE_EQ(length, 2000.0);
    std::vector<std::wstring> patterns;
    for (const host::ObjectId id : Members(piece)) {
        host::StringList marker;
        // Hatches are recognised by their extended data, whose first string is the pattern name.
        // Members without that record, such as outlines, are passed over.
        if (hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, marker) ==
                hostutil::XDataRead::Found &&
            !marker.empty())
            patterns.push_back(marker.front());
    }
    // Without a single hatch the loop below would check nothing and pass.
    ASSERT_FALSE(patterns.empty());
    for (const std::wstring& pattern : patterns) {
        EXPECT_EQ(pattern, L"ANSI31");
    }
}

}  // namespace
}  // namespace tarvo::testing
