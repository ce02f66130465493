// World-drawing primitives painted on the recording canvas in call order, pictures of one entity
// (a drag preview frame) from a plain call and from a jig, and the frames a jig draws.
#include "host/editor/canvas_world_draw.h"

#include "prompts_test_fixture.h"

#include "host/base/paths.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/editor/drawing_render.h"
#include "host/editor/jig.h"
#include "host/editor/sysvars.h"
#include "host/ui/aci_colors.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace host {
namespace {

// Colour index 1 must come out as exactly this, both on the recording canvas and in a PNG read
// back from disk.
constexpr Rgb kRed{255, 0, 0};

// Gives each test its own directory. An existing directory is not an error, so a rerun reuses it
// along with the files an earlier run left there.
std::filesystem::path OutputDir(const char* test)
{
    auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "canvas_world_draw" / test;
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(CanvasWorldDraw, PaintsPrimitivesInCallOrderThroughTheMatrix)
{
    Canvas canvas(100, 100);
    // World (0,0)-(10,10) fills the canvas, Y up.
    const Matrix3d toPixel = WindowToPixel(Extents2d({0, 0}, {10, 10}), {100, 100});
    CanvasWorldDraw draw(canvas, toPixel, nullptr);
    draw.SetColor(1);
    // The matrix scales by 10 and turns Y over, so (1,1) becomes (10, 100 - 10) = (10,90) and
    // (9,1) becomes (90,90).
    const Point3d chain[] = {Point3d(1, 1, 0), Point3d(9, 1, 0)};
    draw.Polyline(chain);
    draw.SetColor(7);
    draw.Circle(Point3d(5, 5, 0), 2.0, Vector3d::kZAxis);
    draw.Text(Point3d(1, 8, 0), Vector3d::kZAxis, Vector3d(1, 0, 0), 1.0, L"AB");
    // A chain of a single point has no segment to stroke; it must still leave a mark, recorded as
    // a one-pixel rectangle at (50,50).
    const Point3d dot[] = {Point3d(5, 5, 0)};
    draw.Polyline(dot);

    const auto& ops = canvas.Recording();
    // One operation for each of the four drawing calls. The indices below rely on this, so a
    // primitive that recorded two operations would shift them.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Polyline);
    ASSERT_EQ(ops[0].points.size(), 2u);
    EXPECT_EQ(ops[0].points[0], (PointPx{10, 90}));
    EXPECT_EQ(ops[0].points[1], (PointPx{90, 90}));
    EXPECT_EQ(ops[0].pen.color, kRed);
    EXPECT_EQ(ops[1].kind, DrawOpKind::Polyline);
    EXPECT_EQ(ops[1].points.front(), ops[1].points.back());  // closed
    EXPECT_EQ(ops[1].pen.color, (Rgb{0, 0, 0}));              // colour 7 on white
    EXPECT_EQ(ops[2].text, L"AB");
    EXPECT_EQ(ops[2].anchor, (PointPx{10, 20}));
    EXPECT_EQ(ops[3].rect, (RectPx{50, 50, 51, 51}));  // a dot: one pixel
}

TEST(CanvasWorldDraw, FillsWhenTheTraitsSaySo)
{
    Canvas canvas(20, 20);
    // With the identity matrix world units are pixels. The last argument is the background; no
    // colour is set here, so the default colour 7 has to turn white against black.
    CanvasWorldDraw draw(canvas, Matrix3d::Identity(), nullptr, {0, 0, 0});
    const Point3d square[] = {Point3d(2, 2, 0), Point3d(8, 2, 0), Point3d(8, 8, 0),
                              Point3d(2, 8, 0)};
    draw.Polygon(square);
    // The fill trait applies to the calls after it: the same square is recorded as an outline
    // before this line and as a filled polygon after it.
    draw.SetFill(true);
    draw.Polygon(square);
    const auto& ops = canvas.Recording();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Polyline);
    EXPECT_EQ(ops[0].pen.color, (Rgb{255, 255, 255}));  // colour 7 on black
    EXPECT_EQ(ops[1].kind, DrawOpKind::Polygon);
}

TEST(RenderEntityPng, WritesThePreviewFrameFittedToWhatIsDrawn)
{
    Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    ASSERT_EQ(line.SetColorIndex(1), Status::Ok);
    const auto png = OutputDir("fitted") / "line.png";
    EntityPicture picture;
    // No window is given, so the picture is fitted to the line's own extents. These have no
    // height, yet the line must land in the middle row, 20 of 40.
    picture.size = {60, 40};
    ASSERT_EQ(RenderEntityPng(line, picture, png), Status::Ok);
    auto image = ReadImageFile(PathToText(png));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Size(), (SizePx{60, 40}));
    EXPECT_EQ(image->ColorAt(30, 20), kRed);  // the line runs through the middle
    EXPECT_EQ(image->ColorAt(30, 5), (Rgb{255, 255, 255}));
}

