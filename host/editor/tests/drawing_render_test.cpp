// Drawing pictures: colour and layer resolution, block references, curve sampling, text
// placement, fitting and the PNG file.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/aci_colors.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace host {
namespace {

// Checks drawing pictures at two levels. The lower tests build a small drawing in memory, paint it
// onto a Canvas and compare the draw operations it recorded, so colours, points and text settings
// are checked without a file. The upper tests send a drawing through RenderDrawing,
// RenderDrawingSvg or WriteDrawingPicture and look at the pixels, the bytes or the status that
// comes back. The tests share no drawing: databases are made with CreateDefault inside a test or
// its fixture and filled through the helpers below.
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Files go to a folder named by the caller. Two tests share the folder "fit", so their file names
// must differ. A folder that is already there is kept along with what it holds.
std::filesystem::path RenderOutputDir(const char* test)
{
    auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render" / test;
    std::filesystem::create_directories(dir);
    return dir;
}

// Takes over the entity and returns its id, or a null id when the append fails. The checks are
// EXPECT because the ASSERT macros return without a value and so fit only functions returning
// void. The record stays open for writing until the helper returns, so a caller can paint straight
// afterwards.
ObjectId AppendTo(ObjectId block, std::unique_ptr<Entity> entity)
{
    auto record = OpenForWrite<BlockRecord>(block);
    EXPECT_TRUE(record);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// Adds an empty block; the caller fills it through AppendTo with the id returned here, which is
// null when the table refuses the name.
ObjectId AddBlock(Database& db, std::wstring_view name)
{
    auto table = OpenForWrite<BlockTable>(db.BlockTableId());
    auto id = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// A failed ASSERT here leaves this helper but not the test that called it, so the test goes on
// without the layer. Colour and flags are set before the record is moved into the table, while the
// pointer is still ours.
void AddLayer(Database& db, std::wstring_view name, int aci, bool off = false, bool frozen = false)
{
    auto layer = std::make_unique<LayerRecord>(name);
    ASSERT_EQ(layer->SetColor(Color::FromIndex(aci)), Status::Ok);
    ASSERT_EQ(layer->SetOff(off), Status::Ok);
    ASSERT_EQ(layer->SetFrozen(frozen), Status::Ok);
    auto table = OpenForWrite<LayerTable>(db.LayerTableId());
    ASSERT_TRUE(table->Add(std::move(layer)));
}

// Layer and colour are set while the line belongs to no database yet, so the layer is given by
// name. The same line can therefore go into model space or a block, or serve as an overlay that is
// never appended.
std::unique_ptr<Line> MakeLine(Point3d a, Point3d b, std::wstring_view layer, Color color)
{
    auto line = std::make_unique<Line>(a, b);
    EXPECT_EQ(line->SetLayer(layer), Status::Ok);
    EXPECT_EQ(line->SetColor(color), Status::Ok);
    return line;
}

// The block record is open for reading only within this expression. The list is returned by value,
// so it stays usable after the record has closed and while the entities are being painted.
ObjectIdList ModelSpaceIds(const Database& db)
{
    return OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds();
}

// Pixels equal world XY (with Y down), so recorded points read as drawing coordinates.
std::vector<DrawOp> Paint(const Database& db, Rgb background = kWhite)
{
    // The background is given twice: the canvas is filled with it, and PaintEntities needs it to
    // choose between black and white for colour 7. Passing different values would make the colour
    // 7 expectations meaningless.
    Canvas canvas(200, 200, background);
    PaintEntities(db, ModelSpaceIds(db), canvas, Matrix3d::Identity(), background);
    return canvas.Recording();
}

// The table covers the nine basic colours, samples of the graded range and the greys. Within a hue
// an odd index is the paler partner of the even one before it: 10 is (255,0,0) and 11 is
// (255,127,127). The values 0 and 300 lie outside 1 to 255 and give white.
TEST(AciToRgb, GivesTheStandardColours)
{
    struct Case {
        int aci;
        Rgb rgb;
    };
    const Case cases[] = {
        {1, {255, 0, 0}},     {2, {255, 255, 0}},     {3, {0, 255, 0}},      {4, {0, 255, 255}},
        {5, {0, 0, 255}},     {6, {255, 0, 255}},     {7, {255, 255, 255}},  {8, {128, 128, 128}},
        {9, {192, 192, 192}}, {10, {255, 0, 0}},      {11, {255, 127, 127}}, {14, {127, 0, 0}},
        {30, {255, 127, 0}},  {31, {255, 191, 127}},  {130, {0, 255, 255}},  {249, {38, 19, 23}},
        {250, {51, 51, 51}},  {254, {190, 190, 190}}, {0, {255, 255, 255}},  {300, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aci);
        EXPECT_EQ(AciToRgb(c.aci), c.rgb);
    }
}

TEST(PaintEntities, ResolvesColoursAndSkipsHiddenLayers)
{
    // This drawing serves the dark background check after the loop; the cases in the loop paint
    // drawings of their own.
    Database db = Database::CreateDefault();
    AddLayer(db, L"GREEN", 3);
    AddLayer(db, L"WHITE", 7);
    AddLayer(db, L"OFF", 1, true, false);
    AddLayer(db, L"FROZEN", 1, false, true);
    struct Case {
        const wchar_t* layer;
        Color color;
        std::optional<Rgb> drawn;
    };
    // An empty drawn value means that nothing may be recorded. The frozen case has a colour of its
    // own, 2, to show that an explicit colour does not bring back an entity whose layer is hidden.
    const Case cases[] = {
        {L"GREEN", Color::FromIndex(1), Rgb{255, 0, 0}},  // own colour wins
        {L"GREEN", Color::ByLayer(), Rgb{0, 255, 0}},
        {L"WHITE", Color::ByLayer(), kBlack},  // 7 contrasts with the background
        {L"GREEN", Color::FromIndex(7), kBlack},
        {L"GREEN", Color::ByBlock(), kBlack},  // top level ByBlock: as 7
        {L"GREEN", Color::FromRgb(10, 20, 30), Rgb{10, 20, 30}},
        {L"OFF", Color::ByLayer(), std::nullopt},
        {L"FROZEN", Color::FromIndex(2), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.layer));
        // A new drawing for each case keeps the recording down to the one line under test. Layers
        // belong to a database, so they have to be added again here.
        Database one = Database::CreateDefault();
        AddLayer(one, L"GREEN", 3);
        AddLayer(one, L"WHITE", 7);
        AddLayer(one, L"OFF", 1, true, false);
        AddLayer(one, L"FROZEN", 1, false, true);
        AppendTo(one.ModelSpaceId(), MakeLine({10, 10, 0}, {50, 10, 0}, c.layer, c.color));
        const auto ops = Paint(one);
        // A hidden line must leave no operation at all; one painted in the background colour would
        // look the same on screen but fail here.
        if (!c.drawn) {
            EXPECT_TRUE(ops.empty());
            continue;
        }
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, DrawOpKind::Polyline);
        EXPECT_EQ(ops[0].pen.color, *c.drawn);
        // With the identity transform, world coordinates come out unchanged as pixels, so the end
        // points can be compared exactly.
        EXPECT_EQ(ops[0].points, (std::vector<PointPx>{{10, 10}, {50, 10}}));
    }
    // On a dark background colour 7 turns white.
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {5, 0, 0}, L"WHITE", Color::ByLayer()));
    const auto dark = Paint(db, kBlack);
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(dark[0].pen.color, kWhite);
}

