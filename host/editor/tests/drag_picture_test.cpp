// A picture of the drawing taken while a drag runs shows the drag's preview as the screen does:
// over the drawing's entities and inside the fitted window; not once the drag is over, nor with
// DRAGMODE 0.
#include "host/editor/drag_wait_hook.h"

#include "prompts_test_fixture.h"

#include "host/base/paths.h"
#include "host/db/entities/line.h"
#include "host/editor/drawing_render.h"
#include "host/editor/jig.h"
#include "host/editor/sysvars.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace host {
namespace {

using DragPictureTest = testing::InputFixture;

// A line from the origin to the cursor.
class PreviewLineJig : public Jig {
public:
    PreviewLineJig() : m_line(Point3d(0, 0, 0), Point3d(0, 0, 0)) { SetPrompt(L"End: "); }
    DragStatus Sample() override { return ReadPoint(m_end); }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }

private:
    Line m_line;
    Point3d m_end{};
};

std::filesystem::path PicturePath(const char* name)
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drag_picture";
    std::filesystem::create_directories(dir);
    return dir / name;
}

bool Inked(const Bitmap& image, int x, int y)
{
    return image.ColorAt(x, y) != Rgb{255, 255, 255};
}

TEST_F(DragPictureTest, APictureDuringTheDragShowsItsPreview)
{
    // The drawing: a line along the bottom of the square 0-100; the preview runs up its diagonal.
    AddLine({0, 0, 0}, {100, 0, 0});
    struct Seen {
        bool preview = false;
        std::optional<Bitmap> image;
    } seen;
    SetDragWaitHook([&] {
        if (seen.image)
            return;
        DrawingPicture picture;
        picture.size = {200, 200};
        picture.overlay = ShownDragPreview();
        seen.preview = picture.overlay != nullptr;
        const auto path = PicturePath("during.png");
        ASSERT_EQ(RenderDrawing(Db(), picture, path), Status::Ok);
        auto image = ReadImageFile(PathToText(path));
        ASSERT_TRUE(image);
        seen.image = std::move(*image);
        PickAt({100, 100, 0});
    });
    Push(CursorMove{{100, 100, 0}});
    PreviewLineJig jig;
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    SetDragWaitHook({});
    EXPECT_EQ(ShownDragPreview(), nullptr);  // the drag is over
    ASSERT_TRUE(seen.preview);
    ASSERT_TRUE(seen.image);
    // The window fits both (0-100 square plus 5%, 200 px): the diagonal's middle at the centre,
    // the drawing's line along the bottom; the corner the preview leaves blank stays blank.
    EXPECT_TRUE(Inked(*seen.image, 100, 100));
    EXPECT_TRUE(Inked(*seen.image, 100, 190) || Inked(*seen.image, 100, 191));
    EXPECT_FALSE(Inked(*seen.image, 40, 60));
}

TEST_F(DragPictureTest, NoPreviewIsShownOutsideADragOrWithDragModeOff)
{
    EXPECT_EQ(ShownDragPreview(), nullptr);
    ASSERT_EQ(SetVarInt(L"DRAGMODE", 0), Status::Normal);
    bool asked = false;
    const Entity* shown = nullptr;
    SetDragWaitHook([&] {
        if (asked)
            return;
        asked = true;
        shown = ShownDragPreview();
        PickAt({5, 5, 0});
    });
    Push(CursorMove{{5, 5, 0}});
    PreviewLineJig jig;
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    SetDragWaitHook({});
    EXPECT_TRUE(asked);
    EXPECT_EQ(shown, nullptr);
}

}  // namespace
}  // namespace host
