// The pick-up's host-side utilities: the sheet view table of the sample plan's layouts, the
// viewport mapping, erasing the check drawing on a locked layer, riser lengths, joining straight
// runs of wiring rows and the key look-up.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/pickup/layout_utilities.h"
#include "AddIn/KXPlotImage/pickup/part_checks.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/row_runs.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/base/paths.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/sysvars.h"

#include <filesystem>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Adds nothing to WiringFixture but a suite name of its own; the drawing builder m_builder used
// below comes from that base.
class PickupUtilitiesTest : public WiringFixture {};

// ReadLayoutViews is given just a layout name, so the plan has to be made the working database
// first. The previous one is kept in a local and put back at the end, because the plan's database
// lives inside the local read result.
TEST_F(PickupUtilitiesTest, TheSamplePlansFirstLayoutShowsOneViewportAt1To20)
{
    auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "pickup_plan.dxf");
    ASSERT_TRUE(read) << read.error().message.size();
    host::Database* was = host::WorkingDatabase();
    host::SetWorkingDatabase(&read->db);
    SheetViewTable table;
    ASSERT_EQ(ReadLayoutViews(L"S1", table), 0);
    EXPECT_EQ(table.layoutName, L"S1");
    ASSERT_EQ(table.views.size(), 1u);
    const SheetView& view = table.views.front();
    // The denominator is model height over paper height: 11200 / 560 = 20.
    EXPECT_EQ(view.scaleDenominator, 20);
    EXPECT_DOUBLE_EQ(view.rotation, 0.0);
    // The 800 x 560 window at (420.5, 297) shows 16000 x 11200 about (6500, 4500); its edges are
    // measured from the sheet, the layout's own paper viewport.
    double sheetLeft = 0, sheetTop = 0;
    {
        // The first viewport found in the layout's block is the sheet itself, hence the break. Its
        // left and top edges are centre minus half the width and centre plus half the height; the
        // view's offsets are checked against these and not against the paper origin.
        auto space = host::OpenForRead<host::BlockRecord>(table.block);
        ASSERT_TRUE(space);
        for (host::ObjectId id : space->EntityIds())
            if (auto paper = host::OpenForRead<host::Viewport>(id)) {
                sheetLeft = paper->CenterPoint().x - paper->Width() / 2;
                sheetTop = paper->CenterPoint().y + paper->Height() / 2;
                break;
            }
    }
    // The window's left edge is 420.5 - 400 = 20.5 and its top edge 297 + 280 = 577. The top
    // offset is measured downwards, so it is sheet top minus window top.
    EXPECT_NEAR(view.leftOffset, 20.5 - sheetLeft, 1e-6);
    EXPECT_NEAR(view.topOffset, sheetTop - 577.0, 1e-6);
    EXPECT_NEAR(view.width, 800, 1e-6);
    // Model corners are the view centre plus or minus half the shown size: x runs from -1500 to
    // 14500 and y from 10100 at the top down to -1100.
    EXPECT_NEAR(view.topLeft.x, 6500 - 8000, 1e-6);
    EXPECT_NEAR(view.topLeft.y, 4500 + 5600, 1e-6);
    EXPECT_NEAR(view.bottomRight.x, 6500 + 8000, 1e-6);
    EXPECT_NEAR(view.bottomRight.y, 4500 - 5600, 1e-6);
    // The same window at 1/50: half the model height shown.
    {
        auto space = host::OpenForRead<host::BlockRecord>(table.block);
        host::ObjectIdList viewports;
        for (host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::Viewport>(id))
                viewports.push_back(id);
        // The ids are collected first and the block is closed before one of its viewports is
        // opened for writing. Index 0 is the sheet, index 1 the window.
        space.Close();
        ASSERT_EQ(viewports.size(), 2u);
        auto model = host::OpenForWrite<host::Viewport>(viewports[1]);
        // A view height of 28000 on a window 560 high gives 28000 / 560 = 50.
        ASSERT_EQ(model->SetViewHeight(560 * 50), host::Status::Ok);
    }
    // The table still holds the first reading. A second read has to replace it: if views were
    // appended, front() would go on giving 20.
    ASSERT_EQ(ReadLayoutViews(L"S1", table), 0);
    EXPECT_EQ(table.views.front().scaleDenominator, 50);
    EXPECT_EQ(ReadLayoutViews(L"s2", table), 0) << "layout names ignore case";
    // A failed look-up also empties the views, so a caller that reuses the table cannot take the
    // last layout's views for this one's.
    EXPECT_EQ(ReadLayoutViews(L"NoSuchLayout", table), -1);
    EXPECT_TRUE(table.views.empty());
    host::SetWorkingDatabase(was);
}