// Block "B" holds a line on layer 0 with ByBlock colour, one on layer 0 ByLayer and one on
// layer GREEN ByLayer, each from (0,0) to (10,0).
class BlockPicture : public ::testing::Test {
protected:
    // The three lines have the same geometry and differ only in layer and colour. The tests tell
    // them apart by their place in the recording, so the order of these appends matters.
    void SetUp() override
    {
        AddLayer(db, L"GREEN", 3);
        AddLayer(db, L"MAGENTA", 6);
        AddLayer(db, L"DARK", 6, true, false);
        block = AddBlock(db, L"B");
        AppendTo(block, MakeLine({0, 0, 0}, {10, 0, 0}, L"0", Color::ByBlock()));
        AppendTo(block, MakeLine({0, 0, 0}, {10, 0, 0}, L"0", Color::ByLayer()));
        AppendTo(block, MakeLine({0, 0, 0}, {10, 0, 0}, L"GREEN", Color::ByLayer()));
    }

    // Places the block at (100, 50), doubled and turned a quarter, in the given layer and colour.
    // If a setter fails, the ASSERT returns before the append, model space stays empty, and the
    // count of operations in the test fails as well.
    void Insert(std::wstring_view layer, Color color)
    {
        auto ref = std::make_unique<BlockReference>(Point3d(100, 50, 0), block);
        ASSERT_EQ(ref->SetScaleFactors(Scale3d(2.0)), Status::Ok);
        ASSERT_EQ(ref->SetRotationRad(kPi / 2), Status::Ok);
        ASSERT_EQ(ref->SetLayer(layer), Status::Ok);
        ASSERT_EQ(ref->SetColor(color), Status::Ok);
        AppendTo(db.ModelSpaceId(), std::move(ref));
    }

