// Image lists: strips, mask colours, drawing, removal and drag steps.
#include "host/ui/image_list.h"

#include "host/ui/canvas.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr Rgba kImageRed{255, 0, 0, 255};
constexpr Rgba kImageGreen{0, 160, 0, 255};
// An Rgb, since it is the canvas background and is compared with ColorAt; the Rgba colours above
// go into bitmaps.
constexpr Rgb kImageWhite{255, 255, 255};

// Two 8 x 8 images side by side: red with a magenta top row, then green.
Bitmap Strip()
{
    // Starts all red, so the loops only have to paint x 8 to 15 green and then row 0 of x 0 to 7
    // magenta. The second image has no mask colour in it.
    Bitmap strip(16, 8, kImageRed);
    for (int x = 8; x < 16; ++x) {
        for (int y = 0; y < 8; ++y)
            strip.Set(x, y, kImageGreen);
    }
    for (int x = 0; x < 8; ++x)
        strip.Set(x, 0, kMagenta);
    return strip;
}

TEST(ImageList, MaskColourBecomesTransparentOnlyWithTheMaskFlag)
{
    struct Case {
        const char* name;
        unsigned flags;
        Rgb topRow;
    };
    const Case cases[] = {
        {"masked", image_list::kMask | image_list::kColor24, kImageWhite},
        {"no mask", image_list::kColor24, {255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageList list;
        ASSERT_TRUE(list.Create(8, 8, c.flags));
        // One Add cuts the 16-pixel strip into two 8-pixel images and returns the index of the
        // first, 0.
        EXPECT_EQ(list.Add(Strip(), {255, 0, 255}), 0);
        EXPECT_EQ(list.Count(), 2);
        // Both styles must give the same picture: here the list's own mask decides what is
        // transparent, not the draw style.
        for (unsigned drawStyle : {image_list::kDrawNormal, image_list::kDrawTransparent}) {
            Canvas canvas(20, 20, kImageWhite);
            ASSERT_TRUE(list.Draw(canvas, 0, {4, 4}, drawStyle));
            const Bitmap picture = canvas.RenderToBitmap();
            // Drawn at (4, 4), the image covers 4 to 11 both ways, so y 4 is its magenta row and y
            // 5 its first red one. x 12 would turn green if the second image were drawn along with
            // it.
            EXPECT_EQ(picture.ColorAt(6, 4), c.topRow) << "the mask-coloured row";
            EXPECT_EQ(picture.ColorAt(6, 5), (Rgb{255, 0, 0}));
            EXPECT_EQ(picture.ColorAt(3, 5), kImageWhite) << "left of the image";
            EXPECT_EQ(picture.ColorAt(12, 5), kImageWhite) << "right of the image";
        }
    }
}

TEST(ImageList, AddsRemovesAndRejectsBadInput)
{
    ImageList list;
    EXPECT_EQ(list.Add(Strip(), {}), -1) << "not created";
    EXPECT_FALSE(list.Create(0, 8, 0));
    ASSERT_TRUE(list.Create(8, 8, image_list::kMask));
    EXPECT_EQ(list.Add(Bitmap(7, 8)), -1) << "narrower than one image";
    EXPECT_EQ(list.Add(Bitmap(8, 7)), -1) << "not as high";
    EXPECT_EQ(list.Add(Strip(), {255, 0, 255}), 0);
    EXPECT_EQ(list.Add(Bitmap(8, 8, kImageGreen)), 2);
    ASSERT_TRUE(list.Remove(0));
    EXPECT_EQ(list.Count(), 2);
    // Index 0 was red with a masked top row; green at its corner shows that the old image 1 has
    // taken its place.
    EXPECT_EQ(list.Image(0).At(0, 0), kImageGreen) << "the later ones move up";
    EXPECT_FALSE(list.Remove(5));
    Canvas canvas(8, 8);
    // Index 2 equals the count after the removal, one past the last image; a refused draw must
    // record nothing on the canvas.
    EXPECT_FALSE(list.Draw(canvas, 2, {0, 0}));
    EXPECT_TRUE(canvas.Recording().empty());
    // -1 stands for all images, so the list is empty afterwards.
    ASSERT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, AnImageBecomesAnIconOfItsOwn)
{
    ImageList list;
    ASSERT_TRUE(list.Create(8, 8, image_list::kMask));
    ASSERT_EQ(list.Add(Strip(), Rgb{255, 0, 255}), 0);
    const IconHandle icon = list.ExtractIcon(0);
    ASSERT_NE(IconImage(icon), nullptr);
    EXPECT_EQ(*IconImage(icon), list.Image(0));
    EXPECT_EQ(IconImage(icon)->At(3, 0).a, 0);  // the mask colour stays transparent
    EXPECT_EQ(IconImage(icon)->At(3, 1), kImageRed);
    EXPECT_TRUE(DestroyIcon(icon));
    // -1 empties the list in Remove but is no index here; 2 is the count, one past the end.
    for (int bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(list.ExtractIcon(bad), kNoIcon);
    }
}

TEST(ImageList, DragStepsAreRecordedInTurn)
{
    // Drag state and steps are static, shared between lists, so steps left by earlier code would
    // spoil the comparison at the end.
    ImageList::ClearDragSteps();
    ImageList list;
    ASSERT_TRUE(list.Create(8, 8, 0));
    list.Add(Strip());
    EXPECT_FALSE(ImageList::DragMove({1, 1})) << "no drag yet";
    EXPECT_FALSE(list.BeginDrag(7, {0, 0})) << "no such image";
    const WindowHandle target = WindowHandle::FromValue(42);
    ASSERT_TRUE(list.BeginDrag(1, {3, 4}));
    EXPECT_FALSE(list.BeginDrag(0, {0, 0})) << "one drag at a time";
    EXPECT_TRUE(ImageList::DragEnter(target, {10, 10}));
    EXPECT_TRUE(ImageList::DragMove({20, 15}));
    EXPECT_TRUE(ImageList::DragLeave(target));
    EXPECT_TRUE(ImageList::EndDrag());
    EXPECT_FALSE(ImageList::IsDragging());
    EXPECT_FALSE(ImageList::EndDrag());
    using K = ImageDragStep::Kind;
    // The refused BeginDrag, DragMove and EndDrag calls leave no step. Image and window are -1 and
    // null where a step has none.
    const std::vector<ImageDragStep> expected{{K::Begin, 1, {}, {3, 4}},
                                              {K::Enter, -1, target, {10, 10}},
                                              {K::Move, -1, {}, {20, 15}},
                                              {K::Leave, -1, target, {}},
                                              {K::End, -1, {}, {}}};
    EXPECT_EQ(ImageList::DragSteps(), expected);
    ImageList::ClearDragSteps();
}

}  // namespace
}  // namespace host