TEST_F(PickupUtilitiesTest, ALayoutWithOnlyItsPaperViewportHasNoViewTable)
{
    // The drawing's own "Layout1" holds its paper viewport at most.
    SheetViewTable table;
    // A layout with no window gives the same -1 as an unknown name, and not 0 with an empty list.
    // The layout name stays unset too.
    EXPECT_EQ(ReadLayoutViews(L"Layout1", table), -1);
    EXPECT_TRUE(table.layoutName.empty());
}

TEST_F(PickupUtilitiesTest, InModelSpaceTheActiveViewportIsTheActiveTableRecord)
{
    // Starting from -1 shows that the function writes the 0 itself, even when it is given no
    // database and returns a null id.
    int kind = -1;
    EXPECT_TRUE(GetActiveViewport(nullptr, kind).IsNull());
    EXPECT_EQ(kind, 0);
    // The rest of the test depends on this: with TILEMODE at 1 the model tab is active, and the
    // answer is then a record of the viewport table, reported as kind 1, and not a viewport entity
    // on a sheet.
    ASSERT_EQ(host::GetVarInt(L"TILEMODE"), 1);
    const host::ObjectId active = GetActiveViewport(&m_builder.Db(), kind);
    EXPECT_EQ(kind, 1);
    auto table = m_builder.Db().OpenForRead<host::ViewportTable>(m_builder.Db().ViewportTableId());
    ASSERT_TRUE(table);
    const auto expected = table->GetId(L"*Active");
    ASSERT_TRUE(expected);
    EXPECT_EQ(active, *expected);
}

TEST_F(PickupUtilitiesTest, TheViewportMappingGoesBothWays)
{
    // The window is 200 high and shows 10000, so one paper unit is 50 model units. The point (520,
    // 350) lies 100 right of and 50 above the centre (420, 300), which gives 1000 + 5000 = 6000
    // and 2000 + 2500 = 4500 in the model.
    host::Viewport viewport({420, 300, 0}, 400, 200);
    ASSERT_EQ(viewport.SetViewCenter({1000, 2000}), host::Status::Ok);
    ASSERT_EQ(viewport.SetViewHeight(10000), host::Status::Ok);  // 1/50
    const host::Point3d model = ViewportToModel(viewport, {520, 350, 0});
    EXPECT_NEAR(model.x, 1000 + 100 * 50, 1e-6);
    EXPECT_NEAR(model.y, 2000 + 50 * 50, 1e-6);
    const host::Point3d back = ModelToViewport(viewport, model);
    EXPECT_NEAR(back.x, 520, 1e-6);
    EXPECT_NEAR(back.y, 350, 1e-6);
}

TEST_F(PickupUtilitiesTest, TheCheckDrawingIsErasedFromALockedFrozenLayerWhichStaysSo)
{
    host::Database& db = m_builder.Db();
    host::ObjectId kept, erased;
    // One line goes on each layer, so the test can tell erasing by layer from erasing everything.
    // The block is opened anew in each pass and closes at its end.
    for (const wchar_t* layer : {L"0", L"_KX_PLOTDEBUG"}) {
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        (void)line->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // The block takes ownership of the line here, so the layer has to be set beforehand;
        // afterwards the line is reached by its id.
        auto added = space->AppendEntity(std::move(line));
        ASSERT_TRUE(added);
        (layer[0] == L'0' ? kept : erased) = *added;
    }
    host::ObjectId layerId;
    {
        auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
        auto id = layers->GetId(L"_KX_PLOTDEBUG");
        ASSERT_TRUE(id);
        layerId = *id;
    }
    {
        // The inner scope closes the layer record before EraseDebugEntities runs. That function
        // then meets a layer that is both locked and frozen.
        auto layer = host::OpenForWrite<host::LayerRecord>(layerId);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
        ASSERT_EQ(layer->SetFrozen(true), host::Status::Ok);
    }
    EraseDebugEntities();
    EXPECT_FALSE(host::OpenForRead<host::Entity>(erased));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(kept));
    // The flags are read after the erase, so a function that unlocks or thaws the layer for its
    // work has to put both back.
    auto layer = host::OpenForRead<host::LayerRecord>(layerId);
    EXPECT_TRUE(layer->IsLocked());
    EXPECT_TRUE(layer->IsFrozen());
}