    Database db = Database::CreateDefault();
    ObjectId block;
};

// Shows the three ways a nested line finds its colour. ByBlock takes the reference's own colour, 5
// (blue); ByLayer on layer 0 takes the colour of the reference's layer, MAGENTA; ByLayer on GREEN
// keeps to its own layer whatever the reference says.
TEST_F(BlockPicture, ReferencesDrawThroughTheBlockTransformAndPassOnColourAndLayer)
{
    Insert(L"MAGENTA", Color::FromIndex(5));
    const auto ops = Paint(db);
    ASSERT_EQ(ops.size(), 3u);
    const Rgb expected[] = {{0, 0, 255}, {255, 0, 255}, {0, 255, 0}};  // ByBlock, layer 0, GREEN
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].pen.color, expected[i]);
        // Turned a quarter and doubled: (0,0)-(10,0) lands on (100,50)-(100,70).
        EXPECT_EQ(ops[i].points, (std::vector<PointPx>{{100, 50}, {100, 70}}));
    }
}

// Lines on layer 0 count as lying on the reference's layer, so both vanish with DARK, including
// the ByBlock one that would have been blue. The line on GREEN has a visible layer of its own and
// remains: one operation out of three.
TEST_F(BlockPicture, AReferenceOnAnOffLayerStillShowsItsOtherLayers)
{
    Insert(L"DARK", Color::FromIndex(5));
    const auto ops = Paint(db);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].pen.color, (Rgb{0, 255, 0}));
}

