// Pictures of a split screen: each viewport drawn in its place with its own freezes, direction
// and view, framed by a grey line; a viewport without a view fitted on what it shows.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace host {
namespace {

class PanesPictureTest : public ::testing::Test {
protected:
    ObjectId AddLayer(const wchar_t* name, int colour)
    {
        auto layers = OpenForWrite<LayerTable>(m_db.LayerTableId());
        auto record = std::make_unique<LayerRecord>(name);
        (void)record->SetColor(Color::FromIndex(colour));
        return layers->Add(std::move(record)).value();
    }
    void AddLine(const Point3d& from, const Point3d& to, const wchar_t* layer)
    {
        auto line = std::make_unique<Line>(from, to);
        (void)line->SetLayer(layer);
        auto space = OpenForWrite<BlockRecord>(m_db.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(line)));
    }
    // How many pixels of the colour lie in the columns from left to right.
    static int CountIn(const Bitmap& image, int left, int right, Rgb colour)
    {
        int count = 0;
        for (int x = left; x < right; ++x)
            for (int y = 0; y < image.Height(); ++y)
                count += image.ColorAt(x, y) == colour ? 1 : 0;
        return count;
    }

    Database m_db = Database::CreateDefault();
};

TEST_F(PanesPictureTest, EachViewportShowsItsOwnLayersInItsPlace)
{
    const ObjectId red = AddLayer(L"RED", 1);
    const ObjectId blue = AddLayer(L"BLUE", 5);
    AddLine({0, 0, 0}, {1000, 0, 0}, L"RED");
    AddLine({0, 100, 0}, {1000, 100, 0}, L"BLUE");
    DrawingPicture picture;
    picture.size = {400, 200};
    picture.panes = {{{0, 0}, {0.5, 1}, {0, 0, 1}, {blue}},
                     {{0.5, 0}, {1, 1}, {0, 0, 1}, {red}}};
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_panes";
    std::filesystem::create_directories(dir);
    const auto path = dir / "split.png";
    ASSERT_EQ(RenderDrawing(m_db, picture, path), Status::Ok);
    auto image = ReadImageFile(PathToText(path));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 400);
    const Rgb redInk{255, 0, 0}, blueInk{0, 0, 255};
    EXPECT_GT(CountIn(*image, 0, 200, redInk), 100) << "the left viewport shows the red line";
    EXPECT_EQ(CountIn(*image, 0, 200, blueInk), 0) << "blue is frozen in it";
    EXPECT_GT(CountIn(*image, 200, 400, blueInk), 100) << "the right viewport shows the blue one";
    EXPECT_EQ(CountIn(*image, 200, 400, redInk), 0);
    EXPECT_EQ(image->ColorAt(200, 100), (Rgb{128, 128, 128})) << "the line between them";
    EXPECT_EQ(image->ColorAt(0, 0), (Rgb{128, 128, 128})) << "each pane is framed";
}

// The rows of the pane's pixels of the colour: how tall what it shows stands.
int RowsWith(const Bitmap& image, int left, int right, Rgb colour)
{
    int rows = 0;
    for (int y = 0; y < image.Height(); ++y) {
        bool seen = false;
        for (int x = left; x < right && !seen; ++x)
            seen = image.ColorAt(x, y) == colour;
        rows += seen ? 1 : 0;
    }
    return rows;
}

TEST_F(PanesPictureTest, ADragPreviewShowsInEveryViewportSeenAlongItsDirection)
{
    (void)AddLayer(L"RED", 1);
    AddLine({0, 0, 0}, {1000, 0, 0}, L"RED");
    // A preview rising at 45 degrees on from the line's end: flat along the line in plan, a
    // rising stroke from the front and from aside.
    Line rising({1000, 0, 0}, {1500, 0, 500});
    (void)rising.SetColor(Color::FromIndex(3));
    const Rgb green{0, 255, 0};
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_panes";
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        Vector3d direction;
        bool tall;
    } cases[] = {
        {"plan", {0, 0, 1}, false}, {"front", {0, -1, 0}, true}, {"iso", {-1, -1, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingPicture picture;
        picture.size = {400, 200};
        picture.overlay = &rising;
        picture.panes = {{{0, 0}, {0.5, 1}, c.direction, {}}, {{0.5, 0}, {1, 1}, {0, 0, 1}, {}}};
        const auto path = dir / (std::string("overlay_") + c.name + ".png");
        ASSERT_EQ(RenderDrawing(m_db, picture, path), Status::Ok);
        auto image = ReadImageFile(PathToText(path));
        ASSERT_TRUE(image);
        const int tallLeft = RowsWith(*image, 1, 199, green);
        EXPECT_GT(tallLeft, 0) << "the left viewport shows the preview";
        if (c.tall)
            EXPECT_GT(tallLeft, 50) << "standing as tall as its height shows";
        else
            EXPECT_LT(tallLeft, 10) << "flat seen from above";
        EXPECT_GT(RowsWith(*image, 201, 399, green), 0) << "the plan viewport shows it too";
        EXPECT_LT(RowsWith(*image, 201, 399, green), 10);
    }
}

// The first and last column of the pane's pixels of the colour; {-1, -1} when there are none.
std::pair<int, int> ColumnsWith(const Bitmap& image, int left, int right, Rgb colour)
{
    std::pair<int, int> span{-1, -1};
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < image.Height(); ++y) {
            if (image.ColorAt(x, y) != colour)
                continue;
            if (span.first < 0)
                span.first = x;
            span.second = x;
            break;
        }
    }
    return span;
}

