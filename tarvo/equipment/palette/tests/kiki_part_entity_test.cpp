// The insertion entity of the chosen part: the drawing its table names for the line mode, the
// magnification without a scale list, the snap points of riser symbols, and a failed conversion
// that leaves nothing behind.
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Each test writes its figures and, where needed, a table into the installation's parts folder,
// opens the palette and asks it for the entity. The palette and the placement settings are shared
// state, so TearDown resets both.
class KikiPartEntityTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the lines after it already use its settings and its
        // installation folder.
        PartBlocksTest::SetUp();
        // The separator set here is the one the table rows in these tests are written with.
        UseSettingsText("区切り記号=|");
        // The KxComn functions are told the path of the settings file separately, so this follows
        // the call that supplies the settings text.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The two figures differ in width, 1000 against 2000, so the extents of the resulting
        // reference tell which drawing was used.
        WriteFigure("ポンプ-01.kxf", 1000);
        WriteFigure("ポンプB-01.kxf", 2000);
    }
    void TearDown() override
    {
        // The palette and placement state are put back before the base class tears down what they
        // were built on, the reverse of the order in SetUp.
        equipment::ResetKikiPalette();
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    void WriteFigure(const char* name, int width)
    {
        // The width is written twice, in the H line and in the last record. For 1000 the text
        // begins with "H 0 0 1000 300" and ends with "0 1000 0 0".
        WriteBytes(Installation() / "Parts" / "機器" / name,
                   "H 0 0 " + std::to_string(width) +
                       " 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 " +
                       std::to_string(width) + " 0 0\r\n");
    }
    void WriteTable(const std::string& rows)
    {
        // The table has the drawing's name without its "-01" ending and lies in the same folder as
        // the figures.
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ.csv", rows);
    }
    // The record names a .dxf below C:\kx, while the figures are .kxf files below Installation().
    // A test that expects success therefore also covers the way from the one path to the other.
    CKikiDlg& Open(int mode = 0)
    {
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, mode, 0);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // Counts every record of the block table, so comparing two calls reveals a definition left
    // behind. A table that cannot be opened counts as 0.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        return table ? table->Records().size() : 0;
    }
    // Gives -1 when the entity is no block reference or its extents cannot be found, which can
    // never pass for a real width.
    static double WidthOf(const host::Entity& entity)
    {
        host::Extents3d extents;
        const auto* reference = host::Cast<host::BlockReference>(&entity);
        if (reference == nullptr ||
            KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0) != 0)
            return -1;
        return extents.Max().x - extents.Min().x;
    }
};

