// The legend rows: the measures from the settings and the last legend check, the rows' texts and
// samples in the legend block, blank rows, every row placed with its records and line weights,
// and the route samples with their points and wire-count marks.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/legend_placement.h"
#include "AddIn/KXPlotImage/legend/mark_cut.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/legend/route_sample.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Follows a legend through its two steps: BuildLegend draws the layout table into a block and
// fills the row values, then Place explodes that block at a point and puts the rows into model
// space. Layout, text height and route layers are read from the shared LegendState, so a test sets
// them before it builds.
class LegendPlacementTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        LegendState().routeLayers = {RouteLayer{L"WIRE", 6}, RouteLayer{L"RACEWAY", 5},
                                     RouteLayer{L"0", 7}};
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "legend_placement" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Emptied for every test, so that a mark file left by an earlier run cannot turn up in a
        // test that expects none.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "配線条数");
    }
    // A row without a source route; tests that need one, or a mark file, set it on the returned
    // row.
    static LegendLayoutRow Row(const wchar_t* text, const wchar_t* kind, int doubleLine = 0)
    {
        return {text, kind, L"", L"Continuous", L"WIRE", L"TEXT", doubleLine, {}};
    }
    // The legend block of the working drawing, filled from the layout table.
    host::ObjectId BuildLegend(double scale, std::vector<LegendRowValues>& rows)
    {
        // The settings are the defaults, but the text height and the legend line length come from
        // LegendState, so changes to those made after this call have no effect on the block.
        const LegendMeasures measures = DeriveLegendMeasures({}, scale);
        EXPECT_EQ(hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(L"LEGEND")),
                  hostutil::BlockAdding::Added);
        auto table = host::OpenForRead<host::BlockTable>(m_builder.Db().BlockTableId());
        const host::ObjectId id = *table->GetId(L"LEGEND");
        table.Close();
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        // Fills the block and the values in step: a drawn layout row gives one entry in rows,
        // which PlaceLegendRows later needs beside the exploded parts.
        EXPECT_TRUE(BuildLegendRows(*block, measures, scale, host::PathToText(m_dir), rows));
        return id;
    }
    template <class T>
    std::vector<host::ObjectId> Of(host::ObjectId block)
    {
        // Opening an entity as another type gives null, which makes the open itself the type
        // filter. The ids keep the block's drawing order, and the tests index into them on that
        // ground.
        std::vector<host::ObjectId> found;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (host::ObjectId id : record->EntityIds())
            if (host::OpenForRead<T>(id))
                found.push_back(id);
        return found;
    }
    // The drag's accept at the point: the legend exploded and its rows placed.
    int Place(host::ObjectId legend, const std::vector<LegendRowValues>& rows, host::Point3d at)
    {
        // The reference lives in memory and is never added to the drawing; exploding it gives the
        // block's entities moved to the point, and these are what the placement receives.
        const host::BlockReference reference(at, legend);
        std::vector<std::unique_ptr<host::Entity>> parts;
        EXPECT_EQ(reference.Explode(parts), host::Status::Ok);
        return PlaceLegendRows(parts, rows);
    }
    // The mark 2.dxf: two strokes and a circle with its outline on "_KX_HIDE", radius 200.
    void WriteMark()
    {
        {
            // The builder brings a drawing of its own and makes it the working one; the inner
            // scope ends it before the fixture's drawing is made current again.
            kxcomn_test::RouteDrawingBuilder mark;
            auto space = host::OpenForWrite<host::BlockRecord>(mark.Db().ModelSpaceId());
            // The strokes run from x = -50 to 50 and from 50 to 150 about the mark's origin. The
            // start at -50 is the one a route sample test looks for again at 950.
            for (double x : {-50.0, 50.0}) {
                auto stroke = std::make_unique<host::Line>(host::Point3d(x, -100, 0),
                                                           host::Point3d(x + 100, 100, 0));
                (void)stroke->SetLayer(L"0");
                (void)space->AppendEntity(std::move(stroke));
            }
            auto visible = std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 30.0);
            (void)visible->SetLayer(L"MARK");
            (void)space->AppendEntity(std::move(visible));
            // The two circles differ in role by layer alone: the one on "MARK" is drawn, this one
            // on "_KX_HIDE" only bounds the gap to be cut in the route line.
            auto outline = std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 200.0);
            (void)outline->SetLayer(L"_KX_HIDE");
            (void)space->AppendEntity(std::move(outline));
            // Closed so that the block is no longer open for write when the drawing is saved.
            space.Close();
            ASSERT_TRUE(host::dxf::Write(mark.Db(), m_dir / "配線条数" / "2.dxf"));
        }
        host::SetWorkingDatabase(&m_builder.Db());  // the mark's builder took it over
    }
    fs::path m_dir;
};

