// The KXF preview of the part on the cursor: style lines only where the style changes, hidden
// layers left out, the arc angle formats, nested blocks in outer coordinates, the grip count and
// the written lines read back and drawn.
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/files/kxf_reader.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/editor/drawing_render.h"

#include <numbers>

namespace tarvo::testing {
namespace {

// Builds small blocks in a test drawing, inserts a reference, has the palette write its preview
// lines and compares those strings exactly. The tests go through Preview, then look at single
// lines, count lines of one kind or read the grip count the writer leaves on the palette. The last
// test goes the other way: it hands the lines to the figure reader, which adds entities to model
// space, and renders the result. A test that calls Preview twice uses the same drawing and palette
// for both, under different block names.
double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

class KikiPreviewFigureTest : public PartBlocksTest {
protected:
    // The preview lines of a reference to the block, line ends dropped.
    host::StringList Preview(host::ObjectId block)
    {
        // The insertion point is away from the origin while the expected lines are in block
        // coordinates: a line from 0,0 must come out as "2 0 0 0", not "2 500 500 0". A writer
        // that added the reference's position would fail here.
        const host::ObjectId id = Insert(block, {500, 500, 0});
        auto reference = host::OpenForRead<host::BlockReference>(id);
        host::StringList lines;
        palette.WritePreviewFigure(*reference, lines);
        for (std::wstring& line : lines) {
            // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(line.ends_with(L"\r\n")) << host::ToUtf8(line);
            line.resize(line.size() - 2);
        }
        return lines;
    }
    static std::size_t CountStartingWith(const host::StringList& lines, wchar_t kind)
    {
        std::size_t n = 0;
        // The space after the kind is part of the match, so '1' counts "1 5 5 0" but not a line
        // starting "10".
        for (const std::wstring& line : lines)
            n += !line.empty() && line[0] == kind && line.size() > 1 && line[1] == L' ' ? 1 : 0;
        return n;
    }

    CKikiDlg palette;
};

TEST_F(KikiPreviewFigureTest, AUniformBlockWritesEachStyleLineOnceBeforeItsGeometry)
{
    const host::StringList lines = Preview(MakeBlock(
        L"P1", List(On<host::Line>(L"機器", host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}),
                    On<host::Line>(L"機器", host::Point3d{100, 0, 0}, host::Point3d{100, 50, 0}))));
    // The order is fixed as well: extents header, layer, C, S and W lines, then geometry. A line
    // takes two entries, "2" with its start and "0" with its end, and the second line adds no
    // style entries because its style is the same.
    const host::StringList expected = {L"H 0 0 100 50", L"L 機器",    L"C 256",
                                       L"S 256",        L"W 256",     L"2 0 0 0",
                                       L"0 100 0 0",    L"2 100 0 0", L"0 100 50 0"};
    EXPECT_EQ(lines, expected);
}

TEST_F(KikiPreviewFigureTest, HiddenLayerTextsAreLeftOutOfLinesAndHeader)
{
    EnsureLayer(KXHIDE_LAYER);
    const host::StringList lines = Preview(MakeBlock(
        L"P2",
        List(On<host::Text>(KXHIDE_LAYER.c_str(), host::Point3d{-500, -500, 0}, L"隠", 50.0),
             On<host::Circle>(L"0", host::Point3d{10, 20, 0}, host::Vector3d::kZAxis, 5.0))));
    ASSERT_FALSE(lines.empty());
    // The circle alone gives 10-5, 20-5, 10+5, 20+5. Had the hidden text counted, its position
    // would have pulled the lower corner to -500 or below.
    EXPECT_EQ(lines[0], L"H 5 15 15 25");
    EXPECT_EQ(lines.back(), L"6 10 20 0 5");
    EXPECT_EQ(CountStartingWith(lines, L'8'), 0u);
}

TEST_F(KikiPreviewFigureTest, EqualTextsShareOneTextStyleLine)
{
    const host::StringList lines =
        Preview(MakeBlock(L"P3", List(On<host::Text>(L"0", host::Point3d{0, 0, 0}, L"A", 2.5),
                                      On<host::Text>(L"0", host::Point3d{10, 0, 0}, L"B", 2.5))));
    // The two texts share layer and height and differ in position and content, which belong to the
    // "8" line.
    EXPECT_EQ(CountStartingWith(lines, L'T'), 1u);
    EXPECT_EQ(CountStartingWith(lines, L'8'), 2u);
    EXPECT_EQ(lines.back(), L"8 10 0 0 10 0 0 B");
}

TEST_F(KikiPreviewFigureTest, ArcAnglesTakeTheDecimalsThatTellThemApart)
{
    const host::StringList two = Preview(
        MakeBlock(L"A2", List(On<host::Arc>(L"0", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis,
                                            10.0, Rad(10), Rad(10.04)))));
    // Two decimals are enough to keep 10.04 apart from 10, and the start is written "10" without
    // trailing zeros.
    EXPECT_EQ(two.back(), L"5 0 0 0 10 10 10.04");
    const host::StringList three = Preview(
        MakeBlock(L"A3", List(On<host::Arc>(L"0", host::Point3d{0, 0, 0}, host::Vector3d::kZAxis,
                                            10.0, Rad(10), Rad(10.001)))));
    // At two decimals 10.001 would round to 10, equal to the start angle, and the arc would lose
    // its sweep; a third decimal keeps them apart.
    EXPECT_EQ(three.back(), L"5 0 0 0 10 10 10.001");
}

TEST_F(KikiPreviewFigureTest, AnEmptyBlockGivesTheHeaderAlone)
{
    // With no entities to measure, the header is still written, with zeros, and no style lines
    // follow.
    EXPECT_EQ(Preview(MakeBlock(L"E", {})), (host::StringList{L"H 0 0 0 0"}));
}

TEST_F(KikiPreviewFigureTest, ANestedBlockGivesItsCurvesInOuterCoordinatesOnly)
{
    const host::ObjectId inner =
        MakeBlock(L"IN", List(On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}),
                              On<host::Text>(L"0", host::Point3d{0, 0, 0}, L"内", 2.0),
                              On<host::PointEntity>(L"0", host::Point3d{5, 5, 0})));
    auto nested = std::make_unique<host::BlockReference>(host::Point3d{100, 0, 0}, inner);
    const host::StringList lines = Preview(MakeBlock(L"OUT", List(std::move(nested))));
    EXPECT_EQ(CountStartingWith(lines, L'8'), 0u) << "nested texts are left out";
    EXPECT_EQ(CountStartingWith(lines, L'1'), 0u) << "nested points are left out";
    // The index size() - 2 is unsigned and would wrap round on a shorter list, so this check has
    // to stop the test first.
    ASSERT_GE(lines.size(), 2u);
    // The inner line runs from 0 to 10 and the nested reference stands at x 100, which gives 100
    // and 110.
    EXPECT_EQ(lines[lines.size() - 2], L"2 100 0 0");
    EXPECT_EQ(lines.back(), L"0 110 0 0");
}

