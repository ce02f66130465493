// The three blocks of a tower part in hand: body, skirt and base drawn by the parametric-part
// dispatcher from the tables beside the tower's attribute table, each block's pieces broken up,
// the magnification kept when a piece's table has no scale, and nothing left behind by a tower
// one of whose pieces fails.
#include "tarvo/equipment/engine/param_part_blocks.h"
#include "tarvo/equipment/engine/tower_blocks.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "hostutil/drag/drag.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;
using equipment::TowerPiece;

// Builds a tower's body, skirt and base from small tables written for the test and compares each
// block with the same code drawn directly. The values and file names sit in the shared
// KikiPlacement, the scale in the palette; BuildParametricTower reads both and hands back three
// block references, whose definitions are then measured. Later tests reach the builder through the
// palette's tower services, which InstallTowerParts must register first and which those tests
// clear themselves. They also cover the link texts, the parameter items and the heights of the
// blocks in side views.
class TowerBlocksTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The body's table names two drawing codes: P391 in the SSNM row for the ordinary tower,
        // P392 in the SDNM row for the double-line one. The skirt and base have tables of their
        // own in the same folder.
        Table("TW100.csv", "SSNM|P391|6|0|99|0|\nSDNM|P392|6|0|99|0|\nSPRM|TW|6|0|99|0|\n"
                           "SSCL|1|6|0|99|0|\n");
        // The dash leaves the skirt without a scale, while body and base have 1. This one table is
        // what makes the whole tower keep the palette's magnification.
        Table("スカート.csv", "SSCL|-|6|0|99|0|\n");
        Table("基礎(八角形).csv", "SSCL|1|6|0|99|0|\n");
        equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
        part.attrFile = L"C:\\kx\\Parts\\塔\\TW100.csv";
        part.view = 4;
        // A vessel 1200 across and 3000 high on a skirt 600 high over a base 900 across and
        // 200 high.
        part.values = equipment::KikiParametricPart::UnsetParamValues();
        // Positions count from 0. Positions 5 to 7 repeat the 600, 900 and 200 of positions 2 to
        // 4, because P392 takes its skirt height and base sizes from there while P391 uses the
        // earlier ones.
        for (const auto& [at, value] : {std::pair{0, 1200.0}, {1, 3000.0}, {2, 600.0},
                                       {3, 900.0}, {4, 200.0}, {5, 600.0}, {6, 900.0}, {7, 200.0}})
            part.values[static_cast<std::size_t>(at)] = value;
        palette.m_scale = 2.5;
    }
    // Registered tower services are not cleared here; a test that installs them does so at its own
    // end.
    void TearDown() override
    {
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    void Table(const char* name, const std::string& text) const
    {
        // Writing a name again replaces the table from SetUp, which is how single tests change one
        // piece. The names go through u8path so the Japanese text is read as UTF-8.
        WriteBytes(Installation() / "Parts" / fs::u8path("塔") / fs::u8path(name), text);
    }
    // Counts the definitions in the drawing, to be compared before and after a build; -1 means the
    // table could not be opened.
    int BlockCount() const
    {
        auto table = host::OpenForRead<host::BlockTable>(doc->GetDatabase().BlockTableId());
        return table ? static_cast<int>(table->Records().size()) : -1;
    }

    CKikiDlg palette;
};

// Anything that is no block reference gives a null id.
host::ObjectId RecordOf(const std::unique_ptr<host::Entity>& block)
{
    auto* reference = host::Cast<host::BlockReference>(block.get());
    return reference != nullptr ? reference->BlockRecordId() : host::ObjectId();
}

// The box of a block's contents, and whether every member is a single piece.
struct BlockShape {
    host::Extents3d box;
    int members = 0;
    // Starts true and is cleared by the first nested block or polyline, so an empty block also
    // counts as broken up. The member count has to be checked along with it.
    bool broken = true;
};

BlockShape ShapeOf(host::ObjectId definition)
{
    BlockShape shape;
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return shape;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        ++shape.members;
        if (host::Cast<host::BlockReference>(entity.get()) != nullptr ||
            host::Cast<host::Polyline>(entity.get()) != nullptr)
            shape.broken = false;
        // A member without extents is still counted but adds nothing to the box.
        if (auto box = entity->GeomExtents())
            shape.box.AddExtents(*box);
    }
    return shape;
}