TEST_F(LegendPlacementTest, TheMeasuresFollowTheSettingsAndTheLastLegendCheck)
{
    // The last three columns are expected values. Spacing is the text height plus 2 (2.5 gives
    // 4.5, 4.0 gives 6.0) unless no height is above 0.5; then the row spacing setting is taken.
    // The length is 2000 unless the legend line of the last check is longer than 5 times the
    // scale.
    struct Case {
        const char* why;
        double lineLength, checkHeight;
        const wchar_t* settingsHeight;
        double length, height, spacing;
    } cases[] = {
        {"the legend-check text height wins", 0.0, 2.5, L"3.0", 2000.0, 2.5, 4.5},
        {"400 is not above 5 x 100", 400.0, 3.0, L"3.0", 2000.0, 3.0, 5.0},
        {"a longer legend line wins", 3000.0, 3.0, L"3.0", 3000.0, 3.0, 5.0},
        {"no legend-check height: the settings'", 0.0, 0.5, L"4.0", 2000.0, 4.0, 6.0},
        {"no height above 0.5: the row spacing setting", 0.0, 0.5, L"0.4", 2000.0, 0.4, 7.0},
    };
    LegendPlacementSettings settings;
    // 7.0 is no height plus 2 in the table, so a result of 7.0 can only have come from this
    // setting.
    settings.rowSpacing = L"7.0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LegendState().legendLineLength = c.lineLength;
        LegendState().settings.textHeight = c.checkHeight;
        settings.textHeight = c.settingsHeight;
        const LegendMeasures m = DeriveLegendMeasures(settings, 100.0);
        EXPECT_DOUBLE_EQ(m.length, c.length);
        EXPECT_DOUBLE_EQ(m.textHeight, c.height);
        EXPECT_DOUBLE_EQ(m.rowSpacing, c.spacing);
    }
}

TEST_F(LegendPlacementTest, MissingSettingsGiveTheDefaults)
{
    // The directory holds nothing but an empty folder, so no settings can be read and the defaults
    // must come back. They are kept as text, hence "3.0" and not a number.
    const LegendPlacementSettings read = ReadLegendPlacementSettings(host::PathToText(m_dir));
    EXPECT_EQ(read.textHeight, L"3.0");
    EXPECT_EQ(read.routeLength, L"2000.0");
    EXPECT_EQ(read.rowSpacing, L"5.0");
    EXPECT_EQ(read.extraText, L"特記なき配線は下記による。");
}