TEST(PaintEntities, DrawsADimensionThroughItsBlockInItsColour)
{
    Database db = Database::CreateDefault();
    // Rotation 0 measures along X between (0,0) and (100,0). The third point sets the height of
    // the dimension line, 20, so the text should start with 100 and the line run from (0,20) to
    // (100,20).
    auto dim = std::make_unique<RotatedDimension>(0.0, Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                  Point3d(50, 20, 0));
    ASSERT_EQ(dim->SetColor(Color::FromIndex(3)), Status::Ok);
    const ObjectId id = AppendTo(db.ModelSpaceId(), std::move(dim));
    {
        auto open = OpenForWrite<Dimension>(id);
        ASSERT_TRUE(open);
        ASSERT_EQ(open->RecomputeBlock(), Status::Ok);
    }
    const auto ops = Paint(db);
    ASSERT_FALSE(ops.empty());
    bool dimensionLine = false;
    bool text = false;
    for (const DrawOp& op : ops) {
        // The block's lines and text are ByBlock: they take the dimension's green. (Its
        // definition points are dots on their own layer.)
        if (op.kind == DrawOpKind::FillBox)
            continue;
        // Text carries its colour in textRgb, the other operations compared here in the pen, so
        // the field to compare depends on the kind.
        EXPECT_EQ(op.kind == DrawOpKind::Text ? op.textRgb : op.pen.color, (Rgb{0, 255, 0}));
        text = text || (op.kind == DrawOpKind::Text && op.text.starts_with(L"100"));
        // The points are compared in order, so the dimension line has to be a single stroke from
        // the first measured point's side to the second's.
        dimensionLine = dimensionLine || op.points == std::vector<PointPx>{{0, 20}, {100, 20}};
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(dimensionLine);
}

// A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. From (0,0) to
// (100,0) that gives centre (50,0) and radius 50.
TEST(PaintEntities, SamplesBulgedPolylineSegments)
{
    Database db = Database::CreateDefault();
    auto pline = std::make_unique<Polyline>();
    // A half circle from (0,0) to (100,0), counter-clockwise (through y = -50), then straight up.
    ASSERT_EQ(pline->AddVertexAt(0, {0, 0}, 1.0), Status::Ok);
    ASSERT_EQ(pline->AddVertexAt(1, {100, 0}), Status::Ok);
    ASSERT_EQ(pline->AddVertexAt(2, {100, 100}), Status::Ok);
    AppendTo(db.ModelSpaceId(), std::move(pline));
    const auto ops = Paint(db);
    ASSERT_EQ(ops.size(), 1u);
    const auto& pts = ops[0].points;
    // Without sampling the polyline would have just its three vertices; more than ten points shows
    // that the arc was divided.
    ASSERT_GT(pts.size(), 10u);
    // The last vertex is left out because (100,100) ends the straight segment and lies about 112
    // from the arc's centre.
    for (const PointPx& p : std::vector<PointPx>(pts.begin(), pts.end() - 1)) {
        const double r = std::hypot(p.x - 50.0, p.y);
        // Points are rounded to whole pixels, which moves them slightly off the true circle; the
        // tolerance of one pixel allows for that.
        EXPECT_NEAR(r, 50.0, 1.0) << p.x << "," << p.y;
        EXPECT_LE(p.y, 0);
    }
    // The arc's lowest point must itself be a sample. It lies above the canvas at y -50, yet the
    // recording holds it, as points are not clipped.
    EXPECT_TRUE(std::find(pts.begin(), pts.end(), PointPx{50, -50}) != pts.end());
    EXPECT_EQ(pts.back(), (PointPx{100, 100}));
}

TEST(PaintEntities, FillsSolidsAndSolidHatches)
{
    Database db = Database::CreateDefault();
    // Corners as the format keeps them: the third and fourth swapped.
    auto solid = std::make_unique<Solid>(Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(0, 10, 0),
                                         Point3d(10, 10, 0));
    ASSERT_EQ(solid->SetColor(Color::FromIndex(1)), Status::Ok);
    AppendTo(db.ModelSpaceId(), std::move(solid));
    // A 20-wide square whose top edge bulges up into a half circle (through y = 30).
    auto hatch = std::make_unique<Hatch>();
    ASSERT_EQ(hatch->SetPattern(HatchPatternType::Predefined, L"SOLID"), Status::Ok);
    // A bulge belongs to the segment that starts at its vertex. The third one, 1, bends the edge
    // from (120,20) to (100,20) about (110,20) with radius 10, so the arc peaks at y 30.
    ASSERT_EQ(hatch->AppendLoop(hatch_loop::kPolyline | hatch_loop::kExternal,
                                {{100, 0}, {120, 0}, {120, 20}, {100, 20}}, {0, 0, 1, 0}),
              Status::Ok);
    ASSERT_EQ(hatch->SetColor(Color::FromIndex(5)), Status::Ok);
    AppendTo(db.ModelSpaceId(), std::move(hatch));

    const auto ops = Paint(db);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Polygon);
    EXPECT_EQ(ops[0].brush, SolidBrush(Rgb{255, 0, 0}));
    // Joined in the order given to the Solid, the corners would make a bow tie. The expected
    // outline runs round the square, with (10,10) before (0,10).
    EXPECT_EQ(ops[0].points, (std::vector<PointPx>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(ops[1].kind, DrawOpKind::Polygon);
    EXPECT_EQ(ops[1].brush, SolidBrush(Rgb{0, 0, 255}));
    const auto& pts = ops[1].points;
    // The arc's top must be among the points. An arc bent the wrong way would pass through
    // (110,10) instead, and a straight edge would have no point here.
    EXPECT_TRUE(std::find(pts.begin(), pts.end(), PointPx{110, 30}) != pts.end());
    for (const PointPx& p : pts)
        EXPECT_LE(p.y, 30);
}

TEST(PaintEntities, PlacesTextByHeightRotationAndJustification)
{
    Database db = Database::CreateDefault();
    auto text = std::make_unique<Text>(Point3d(0, 0, 0), L"配管 A-1", 7.3, kPi / 2);
    // With centred justification the alignment point places the text, not the insertion point
    // (0,0) given to the constructor; the anchor checked below comes from (40,60).
    ASSERT_EQ(text->SetHorizontalMode(TextHorzMode::Center), Status::Ok);
    ASSERT_EQ(text->SetAlignmentPoint({40, 60, 0}), Status::Ok);
    AppendTo(db.ModelSpaceId(), std::move(text));
    Canvas canvas(200, 200);
    // Y up, as pictures are: a quarter turn counter-clockwise in the drawing reads so on screen.
    Matrix3d flip = Matrix3d::Identity();
    // The two entries make y' = 200 - y, so the alignment point (40,60) lands on pixel (40,140).
    flip(1, 1) = -1;
    flip(1, 3) = 200;
    PaintEntities(db, ModelSpaceIds(db), canvas, flip);
    ASSERT_EQ(canvas.Recording().size(), 1u);
    const DrawOp& op = canvas.Recording()[0];
    EXPECT_EQ(op.kind, DrawOpKind::Text);
    EXPECT_EQ(op.text, L"配管 A-1");
    EXPECT_EQ(op.anchor, (PointPx{40, 140}));
    EXPECT_EQ(op.font.spec.height, -10);  // capitals 7.3 px high
    // The angle is counted in tenths of a degree, so a quarter turn is 900. It stays positive
    // although the transform flips Y: the text is turned as in the drawing, not mirrored.
    EXPECT_EQ(op.font.spec.escapement, 900);
    EXPECT_EQ(op.textAlign, text_align::kCenter | text_align::kBaseline);
    EXPECT_TRUE(op.backTransparent);
}

TEST(RenderDrawing, FitsTheDrawingAndWritesThePng)
{
    Database db = Database::CreateDefault();
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {100, 100, 0}, L"0", Color::FromIndex(1)));
    const auto png = RenderOutputDir("fit") / "line.png";
    DrawingPicture picture;
    // The picture is twice as wide as the fitted square window, so the height decides the scale,
    // and the width left over is shared between the two sides.
    picture.size = {220, 110};
    ASSERT_EQ(RenderDrawing(db, picture, png), Status::Ok);
    auto image = ReadImageFile(PathToText(png));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 220);
    ASSERT_EQ(image->Height(), 110);
    // 110 world units (5% margin each side) over 110 pixels: the line's middle is the centre.
    EXPECT_EQ(image->ColorAt(110, 55), (Rgb{255, 0, 0}));
    // At one pixel a unit, world (x, y) falls on pixel (110 + x - 50, 55 - (y - 50)), so (5,5) is
    // at (65,100). Two units beyond the line's start, (-2,-2) falls on (58,107) and must be blank.
    EXPECT_EQ(image->ColorAt(110 - 45, 55 + 45), (Rgb{255, 0, 0}));  // (5,5)
    EXPECT_EQ(image->ColorAt(110 - 52, 55 + 52), kWhite);            // margin
    EXPECT_EQ(image->ColorAt(10, 55), kWhite);

    // The same drawing gives the same bytes.
    const auto again = RenderOutputDir("fit") / "again.png";
    // Whole files are compared, not just pixels, so anything in the PNG that varied between two
    // writings, such as a time, would fail here.
    ASSERT_EQ(RenderDrawing(db, picture, again), Status::Ok);
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(png), bytes(again));
}