TEST_F(PickupUtilitiesTest, ARiserLengthComesFromS304OrFromTheJoinedPartsAndTheFloor)
{
    // The floor level is text in the shared pick-up state, and RiserLength reads it from there, so
    // it is set before any length is asked for.
    Pickup().floorLevel = L"3000";
    const auto riser = [&](const wchar_t* s304, const wchar_t* s401) {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBS-01";
        spec.at = {1000, 1000, 0};
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 1;
        spec.attributes = {{L"S304", s304}, {L"S401", s401}};
        return m_builder.Place(spec);
    };
    // A number in S304 is the length itself. Its sign is dropped: -1500 gives 1500.
    EXPECT_DOUBLE_EQ(RiserLength(riser(L"1200", L"0")), 1200.0);
    EXPECT_DOUBLE_EQ(RiserLength(riser(L"-1500", L"0")), 1500.0);
    // A bare "+" holds no number, so the length has to come from the joined parts and the floor
    // level.
    const host::ObjectId up = riser(L"+", L"2500");
    const host::ObjectId elbow = m_builder.PartAt(L"RBL-50", {1000, 1000, 0}, {{1000, 1000, 0}}, 1,
                                                  {{L"S401", L"300"}});
    // The group is what joins the two parts. The elbow's S401 of 300 is taken from the floor
    // level; the riser's own 2500 plays no part, or the result would be 500.
    m_builder.Group(L"*", {up, elbow}, false);
    EXPECT_DOUBLE_EQ(RiserLength(up), 2700.0) << "3000 - 300";
    // This riser stands on the same point as the elbow but is in no group with it. Sharing a
    // position is therefore not enough to count as joined, and the full 3000 is returned.
    const host::ObjectId alone = riser(L"+", L"2500");
    EXPECT_DOUBLE_EQ(RiserLength(alone), 3000.0) << "nothing joined: the floor height";
    // The elbow is grouped with a riser but has no S304 of its own, so it yields 0 and does not
    // borrow the riser's length.
    EXPECT_DOUBLE_EQ(RiserLength(elbow), 0.0) << "no riser symbol";
}

TEST_F(PickupUtilitiesTest, TwoRowsOfOneCircuitAndSpecInLineBecomeOneRow)
{
    const auto row = [](int record, host::Point3d a, host::Point3d b, const wchar_t* spec) {
        WiringRunRow r;
        r.circuit = 1;
        r.walkRecord = record;
        r.wireSpec = spec;
        r.start = r.startWork = a;
        r.end = r.endWork = b;
        r.matchedEnd = 1;
        return r;
    };
    // Rows 0 and 1 meet at (1000, 0) on one straight line, and their wire specs differ in case
    // alone, which still counts as equal. Row 2 starts where row 1 ends but turns off at a right
    // angle, so the run has to stop before it.
    std::vector<WiringRunRow> rows = {row(0, {0, 0, 0}, {1000, 0, 0}, L"VVF2.0-3C"),
                                      row(1, {1000, 0, 0}, {2500, 0, 0}, L"vvf2.0-3c"),
                                      row(2, {2500, 0, 0}, {2500, 900, 0}, L"VVF2.0-3C")};
    int last = -1, reversed = -1;
    ASSERT_EQ(JoinRowRun(rows, 0, last, reversed), 1);
    EXPECT_EQ(last, 1);
    // The joined stretch is kept in the later row: row 1 grows from 1000..2500 to 0..2500.
    EXPECT_DOUBLE_EQ(rows[1].start.x, 0.0) << "stretched back to the first row's far end";
    EXPECT_DOUBLE_EQ(rows[1].end.x, 2500.0);
    EXPECT_EQ(reversed, 0) << "met at its start: the same way";
    // The second row drawn the other way: met at its end, which is stretched back.
    rows[1] = row(1, {2500, 0, 0}, {1000, 0, 0}, L"VVF2.0-3C");
    // Row 1 now runs from 2500 to 1000, so its end touches row 0. That end moves to 0 while the
    // start stays at 2500, and the direction is reported both through the argument and in the row
    // itself.
    ASSERT_EQ(JoinRowRun(rows, 0, last, reversed), 1);
    EXPECT_EQ(reversed, 1);
    EXPECT_DOUBLE_EQ(rows[1].start.x, 2500.0);
    EXPECT_DOUBLE_EQ(rows[1].end.x, 0.0);
    EXPECT_EQ(rows[1].reversed, 1);
    // Another wire spec ends the run at once.
    rows[1].wireSpec = L"IV1.6";
    // With nothing joined the result is -1, while last still reads 1 as it did before the call.
    // Test the return value before using last.
    EXPECT_EQ(JoinRowRun(rows, 0, last, reversed), -1);
    EXPECT_EQ(last, 1);
}