TEST(RenderEntityPng, RefusesWhatCannotBeShown)
{
    const auto dir = OutputDir("errors");
    Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    EntityPicture tiny;
    // One zero dimension is enough for the size to be refused.
    tiny.size = {0, 10};
    EXPECT_EQ(RenderEntityPng(line, tiny, dir / "tiny.png"), Status::InvalidInput);

    // An empty string draws nothing, so there are no extents to fit the picture to. The call has
    // to fail before it creates a file.
    Text empty(Point3d(0, 0, 0), L"", 1.0);
    EXPECT_EQ(RenderEntityPng(empty, {}, dir / "empty.png"), Status::NullExtents);
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));

    // Only the parent directory was created above; the renderer is expected to report the absent
    // one rather than make it.
    EXPECT_EQ(RenderEntityPng(line, {}, dir / "missing" / "line.png"), Status::WriteFailed);
}

// The ink of a text narrowed by its width factor stays inside the box the database measures it
// with, whichever its alignment and direction, and still fills most of that box.
TEST(RenderEntityPng, ANarrowedTextStaysInsideItsMeasuredBox)
{
    struct Case {
        const char* name;
        const wchar_t* text;
        TextHorzMode horz;
        bool upright;  // turned 90 degrees: the run goes up the picture
    };
    const Case cases[] = {
        {"digits", L"400X300", TextHorzMode::Left, false},
        {"level", L"FL+2500", TextHorzMode::Center, false},
        {"kanji", L"一般", TextHorzMode::Left, false},
        {"turned", L"400X300", TextHorzMode::Left, true},
    };
    const auto dir = OutputDir("narrowed");
    constexpr double kHeight = 10.0;
    constexpr double kFactor = 0.8;
    constexpr double kPxPerUnit = 2.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text text(Point3d(0, 0, 0), c.text, kHeight, c.upright ? std::numbers::pi / 2 : 0.0);
        ASSERT_EQ(text.SetWidthFactor(kFactor), Status::Ok);
        // A text that is not left-aligned is anchored by its alignment point. Setting that to the
        // origin keeps pixel (200,200) as the reference for each case.
        if (c.horz != TextHorzMode::Left) {
            ASSERT_EQ(text.SetHorizontalMode(c.horz), Status::Ok);
            ASSERT_EQ(text.SetAlignmentPoint(Point3d(0, 0, 0)), Status::Ok);
        }
        // World (-80,-80)-(80,80) on 400 x 400 pixels, Y up: the origin is pixel (200,200).
        EntityPicture picture;
        picture.size = {400, 400};
        // 400 pixels over 160 units is 2.5 pixels per unit, the value of kPxPerUnit. Changing the
        // size or the window means changing that constant too.
        picture.window = Extents2d({-80, -80}, {80, 80});
        const auto png = dir / (std::string(c.name) + ".png");
        ASSERT_EQ(RenderEntityPng(text, picture, png), Status::Ok);
        auto image = ReadImageFile(PathToText(png));
        ASSERT_TRUE(image);
        // The run's ink along the text's direction, in pixels from the origin.
        int low = 1 << 20;
        // The bounds start crossed and far outside the 400-pixel picture. If no ink is found they
        // stay crossed, and the check that low <= high fails.
        int high = -(1 << 20);
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                if (image->ColorAt(x, y) != Rgb{255, 255, 255}) {
                    // Pixel rows grow downwards while the turned text runs upwards, hence 200 - y:
                    // ink in row 150 is 50 pixels along the run.
                    const int along = c.upright ? 200 - y : x - 200;
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
        ASSERT_LE(low, high) << "the text is drawn";
        // The measured width already includes the width factor; only the scale to pixels is
        // applied here.
        const double box = textmetrics::ApproxWidth(c.text, kHeight, kFactor) * kPxPerUnit;
        // A centred run straddles the origin: a box of 100 pixels spans -50 to 50, where a
        // left-aligned one spans 0 to 100.
        const double left = c.horz == TextHorzMode::Center ? -box / 2 : 0.0;
        // The limits are rounded outwards and given one more pixel for the edge of the ink. A
        // left-aligned box of 100.3 pixels allows -1 to 102.
        EXPECT_GE(low, std::floor(left) - 1);
        EXPECT_LE(high, std::ceil(left + box) + 1);
        // Without a lower limit a run squeezed to almost nothing would pass. A box of 100 pixels
        // needs ink spanning more than 60.
        EXPECT_GT(high - low, box * 0.6) << "the run keeps most of its width";
    }
}