// Each side gets 5% of its own length at both ends: 100 by 1000 grows by 5 and 50. A side of no
// length borrows the other side's margin, so a horizontal run 100 long at y 7 shows y 2 to 12. A
// single point gets 5e-8 each way, which keeps the window from having no size.
TEST(FitWindow, AddsAShareOfEachSidesOwnSizeAndKeepsRunsAndPointsVisible)
{
    struct Case {
        const char* what;
        Point2d min, max;          // drawn
        Point2d fitMin, fitMax;    // shown
    };
    const Case cases[] = {
        {"tall and narrow", {0, 0}, {100, 1000}, {-5, -50}, {105, 1050}},
        {"wide and low", {0, 0}, {1000, 100}, {-50, -5}, {1050, 105}},
        {"horizontal run", {0, 7}, {100, 7}, {-5, 2}, {105, 12}},
        {"vertical run", {10, 0}, {10, 200}, {0, -10}, {20, 210}},
        {"point", {3, 4}, {3, 4}, {3 - 5e-8, 4 - 5e-8}, {3 + 5e-8, 4 + 5e-8}},
    };
    for (const Case& c : cases) {
        const Extents2d fit = FitWindow(Extents2d(c.min, c.max));
        ASSERT_TRUE(fit.IsValid()) << c.what;
        // The tolerance has to stay far below 5e-8, or the point case would pass even with no
        // margin added.
        EXPECT_NEAR(fit.Min().x, c.fitMin.x, 1e-12) << c.what;
        EXPECT_NEAR(fit.Min().y, c.fitMin.y, 1e-12) << c.what;
        EXPECT_NEAR(fit.Max().x, c.fitMax.x, 1e-12) << c.what;
        EXPECT_NEAR(fit.Max().y, c.fitMax.y, 1e-12) << c.what;
    }
    // Extents that hold nothing stay invalid; no window is made up for them.
    EXPECT_FALSE(FitWindow(Extents2d()).IsValid());
}

