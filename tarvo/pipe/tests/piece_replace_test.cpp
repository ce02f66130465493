// Straight pipe pieces rebuilt along new lines: in place (the reference keeps its id, data and
// group) or as a new piece beside the old one; plain pieces, material drawing pieces and
// route-mark pieces drawn from the material route table; the makers the route rules call back.
#include "tarvo/pipe/common/piece_replace.h"

#include "pipe_route_builder.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/entities/point_entity.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

class PieceReplaceTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseOptions("");
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        KxComn_SetScale(1.0);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    void UseOptions(const std::string& options) { UseSettingsText("", options); }

    static host::ObjectId BlockOf(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    static std::wstring TextOn(host::ObjectId piece, const std::wstring& layer)
    {
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
                return text->TextString();
        return L"(none)";
    }
    template <class T>
    static int Count(host::ObjectId piece)
    {
        int count = 0;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (host::ObjectId id : block->EntityIds())
            count += host::OpenForRead<T>(id) ? 1 : 0;
        return count;
    }
    static std::wstring PartName(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        wchar_t name[1024] = {};
        return KxComn_GetEntityByBlockName(reference.get(), name) == 0 ? name : L"";
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(PieceReplaceTest, ARouteMarkPieceKeepsItsIdDataAndGroup)
{
    const host::ObjectId mark = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(mark.IsNull());
    const host::ObjectId other = pipes->PieceWith({900, 0, 0}, {1200, 0, 0}, L"RT-001", {{L"S401", L"1500"}});
    const host::ObjectId group = pipes->Group(L"*", {mark, other});
    const host::ObjectId before = BlockOf(mark);
    double length = 0;
    ASSERT_EQ(PipeComn_rootReplaceBlock(mark, {0, 0, 0}, {600, 0, 0}, {0, 0, 0}, {600.4, 0, 0},
                                        &length),
              0);
    EXPECT_EQ(length, 600.0);
    EXPECT_NE(BlockOf(mark), before) << "a fresh definition";
    EXPECT_TRUE(PartName(mark).starts_with(L"RTM"));
    EXPECT_EQ(hostutil::XDataStrings(mark, L"KX_ATTR")->size(), 6u);
    EXPECT_FALSE(hostutil::XDataStrings(mark, L"T_ATT").has_value()) << "the scratch list goes";
    auto opened = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->Has(mark));
    EXPECT_EQ(Count<host::Hatch>(mark) + Count<host::Line>(mark) >= 5, true);
    EXPECT_EQ(TextOn(mark, KXANNOSIZE_LAYER), L"50A") << "S501 P: noted";
    EXPECT_EQ(TextOn(mark, KXANNOFL_LAYER), L"FL+1500");
}

TEST_F(PieceReplaceTest, ASlopedRouteMarkTakesTheDownDrawingWhenThereIsOne)
{
    pipe::OldPiece piece;
    piece.material = L"SGP";
    piece.size = L"50";
    std::wstring path;
    double dimension = 0;
    struct Case {
        double slope;
        const wchar_t* ending;
    };
    for (const Case c : {Case{-10, L"SGP50DN.dwg"}, Case{10, L"SGP50UP.dwg"}, Case{0, L"SGP50.dwg"}}) {
        piece.slope = c.slope;
        ASSERT_TRUE(pipe::RouteMarkDrawing(piece, true, path, dimension));
        EXPECT_TRUE(path.ends_with(c.ending)) << host::ToUtf8(path);
        EXPECT_EQ(dimension, 60.5);
    }
    piece.slope = -10;
    ASSERT_TRUE(pipe::RouteMarkDrawing(piece, false, path, dimension));
    EXPECT_TRUE(path.ends_with(L"SGP50.dwg")) << "the renote takes the plain drawing";
    std::filesystem::remove(SystemDir() / "材質" / "SGP50DN.dxf");
    ASSERT_TRUE(pipe::RouteMarkDrawing(piece, true, path, dimension));
    EXPECT_TRUE(path.ends_with(L"SGP50.dwg")) << "no down drawing: the plain one";
    piece.size = L"999";
    EXPECT_FALSE(pipe::RouteMarkDrawing(piece, true, path, dimension));
}

TEST_F(PieceReplaceTest, ATopReferencedPieceIsNotedFromItsTop)
{
    const host::ObjectId piece = pipes->PieceWith(
        {0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1200"}, {L"$TCB", L"TOP"}, {L"$P04", L"50"}});
    ASSERT_EQ(PipeComn_rootReplaceBlock(piece, {0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0}), 0);
    EXPECT_EQ(TextOn(piece, KXANNOFL_LAYER), L"TOP FL+1150");
    EXPECT_EQ(TextOn(piece, KXANNOSIZE_LAYER), L"50A");
    EXPECT_TRUE(PartName(piece).starts_with(L"RT"));
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    EXPECT_EQ(Count<host::Line>(piece), 1) << "a plain route-line block";
}

TEST_F(PieceReplaceTest, AMissingMaterialDrawingGivesAPlainPieceWithoutAMessage)
{
    host::Transcript::Get().Clear();
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                  {{L"S401", L"900"}, {L"SDWG", L"NOSUCH"}});
    ASSERT_EQ(PipeComn_rootReplaceBlock(piece, {0, 0, 0}, {700, 0, 0}, {0, 0, 0}, {700, 0, 0}), 0);
    EXPECT_EQ(Count<host::Line>(piece), 1);
    EXPECT_EQ(TextOn(piece, KXANNOFL_LAYER), L"FL+900");
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());
}

TEST_F(PieceReplaceTest, AMaterialDrawingPieceIsStretchedFromItsDrawing)
{
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                  {{L"S401", L"900"}, {L"SDWG", L"SGP50"}});
    ASSERT_EQ(PipeComn_rootReplaceBlock(piece, {0, 0, 0}, {700, 0, 0}, {0, 0, 0}, {700, 0, 0}), 0);
    EXPECT_GE(Count<host::Line>(piece), 5) << "the drawing's outline, centre and cross lines";
    EXPECT_EQ(TextOn(piece, KXANNOFL_LAYER), L"FL+900");
}