TEST_F(PickupUtilitiesTest, PartChecksEtatFilesWiringEndsPolygonsAndCheckTexts)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-1";
    spec.linkKind = 0;
    // A digit alone is not enough: "2" is passed on, while "3" and an empty text both come back as
    // 0.
    for (const auto& [etat, value] : {std::pair{L"2", 2}, std::pair{L"3", 0}, std::pair{L"", 0}}) {
        spec.attributes = {{L"ETAT", etat}};
        EXPECT_EQ(EtatValue(m_builder.Place(spec)), value);
    }
    // A null id gives the same 0 as a part without a usable value.
    EXPECT_EQ(EtatValue(host::ObjectId()), 0);

    EXPECT_TRUE(FileReadable(host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" /
                                              "pickup_plan.dxf")));
    EXPECT_FALSE(FileReadable(L"no/such/file.csv"));

    WiringWalkRecord part;
    part.shape = 2;
    part.start = {100, 200, 0};
    WiringRecords().parts.push_back(part);
    // The point is 0.4 off in x and in y and still matches, and the height difference of 3000 is
    // not looked at. An offset of 0.6 in x alone is too far.
    EXPECT_TRUE(WiringEndAt({100.4, 199.6, 3000}));
    EXPECT_FALSE(WiringEndAt({100.6, 200, 0}));

    const std::vector<host::Point3d> square = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    // The corner list is not closed by repeating its first point. Fewer than three corners enclose
    // nothing, so even a point lying on the two-point line counts as outside.
    EXPECT_TRUE(InsidePolygon(square, {50, 50, 0}));
    EXPECT_FALSE(InsidePolygon(square, {150, 50, 0}));
    EXPECT_FALSE(InsidePolygon({{0, 0, 0}, {10, 0, 0}}, {5, 0, 0})) << "no polygon";

    const auto text = MakeCheckText({10, 20, 0}, L"12", 0.0, 8, 200.0, 1.0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Bottom);
    // The result can be empty, so callers have to test it: 0.5 with 1.0 and 2.0 with 0.1 as the
    // last two arguments give no text, while 2.0 with 1.0 does.
    EXPECT_FALSE(MakeCheckText({0, 0, 0}, L"1", 0.0, 8, 0.5, 1.0));
    EXPECT_FALSE(MakeCheckText({0, 0, 0}, L"1", 0.0, 8, 2.0, 0.1));
    EXPECT_EQ(MakeCheckText({0, 0, 0}, L"1", 0.0, 13, 2.0, 1.0)->HorizontalMode(),
              host::TextHorzMode::Right);
}

TEST(PickupKeyValueTest, TheFirstElementBeginningWithTheKeyGivesTheRest)
{
    // Two elements begin with "W1:" and the earlier one wins, so 300 is returned and not 500. The
    // colon belongs to the key and is not part of the value.
    const host::StringList list = {L"W1:300", L"H1:200", L"W1:500"};
    std::wstring value;
    EXPECT_EQ(FindKeyValue(list, L"W1:", value), 0);
    EXPECT_EQ(value, L"300");
    EXPECT_EQ(FindKeyValue(list, L"L1:", value), -1);
}

}  // namespace
}  // namespace kxplot::test