TEST(RenderDrawing, FitsALongNarrowDrawingAcrossItsNarrowSideToo)
{
    // Two runs 100 apart and 1000 long in a picture of the same proportions: one pixel per
    // world unit, the runs 5 pixels in from the sides.
    Database db = Database::CreateDefault();
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {0, 1000, 0}, L"0", Color::FromIndex(1)));
    AppendTo(db.ModelSpaceId(), MakeLine({100, 0, 0}, {100, 1000, 0}, L"0", Color::FromIndex(1)));
    const auto png = RenderOutputDir("fit") / "narrow.png";
    DrawingPicture picture;
    // The fitted window is 110 by 1100, from (-5,-50) to (105,1050). Had both sides taken the long
    // side's margin of 50, the window would be 200 wide and the first run would stand near pixel
    // 27 instead of 5.
    picture.size = {110, 1100};
    ASSERT_EQ(RenderDrawing(db, picture, png), Status::Ok);
    auto image = ReadImageFile(PathToText(png));
    ASSERT_TRUE(image);
    // The runs cover rows 50 to 1050, so these rows test them near both ends and in the middle.
    for (int y : {60, 550, 1040}) {
        EXPECT_EQ(image->ColorAt(5, y), (Rgb{255, 0, 0})) << y;
        EXPECT_EQ(image->ColorAt(105, y), (Rgb{255, 0, 0})) << y;
        EXPECT_EQ(image->ColorAt(2, y), kWhite) << y;    // margin
        EXPECT_EQ(image->ColorAt(55, y), kWhite) << y;   // between the runs
    }
}