TEST_F(KikiPreviewFigureTest, ConnectionPointsAwayFromTheOriginAddGripPositions)
{
    EnsureLayer(KXCONECT_LAYER);
    (void)Preview(MakeBlock(
        L"G1", List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0.1, 0, 0}))));
    // A point 0.1 from the origin counts as being at it and adds no grip to the first one. Below,
    // two points 50 away give 1 + 2 = 3.
    EXPECT_EQ(palette.m_gripCount, 1);
    (void)Preview(MakeBlock(
        L"G3", List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{-50, 0, 0}),
                    On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{50, 0, 0}))));
    EXPECT_EQ(palette.m_gripCount, 3);
}

TEST_F(KikiPreviewFigureTest, TheLinesReadBackThroughTheFigureReader)
{
    const host::StringList lines = Preview(MakeBlock(
        L"RB",
        List(On<host::Line>(L"機器", host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}),
             On<host::Circle>(L"機器", host::Point3d{50, 50, 0}, host::Vector3d::kZAxis, 20.0),
             On<host::Text>(L"機器", host::Point3d{0, 80, 0}, L"ファン", 10.0))));
    std::vector<std::wstring> figure;
    for (const std::wstring& line : lines)
        figure.push_back(line);
    // Preview has already put a reference into model space, so the count does not start at zero.
    // The lambda also ends the read access before the reader adds entities to the same record.
    const std::size_t before = [&] {
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return model->EntityIds().size();
    }();
    // Line, circle and text make three; header and style lines draw nothing and are not counted.
    EXPECT_EQ(kxf::DrawFigureLines(figure), 3);
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_EQ(model->EntityIds().size(), before + 3);
    const fs::path png = Root() / "preview.png";
    // Lets go of model space before the drawing is rendered.
    model = {};
    host::DrawingPicture picture;
    picture.size = {400, 300};
    EXPECT_EQ(host::RenderDrawing(Db(), picture, png), host::Status::Ok);
    EXPECT_GT(fs::file_size(png), 0u);
}

}  // namespace
}  // namespace tarvo::testing