// The code drawn straight from these values into a block of its own, for comparison.
BlockShape DrawnDirectly(const wchar_t* code, const ParamValues& values, int view)
{
    std::unique_ptr<host::BlockReference> reference;
    // This goes through the dispatcher with explicit values and no tables, so a comparison tests
    // which code and values the tower builder chose, not the figure itself. A failed drawing
    // returns a shape with no members.
    if (equipment::BuildParamPartBlock({code, values, 1.0, view}, L"CMP", reference) != 0)
        return {};
    return ShapeOf(reference->BlockRecordId());
}

// The remaining values stay unset, as for a piece that has just two sizes.
ParamValues TwoValues(double first, double second)
{
    ParamValues values = equipment::KikiParametricPart::UnsetParamValues();
    values[0] = first;
    values[1] = second;
    return values;
}

void ExpectSameShape(const BlockShape& built, const BlockShape& expected, const char* piece)
{
    // Without this, two empty shapes would agree and a failed comparison drawing would pass. A
    // failed ASSERT leaves just this helper, and the calling test goes on to its next piece.
    ASSERT_GT(expected.members, 0) << piece;
    EXPECT_EQ(built.members, expected.members) << piece;
    EXPECT_TRUE(built.broken) << piece << ": nested blocks and polylines are broken up";
    EXPECT_TRUE(built.box.Min().IsEqualTo(expected.box.Min())) << piece;
    EXPECT_TRUE(built.box.Max().IsEqualTo(expected.box.Max())) << piece;
}

TEST_F(TowerBlocksTest, BodySkirtAndBaseAreDrawnFromTheBodysValues)
{
    std::unique_ptr<host::Entity> body, skirt, base;
    ASSERT_EQ(equipment::BuildParametricTower(palette, body, skirt, base), 0);
    const ParamValues& values = KikiPlacement().parametricPart.values;
    ExpectSameShape(ShapeOf(RecordOf(body)), DrawnDirectly(L"P391", values, 4), "body");
    // The skirt takes the vessel's 1200 across and its own height of 600, values 1 and 3 of the
    // body. The base takes 900 and 200, values 4 and 5.
    ExpectSameShape(ShapeOf(RecordOf(skirt)), DrawnDirectly(L"P394", TwoValues(1200, 600), 4),
                    "skirt");
    ExpectSameShape(ShapeOf(RecordOf(base)), DrawnDirectly(L"P393", TwoValues(900, 200), 4),
                    "base");
    for (const auto* block : {&body, &skirt, &base}) {
        auto* reference = host::Cast<host::BlockReference>(block->get());
        ASSERT_NE(reference, nullptr);
        // The blocks come back unplaced, at the origin and unturned; positions are given later,
        // when they are laid out in the drag.
        EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d::kOrigin));
        EXPECT_EQ(reference->RotationRad(), 0);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(record);
        // rfind from position 0 can match at the very start only, so this is a test for the
        // prefix.
        EXPECT_EQ(record->Name().rfind(L"KK", 0), 0u) << host::ToUtf8(record->Name());
    }
    // View 4 of the part is written as a two-digit text.
    EXPECT_EQ(palette.m_work.viewLinkText, L"04");
    EXPECT_TRUE(palette.m_work.fixedScale) << "the skirt's table has no scale";
    EXPECT_EQ(palette.m_work.effectiveScale, 2.5);
}

TEST_F(TowerBlocksTest, DoubleLineTowerDrawsItsSecondCode)
{
    // The flag switches from P391 to P392. The expected width shows which was used: 3000 for P392,
    // where P391 would give 1200.
    KikiPlacement().parametricPart.doubleLine = 1;
    std::unique_ptr<host::Entity> skirt;
    ASSERT_EQ(equipment::BuildParametricTowerPiece(palette, TowerPiece::Skirt, skirt), 0);
    // P392 takes the skirt's values from its 2nd and 6th values.
    ExpectSameShape(ShapeOf(RecordOf(skirt)), DrawnDirectly(L"P394", TwoValues(3000, 600), 4),
                    "skirt");
}

TEST_F(TowerBlocksTest, ScaledTablesKeepThePartsOwnScale)
{
    // With a scale in all three tables nothing forces the palette's magnification, so the flag
    // stays off.
    Table("スカート.csv", "SSCL|1|6|0|99|0|\n");
    std::unique_ptr<host::Entity> body, skirt, base;
    ASSERT_EQ(equipment::BuildParametricTower(palette, body, skirt, base), 0);
    EXPECT_FALSE(palette.m_work.fixedScale);
}

