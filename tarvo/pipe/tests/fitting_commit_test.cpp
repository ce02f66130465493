// The fitting step of the commit on the sample library: the shown fitting of the preview becomes
// a fitting in the drawing with its records, the piece before it is cut back to it or split round
// it, and the next piece starts at its connection point.
#include "tarvo/pipe/engine/commit_fittings.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_route_builder.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The symbol scale of a 1:100 drawing with the sample settings; the sample single-line joints,
// drawn at paper size with their ports 1.5 from the centre, reach this far.
constexpr double kSymbolScale = 200.0;
constexpr double kReach = 1.5 * kSymbolScale;

class FittingCommitTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        palette->m_strHeight = L"2500";
        // Attribute files of parts are found through the common library's settings file.
        savedSettingsFile = KXCE_INIFILE;
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        builder.emplace(Db());
        ResetPipeDragState();
        PipeComn_SetDisplayScale(kSymbolScale);
        data.drag = &drag;
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        builder.reset();
        ResetPipeDragState();
        KXCE_INIFILE = savedSettingsFile;
        FittingLibraryTest::TearDown();
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        return builder->Piece(L"RT-" + std::to_wstring(++pieces), a, b, 1,
                              {{L"S120", L"50"}, {L"S401", L"2500"}});
    }
    host::Line* Prepare(int kind, host::Point3d point, host::Point3d end, host::ObjectId picked)
    {
        PipeComn_DragPrepareFittings(kind, 0, drag, point, palette.get(), picked, 0);
        auto* band = new host::Line(point, end);
        EXPECT_EQ(drag.Append(band, L"RT band |0"), 1);
        return band;
    }
    void Commit(host::ObjectIdList& placed)
    {
        CommitFlags flags;
        flags.annotate = 0;
        flags.refreshSection = 0;
        flags.sectionLock = 0;
        (void)PipeComn_CommitDragParts(&data, placed, palette.get(), nullptr, flags, nullptr,
                                       nullptr);
    }
    static std::vector<host::Point3d> Ports(host::ObjectId part)
    {
        std::vector<host::Point3d> ports;
        (void)KxComn_GetConnectPoint(part, ports, KXCONECT_LAYER.c_str(), nullptr);
        return ports;
    }
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId piece)
    {
        host::Point3d a;
        host::Point3d b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        return {a, b};
    }
    static bool Near(const host::Point3d& a, const host::Point3d& b)
    {
        return a.DistanceTo(b) <= 0.5;
    }

    CDrag drag;
    dragdata data;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
    int pieces = 0;
    std::wstring savedSettingsFile;
};

// The palette's attribute lists go by kind: list 1 onto an elbow, list 0 (the pieces') not; a
// value with kind 0 is a new type-9 record, one without a kind type 6, a known record takes the
// value.
TEST_F(FittingCommitTest, ACommittedElbowTakesThePaletteAttributeListOfItsKind)
{
    palette->m_attrLists[0] = {L"S901", L"PIECE"};
    palette->m_attrLists[1] = {L"S902", L"ELBOW", L"S903", L"NINE,0", L"S401", L"2600"};
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(0, {6000, 0, 0}, {6000, 3000, 0}, piece);
    ASSERT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
    host::ObjectIdList placed{piece};
    Commit(placed);
    ASSERT_EQ(placed.size(), 3u);
    const host::StringList elbow =
        hostutil::XDataStrings(placed[1], L"KX_ATTR").value_or(host::StringList{});
    const auto has = [&elbow](const wchar_t* row) {
        return std::find(elbow.begin(), elbow.end(), row) != elbow.end();
    };
    EXPECT_TRUE(has(L"S902|ELBOW|6|1|99|1|"));
    EXPECT_TRUE(has(L"S903|NINE|9|1|99|1|"));
    EXPECT_EQ(pipe::PartAttribute(placed[1], L"S401"), L"2600") << "the list's value replaces";
    EXPECT_EQ(pipe::PartAttribute(placed[1], L"S901"), L"") << "the pieces' list stays off";
}

