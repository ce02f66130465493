// The legend survey: wiring kinds in use (wire-count records, the mismatched-count rule,
// stub-out parts), legend samples and their duplicates, legend drawing names, visible texts,
// tables past 1000 rows, and a drawing file surveyed beside the current one.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/paths.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <filesystem>

namespace kxplot::test {
namespace {

// Draws small sets of wiring pieces, records, texts and layers into the fixture's database, runs
// CollectLegendData on them and checks the rows it leaves in LegendState(). The helpers build the
// drawing and return object ids, so that a test can attach records or compare a row with the piece
// it came from. Settings have to be made before the survey they are meant for. Legend rows and
// texts are checked by position, so the order in which a test adds its objects is part of what it
// expects.
class LegendSurveyTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        // Set after the base set-up, so that nothing done there can overwrite it.
        LegendState().wireCountTextsWanted = true;
    }
    // A CONTINUOUS piece from a to b with n strokes (none: a kind-less piece).
    host::ObjectId Wire(host::Point3d a, host::Point3d b, int strokes, const wchar_t* linetype = L"Continuous")
    {
        const host::ObjectId piece = Piece(a, b);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        for (int i = 0; i < strokes; ++i) {
            // The points leave out a, so pieces of equal length get the same stroke points
            // wherever they lie. With length 1000 and two strokes the middles are x = 500 and 550,
            // giving strokes from 490 to 510 and from 540 to 560.
            const double x = length / 2 + 50.0 * i;
            Stroke(piece, {x - 10, -20, 0}, {x + 10, 20, 0});
        }
        auto reference = host::OpenForWrite<host::Entity>(piece);
        (void)reference->SetLinetype(linetype);
        return piece;
    }
    host::ObjectId StubOutAt(host::Point3d at)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-STUB";
        spec.at = at;
        // The one connect mark is given as 0,0,0 whatever the insertion point, so a piece meets
        // the part by ending exactly at the point passed in.
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 0;
        spec.attributes = {{L"SBNM", L"突き出し配管"}};
        return m_builder.Place(spec);
    }
    // Takes over the entity, so its contents must be complete before the call; the returned id is
    // the way back to it. The layer is made first because the entity is put on it by name.
    host::ObjectId AddToSpace(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        (void)EnsurePlainLayer(m_builder.Db(), layer, 0);
        (void)entity->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(m_builder.Db().ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
    // Kind texts in row order with nothing merged, so a kind listed twice by the survey shows up
    // twice here.
    std::vector<std::wstring> Kinds()
    {
        std::vector<std::wstring> kinds;
        for (const WireKindEntry& row : LegendState().wireKinds)
            kinds.push_back(row.kindText);
        return kinds;
    }
    int Survey() { return CollectLegendData(0, L"current.dxf"); }
};

TEST_F(LegendSurveyTest, AKindlessPieceWithAWireCountRecordIsNoKindInUse)
{
    // With the rule off, a kind-less piece normally gives an empty kind, as the next test shows.
    // Its absence here can therefore only come from the KX_WIREJOSU record.
    LegendState().settings.handleMismatchedCounts = false;
    const host::ObjectId recorded = Wire({0, 0, 0}, {1000, 0, 0}, 0);
    Record(recorded, L"KX_WIREJOSU", {L"IV", L"1.0"});
    const host::ObjectId counted = Wire({0, 500, 0}, {1000, 500, 0}, 2);
    ASSERT_EQ(Survey(), 0);
    ASSERT_EQ(Kinds(), std::vector<std::wstring>{L"2"});
    const WireKindEntry& row = LegendState().wireKinds[0];
    EXPECT_EQ(row.object, counted);
    EXPECT_EQ(row.wireName, L"Continuous");
    EXPECT_EQ(row.legendDrawingName, L"2.dxf");
    EXPECT_EQ(row.racewayFlag, 0);
    EXPECT_EQ(row.layer, L"0");
    EXPECT_FALSE(row.handle.empty());
}

// The kind-less piece ends at x = 1000, where both counted pieces begin, so it is joined to them.
// With the rule on only "2" is left; with it off the same drawing also gives the empty kind.
TEST_F(LegendSurveyTest, TheMismatchedCountRuleLeavesOutKindlessPiecesJoinedToCountedOnes)
{
    (void)Wire({0, 0, 0}, {1000, 0, 0}, 0);
    (void)Wire({1000, 0, 0}, {2000, 0, 0}, 2);
    (void)Wire({1000, 0, 0}, {2000, 0, 0}, 2);  // the same kind once only
    LegendState().settings.handleMismatchedCounts = true;
    ASSERT_EQ(Survey(), 0);
    EXPECT_EQ(Kinds(), std::vector<std::wstring>{L"2"});

    // The rows are emptied so that nothing from the first survey can count in the second
    // comparison.
    LegendState().wireKinds.clear();
    LegendState().settings.handleMismatchedCounts = false;
    ASSERT_EQ(Survey(), 0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Kinds(), (std::vector<std::wstring>{L"", L"2"}));
}

// Both pieces touch the part at x = 1000. The plain one with two strokes becomes "U-2", while the
// legend shows the kind and wire name of its record, although it is drawn with three strokes and a
// Continuous linetype.
TEST_F(LegendSurveyTest, AStubOutPartMakesTheKindUButALegendKeepsItsOwn)
{
    (void)StubOutAt({1000, 0, 0});
    (void)Wire({0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId legend = Wire({1000, 0, 0}, {1500, 0, 0}, 3);
    Record(legend, L"KX_WIREHANREI", {L"R-2-IV2.0", L"IV", L"0", L"10"});
    ASSERT_EQ(Survey(), 0);
    EXPECT_EQ(Kinds(), std::vector<std::wstring>{L"U-2"});
    ASSERT_EQ(LegendState().legendEntries.size(), 1u);
    const LegendEntry& row = LegendState().legendEntries[0];
    EXPECT_EQ(row.kindText, L"R-2-IV2.0");
    EXPECT_EQ(row.wireName, L"IV");
    // The drawing name is the kind without "R-" plus ".dxf"; the dropped prefix lives on in the
    // raceway flag.
    EXPECT_EQ(row.legendDrawingName, L"2-IV2.0.dxf");
    EXPECT_EQ(row.racewayFlag, 1);
    EXPECT_NEAR(row.leftEnd.x, 1000.0, 1e-9);
    EXPECT_NEAR(row.rightEnd.x, 1500.0, 1e-9);
    EXPECT_EQ(row.duplicate, 0);
}

// First and second both have two strokes and the same linetype, so each is marked, not just the
// later one. The piece between them has three strokes and stays unmarked.
TEST_F(LegendSurveyTest, EqualLegendsAreBothMarkedDuplicateAndNotJudgedOnesLeftOut)
{
    const host::ObjectId first = Wire({0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId other = Wire({0, 300, 0}, {1000, 300, 0}, 3);
    const host::ObjectId second = Wire({0, 600, 0}, {1000, 600, 0}, 2);
    const host::ObjectId flagged = Wire({0, 900, 0}, {1000, 900, 0}, 2);
    for (host::ObjectId id : {first, other, second})
        Record(id, L"KX_WIREHANREI", {L"x", L"y", L"0", L"10"});
    // Drawn with two strokes like the duplicates, so only the "1" in its record keeps it from
    // being a fourth row.
    Record(flagged, L"KX_WIREHANREI", {L"U-2", L"Continuous", L"1", L"10"});
    ASSERT_EQ(Survey(), 0);
    const auto& rows = LegendState().legendEntries;
    ASSERT_EQ(rows.size(), 3u) << "element 2 reading 1: not judged";
    EXPECT_EQ(rows[0].kindText, L"2") << "read from the piece, not the record";
    EXPECT_EQ(rows[0].duplicate, 1);
    EXPECT_EQ(rows[1].kindText, L"3");
    EXPECT_EQ(rows[1].duplicate, 0);
    EXPECT_EQ(rows[2].duplicate, 1);
    EXPECT_TRUE(Kinds().empty()) << "legends are no kinds in use";
}

TEST_F(LegendSurveyTest, LegendDrawingNamesDropTheRacewayPrefixAndRefuseUnsafeNames)
{
    // The prefix counts in either case but needs its hyphen: "f-3" gives "3.dxf", while a lone "R"
    // is a whole name. A path separator in what remains empties the name, yet "R-..\x" still
    // reports the raceway flag.
    struct Case {
        const wchar_t* kind;
        const wchar_t* name;
        int raceway;
    } cases[] = {{L"R-2-IV2.0", L"2-IV2.0.dxf", 1}, {L"f-3", L"3.dxf", 1}, {L"2E", L"2E.dxf", 0},
                 {L"R", L"R.dxf", 0},           {L"R-..\\x", L"", 1},    {L"2/3", L"", 0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that leaves the flag unset fails.
        int raceway = -1;
        EXPECT_EQ(LegendDrawingName(c.kind, raceway), c.name) << host::ToUtf8(c.kind);
        EXPECT_EQ(raceway, c.raceway) << host::ToUtf8(c.kind);
    }
}

TEST_F(LegendSurveyTest, OnlyTextsOnVisibleLayersOtherThanTheCheckLayerAreCollected)
{
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"IV2.0", 3.0), L"TEXT");
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"frozen", 3.0), L"FROZEN");
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"off", 3.0), L"OFF");
    (void)AddToSpace(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"label", 3.0),
                     kCheckLayerName);
    // The paragraph break \P is to come out as "+" in the collected text, while the entity keeps
    // its own contents.
    auto mtext = std::make_unique<host::MText>();
    (void)mtext->SetContents(L"A\\PB");
    (void)mtext->SetTextHeight(2.5);
    const host::ObjectId paragraphs = AddToSpace(std::move(mtext), L"LOCKED");
    // The last two arguments are frozen, then locked. The states are set only after the texts have
    // been added to these layers.
    ASSERT_EQ(SetLayerFrozenLocked(L"FROZEN", true, false), 0);
    ASSERT_EQ(SetLayerFrozenLocked(L"LOCKED", false, true), 0);
    {
        // The helper above has no argument for switching a layer off, so the record is opened
        // directly. The block closes the table and the record before the survey runs.
        auto table = m_builder.Db().OpenForRead<host::LayerTable>(m_builder.Db().LayerTableId());
        auto off = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"OFF"));
        (void)off->SetOff(true);
    }
    ASSERT_EQ(Survey(), 0);
    const auto& texts = LegendState().legendTexts;
    // Five texts went in; the frozen, off and check layers each cost one. A locked layer is still
    // visible, so its text counts.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L"IV2.0");
    EXPECT_EQ(texts[0].layer, L"TEXT");
    EXPECT_DOUBLE_EQ(texts[0].height, 3.0);
    EXPECT_EQ(texts[1].text, L"A+B");
    EXPECT_DOUBLE_EQ(texts[1].height, 2.5);
    EXPECT_EQ(host::OpenForRead<host::MText>(paragraphs)->Contents(), L"A\\PB");
    // Both start opposite to the expected result, so a call that writes nothing cannot pass.
    bool frozen = true, locked = false;
    ASSERT_EQ(GetLayerFrozenLocked(L"LOCKED", frozen, locked), 0);
    EXPECT_FALSE(frozen);
    EXPECT_TRUE(locked) << "the lock comes back";
}

