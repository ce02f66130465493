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

}  // namespace
}  // namespace host