// Drags a circle's centre.
class CircleJig : public Jig {
public:
    CircleJig() : m_circle(Point3d(0, 0, 0), Vector3d::kZAxis, 5.0) {}
    // Sampling only stores the point; the circle moves in UpdatePreview, which reads m_center
    // afterwards.
    DragStatus Sample() override { return ReadPoint(m_center); }
    bool UpdatePreview() override { return m_circle.SetCenter(m_center) == Status::Ok; }
    // Hands out a pointer to the jig's own member, so the jig must outlive its use. Clearing
    // withEntity imitates a jig that has nothing to show.
    Entity* PreviewEntity() override { return withEntity ? &m_circle : nullptr; }
    bool withEntity = true;

private:
    Circle m_circle;
    Point3d m_center{};
};

using JigPreviewPicture = testing::InputFixture;

TEST_F(JigPreviewPicture, ShowsThePreviewAsItIsNow)
{
    // The input is queued before Run, which reads it through Sample. The pick ends the drag with
    // the circle centred on (100,0).
    Push(CursorMove{{100, 0, 0}});
    PickAt({100, 0, 0});
    CircleJig jig;
    ASSERT_EQ(jig.Run(), DragStatus::Normal);
    const auto png = OutputDir("jig") / "frame.png";
    EntityPicture picture;
    picture.size = {50, 50};
    picture.window = Extents2d({90, -10}, {110, 10});
    ASSERT_EQ(jig.RenderPreview(png, picture), Status::Ok);
    auto image = ReadImageFile(PathToText(png));
    ASSERT_TRUE(image);
    // The circle around (100, 0) with radius 5 passes a quarter of the picture right of its
    // middle; the middle itself stays empty.
    bool ringFound = false;
    // 50 pixels over 20 units is 2.5 per unit, so the ring crosses the middle row at 25 + 5 * 2.5
    // = 37.5. The range leaves room for rounding.
    for (int x = 35; x <= 40; ++x)
        ringFound = ringFound || image->ColorAt(x, 25) == Rgb{0, 0, 0};
    EXPECT_TRUE(ringFound);
    EXPECT_EQ(image->ColorAt(25, 25), (Rgb{255, 255, 255}));

    jig.withEntity = false;
    EXPECT_EQ(jig.RenderPreview(png, picture), Status::InvalidInput);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// An entity that notes how it is drawn, standing in for a drag's preview entity.
class NotingPreview final : public Entity {
public:
    static const ClassInfo& Type()
    {
        // The function-local static registers the class on the first call only; later calls return
        // the same description.
        static const ClassInfo& info =
            ClassInfo::Register({L"TestNotingPreview", L"", &Entity::Type(), nullptr});
        return info;
    }
    const ClassInfo& Class() const override { return Type(); }
    // A clone carries its own copy of the counters, so draws made on a clone would not show in the
    // jig's preview.
    std::unique_ptr<DbObject> Clone() const override
    {
        return std::make_unique<NotingPreview>(*this);
    }
    bool Draw(WorldDraw& draw) const override
    {
        ++draws;
        dragging = draw.IsDragging();
        // The chain ends at the sampled point, which lets the test tell from a frame's last point
        // which sample it shows.
        const Point3d chain[] = {Point3d(0, 0, 0), at};
        draw.Geometry().Polyline(chain);
        return true;
    }
    Point3d at{};
    // Draw is const, so what it notes has to be mutable.
    mutable int draws = 0;
    mutable bool dragging = false;
};

class NotingJig : public Jig {
public:
    DragStatus Sample() override { return ReadPoint(m_point); }
    bool UpdatePreview() override
    {
        preview.at = m_point;
        return true;
    }
    Entity* PreviewEntity() override { return &preview; }
    NotingPreview preview;

private:
    Point3d m_point{};
};

using JigFrames = testing::InputFixture;

TEST_F(JigFrames, EachSampleDrawsThePreviewUnlessDragModeIsOff)
{
    Push(CursorMove{{1, 0, 0}});
    Push(CursorMove{{2, 0, 0}});
    PickAt({3, 4, 0});
    NotingJig jig;
    ASSERT_EQ(jig.Run(), DragStatus::Normal);
    // Two moves and the pick make three samples, with one draw for each.
    EXPECT_EQ(jig.preview.draws, 3);
    EXPECT_TRUE(jig.preview.dragging);
    ASSERT_EQ(jig.LastFrame().size(), 1u);
    EXPECT_TRUE(testing::SamePoint(jig.LastFrame()[0].points.back(), {3, 4, 0}));

    ASSERT_EQ(SetVarInt(L"DRAGMODE", 0), Status::Normal);
    Push(CursorMove{{5, 0, 0}});
    PickAt({6, 0, 0});
    // A new jig starts with no draws and no frame, so both checks below speak for this run alone.
    // The drag itself still finishes normally.
    NotingJig quiet;
    ASSERT_EQ(quiet.Run(), DragStatus::Normal);
    EXPECT_EQ(quiet.preview.draws, 0);
    EXPECT_TRUE(quiet.LastFrame().empty());
}

}  // namespace
}  // namespace host