TEST(RenderDrawing, LeavesOutLayersFrozenInTheViewportPictured)
{
    // Two runs on two layers; the viewport pictured freezes one of them. The window is fixed so
    // that both pictures frame the same place.
    Database db = Database::CreateDefault();
    AddLayer(db, L"PIPES", 1);
    AddLayer(db, L"DUCTS", 3);
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {0, 1000, 0}, L"PIPES", Color::ByLayer()));
    AppendTo(db.ModelSpaceId(), MakeLine({100, 0, 0}, {100, 1000, 0}, L"DUCTS", Color::ByLayer()));
    // The layer's id goes into the picture's own list of frozen layers; the layer record itself is
    // neither frozen nor changed, so the drawing is the same in both rounds.
    const ObjectId pipes = *OpenForRead<LayerTable>(db.LayerTableId())->GetId(L"PIPES");
    DrawingPicture picture;
    picture.size = {110, 1100};
    // These are the bounds that fitting both runs would give, so world x 0 and 100 fall on columns
    // 5 and 105 at one pixel a unit.
    picture.window = Extents2d({-5, -50}, {105, 1050});
    // The thawed round comes first and proves that the run does draw at the pixel later expected
    // to be blank.
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen in the viewport" : "thawed");
        picture.frozenLayers = frozen ? ObjectIdList{pipes} : ObjectIdList{};
        const auto png = RenderOutputDir("viewport_freeze") / (frozen ? "frozen.png" : "all.png");
        ASSERT_EQ(RenderDrawing(db, picture, png), Status::Ok);
        auto image = ReadImageFile(PathToText(png));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->ColorAt(5, 550), frozen ? kWhite : (Rgb{255, 0, 0}));
        EXPECT_EQ(image->ColorAt(105, 550), (Rgb{0, 255, 0})) << "the other layer draws";
    }
}

TEST(RenderDrawing, WritesTheSameDrawingAsAnSvgWithAPathForTheLine)
{
    Database db = Database::CreateDefault();
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {100, 100, 0}, L"0", Color::FromIndex(1)));
    const auto dir = RenderOutputDir("svg");
    DrawingPicture picture;
    picture.size = {220, 110};
    ASSERT_EQ(RenderDrawingSvg(db, picture, dir / "line.svg"), Status::Ok);
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string svg = bytes(dir / "line.svg");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // Either an XML declaration or the svg element itself may open the file.
    EXPECT_TRUE(svg.rfind("<?xml", 0) == 0 || svg.rfind("<svg", 0) == 0) << svg.substr(0, 40);
    EXPECT_NE(svg.find("width=\"220px\" height=\"110px\""), std::string::npos);
    // The red line as a stroked path.
    const std::size_t red = svg.find("stroke:rgb(100%,0%,0%)");
    ASSERT_NE(red, std::string::npos) << svg;
    // The nearest path tag before the colour and the path data after it tie the stroke to the
    // line. This relies on the style being written ahead of the d attribute.
    EXPECT_NE(svg.rfind("<path", red), std::string::npos);
    EXPECT_NE(svg.find("d=\"M ", red), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);

    ASSERT_EQ(RenderDrawingSvg(db, picture, dir / "again.svg"), Status::Ok);
    EXPECT_EQ(bytes(dir / "again.svg"), svg);

    DrawingPicture empty;
    empty.size = {0, 10};
    // A width of 0 is refused before any file is made, which the last check of this test confirms.
    // A folder that does not exist is not created but reported as a failed write.
    EXPECT_EQ(RenderDrawingSvg(db, empty, dir / "a.svg"), Status::InvalidInput);
    EXPECT_EQ(RenderDrawingSvg(db, picture, dir / "missing" / "b.svg"), Status::WriteFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.svg"));
}