TEST_F(LegendPlacementTest, RowsAreTextsAfterTheirSamplesFiveHundredApartWithBlankRowsLeftOpen)
{
    LegendState().legendLayout = {Row(L"IV1.6-2C", L"2"), Row(L"空白行", L""),
                                  Row(L"IV2.0-3C", L"3"), Row(L"RW", L"R-2", 1)};
    // At scale 100 this gives texts 300 high and rows (3.0 + 2.0) x 100 = 500 apart.
    LegendState().settings.textHeight = 3.0;
    std::vector<LegendRowValues> rows;
    const host::ObjectId legend = BuildLegend(100.0, rows);
    ASSERT_EQ(rows.size(), 3u) << "the blank row draws nothing";
    // Index 2 is the fourth layout row: the blank one has no entry, so row values and layout rows
    // do not share their indexes.
    EXPECT_TRUE(rows[2].doubleLine);
    const auto texts = Of<host::Text>(legend);
    const auto samples = Of<host::BlockReference>(legend);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(samples.size(), 3u);
    // The layout rows stand at 0, -500, -1000 and -1500; the blank one is at -500 and is missing
    // from the list.
    const double ys[] = {0.0, -1000.0, -1500.0};  // the blank row keeps its 500
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto text = host::OpenForRead<host::Text>(texts[i]);
        EXPECT_DOUBLE_EQ(text->Height(), 300.0);
        EXPECT_DOUBLE_EQ(text->AlignmentPoint().x, 2000.0 + 300.0) << "300 after the sample";
        EXPECT_DOUBLE_EQ(text->AlignmentPoint().y, ys[i]);
        EXPECT_DOUBLE_EQ(host::OpenForRead<host::BlockReference>(samples[i])->Position().y, ys[i]);
    }
    const std::wstring doubleName = *hostutil::BlockNameOf(samples[2]);
    const std::wstring singleName = *hostutil::BlockNameOf(samples[0]);
    EXPECT_TRUE(doubleName.starts_with(L"RTM")) << host::ToUtf8(doubleName);
    // "RTM" begins with "RT" too, so the single line's name has to be tested against both
    // prefixes.
    EXPECT_TRUE(singleName.starts_with(L"RT") && !singleName.starts_with(L"RTM"));
}

TEST_F(LegendPlacementTest, EveryPlacedSampleCarriesTheLegendRecordsAndItsLineWeight)
{
    // The wiring the first row was found on. Its KX_LINK and KX_ATTR records are what the placed
    // sample is expected to carry.
    const host::ObjectId source = Piece({0, 0, 0}, {1000, 0, 0});
    LegendLayoutRow row = Row(L"IV1.6-2C", L"2");
    row.sourceRoute = source;
    LegendState().legendLayout = {row, Row(L"RW", L"R-2", 1)};
    std::vector<LegendRowValues> rows;
    const host::ObjectId legend = BuildLegend(100.0, rows);
    ASSERT_EQ(Place(legend, rows, {20000, 0, 0}), 0);
    std::vector<host::ObjectId> placed;
    // The source piece is a block reference in model space too; the KX_WIREJOSU record sets the
    // placed samples apart from it.
    for (host::ObjectId id : Of<host::BlockReference>(m_builder.Db().ModelSpaceId()))
        if (hostutil::HasXData(id, L"KX_WIREJOSU"))
            placed.push_back(id);
    // The samples come in layout order: index 0 is the single line with a source, index 1 the
    // double line without one.
    ASSERT_EQ(placed.size(), 2u);
    auto first = host::OpenForRead<host::BlockReference>(placed[0]);
    EXPECT_TRUE(first->Position().IsEqualTo(host::Point3d(20000, 0, 0)));
    EXPECT_EQ(first->GetLineWeight(), host::LineWeight::W030);
    EXPECT_EQ(first->ColorIndex(), 6) << "the legend colour";
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(placed[1])->GetLineWeight(),
              host::LineWeight::W025) << "a double line";
    first.Close();
    EXPECT_EQ(*hostutil::XDataStrings(placed[0], L"KX_WIREJOSU"),
              (host::StringList{L"2", L"1.0"}));
    // The same four strings as on wiring made a legend by MakeWireLegends, so later selections
    // treat a placed sample alike. The last is 10, the colour that ClearWireLegends also gives.
    EXPECT_EQ(*hostutil::XDataStrings(placed[0], L"KX_WIREHANREI"),
              (host::StringList{L"2", L"Continuous", L"0", L"10"}));
    EXPECT_EQ(hostutil::XDataStrings(placed[0], L"KX_LINK"), hostutil::XDataStrings(source, L"KX_LINK"));
    EXPECT_EQ(hostutil::XDataStrings(placed[0], L"KX_ATTR"), hostutil::XDataStrings(source, L"KX_ATTR"));
    // The sample's block is anonymous once placed, so its name no longer says that it is a route.
    // The RT name is kept in the KX_ELEMENT record on the block itself.
    const auto sampleBlock = host::OpenForRead<host::BlockReference>(placed[0])->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(sampleBlock);
    EXPECT_TRUE(block->IsAnonymous());
    block.Close();
    const auto element = hostutil::XDataStrings(sampleBlock, L"KX_ELEMENT");
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->front().starts_with(L"RT"));
}

