// Pictures of a split screen: each viewport drawn in its place with its own freezes and
// direction, framed by a grey line, each fitted on what it shows.
#include "host/editor/drawing_render.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

}  // namespace
}  // namespace host