TEST_F(TowerBlocksTest, FailedPieceLeavesNoBlockOfTheTower)
{
    const int before = BlockCount();
    // The first row fails late, when body and skirt already have blocks that must be taken out
    // again. The others spoil the view or the body's code, with P001 as a code outside the tower
    // codes and a dash as no code.
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"no base table after body and skirt were built",
         [this] {
             fs::remove(Installation() / "Parts" / fs::u8path("塔") /
                        fs::u8path("基礎(八角形).csv"));
         }},
        {"view the body cannot be drawn in", [] { KikiPlacement().parametricPart.view = 7; }},
        {"a body code of no tower",
         [this] { Table("TW100.csv", "SSNM|P001|6|0|99|0|\nSSCL|1|6|0|99|0|\n"); }},
        {"no body code", [this] { Table("TW100.csv", "SSNM|－|6|0|99|0|\n"); }},
    };
    for (const auto& c : cases) {
        // The spoiling touches files and settings but no blocks, so the count taken before the
        // loop holds for each row.
        c.spoil();
        std::unique_ptr<host::Entity> body, skirt, base;
        EXPECT_EQ(equipment::BuildParametricTower(palette, body, skirt, base), -1) << c.what;
        EXPECT_EQ(body, nullptr) << c.what;
        EXPECT_EQ(skirt, nullptr) << c.what;
        EXPECT_EQ(base, nullptr) << c.what;
        EXPECT_EQ(BlockCount(), before) << c.what;
    }
}

TEST_F(TowerBlocksTest, DragTellsTowersByTheDefinitionTable)
{
    // Registering the services is not enough to make a part a tower: its name must also stand in
    // the definition table. That table is looked up at the call, since the answer changes below
    // without a new registration.
    equipment::InstallTowerParts();
    EXPECT_FALSE(equipment::IsTowerPart(palette)) << "no definition table yet";
    // The part's table is TW100.csv, and TW100 is the second name in the row, so a match is not
    // limited to the first field.
    Table("塔配置定義.csv", "TW050|TW100\n");
    EXPECT_TRUE(equipment::IsTowerPart(palette));
    std::unique_ptr<host::Entity> body, skirt, base;
    EXPECT_EQ(equipment::KikiDlg_BuildTower(palette, body, skirt, base), 0);
    EXPECT_NE(base, nullptr);
    equipment::SetTowerPreviewServices({});
}

TEST(TowerLinkText, TheSkirtAndTheBaseLinkToTheirOwnNamesBesideTheTowerDrawing)
{
    // Piece 0 keeps the tower's drawing. Pieces 1 and 2 swap the file name for the skirt's or
    // base's and keep folder and extension, so the link leads beside the tower.
    const std::wstring drawing = L"塔\\TW100.dxf";
    EXPECT_EQ(equipment::TowerLinkText(drawing, 0, 3, L"01", L"塔", 0),
              L"0|塔\\TW100.dxf|3|01|塔|0|");
    EXPECT_EQ(equipment::TowerLinkText(drawing, 1, 3, L"04", L"塔", 1),
              L"0|塔\\スカート.dxf|3|04|塔|1|");
    EXPECT_EQ(equipment::TowerLinkText(drawing, 2, 0, L"01", L"", 0),
              L"0|塔\\基礎(八角形).dxf|0|01||0|");
    EXPECT_EQ(equipment::TowerLinkText(L"TW100", 1, 0, L"01", L"", 0), L"0|TW100|0|01||0|")
        << "no folder or extension: the drawing as it is";
}