TEST_F(LegendPlacementTest, AHundredAndTwentyRowsAreAllPlacedAndAnEmptyTableNone)
{
    for (int i = 0; i < 120; ++i)
        LegendState().legendLayout.push_back(Row(L"IV", L"2"));
    std::vector<LegendRowValues> rows;
    // Both arguments use rows, but Place takes it by reference: BuildLegend has filled it before
    // the body of Place runs, whichever argument is evaluated first.
    ASSERT_EQ(Place(BuildLegend(100.0, rows), rows, {0, 0, 0}), 0);
    std::size_t placed = 0;
    for (host::ObjectId id : Of<host::BlockReference>(m_builder.Db().ModelSpaceId()))
        placed += hostutil::HasXData(id, L"KX_WIREJOSU") ? 1 : 0;
    EXPECT_EQ(placed, 120u);

    LegendState().legendLayout.clear();
    // A second block under another name, because the legend block of the 120 rows is still in this
    // drawing.
    ASSERT_EQ(hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(L"EMPTY")),
              hostutil::BlockAdding::Added);
    auto table = host::OpenForRead<host::BlockTable>(m_builder.Db().BlockTableId());
    const host::ObjectId empty = *table->GetId(L"EMPTY");
    table.Close();
    {
        // The scope closes the block before its entities are listed below.
        auto block = host::OpenForWrite<host::BlockRecord>(empty);
        // rows still holds the 120 values of the first legend. The call must succeed on an empty
        // layout and also empty the list, or old values would be paired with the parts of a new
        // legend.
        ASSERT_TRUE(BuildLegendRows(*block, {}, 100.0, host::PathToText(m_dir), rows));
    }
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(Of<host::Entity>(empty).empty()) << "an empty legend block";
}