TEST(KikiTableDrawing, TheTablesNamesGiveTheDrawingOfTheLineMode)
{
    const std::wstring folder = L"C:\\p\\";
    const std::wstring chosen = L"C:\\p\\X-02.dxf";
    struct Case {
        const char* name;
        host::StringList fields;
        int doubleLine;
        std::wstring drawing;
    };
    // In each row the code is the fourth field and the drawing name the fifth: SSNM for single
    // line, SDNM for double line.
    const host::StringList both = {L"単線|1|単線|SSNM|A", L"複線|1|複線|SDNM|B"};
    const host::StringList same = {L"単線|1|単線|SSNM|A", L"複線|1|複線|SDNM|A"};
    const host::StringList twinOnly = {L"複線|1|複線|SDNM|B"};
    // Single line does not fall back on SDNM: with only that row, or with an SSNM name that is
    // refused, the result is the chosen drawing and not B. Forward slashes in a subfolder name are
    // kept as written.
    const Case cases[] = {
        {"both, double line: the double-line drawing", both, 1, L"C:\\p\\B-02.dxf"},
        {"both, single line: the single-line drawing", both, 0, L"C:\\p\\A-02.dxf"},
        {"equal names in double line", same, 1, L"C:\\p\\A-02.dxf"},
        {"only SDNM in single line keeps the chosen drawing", twinOnly, 0, chosen},
        {"only SDNM in double line", twinOnly, 1, L"C:\\p\\B-02.dxf"},
        {"no names", {}, 1, chosen},
        {"a name leading out of the folder names no drawing",
         {L"単線|1|単線|SSNM|..\\..\\System\\x", L"複線|1|複線|SDNM|B"}, 0, chosen},
        {"a drive-qualified name names no drawing", {L"単線|1|単線|SSNM|D:x"}, 0, chosen},
        {"a name in a subfolder stays below the folder", {L"単線|1|単線|SSNM|sub/A"}, 0,
         L"C:\\p\\sub/A-02.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::StringList fields;
        // The function takes one flat list of fields and not rows, so two rows of five become ten
        // fields, with the first code at index 3 and its name at index 4.
        for (const std::wstring& row : c.fields)
            for (const std::wstring& field : host::Split(row, L"|"))
                fields.push_back(field);
        EXPECT_EQ(ChooseTableDrawing(fields, chosen, folder, L"-02", c.doubleLine), c.drawing);
    }
}

// Just the first two letters count and case does not matter, so ONX is on while XON is off.
TEST(KikiTableDrawing, StandSnapIsOnWhenTheSettingBeginsWithOn)
{
    EXPECT_TRUE(StandSnapOn(L"ON"));
    EXPECT_TRUE(StandSnapOn(L"ONX"));
    EXPECT_TRUE(StandSnapOn(L"on"));
    EXPECT_FALSE(StandSnapOn(L"XON"));
    EXPECT_FALSE(StandSnapOn(L""));
}

// The layer is applied before the size: the circle of radius 80 is on another layer and is passed
// over, and of the remaining 50 and 20 the larger wins. The points then lie at 50 to either side
// on both axes.
TEST_F(KikiPartEntityTest, ARiserSymbolGetsSnapPointsOnTheQuadrantsOfItsLargestCircle)
{
    const host::ObjectId block = MakeBlock(
        L"RBS-TEST",
        List(On<host::Circle>(L"0", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis, 50.0),
             On<host::Circle>(L"0", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis, 20.0),
             On<host::Circle>(L"他", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis, 80.0)));
    // The reference is a local object that is never added to the drawing; the snap points go into
    // the block definition it refers to.
    const host::BlockReference reference({0, 0, 0}, block);
    // The return value is the number of points added.
    EXPECT_EQ(AddStandSnapPoints(reference, L"0"), 4);
    // The points are read back from the definition and compared without regard to their order.
    std::vector<host::Point3d> snaps;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    for (const host::ObjectId id : record->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            if (point->Layer() == KXSNAP_LAYER)
                snaps.push_back(point->Position());
    ASSERT_EQ(snaps.size(), 4u);
    for (const host::Point3d& want :
         {host::Point3d{50, 0, 0}, host::Point3d{-50, 0, 0}, host::Point3d{0, 50, 0},
          host::Point3d{0, -50, 0}})
        EXPECT_TRUE(std::any_of(snaps.begin(), snaps.end(),
                                [&](const host::Point3d& p) { return p.IsEqualTo(want); }))
            << want.x << "," << want.y;
    // Closes the definition that was open for reading before the next block is made.
    record = {};
    // With no circle on the layer nothing is added and the count is 0.
    const host::ObjectId empty = MakeBlock(L"RBS-EMPTY", {});
    EXPECT_EQ(AddStandSnapPoints(host::BlockReference({0, 0, 0}, empty), L"0"), 0);
}

// The same palette is used for both line modes, so the second pass also shows that nothing from
// the first holds on to its drawing.
TEST_F(KikiPartEntityTest, EquipmentIsOneReferenceAtTheOriginOfTheDrawingItsTableNames)
{
    // Both names differ from each other in width alone: ポンプ leads to the 1000 wide figure and ポンプB
    // to the 2000 wide one.
    WriteTable("単線|1|単線|SSNM|ポンプ\r\n複線|1|複線|SDNM|ポンプB\r\n");
    CKikiDlg& palette = Open();
    // A magnification other than 1 shows where it goes: it is reported in effectiveScale as 2.5,
    // while the reference itself keeps the factor 1.0.
    palette.m_scale = 2.5;
    struct Case {
        const char* name;
        int doubleLine;
        double width;
    };
    const Case cases[] = {{"single line: SSNM", 0, 1000}, {"double line: SDNM", 1, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chosen drawing in the part record stays ポンプ-01 throughout; the line mode alone makes
        // the second pass end with ポンプB-01.
        palette.m_doubleLine = c.doubleLine;
        std::unique_ptr<host::Entity> entity;
        ASSERT_EQ(KikiDlg_MakePartEntity(palette, entity, 0), 0);
        ASSERT_NE(entity, nullptr);
        auto* reference = host::Cast<host::BlockReference>(entity.get());
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        EXPECT_TRUE(reference->Id().IsNull()) << "not in the drawing";
        EXPECT_NEAR(WidthOf(*entity), c.width, 1e-6);
        // The same text for both modes, matching the "01" at the end of both drawing names.
        EXPECT_EQ(palette.m_work.viewLinkText, L"01");
        EXPECT_TRUE(palette.m_work.fixedScale) << "no SSCL: the palette's magnification";
        EXPECT_DOUBLE_EQ(palette.m_work.effectiveScale, 2.5);
    }
}

TEST_F(KikiPartEntityTest, AFailedConversionGivesItsCodeAndLeavesNoBlock)
{
    CKikiDlg& palette = Open();
    // No figure of this name is written by the test, so there is nothing to convert.
    palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\ない-01.dxf";
    // Without a table path no other drawing can take the place of the missing one, and the
    // conversion is bound to meet it.
    KikiPlacement().currentPart.tablePaths[0].clear();
    // Counted after the palette is open, so blocks that opening it might make do not enter the
    // comparison.
    const std::size_t blocks = BlockCount();
    std::unique_ptr<host::Entity> entity;
    // The conversion's code is passed on as -2, with the entity pointer left empty and the block
    // table at its former size.
    EXPECT_EQ(KikiDlg_MakePartEntity(palette, entity, 0), -2);
    EXPECT_EQ(entity, nullptr);
    EXPECT_EQ(BlockCount(), blocks);
    EXPECT_TRUE(palette.m_work.fixedScale) << "no table: the chosen drawing at a fixed scale";
}

TEST_F(KikiPartEntityTest, ARiserSymbolOfARoutePalettePurgesTheCodeLayersAndSnapsWhenAsked)
{
    // This text takes the place of the one from SetUp, so the separator is given again along with
    // the snap setting, and the path is set once more.
    UseSettingsText("区切り記号=|", "STAND_SNAP=ONX");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    // A symbol reaching 50 to each side of the origin; its circle has radius 50, as the pipe test
    // further down measures from the same figure.
    WriteBytes(Installation() / "Parts" / "機器" / "立管-01.kxf",
               "H -50 -50 50 50\r\nL 1\r\nC 256\r\nS 0\r\nW 256\r\n6 0 0 0 50\r\n");
    // Opened in mode 1, with the part name RBS below; the equipment tests use mode 0 and get no
    // riser symbol.
    CKikiDlg& palette = Open(1);
    palette.m_partName = L"RBS";
    palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\立管-01.dxf";
    std::unique_ptr<host::Entity> entity;
    ASSERT_EQ(KikiDlg_MakePartEntity(palette, entity, 1), 0);
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    ASSERT_NE(reference, nullptr);
    // Counts points on the snap layer alone. Four are expected because ONX begins with ON, the
    // rule StandSnapOn is tested for above.
    int snaps = 0;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(record);
    for (const host::ObjectId id : record->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            snaps += point->Layer() == KXSNAP_LAYER ? 1 : 0;
    EXPECT_EQ(snaps, 4);
}

// The lines of a reference's definition.
int LinesOf(const host::Entity* entity)
{
    const auto* reference = host::Cast<host::BlockReference>(entity);
    // The value -1 keeps an entity of the wrong kind apart from a definition that holds no lines.
    if (reference == nullptr)
        return -1;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    int lines = 0;
    // Opening as a line yields nothing for another kind of entity, so those add 0. Lines inside
    // nested blocks are not followed.
    for (const host::ObjectId id : record->EntityIds())
        lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    return lines;
}

// Both passes use the same palette and the same 400 by 200 size and differ in busDuctMode, so a
// smaller line count in the second comes from the frame left out.
TEST_F(KikiPartEntityTest, ABusDuctRiserSymbolIsDrawnWithoutTheDuctSizeFrame)
{
    // The duct palette as far as the riser symbol reads it: its width and height lists.
    host::DialogTemplate t;
    // Only the two edit fields are built, with the control ids 409 for 400 and 410 for 200.
    t.id = 400;
    t.rectDlu = {0, 0, 200, 40};
    t.items = {{409, L"Edit", L"400", {0, 0, 40, 12}, 0, 0},
               {410, L"Edit", L"200", {42, 0, 82, 12}, 0, 0}};
    host::Dialog duct(t);
    // The dialog has to be created first, as its window handle is what links the parts palette to
    // it below.
    ASSERT_TRUE(duct.CreateModeless(&host::MainFrame()));
    CKikiDlg& palette = Open(2);
    palette.m_ownerWindow = duct.Handle();
    palette.m_category1 = L"角ダクト";
    palette.m_doubleLine = 1;
    palette.m_work.placementType = 2;
    // Switched on so that the frame would be drawn; with the flag off the two passes could not be
    // told apart by it. The call may change it on the way, and the loop checks that it is on
    // again.
    duct::DuctOptions().ductSymbol = true;
    struct Case {
        int busDuct;
        bool frame;
    };
    // Set in the first pass and compared against in the second, so the case with the frame must
    // stay first.
    int plain = 0;
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.busDuct);
        duct::DuctPaletteGlobals().busDuctMode = c.busDuct;
        std::unique_ptr<host::Entity> entity;
        ASSERT_EQ(MakeKindEntity(palette, entity), 0);
        ASSERT_NE(entity, nullptr);
        const int lines = LinesOf(entity.get());
        if (c.frame)
            plain = lines;
        else
            EXPECT_LT(lines, plain) << "the bus duct has no frame 25 further out";
        // The symbol style lives in the shared engine state, where a value left over would reach
        // the next symbol drawn.
        EXPECT_EQ(duct::DuctEngine().standSymbolStyle, 0) << "the line-mode switch is reset";
        EXPECT_TRUE(duct::DuctOptions().ductSymbol) << "the duct-size flag is put back";
    }
    // These are shared duct settings, so they are put back by hand for the tests that follow.
    duct::DuctPaletteGlobals().busDuctMode = 0;
    duct::DuctOptions().ductSymbol = false;
}

// The parts palette is in single line throughout. What changes the size is the check box of the
// pipe palette that owns it: checked, the symbol is scaled by 40 / 2 = 20.
TEST_F(KikiPartEntityTest, ASingleLineRiserOfADoubleLinePipePaletteIsDrawnAtHalfThePipeDiameter)
{
    WriteBytes(Installation() / "Parts" / "機器" / "立管-01.kxf",
               "H -50 -50 50 50\r\nL 1\r\nC 256\r\nS 0\r\nW 256\r\n6 0 0 0 50\r\n");
    // The unique pointer is handed over and a plain one kept for use here; it must not be used
    // after the palette is replaced by null at the end.
    CPipeView* pipe = pipe::SetPipePalette(std::make_unique<CPipeView>());
    ASSERT_TRUE(pipe->CreateModeless(&host::MainFrame()));
    // The pipe diameter; half of it is the factor expected below.
    pipe->m_dSizeValue1 = 40;
    CKikiDlg& palette = Open(1);
    palette.m_partName = L"RBS";
    palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\立管-01.dxf";
    palette.m_ownerWindow = pipe->Handle();
    // Makes the symbol for one state of the pipe palette's check box and returns the largest
    // circle radius in its definition, or 0 when no reference was made.
    const auto largestRadius = [&](bool pipeDoubleLine) {
        duct::controls::SetCheck(pipe->Item(pipe::pipe_view::kSingleDoubleCheck), pipeDoubleLine);
        palette.m_doubleLine = 0;
        std::unique_ptr<host::Entity> entity;
        EXPECT_EQ(KikiDlg_MakePartEntity(palette, entity, 1), 0);
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        double radius = 0;
        if (reference == nullptr)
            return radius;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds())
            if (auto circle = host::OpenForRead<host::Circle>(id))
                radius = std::max(radius, circle->Radius());
        // The factor on the reference is checked in the same pass as the radius, because the two
        // are separate: in double line the reference carries 20 and the definition is enlarged as
        // well.
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, pipeDoubleLine ? 20.0 : 1.0);
        return radius;
    };
    EXPECT_DOUBLE_EQ(largestRadius(false), 50);
    // The radius is 50 * 20 = 1000, measured inside the block before the reference's own factor
    // applies.
    EXPECT_DOUBLE_EQ(largestRadius(true), 1000) << "the definition holds the scaled symbol";
    (void)pipe::SetPipePalette(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