TEST_F(TowerBlocksTest, APlacedP392SkirtAndBaseCarryTheirParametersAsPM01AndPM02)
{
    // Here the code comes from the parameter set named in patternFile, not from the attribute
    // table that the block tests use.
    Table("TW100-1.csw", "SDNM|P392|6|0|99|0|\n");
    KikiPlacement().variablePart.patternFile = L"C:\\kx\\Parts\\塔\\TW100-1.csw";
    equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
    // The two values show both ways of writing a number: 3000.004 becomes 3000, while 650.5 is
    // written with two decimals as 650.50.
    part.values[1] = 3000.004;  // whole within a hundredth
    part.values[5] = 650.5;
    part.values[6] = 900;
    part.values[7] = 250;
    // The list is taken by value and changed in place by the call, so each check starts from its
    // own items and gets the result back.
    const auto items = [&](int block, host::StringList attributes) {
        equipment::SetTowerPieceItems(palette, block, attributes);
        return attributes;
    };
    EXPECT_EQ(items(1, {L"S401|0|1|0|99|1|"}), host::StringList{L"S401|0|1|0|99|1|"})
        << "nothing before the load registers the tower services";

    equipment::InstallTowerParts();
    // The existing PM01 has its dash replaced by 3000 and keeps its other fields; PM02 is added
    // behind it.
    EXPECT_EQ(items(1, {L"PM01|-|1|0|99|0|"}),
              (host::StringList{L"PM01|3000|1|0|99|0|", L"PM02|650.50|1|0|99|0|"}))
        << "the skirt: values 2 and 6, an item there set, one missing appended";
    EXPECT_EQ(items(2, {}), (host::StringList{L"PM01|900|1|0|99|0|", L"PM02|250|1|0|99|0|"}))
        << "the base: values 7 and 8";
    EXPECT_TRUE(items(0, {}).empty()) << "the body carries none";
    equipment::SetTowerPreviewServices({});
}

TEST_F(TowerBlocksTest, InSideViewsTheBlocksStandAtTheirHeightsAboveTheFoot)
{
    Table("塔配置定義.csv", "TW050|TW100\n");
    Table("TW100-1.csw", "SDNM|P391|6|0|99|0|\n");
    equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
    // Skirt height 300 and base height 500 differ from each other, so a mixed-up value would show:
    // the body stands at 500 + 300 = 800, the skirt at 500.
    part.values[2] = 300;
    part.values[4] = 500;
    KikiPlacement().variablePart.patternFile = L"C:\\kx\\Parts\\塔\\TW100-1.csw";
    equipment::InstallTowerParts();
    ASSERT_TRUE(equipment::IsTowerPart(palette));
    // body p[4] + p[2], skirt p[4], base on the foot.
    EXPECT_DOUBLE_EQ(equipment::GetTowerPreviewOffset(palette, 0), 800);
    EXPECT_DOUBLE_EQ(equipment::GetTowerPreviewOffset(palette, 1), 500);
    EXPECT_DOUBLE_EQ(equipment::GetTowerPreviewOffset(palette, 2), 0);
    // Index 3 is past the three blocks and gets no offset.
    EXPECT_DOUBLE_EQ(equipment::GetTowerPreviewOffset(palette, 3), 0);

    // The drag's three blocks laid out in plan and in the side view "04".
    const auto layOut = [&](const wchar_t* view) {
        std::unique_ptr<host::Entity> body, skirt, base;
        EXPECT_EQ(equipment::KikiDlg_BuildTower(palette, body, skirt, base), 0);
        CDrag drag;
        // release passes each block on to the drag. The order body, skirt, base matters, because a
        // block's place in the drag decides which offset it gets.
        for (auto* block : {&body, &skirt, &base})
            (void)drag.Append(block->release());
        // Set after the build, because building writes the part's own view, 04, into this text and
        // would undo a plan view chosen earlier.
        palette.m_work.viewLinkText = view;
        palette.LayOutCopies({1000, 1000, 0}, drag, 0, 0);
        std::vector<host::Point3d> at;
        for (int i = 0; i < drag.Length(); ++i)
            at.push_back(host::Cast<host::BlockReference>(drag.At(i))->Position());
        return at;
    };
    // The plan layout serves as the baseline. Comparing differences leaves the heights alone,
    // whatever else the layout adds to the base point.
    const std::vector<host::Point3d> plan = layOut(L"01");
    const std::vector<host::Point3d> side = layOut(L"04");
    ASSERT_EQ(plan.size(), 3u);
    ASSERT_EQ(side.size(), 3u);
    const double raised[] = {800, 500, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(side[i].x, plan[i].x, 1e-9) << i;
        // The raise goes along the drawing's y axis, which is up in a side view, and x must not
        // move.
        EXPECT_NEAR(side[i].y - plan[i].y, raised[i], 1e-9) << i;
    }

    // Without the parameter set nothing is raised.
    KikiPlacement().variablePart.patternFile = L"C:\\kx\\Parts\\塔\\none.csw";
    EXPECT_DOUBLE_EQ(equipment::GetTowerPreviewOffset(palette, 0), 0);
    equipment::SetTowerPreviewServices({});
}

}  // namespace
}  // namespace tarvo::testing