// The route sample: a raceway's rectangle with its points; a mark's entities copied onto the
// wire-size layer with a point added when it has none, its outline left out by its exact layer.
TEST_F(LegendPlacementTest, RouteSamplesHaveTheirPointsAndTheirMarks)
{
    // No symbol path is given, so nothing but the route itself is drawn.
    RouteSampleSpec raceway;
    raceway.length = 2000.0;
    raceway.doubleLine = true;
    raceway.routeLayer = L"RACEWAY";
    std::vector<std::unique_ptr<host::Entity>> out;
    ASSERT_EQ(BuildRouteSample(raceway, out), 1);
    ASSERT_EQ(out.size(), 8u) << "four lines and four points, no mark file";
    // The four lines are measured together, since their order and direction do not matter: the
    // rectangle must run from x = 0 to 2000 and 50 to either side of the axis.
    host::Extents3d box;
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* line = dynamic_cast<host::Line*>(out[i].get())) {
            box.AddPoint(line->Start());
            box.AddPoint(line->End());
        }
    EXPECT_TRUE(box.Min().IsEqualTo(host::Point3d(0, -50, 0)));
    EXPECT_TRUE(box.Max().IsEqualTo(host::Point3d(2000, 50, 0)));
    // The points lie on the axis, not at the rectangle's corners. Even indexes are at x = 0, odd
    // ones at 2000; 4 and 5 are the connection points, 6 and 7 the length points.
    for (std::size_t i = 4; i < 8; ++i) {
        auto* point = dynamic_cast<host::PointEntity*>(out[i].get());
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(point->Position().IsEqualTo(host::Point3d(i % 2 == 0 ? 0.0 : 2000.0, 0, 0)));
        EXPECT_EQ(point->Layer(), i < 6 ? L"_KX_CONNECT" : L"_KX_LENGTH");
    }

    WriteMark();
    RouteSampleSpec wiring;
    // The length is left at its default, which the expected ends show to be 2000, so the mark goes
    // to the middle at x = 1000.
    wiring.routeLayer = L"WIRE";
    wiring.globalScale = 100.0;
    wiring.symbolPath = host::PathToText(m_dir / "配線条数" / "2.dxf");
    // The raceway's eight entities go first, because the checks below count from index 0.
    out.clear();
    ASSERT_EQ(BuildRouteSample(wiring, out), 1);
    // The line cut in two under the outline of radius 200 about the middle; the four points kept.
    ASSERT_EQ(out.size(), 2u + 4u + 3u + 1u) << "two pieces, four points, two strokes, the circle, a point";
    auto* left = dynamic_cast<host::Line*>(out[0].get());
    auto* right = dynamic_cast<host::Line*>(out[1].get());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The outline covers 1000 - 200 = 800 to 1000 + 200 = 1200, and the line is missing between
    // these. Taking the smaller and the larger x leaves the direction of the pieces open.
    EXPECT_NEAR(std::min(left->Start().x, left->End().x), 0.0, 1e-6);
    EXPECT_NEAR(std::max(left->Start().x, left->End().x), 800.0, 1e-6);
    EXPECT_NEAR(std::min(right->Start().x, right->End().x), 1200.0, 1e-6);
    EXPECT_NEAR(std::max(right->Start().x, right->End().x), 2000.0, 1e-6);
    EXPECT_EQ(left->Layer(), L"WIRE");
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_NE(dynamic_cast<host::PointEntity*>(out[i].get()), nullptr) << i;
    // After two line pieces and four points, index 6 is the mark's first stroke, 7 the second, 8
    // the circle and 9 the added point.
    auto* stroke = dynamic_cast<host::Line*>(out[6].get());
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->Layer(), L"_KX_配線サイズ");
    EXPECT_NEAR(stroke->Start().x, 1000.0 - 50.0, 1e-6) << "scale 100: the mark at scale 1";
    // The last string is the place of the mark on the sample, the middle of the line, not the
    // position of the stroke itself.
    EXPECT_EQ(hostutil::XDataStrings(*stroke, L"KX_JOSU_INDEX"),
              (host::StringList{L"1", L"1", L"1", L"1", L"0", L"1000.000000,0.000000,0.000000"}));
    EXPECT_NE(dynamic_cast<host::Circle*>(out[8].get()), nullptr) << "the circle, not the outline";
    // The mark file has no point, so one is added at the middle, on the same layer as the strokes.
    auto* added = dynamic_cast<host::PointEntity*>(out[9].get());
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->Position().IsEqualTo(host::Point3d(1000, 0, 0)));
    EXPECT_EQ(added->Layer(), L"_KX_配線サイズ");
}