TEST_F(FittingCommitTest, AnElbowCutsThePieceBeforeItAndTheNextPieceStartsAtItsPort)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(0, {6000, 0, 0}, {6000, 3000, 0}, piece);
    ASSERT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
    host::ObjectIdList placed{piece};
    Commit(placed);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(PipeComn_GetPartKind(placed[0]), 1);
    EXPECT_EQ(PipeComn_GetPartKind(placed[1]), 2);
    EXPECT_EQ(PipeComn_GetPartKind(placed[2]), 1);
    // The elbow's arms: back along the route and up the new run.
    const std::vector<host::Point3d> ports = Ports(placed[1]);
    ASSERT_EQ(ports.size(), 2u);
    const auto [a, b] = Ends(placed[0]);
    EXPECT_TRUE(Near(a, {0, 0, 0}));
    EXPECT_TRUE(Near(b, {6000 - kReach, 0, 0})) << b.x << "," << b.y;
    const auto [c, d] = Ends(placed[2]);
    EXPECT_TRUE(Near(c, {6000, kReach, 0})) << c.x << "," << c.y;
    EXPECT_TRUE(Near(d, {6000, 3000, 0}));
    for (const host::Point3d& port : ports)
        EXPECT_TRUE(Near(port, b) || Near(port, c)) << port.x << "," << port.y;
    // The new run starts at the port but is measured from the elbow's centre, as the drawing
    // measures pieces between fittings.
    std::vector<host::Point3d> lengthPoints;
    (void)KxComn_GetConnectPoint(placed[2], lengthPoints, KXLENGTH_LAYER.c_str(), nullptr);
    ASSERT_EQ(lengthPoints.size(), 2u);
    EXPECT_TRUE(Near(lengthPoints[0], {6000, 0, 0}) || Near(lengthPoints[1], {6000, 0, 0}))
        << lengthPoints[0].x << "," << lengthPoints[0].y;
    EXPECT_NEAR(lengthPoints[0].DistanceTo(lengthPoints[1]), 3000.0, 0.5);
    // The fitting's link record names its view as field 5.
    host::StringList link;
    ASSERT_EQ(hostutil::ReadXDataStrings(placed[1], L"KX_LINK", link), hostutil::XDataRead::Found);
    ASSERT_FALSE(link.empty());
    host::StringList fields = host::Split(link.front(), L"|");
    ASSERT_GT(fields.size(), 5u);
    EXPECT_EQ(fields[5], L"01");
    // Its rows from the elbow table, with the port sizes of the preview.
    EXPECT_EQ(pipe::PartAttribute(placed[1], L"S401"), L"2500");
    EXPECT_EQ(pipe::PartAttribute(placed[1], L"SSP1"), L"50x50");
}

TEST_F(FittingCommitTest, TheCommittedPartsStandOnTheCurrentRouteLayer)
{
    const auto layer = host::FindOrAddLayer(Db(), L"_KX_配管_給水");
    ASSERT_TRUE(static_cast<bool>(layer));
    ASSERT_EQ(Db().SetCurrentLayer(*layer), host::Status::Ok);
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(0, {6000, 0, 0}, {6000, 3000, 0}, piece);
    ASSERT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
    host::ObjectIdList placed{piece};
    Commit(placed);
    ASSERT_EQ(placed.size(), 3u);
    // The elbow and the new run: the fitting from the preview, the piece made at the commit.
    for (std::size_t i = 1; i < placed.size(); ++i) {
        auto part = host::OpenForRead<host::BlockReference>(placed[i]);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->Layer(), L"_KX_配管_給水") << i;
    }
}

TEST_F(FittingCommitTest, AnElbowCutsARouteMarkPieceBackToo)
{
    const host::ObjectId piece = builder->RouteMark({0, 0, 0}, {6000, 0, 0}, L"2500");
    ASSERT_FALSE(piece.IsNull());
    host::Line* band = Prepare(0, {6000, 0, 0}, {6000, 3000, 0}, piece);
    ASSERT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
    host::ObjectIdList placed{piece};
    Commit(placed);
    ASSERT_GE(placed.size(), 2u);
    const std::vector<host::Point3d> ports = Ports(placed[0]);
    ASSERT_EQ(ports.size(), 2u);
    const bool cut = Near(ports[0], {6000 - kReach, 0, 0}) || Near(ports[1], {6000 - kReach, 0, 0});
    EXPECT_TRUE(cut) << ports[0].x << " " << ports[1].x;
}

TEST_F(FittingCommitTest, ATeeSplitsTheStraightPieceItIsDrawnOn)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(1, {3000, 0, 0}, {3000, -3000, 0}, piece);
    ASSERT_EQ(PipeComn_DragPlaceTee(&data, palette.get(), band, piece), 0);
    host::ObjectIdList placed{piece};
    Commit(placed);
    ASSERT_EQ(placed.size(), 4u);
    const auto [a1, b1] = Ends(placed[0]);
    const auto [a2, b2] = Ends(placed[1]);
    EXPECT_EQ(PipeComn_GetPartKind(placed[2]), 3);
    const auto [c, d] = Ends(placed[3]);
    EXPECT_TRUE(Near(c, {3000, -kReach, 0})) << c.x << "," << c.y;
    // The two pieces stop at the tee's run ports.
    std::vector<host::Point3d> ends{a1, b1, a2, b2};
    EXPECT_EQ(std::count_if(ends.begin(), ends.end(),
                            [&](const host::Point3d& p) {
                                return Near(p, {3000 - kReach, 0, 0}) ||
                                       Near(p, {3000 + kReach, 0, 0});
                            }),
              2);
}

TEST_F(FittingCommitTest, TheNearestFreeConnectPointSkipsTheJoinedEnd)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {950, 0, 0});
    const host::ObjectId elbow = builder->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}});
    (void)piece;
    host::Point3d out;
    int number = 0;
    ASSERT_TRUE(PipeComn_NearestFreeConnectPoint(elbow, {960, 0, 0}, out, &number));
    EXPECT_TRUE(Near(out, {1000, 50, 0}));
    EXPECT_EQ(number, 2);
}

}  // namespace
}  // namespace tarvo::testing
