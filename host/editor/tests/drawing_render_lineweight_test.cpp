// Line weights in drawing pictures: a line is as many pixels wide as its weight prints at the
// picture's pixels per millimetre (at least one), ByLayer and ByBlock resolved.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/canvas_world_draw.h"
#include "host/editor/drawing_render.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace host {
namespace {

// Renders horizontal lines of known weights at a fixed scale and counts the inked pixels down a
// column that crosses them. Across builds a line, Append puts it in model space or in a block, and
// Picture renders to a PNG and reads it back for InkAcross to count. Weights given through a layer
// or a block reference need that layer or block set up in the database first. The last test checks
// the rounding directly on LineWeightPx, without a picture.
constexpr wchar_t kWeighted[] = L"WEIGHTED";  // a layer of 1.00 mm
constexpr wchar_t kPiece[] = L"PIECE";        // a block of one ByBlock line

// Takes the block to append to, so the same helper fills a block definition and the model space.
void Append(Database& db, ObjectId space, std::unique_ptr<Entity> entity)
{
    auto block = db.OpenForWrite<BlockRecord>(space);
    ASSERT_TRUE(block);
    ASSERT_TRUE(block->AppendEntity(std::move(entity)));
}

// Runs from x = 10 to 90, which is columns 20 to 180, so the columns sampled by the tests lie well
// away from the line's ends.
std::unique_ptr<Line> Across(double y, LineWeight weight, std::wstring_view layer = L"0")
{
    auto line = std::make_unique<Line>(Point3d(10, y, 0), Point3d(90, y, 0));
    EXPECT_EQ(line->SetLineWeight(weight), Status::Ok);
    EXPECT_EQ(line->SetLayer(layer), Status::Ok);
    return line;
}

// Needed before a line on kWeighted is rendered, since such a line with weight ByLayer gets its
// width from this record.
void AddWeightedLayer(Database& db)
{
    auto layer = std::make_unique<LayerRecord>(kWeighted);
    ASSERT_EQ(layer->SetLineWeight(LineWeight::W100), Status::Ok);
    auto table = db.OpenForWrite<LayerTable>(db.LayerTableId());
    ASSERT_TRUE(table->Add(std::move(layer)));
}

// A block holding one ByBlock line across it, referenced with weight at y.
void AddPieceAt(Database& db, double y, LineWeight weight)
{
    // The block's name is fixed, so this is meant to be called once for a database.
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto id = table->Add(std::make_unique<BlockRecord>(kPiece));
    ASSERT_TRUE(id);
    // Closes the table before Append opens the new block and then the model space.
    table.Close();
    // The line lies at y = 0 in the block, so the reference's insertion point alone sets its
    // height in the drawing. Being ByBlock, it takes its weight from the reference.
    Append(db, *id, Across(0, LineWeight::ByBlock));
    auto reference = std::make_unique<BlockReference>(Point3d(0, y, 0), *id);
    ASSERT_EQ(reference->SetLineWeight(weight), Status::Ok);
    Append(db, db.ModelSpaceId(), std::move(reference));
}

// The picture of the world square 0-100 at 2 pixels a unit, 96 dots an inch.
Bitmap Picture(const Database& db, const std::string& name, double pixelsPerMm = 96.0 / 25.4)
{
    DrawingPicture picture;
    picture.size = {200, 200};
    picture.window = Extents2d(Point2d(0, 0), Point2d(100, 100));
    // This scale sets pen widths only; the window and size set where things fall. At the default
    // of about 3.78 pixels per millimetre, 1.00 mm is drawn 4 pixels wide and 2.11 mm, at 7.97, is
    // drawn 8.
    picture.pixelsPerMm = pixelsPerMm;
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_lineweight";
    std::filesystem::create_directories(dir);
    const auto path = dir / (name + ".png");
    EXPECT_EQ(RenderDrawing(db, picture, path), Status::Ok);
    auto image = ReadImageFile(PathToText(path));
    EXPECT_TRUE(image);
    // The one-pixel bitmap only gives the function something to return after a failed read, which
    // EXPECT has already recorded.
    return image ? std::move(*image) : Bitmap(1, 1);
}

// How many pixels down column x are inked between rows from and to.
int InkAcross(const Bitmap& image, int x, int from, int to)
{
    // Counts pixels that are not pure white, from row from up to but not including row to. It does
    // not check that they touch, so the range must hold one line only.
    int inked = 0;
    for (int y = from; y < to; ++y)
        inked += image.ColorAt(x, y) == Rgb{255, 255, 255} ? 0 : 1;
    return inked;
}

struct WeightCase {
    const char* what;
    double y;  // world; rows 2 * (100 - y) in the picture
    int expectedPx;
};

TEST(DrawingRenderLineWeight, LinesAreAsWideAsTheirWeightPrints)
{
    Database db = Database::CreateDefault();
    AddWeightedLayer(db);
    const ObjectId model = db.ModelSpaceId();
    // The lines are 10 units apart, which is 20 rows. Even the widest, at 8 pixels, stays out of
    // the 16 rows counted around its neighbour.
    Append(db, model, Across(90, LineWeight::W013));
    Append(db, model, Across(80, LineWeight::W050));
    Append(db, model, Across(70, LineWeight::W100));
    Append(db, model, Across(60, LineWeight::W211));
    Append(db, model, Across(50, LineWeight::ByLayer, kWeighted));
    Append(db, model, Across(40, LineWeight::ByLayer));  // layer 0 has the default weight
    Append(db, model, Across(30, LineWeight::Default));
    AddPieceAt(db, 20, LineWeight::W100);
    const Bitmap image = Picture(db, "weights");

    const WeightCase cases[] = {
        {"0.13 mm: under a pixel, drawn one", 90, 1},
        {"0.50 mm", 80, 2},
        {"1.00 mm", 70, 4},
        {"2.11 mm", 60, 8},
        {"ByLayer on a 1.00 mm layer", 50, 4},
        {"ByLayer on a layer of the default weight", 40, 1},
        {"Default", 30, 1},
        {"ByBlock in a reference of 1.00 mm", 20, 4},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // World y points up and rows run down: y = 90 gives row 20, and rows 12 to 27 are counted.
        const int row = static_cast<int>(2 * (100 - c.y));
        EXPECT_EQ(InkAcross(image, 100, row - 8, row + 8), c.expectedPx);
    }
}

TEST(DrawingRenderLineWeight, AHeavierRouteHasMoreInkAcrossIt)
{
    Database db = Database::CreateDefault();
    // At 8 pixels per millimetre, 0.50 mm makes 4 pixels and 0.13 mm makes 1.04, rounded to 1.
    Append(db, db.ModelSpaceId(), Across(70, LineWeight::W050));
    Append(db, db.ModelSpaceId(), Across(30, LineWeight::W013));
    const Bitmap image = Picture(db, "heavier", 8.0);  // a finer print: 0.13 mm is a pixel
    // Columns 40, 100 and 160 are x = 20, 50 and 80, so the width is checked along the line and
    // not at one spot.
    for (int x : {40, 100, 160}) {
        SCOPED_TRACE(x);
        // y = 70 lies on row 60 and y = 30 on row 140; each range reaches 20 rows either side of
        // its own line.
        const int heavy = InkAcross(image, x, 40, 80);
        const int light = InkAcross(image, x, 120, 160);
        EXPECT_EQ(light, 1);
        EXPECT_EQ(heavy, 4);
    }
}

TEST(DrawingRenderLineWeight, AHeavyDashedLineKeepsItsGaps)
{
    Database db = Database::CreateDefault();
    auto linetype = std::make_unique<LinetypeRecord>(L"D");
    ASSERT_EQ(linetype->SetDashes({10.0, -10.0}), Status::Ok);
    {
        // The scope closes the linetype table before the line is appended and the picture is
        // taken.
        auto table = db.OpenForWrite<LinetypeTable>(db.LinetypeTableId());
        ASSERT_TRUE(table->Add(std::move(linetype)));
    }
    auto line = std::make_unique<Line>(Point3d(0, 50, 0), Point3d(100, 50, 0));
    ASSERT_EQ(line->SetLinetype(L"D"), Status::Ok);
    ASSERT_EQ(line->SetLineWeight(LineWeight::W100), Status::Ok);
    Append(db, db.ModelSpaceId(), std::move(line));
    const Bitmap image = Picture(db, "dashed");
    // Dashes on 0-10, 20-30, ...: ink 4 pixels deep at their middles, none at the gaps'.
    for (int dash = 0; dash < 5; ++dash) {
        SCOPED_TRACE(dash);
        // A repeat is 20 units, or 40 pixels. Dash 1 covers x = 20-30, with its middle at 25,
        // column 50; the gap after it has its middle at 35, column 70.
        EXPECT_EQ(InkAcross(image, 10 + 40 * dash, 90, 110), 4);
        // The middle of a gap is 10 pixels from the dashes on either side, so this fails if the
        // heavy pen's ends spread far enough to close the gap.
        EXPECT_EQ(InkAcross(image, 30 + 40 * dash, 90, 110), 0);
    }
}

TEST(DrawingRenderLineWeight, PenWidthsRoundTheWeightAtTheScale)
{
    // A weight of zero still gives one pixel, so a line never vanishes.
    EXPECT_EQ(LineWeightPx(LineWeight::W000), 1);
    EXPECT_EQ(LineWeightPx(LineWeight::W050), 2);
    EXPECT_EQ(LineWeightPx(LineWeight::W050, 10.0), 5);
    // 1.3 pixels goes down to 1: widths are rounded to the nearest pixel, not up.
    EXPECT_EQ(LineWeightPx(LineWeight::W013, 10.0), 1);
    EXPECT_EQ(LineWeightPx(LineWeight::W200, 10.0), 20);
}

}  // namespace
}  // namespace host