// Layer names are caseless in a drawing: a mark file's "_kx_hide" is the drawing's "_KX_HIDE"
// when the drawing has that layer, and is the outline. A drawing without it takes the layer in
// as "_kx_hide", whose name is not the hidden-line layer's: its circle is a visible part of the
// mark and the line under it stays whole.
TEST_F(LegendPlacementTest, AMarkLayerLikeTheHiddenLineLayerButForCaseIsAnOutlineOnlyWhereTheyMerge)
{
    {
        // A fresh database instead of the fixture's builder, since the lower-case layer has to be
        // created by this very spelling and must not meet a "_KX_HIDE" that is already there.
        host::Database mark = host::Database::CreateDefault();
        {
            // The layer must exist before the circle is put on it; the scope closes the table
            // first.
            auto layers = mark.OpenForWrite<host::LayerTable>(mark.LayerTableId());
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"_kx_hide")));
        }
        auto space = mark.OpenForWrite<host::BlockRecord>(mark.ModelSpaceId());
        auto stroke = std::make_unique<host::Line>(host::Point3d(-50, -100, 0), host::Point3d(50, 100, 0));
        (void)stroke->SetLayer(L"0");
        (void)space->AppendEntity(std::move(stroke));
        auto outline = std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 200.0);
        ASSERT_EQ(outline->SetLayer(L"_kx_hide"), host::Status::Ok);
        (void)space->AppendEntity(std::move(outline));
        space.Close();
        ASSERT_TRUE(host::dxf::Write(mark, m_dir / "配線条数" / "2.dxf"));
    }
    // With the outline recognised, the route line falls into two and the circle is left out;
    // without it, the line stays one and the circle is copied. The mark file is the same in both
    // cases.
    struct Case {
        const char* why;
        bool drawingHasHiddenLineLayer;
        std::size_t routeLines;
        bool circleCopied;
    } cases[] = {
        {"the drawing's _KX_HIDE: the outline, dropped, cuts the line", true, 2, false},
        {"no hidden-line layer: _kx_hide is a layer of its own, copied", false, 1, true},
    };
    // Stands outside the loop because it becomes the working database in the second case and has
    // to outlive every use of it.
    host::Database bare = host::Database::CreateDefault();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The route sample takes its layers from the working database, so switching it is all that
        // separates the two cases.
        host::SetWorkingDatabase(c.drawingHasHiddenLineLayer ? &m_builder.Db() : &bare);
        RouteSampleSpec wiring;
        wiring.routeLayer = L"WIRE";
        wiring.globalScale = 100.0;
        wiring.symbolPath = host::PathToText(m_dir / "配線条数" / "2.dxf");
        std::vector<std::unique_ptr<host::Entity>> out;
        ASSERT_EQ(BuildRouteSample(wiring, out), 1);
        std::size_t routeLines = 0, copiedCircles = 0, points = 0;
        for (const auto& entity : out) {
            // The mark's stroke is a line as well, but is copied onto the wire-size layer; the
            // layer test keeps it out of the count of route lines.
            if (dynamic_cast<host::Line*>(entity.get()) && entity->Layer() == L"WIRE")
                ++routeLines;
            if (dynamic_cast<host::PointEntity*>(entity.get()))
                ++points;
            if (dynamic_cast<host::Circle*>(entity.get())) {
                EXPECT_EQ(entity->Layer(), L"_KX_配線サイズ");
                EXPECT_EQ(hostutil::XDataStrings(*entity, L"KX_JOSU_INDEX"),
                          (host::StringList{L"1", L"1", L"1", L"1", L"0",
                                            L"1000.000000,0.000000,0.000000"}));
                ++copiedCircles;
            }
        }
        EXPECT_EQ(routeLines, c.routeLines);
        EXPECT_EQ(copiedCircles, c.circleCopied ? 1u : 0u);
        EXPECT_EQ(points, 5u) << "the sample's four and the one added at the middle";
    }
    // Set back while the bare database still exists, so that the working database does not point
    // to one that is gone when the fixture is torn down.
    host::SetWorkingDatabase(&m_builder.Db());
}