TEST_F(LegendSurveyTest, TheThousandAndFirstKindIsKeptInItsOwnRow)
{
    LegendState().settings.handleMismatchedCounts = false;
    {
        // The linetypes must exist before pieces can use them, and the block closes the table
        // before the pieces are drawn.
        auto linetypes = m_builder.Db().OpenForWrite<host::LinetypeTable>(m_builder.Db().LinetypeTableId());
        for (int i = 0; i <= 1000; ++i)
            ASSERT_TRUE(linetypes->Add(std::make_unique<host::LinetypeRecord>(L"LT" + std::to_wstring(i))));
    }
    // Each piece has one stroke, so the rows differ by linetype alone: equal counts with different
    // wire names stay separate kinds. i runs from 0 to 1000, which makes 1001 rows, the last at
    // index 1000.
    for (int i = 0; i <= 1000; ++i) {
        const std::wstring linetype = L"LT" + std::to_wstring(i);
        (void)Wire({0, 100.0 * i, 0}, {1000, 100.0 * i, 0}, 1, linetype.c_str());
    }
    ASSERT_EQ(Survey(), 0);
    const auto& kinds = LegendState().wireKinds;
    ASSERT_EQ(kinds.size(), 1001u);
    EXPECT_EQ(kinds[999].wireName, L"LT999");
    EXPECT_EQ(kinds[1000].wireName, L"LT1000");
}

