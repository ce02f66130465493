// The picture preview: where a picture is drawn in the frame (its own size centred, or made
// smaller to fit, never larger), the frame following the dialog's size with its margins, the
// three picture formats loaded, an undecodable file left as an empty frame without a message,
// and the preview pictured.
#include "AddIn/KxLinkFile/preview/preview_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
using kxlinkfile::CPreviewDlg;
using kxlinkfile::PreviewRect;
using Preview = kxaddin_test::FrameFixture;

const fs::path kData = fs::path(KX_SOURCE_ROOT) / "AddIn" / "KxLinkFile" / "tests" / "data";

TEST_F(Preview, APictureIsCentredAtItsSizeOrMadeSmallerToFit)
{
    struct Case {
        host::SizePx frame;
        host::SizePx picture;
        host::RectPx drawn;
    };
    const Case cases[] = {
        {{400, 300}, {80, 40}, {160, 130, 240, 170}},  // smaller: its own size, centred
        {{400, 300}, {800, 300}, {0, 75, 400, 225}},   // twice as wide, as high: half size
        {{400, 300}, {200, 600}, {150, 0, 250, 300}},  // too high: by the height
        {{400, 300}, {400, 300}, {0, 0, 400, 300}},    // exactly the frame
    };
    for (const Case& c : cases) {
        const host::RectPx drawn = PreviewRect(c.frame, c.picture);
        EXPECT_EQ(drawn.left, c.drawn.left);
        EXPECT_EQ(drawn.top, c.drawn.top);
        EXPECT_EQ(drawn.right, c.drawn.right);
        EXPECT_EQ(drawn.bottom, c.drawn.bottom) << c.picture.cx << "x" << c.picture.cy;
    }
}

TEST_F(Preview, TheFrameFollowsTheDialogKeepingItsMargins)
{
    CPreviewDlg dialog(host::PathToText(kData / "photo.png"));
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_TRUE(dialog.Picture().HasPicture());
    EXPECT_EQ(dialog.Picture().Width(), 80);
    const host::RectPx outer = dialog.Handle().ScreenRect();
    ASSERT_TRUE(dialog.Handle().Place({outer.left, outer.top, outer.left + outer.Width() + 120,
                                       outer.top + outer.Height() + 60}));
    const host::RectPx client = dialog.Handle().ClientRect();
    const host::RectPx frame = dialog.Item(kxlinkfile::preview_ids::kFrame).PlacedRect();
    EXPECT_EQ(frame.Width(), client.Width() - 10);
    EXPECT_EQ(frame.Height(), client.Height() - 98);
    const host::RectPx close = dialog.Item(host::kIdCancel).PlacedRect();
    EXPECT_EQ(close.right, client.Width() - 5);
    EXPECT_EQ(close.bottom, client.Height() - 5);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "preview.png")),
              host::Status::Ok);
    dialog.End(host::kIdCancel);
}

TEST_F(Preview, EachPictureFormatLoadsAndAnUndecodableFileShowsNothing)
{
    for (const char* name : {"photo.png", "photo.jpg", "photo.gif"}) {
        CPreviewDlg dialog(host::PathToText(kData / name));
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_TRUE(dialog.Picture().HasPicture()) << name;
        dialog.End(host::kIdCancel);
    }
    host::Transcript::Get().Clear();
    CPreviewDlg broken(host::PathToText(kData / "broken.jpg"));
    ASSERT_TRUE(broken.CreateModeless());
    EXPECT_FALSE(broken.Picture().HasPicture());
    EXPECT_EQ(broken.Handle().Text(), L"プレビュー － [broken.jpg]");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    broken.End(host::kIdCancel);
}

}  // namespace