TEST_F(PieceReplaceTest, TooShortALineIsRefused)
{
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"0"}});
    const host::ObjectId before = BlockOf(piece);
    EXPECT_EQ(PipeComn_rootReplaceBlock(piece, {0, 0, 0}, {0.5, 0, 0}, {0, 0, 0}, {0.5, 0, 0}), -1);
    EXPECT_EQ(BlockOf(piece), before);
    host::ObjectId made{host::ObjectId::FromBits(1)};
    EXPECT_EQ(PipeComn_rootReplaceBlockEx(piece, {0, 0, 0}, {0.5, 0, 0}, {0, 0, 0}, {0.5, 0, 0},
                                          &made, nullptr),
              -1);
    EXPECT_TRUE(made.IsNull());
}

TEST_F(PieceReplaceTest, ASlopedPieceMayHaveABodyOfNoLength)
{
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                  {{L"S401", L"1000"}, {L"S402", L"0.01"}});
    host::ObjectId made;
    double length = 0;
    ASSERT_EQ(PipeComn_rootReplaceBlockEx(piece, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.5, 0, 0},
                                          &made, &length),
              0);
    EXPECT_FALSE(made.IsNull());
    EXPECT_NE(made, piece);
    EXPECT_EQ(length, 1.0);
    EXPECT_EQ(PipeComn_rootReplaceBlockEx(piece, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.4, 0, 0},
                                          &made, &length),
              -1)
        << "a route length that rounds to 0";
}