TEST_F(PanesPictureTest, EachViewportShowsItsOwnViewAndOnlyOneWithoutAViewIsFitted)
{
    // A long red run and a short blue mark 10 long beside its quarter, 20 above it: in plan
    // (Y) and seen from the front (Z).
    (void)AddLayer(L"RED", 1);
    (void)AddLayer(L"BLUE", 5);
    AddLine({0, 0, 0}, {1000, 0, 0}, L"RED");
    AddLine({250, 20, 0}, {260, 20, 0}, L"BLUE");
    AddLine({250, 0, 20}, {260, 0, 20}, L"BLUE");
    const Rgb blueInk{0, 0, 255};
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_panes";
    std::filesystem::create_directories(dir);
    // The view of the left viewport as a viewport keeps it: centred on the mark, 50 high.
    const auto viewOn = [](const Vector3d& direction) {
        ViewParams view;
        view.direction = direction;
        view.target = direction.IsEqualTo(Vector3d(0, 0, 1)) ? Point3d(255, 20, 0)
                                                               : Point3d(255, 0, 20);
        view.height = 50;
        view.width = 200;  // the whole window's shape: the pane's own decides the width
        return PaneView{ViewPictureCentre(view), view.height};
    };
    const struct {
        const char* name;
        SizePx size;
        Vector3d direction;
        std::optional<PaneView> view;
        int first, last;  // the mark's columns in the left pane; -1: a few pixels only
    } cases[] = {
        // 200 pixels for 50: 4 a unit, the mark 40 wide about the pane's middle.
        {"plan view kept", {400, 200}, {0, 0, 1}, viewOn({0, 0, 1}), 80, 120},
        {"front view kept", {400, 200}, {0, -1, 0}, viewOn({0, -1, 0}), 80, 120},
        // A wide pane shows more to each side at the same height: 2 a unit.
        {"wide pane, same height", {800, 100}, {0, 0, 1}, viewOn({0, 0, 1}), 190, 210},
        {"no view: fitted", {400, 200}, {0, 0, 1}, std::nullopt, -1, -1},
        {"a view of no height: fitted", {400, 200}, {0, 0, 1}, PaneView{{255, 20}, 0.0}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingPicture picture;
        picture.size = c.size;
        picture.panes = {{{0, 0}, {0.5, 1}, c.direction, {}, c.view},
                         {{0.5, 0}, {1, 1}, {0, 0, 1}, {}, std::nullopt}};
        const auto path = dir / (std::string("view_") + std::to_string(&c - cases) + ".png");
        ASSERT_EQ(RenderDrawing(m_db, picture, path), Status::Ok);
        auto image = ReadImageFile(PathToText(path));
        ASSERT_TRUE(image);
        const int half = c.size.cx / 2;
        const auto [first, last] = ColumnsWith(*image, 1, half - 1, blueInk);
        ASSERT_GE(first, 0) << "the left viewport shows the mark";
        if (c.first >= 0) {
            EXPECT_NEAR(first, c.first, 2);
            EXPECT_NEAR(last, c.last, 2);
        } else {
            EXPECT_LT(last - first, 6) << "fitted on the whole run, the mark is small";
        }
        // The plan viewport beside it has no view: the whole run fitted in it.
        const auto [runFirst, runLast] =
            ColumnsWith(*image, half + 1, c.size.cx - 1, Rgb{255, 0, 0});
        EXPECT_GT(runLast - runFirst, half * 8 / 10) << "the other viewport is fitted on the run";
    }
}

TEST_F(PanesPictureTest, ALayoutShowsModelSpaceInItsViewportOnThePaper)
{
    (void)AddLayer(L"RED", 1);
    (void)AddLayer(L"BLUE", 5);
    AddLine({0, 0, 0}, {1000, 0, 0}, L"RED");  // model space
    // The sheet: a blue border 400 x 200 and a viewport over its right half, which shows the
    // model's line from x 500 to 1500 at half the height of its window.
    {
        auto paper = OpenForWrite<BlockRecord>(m_db.PaperSpaceId());
        for (const auto& [from, to] : {std::pair<Point3d, Point3d>{{0, 0, 0}, {400, 0, 0}},
                                       {{400, 0, 0}, {400, 200, 0}},
                                       {{400, 200, 0}, {0, 200, 0}},
                                       {{0, 200, 0}, {0, 0, 0}}}) {
            auto line = std::make_unique<Line>(from, to);
            (void)line->SetLayer(L"BLUE");
            ASSERT_TRUE(paper->AppendEntity(std::move(line)));
        }
    }
    DrawingPicture picture;
    picture.size = {400, 200};
    picture.block = m_db.PaperSpaceId();
    picture.window = Extents2d({0, 0}, {400, 200});
    picture.sheetViewports = {{Extents2d({200, 0}, {400, 200}), {0, 0, 1}, {},
                               PaneView{{1000, 0}, 1000}}};
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_panes";
    std::filesystem::create_directories(dir);
    const auto path = dir / "layout.png";
    ASSERT_EQ(RenderDrawing(m_db, picture, path), Status::Ok);
    auto image = ReadImageFile(PathToText(path));
    ASSERT_TRUE(image);
    const Rgb redInk{255, 0, 0}, blueInk{0, 0, 255};
    EXPECT_EQ(CountIn(*image, 0, 199, redInk), 0) << "model space only inside the viewport";
    // The line ends at x 1000 in the middle of the viewport's window, which shows 1000 by 1000
    // units in 200 pixels.
    EXPECT_GT(CountIn(*image, 201, 299, redInk), 50);
    EXPECT_EQ(CountIn(*image, 301, 399, redInk), 0);
    EXPECT_GT(CountIn(*image, 0, 199, blueInk), 100) << "the paper's own entities";
    EXPECT_EQ(image->ColorAt(200, 150), (Rgb{128, 128, 128})) << "the viewport is framed";

    // A window on the paper's left three quarters cuts the viewport at the picture's edge, from
    // pixel 267 on: what it shows there keeps the viewport's scale (the line's end at x 1000
    // falls in the middle of the whole viewport, beyond the edge).
    picture.window = Extents2d({0, 0}, {300, 150});
    const auto cut = dir / "layout_cut.png";
    ASSERT_EQ(RenderDrawing(m_db, picture, cut), Status::Ok);
    auto cutImage = ReadImageFile(PathToText(cut));
    ASSERT_TRUE(cutImage);
    EXPECT_EQ(CountIn(*cutImage, 0, 266, redInk), 0);
    EXPECT_GT(CountIn(*cutImage, 268, 400, redInk), 100);
}

TEST_F(PanesPictureTest, ATwistedViewportShowsTheModelTurnedOnThePaper)
{
    (void)AddLayer(L"RED", 1);
    AddLine({0, 0, 0}, {1000, 0, 0}, L"RED");
    DrawingPicture picture;
    picture.size = {400, 200};
    picture.block = m_db.PaperSpaceId();
    picture.window = Extents2d({0, 0}, {400, 200});
    // Turned a quarter: the line's middle (500, 0) lies at (0, 500) in the turned coordinates.
    picture.sheetViewports = {{Extents2d({200, 0}, {400, 200}), {0, 0, 1}, {},
                               PaneView{{0, 500}, 1000}, std::numbers::pi / 2}};
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_panes";
    std::filesystem::create_directories(dir);
    const auto path = dir / "layout_twisted.png";
    ASSERT_EQ(RenderDrawing(m_db, picture, path), Status::Ok);
    auto image = ReadImageFile(PathToText(path));
    ASSERT_TRUE(image);
    const Rgb redInk{255, 0, 0};
    EXPECT_GT(CountIn(*image, 297, 303, redInk), 150) << "the line runs up the viewport";
    EXPECT_EQ(CountIn(*image, 201, 294, redInk), 0);
    EXPECT_EQ(CountIn(*image, 306, 399, redInk), 0);
}

}  // namespace
}  // namespace host