// The window the writing hands back is the one ShownWindow measures: a window of its own, the
// drawing fitted, the drawing with an overlay, and an empty drawing, which shows nothing.
TEST(WriteDrawingPicture, HandsBackTheWindowItShows)
{
    Database db = Database::CreateDefault();
    const auto dir = RenderOutputDir("shown");
    Database blank = Database::CreateDefault();
    AppendTo(db.ModelSpaceId(), MakeLine({0, 0, 0}, {100, 40, 0}, L"0", Color::FromIndex(1)));
    AppendTo(db.ModelSpaceId(), MakeLine({-30, 5, 0}, {10, 70, 0}, L"0", Color::FromIndex(3)));
    // The overlay is never appended to a database; the test owns it and the cases hold a bare
    // pointer, so it must outlive the loop. It lies well outside the two lines, which reach from
    // (-30,0) to (100,70), so including it changes the fitted window.
    const auto overlay = MakeLine({200, -50, 0}, {210, -40, 0}, L"0", Color::FromIndex(2));
    struct Case {
        const char* name;
        const Database* drawing;
        std::optional<Extents2d> window;
        const Entity* overlay;
    };
    const Case cases[] = {
        {"own", &db, Extents2d({-5, -5}, {50, 20}), nullptr},
        {"fitted", &db, std::nullopt, nullptr},
        {"overlay", &db, std::nullopt, overlay.get()},
        {"empty", &blank, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        DrawingPicture picture;
        picture.size = {64, 48};
        picture.window = c.window;
        picture.overlay = c.overlay;
        // Starts as a valid window that no case expects. For the empty drawing this shows that the
        // call overwrites it with an invalid one and does not simply leave it alone.
        Extents2d shown({1, 2}, {3, 4});
        ASSERT_TRUE(WriteDrawingPicture(*c.drawing, picture, dir / (std::string(c.name) + ".png"),
                                        &shown))
            << c.name;
        const Extents2d expected = ShownWindow(*c.drawing, picture);
        EXPECT_EQ(shown.IsValid(), expected.IsValid()) << c.name;
        if (expected.IsValid()) {
            // Compared exactly, without a tolerance: the window handed back must be the very one
            // ShownWindow gives, not one recomputed from rounded pixels.
            EXPECT_EQ(shown.Min().x, expected.Min().x) << c.name;
            EXPECT_EQ(shown.Min().y, expected.Min().y) << c.name;
            EXPECT_EQ(shown.Max().x, expected.Max().x) << c.name;
            EXPECT_EQ(shown.Max().y, expected.Max().y) << c.name;
        }
    }
}

TEST(RenderDrawing, RefusesBadPicturesAndUnwritablePaths)
{
    Database db = Database::CreateDefault();
    const auto dir = RenderOutputDir("errors");
    DrawingPicture empty;
    empty.size = {0, 10};
    EXPECT_EQ(RenderDrawing(db, empty, dir / "a.png"), Status::InvalidInput);
    DrawingPicture notBlock;
    // The id is a real one but names a layer table, not a block. The test asks just for some
    // failure and leaves the exact status open.
    notBlock.block = db.LayerTableId();
    EXPECT_NE(RenderDrawing(db, notBlock, dir / "b.png"), Status::Ok);
    // The default picture is acceptable in itself, so the missing folder is what makes this call
    // fail.
    EXPECT_EQ(RenderDrawing(db, DrawingPicture{}, dir / "missing" / "c.png"), Status::WriteFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    // An empty drawing is just the background.
    DrawingPicture blank;
    // With no entities there is nothing to fit, yet the call succeeds and the picture is filled
    // with the chosen background.
    blank.size = {8, 8};
    blank.background = {10, 20, 30};
    ASSERT_EQ(RenderDrawing(db, blank, dir / "blank.png"), Status::Ok);
    auto image = ReadImageFile(PathToText(dir / "blank.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->ColorAt(4, 4), (Rgb{10, 20, 30}));
}

}  // namespace
}  // namespace host