TEST_F(LegendSurveyTest, ADrawingFileIsSurveyedBesideTheCurrentOneAndKeptForTheRun)
{
    const std::filesystem::path dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "legend_survey";
    std::filesystem::create_directories(dir);
    const host::ObjectId legend = Wire({0, 0, 0}, {1000, 0, 0}, 2);
    Record(legend, L"KX_WIREHANREI", {L"2", L"Continuous", L"0", L"10"});
    (void)Wire({0, 300, 0}, {1000, 300, 0}, 3);
    // The file is a copy of the fixture's own drawing, so the survey finds the same legend and the
    // same three-stroke piece under other object ids.
    ASSERT_TRUE(host::dxf::Write(m_builder.Db(), dir / "other.dxf"));

    host::Database* current = host::WorkingDatabase();
    EXPECT_EQ(CollectLegendData(2, host::PathToText(dir / "other.dxf")), 0);
    EXPECT_EQ(host::WorkingDatabase(), current);
    ASSERT_EQ(LegendState().legendEntries.size(), 1u);
    const LegendEntry row = LegendState().legendEntries[0];
    EXPECT_EQ(row.drawingIndex, 2);
    EXPECT_NE(row.object, legend) << "the id of the side drawing's piece";
    // Opened before ReleaseSurveyedDrawings, as the row's id belongs to the side drawing and not
    // to the current one.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(row.object)) << "kept loaded for the run";
    EXPECT_EQ(Kinds(), std::vector<std::wstring>{L"3"});
    ReleaseSurveyedDrawings();
    EXPECT_TRUE(LegendState().surveyedDrawings.empty());

    // An empty path fails for the current drawing (index 0) as well as for a side drawing, and a
    // failed survey leaves the working database as it was.
    EXPECT_EQ(CollectLegendData(1, L""), -1);
    EXPECT_EQ(CollectLegendData(0, L""), -1);
    EXPECT_EQ(CollectLegendData(1, host::PathToText(dir / "missing.dxf")), -1);
    EXPECT_EQ(host::WorkingDatabase(), current);
}

}  // namespace
}  // namespace kxplot::test