// A placed row whose sample was cut under its mark is still a legend to the legend survey.
TEST_F(LegendPlacementTest, ACutSampleKeepsItsPointsAndIsALegendToTheSurvey)
{
    // Done first: it ends by making the fixture's drawing current again, and the source piece
    // below belongs in that one.
    WriteMark();
    LegendState().wireCountTextsWanted = true;
    LegendLayoutRow row = Row(L"IV1.6-2C", L"2");
    // A bare file name; the mark lies in the 配線条数 folder under the directory that BuildLegend
    // passes on.
    row.symbolFile = L"2.dxf";
    row.sourceRoute = Piece({0, 5000, 0}, {1000, 5000, 0});  // the wiring the kind was found on
    LegendState().legendLayout = {row};
    std::vector<LegendRowValues> rows;
    ASSERT_EQ(Place(BuildLegend(100.0, rows), rows, {20000, 0, 0}), 0);
    ASSERT_EQ(CollectLegendData(0, L"current.dxf"), 0);
    // One entry: the two pieces of the cut line count as one legend, and the source piece, which
    // has no legend record, is not taken for another.
    ASSERT_EQ(LegendState().legendEntries.size(), 1u);
    const LegendEntry& legend = LegendState().legendEntries.front();
    // Placed at x = 20000 with a length of 2000, the sample ends at 22000. An end at the gap
    // instead would be 20800 or 21200.
    EXPECT_NEAR(legend.leftEnd.x, 20000.0, 1e-6);
    EXPECT_NEAR(legend.rightEnd.x, 22000.0, 1e-6) << "the whole sample, its cut line's ends";
}

}  // namespace
}  // namespace kxplot::test

namespace kxplot::test {
namespace {

// The outline may be an ellipse or an arc as well as a circle: the line gives way where it
// crosses it.
TEST(MarkCutTest, LinesAreCutAtEllipseAndCircleOutlines)
{
    struct Case {
        const char* why;
        // A factory and not an entity: the mark list takes ownership, so each case makes a fresh
        // outline when its turn comes.
        std::function<std::unique_ptr<host::Entity>()> outline;
        double gapFrom, gapTo;
    } cases[] = {
        {"a circle of radius 200", [] { return std::make_unique<host::Circle>(
                                            host::Point3d(1000, 0, 0), host::Vector3d(0, 0, 1), 200.0); },
         800.0, 1200.0},
        {"an ellipse 300 by 100 along x", [] { return std::make_unique<host::Ellipse>(
                                                   host::Point3d(1000, 0, 0), host::Vector3d(0, 0, 1),
                                                   host::Vector3d(300, 0, 0), 1.0 / 3.0); },
         700.0, 1300.0},
    };
    // The line runs along y = 0 through the centre of both outlines, so the gap is the full width
    // along x. For the ellipse that is its half axis of 300 to either side of 1000: 700 to 1300;
    // the half axis of 100 across has no part in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::unique_ptr<host::Entity>> mark, route, pieces;
        mark.push_back(c.outline());
        (void)mark.back()->SetLayer(L"_KX_HIDE");
        route.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(2000, 0, 0)));
        (void)route.back()->SetLayer(L"WIRE");
        ASSERT_TRUE(CutRouteUnderMark(mark, route, pieces));
        // Neither the order nor the direction of the pieces is taken for granted: each becomes a
        // pair of smaller and larger x, and the pairs are sorted before they are compared.
        std::vector<std::pair<double, double>> spans;
        for (const auto& piece : pieces) {
            auto* line = dynamic_cast<host::Line*>(piece.get());
            ASSERT_NE(line, nullptr);
            spans.emplace_back(std::min(line->Start().x, line->End().x),
                               std::max(line->Start().x, line->End().x));
        }
        std::sort(spans.begin(), spans.end());
        ASSERT_EQ(spans.size(), 2u);
        EXPECT_NEAR(spans[0].first, 0.0, 1e-6);
        EXPECT_NEAR(spans[0].second, c.gapFrom, 1e-6);
        EXPECT_NEAR(spans[1].first, c.gapTo, 1e-6);
        EXPECT_NEAR(spans[1].second, 2000.0, 1e-6);
    }
    // Without an outline the answer is false and no pieces are given, which tells the caller that
    // the route was not cut.
    std::vector<std::unique_ptr<host::Entity>> noOutline, route, pieces;
    route.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(2000, 0, 0)));
    EXPECT_FALSE(CutRouteUnderMark(noOutline, route, pieces));
    EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace kxplot::test