TEST_F(PieceReplaceTest, RouteSuccessionKeepsTheOldDrawingOfAnUnchangedLength)
{
    UseOptions("ROUTE_SUCCESSION=ON");
    const host::ObjectId piece = pipes->PieceWith(
        {0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1000"}, {L"S304", L"1000"}});
    {
        auto block = host::OpenForWrite<host::BlockRecord>(BlockOf(piece));
        ASSERT_TRUE(block->AppendEntity(
            std::make_unique<host::Circle>(Point3d(300, 0, 0), host::Vector3d::kZAxis, 20)));
    }
    host::ObjectId kept, moved;
    ASSERT_EQ(PipeComn_rootReplaceBlockEx(piece, {0, 0, 0}, {1000.05, 0, 0}, {0, 0, 0},
                                          {1000.05, 0, 0}, &kept, nullptr),
              0);
    EXPECT_EQ(Count<host::Circle>(kept), 1) << "the old piece's own drawing";
    ASSERT_EQ(PipeComn_rootReplaceBlockEx(piece, {0, 0, 0}, {700, 0, 0}, {0, 0, 0}, {700, 0, 0},
                                          &moved, nullptr),
              0);
    EXPECT_EQ(Count<host::Circle>(moved), 0) << "another length: a plain piece";
    EXPECT_EQ(TextOn(moved, KXANNOSIZE_LAYER), L"50A");
}

TEST_F(PieceReplaceTest, TheMakersRebuildPlainAndRouteMarkPieces)
{
    const host::ObjectId plain =
        pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1000"}});
    const host::ObjectId mark = pipes->DrawnRouteMark({0, 500, 0}, {900, 500, 0}, L"1500");
    host::Line merged({0, 0, 0}, {1500, 0, 0});
    host::Line replaced({0, 500, 0}, {0, 1100, 0});
    host::ObjectId first, second, third;
    double length = 0;
    ASSERT_EQ(PipeComn_MergeMaker(plain, &merged, {10, 0, 0}, {1490, 0, 0}, &first, &length), 0);
    EXPECT_EQ(length, 1480);
    EXPECT_EQ(TextOn(first, KXANNOFL_LAYER), L"FL+1000");
    ASSERT_EQ(PipeComn_ReplaceMaker(mark, &replaced, {0, 500, 0}, {0, 1100, 0}, &second, nullptr), 0);
    EXPECT_TRUE(PartName(second).starts_with(L"RTM"));
    EXPECT_EQ(Count<host::Hatch>(second) + Count<host::Line>(second) >= 5, true);
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(second)->RotationRad(), 0.0, 1e-12)
        << "turned into its block";
    ASSERT_EQ(PipeComn_RebuildPieceMaker(plain, &merged, {0, 0, 0}, {1500, 0, 0}, &third, nullptr), 0);
    EXPECT_FALSE(third.IsNull());
    EXPECT_EQ(PipeComn_MergeMaker(plain, nullptr, {}, {}, &first, nullptr), -1);
}

TEST_F(PieceReplaceTest, ARenotedRouteMarkKeepsItsBlockAndTakesFreshNotes)
{
    const host::ObjectId mark = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(mark.IsNull());
    const host::ObjectId block = BlockOf(mark);
    const int lines = Count<host::Line>(mark);
    KxComn_SetScale(2.0);
    ASSERT_EQ(PipeComn_RenoteRouteMarkPiece(mark, {0, 0, 0}, {900, 0, 0}, {0, 0, 0}, {900, 0, 0}), 0);
    EXPECT_EQ(BlockOf(mark), block);
    EXPECT_EQ(Count<host::Line>(mark), lines);
    EXPECT_EQ(Count<host::Text>(mark), 2);
    auto record = host::OpenForRead<host::BlockRecord>(block);
    for (host::ObjectId id : record->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            EXPECT_NEAR(text->Height(), 2 * 3.0, 1e-9) << "the height of the new scale";
    EXPECT_EQ(PipeComn_RenoteRouteMarkPiece(mark, {0, 0, 0}, {0.5, 0, 0}, {0, 0, 0}, {0.5, 0, 0}), -1);
}

class PieceReplaceSectionTest : public LinkedDrawingsTest {};

TEST_F(PieceReplaceSectionTest, ASectionDrawingTakesThePlainRouteMarkDrawing)
{
    UseSettingsText("");
    std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                          SystemDir() / "材質");
    ASSERT_EQ(host::DocumentManager::Get().Activate(*sectionA), host::Status::Ok);
    pipe::OldPiece piece;
    piece.material = L"SGP";
    piece.size = L"50";
    piece.slope = -10;
    std::wstring path;
    double dimension = 0;
    ASSERT_TRUE(pipe::RouteMarkDrawing(piece, true, path, dimension));
    EXPECT_TRUE(path.ends_with(L"SGP50.dwg")) << host::ToUtf8(path);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A route-mark piece drawn right to left, pictured before and after it is rebuilt longer: its
// drawing stretched, its notes upright above it.
TEST_F(PieceReplaceTest, ARightToLeftRouteMarkIsPicturedBeforeAndAfterItsRebuild)
{
    KxComn_SetScale(20.0);
    const host::ObjectId mark = pipes->DrawnRouteMark({3000, 0, 0}, {1000, 0, 0}, L"1500");
    ASSERT_FALSE(mark.IsNull());
    const std::filesystem::path out =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "route_mark_pictures";
    std::filesystem::create_directories(out);
    host::DrawingPicture picture;
    picture.size = {1600, 800};
    picture.window = host::Extents2d(host::Point2d(-200, -800), host::Point2d(3200, 800));
    ASSERT_EQ(host::RenderDrawing(Db(), picture, out / "before.png"), host::Status::Ok);
    ASSERT_EQ(PipeComn_rootReplaceBlock(mark, {3000, 0, 0}, {0, 0, 0}, {3000, 0, 0}, {0, 0, 0}), 0);
    ASSERT_EQ(host::RenderDrawing(Db(), picture, out / "after.png"), host::Status::Ok);
    auto reference = host::OpenForRead<host::BlockReference>(mark);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    double nearest = 0;
    for (host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_NEAR(std::remainder(text->RotationRad(), 2 * 3.141592653589793), 0.0, 1e-9);
            EXPECT_GT(text->AlignmentPoint().y, 30.25) << "above the pipe";
        } else if (auto point = host::OpenForRead<host::PointEntity>(id);
                   point && point->Layer() == KXCONECT_LAYER) {
            nearest = std::min(nearest, point->Position().x);
        }
    EXPECT_NEAR(nearest, -3000.0, 1e-6) << "the far end at the new start of the route";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A route-mark piece redrawn for a drawing-scale change from 1:50 to 1:100: the gap a crossing
// piece cut in it comes back twice as wide, and its notes are not doubled by the carry.
class RouteMarkScaleChangeTest : public PieceReplaceTest {
protected:
    void TearDown() override
    {
        scaleChangeRunning = 0;
        ScaleChange() = {};
        PieceReplaceTest::TearDown();
    }
    static int NoteCount(host::ObjectId piece, const std::wstring& layer)
    {
        int count = 0;
        auto block = host::OpenForRead<host::BlockRecord>(BlockOf(piece));
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
                ++count;
        return count;
    }
    // The drawn lines of the mark running along it (the cut's originals, kept on the recover
    // layer, left out), as x ranges.
    static std::vector<std::pair<double, double>> AxisLines(host::ObjectId piece)
    {
        std::vector<std::pair<double, double>> spans;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"0") {
                const host::Point3d a = line->Start(), b = line->End();
                if (std::abs(a.y - b.y) < 1e-9 && std::abs(b.x - a.x) > 1e-9)
                    spans.emplace_back(std::min(a.x, b.x), std::max(a.x, b.x));
            }
        std::sort(spans.begin(), spans.end());
        return spans;
    }
    // The widest open stretch between the mark's lines along it, as (from, to).
    static std::pair<double, double> WidestOpening(host::ObjectId piece)
    {
        std::pair<double, double> widest{0, 0};
        double reached = -1e9;
        for (const auto& [from, to] : AxisLines(piece)) {
            if (reached > -1e9 && from - reached > widest.second - widest.first)
                widest = {reached, from};
            reached = std::max(reached, to);
        }
        return widest;
    }
};

TEST_F(RouteMarkScaleChangeTest, TheCrossingGapComesBackTwiceAsWideAndTheNotesOnce)
{
    Settings().hideWidth1 = 20;
    Settings().hideWidth2 = 40;
    const host::ObjectId mark = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(mark.IsNull());
    const host::ObjectId cover =
        pipes->PieceWith({450, -500, 0}, {450, 500, 0}, L"RT-001", {{L"S401", L"2800"}});
    ASSERT_EQ(KxceComn_HideUnderObject(cover, mark, nullptr, false), 0);
    const auto gapBefore = WidestOpening(mark);
    ASSERT_GT(gapBefore.second - gapBefore.first, 1.0) << "the cover cut the mark";

    ScaleChange().registered = 50;
    ScaleChange().current = 100;
    scaleChangeRunning = 1;
    KxComn_SetScale(2.0);
    const host::Handle handle = mark.GetHandle();
    ASSERT_EQ(PipeComn_rootReplaceBlock(mark, {0, 0, 0}, {900, 0, 0}, {0, 0, 0}, {900, 0, 0},
                                        nullptr),
              0);
    scaleChangeRunning = 0;

    EXPECT_EQ(mark.GetHandle(), handle);
    for (const std::wstring* layer : {&KXANNOSIZE_LAYER, &KXANNOFL_LAYER})
        EXPECT_EQ(NoteCount(mark, *layer), 1) << "the refit's note, once";
    const auto gapAfter = WidestOpening(mark);
    EXPECT_NEAR(gapAfter.second - gapAfter.first, 2 * (gapBefore.second - gapBefore.first), 1e-6)
        << "the crossing gap is cut again twice as wide";
    EXPECT_NEAR((gapAfter.first + gapAfter.second) / 2, 450, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
