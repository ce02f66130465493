// The fitting placements of the segment preview on the sample library: the candidates of a joint
// are made as the drag makes them, the new segment's rubber band put after them, and the
// placement must show the one fitting with its arms along the route and the new segment.
#include "tarvo/pipe/engine/fitting_placements.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Fixture for one drag at a time. A test lays a route piece in the drawing, lets Prepare fill the
// drag with candidates and the band, calls a placement, then reads back which entries carry a
// nonzero flag. The drag, its data and the global drag state are shared by the rounds of a test,
// so each looped case empties the drag before the next one starts.
class FittingPlacementTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base ends SetUp here, so the builder is not made on a drawing
        // that failed to come up.
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        // The drag state lives outside the fixture and tests write to it (shape index, double
        // line), so it is reset both before and after each test.
        ResetPipeDragState();
        PipeComn_SetDisplayScale(1.0);
        data.drag = &drag;
    }
    void TearDown() override
    {
        // The drag is emptied while the builder and the library's drawing still exist.
        drag.RemoveAll(1);
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // Adds a route piece from a to b, with S120 as its size and S401 as its height. The counter
    // gives each call its own name, RT-1, RT-2 and so on, because looped cases lay new pieces over
    // those of earlier rounds, which stay in the drawing.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const wchar_t* size = L"50",
                         const wchar_t* height = L"2500")
    {
        return builder->Piece(L"RT-" + std::to_wstring(++pieces), a, b, 1,
                              {{L"S120", size}, {L"S401", height}});
    }
    // The candidates of kind at point, then the band from point to end.
    host::Line* Prepare(int kind, host::Point3d point, host::Point3d end, host::ObjectId picked,
                        int variant = 0)
    {
        // The candidates go in before the band. ShownTags relies on this order, since it takes the
        // last entry to be the band.
        PipeComn_DragPrepareFittings(kind, variant, drag, point, palette.get(), picked, 0);
        auto* band = new host::Line(point, end);
        EXPECT_EQ(drag.Append(band, L"RT band |0"), 1);
        return band;
    }
    // Lists the tags of the shown entries in drag order, leaving out the last one, the band. A tag
    // appears once per entry, so a plain joint drawn as two entries gives its tag twice. An empty
    // drag or one holding only the band gives an empty list.
    std::vector<std::wstring> ShownTags()
    {
        std::vector<std::wstring> tags;
        for (int i = 0; i + 1 < drag.Length(); ++i) {
            int flag = 0;
            std::wstring text;
            (void)drag.At(i, &flag, &text);
            // A zero flag means the entry is hidden. The tag is the text up to the first blank, or
            // the whole text if it has none.
            if (flag != 0)
                tags.push_back(text.substr(0, text.find(L' ')));
        }
        return tags;
    }
    // Finds the first entry with this tag, shown or hidden, or gives -1. The whole tag is
    // compared, so RD does not match an RDS entry that stands before it.
    int Index(const wchar_t* tag)
    {
        for (int i = 0; i < drag.Length(); ++i) {
            std::wstring text;
            (void)drag.At(i, nullptr, &text);
            if (text.substr(0, text.find(L' ')) == tag)
                return i;
        }
        return -1;
    }
    std::wstring Text(int index)
    {
        std::wstring text;
        (void)drag.At(index, nullptr, &text);
        return text;
    }
    // The whole-degree directions from the candidate's position to its connection points, sorted.
    std::vector<int> Arms(int index)
    {
        std::vector<int> arms;
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag.At(index));
        std::vector<host::Point3d> ports;
        // An entry that is no block reference, or whose connection points can't be read, gives an
        // empty list, which then differs from the expected arms.
        if (reference == nullptr ||
            KxComn_GetConnectPoint(drag.At(index), ports, KXCONECT_LAYER.c_str(), nullptr) != 0)
            return arms;
        for (const host::Point3d& port : ports) {
            // Rounding to whole degrees takes up the small errors of rotated coordinates. A
            // direction just under a full turn rounds to 360, and the remainder below makes it 0.
            const int degrees = static_cast<int>(
                std::lround(host::RadToDeg(host::AngleOf(reference->Position(), port))));
            arms.push_back(degrees % 360);
        }
        // Sorting makes the result independent of port order, so a test about the order has to
        // compare the ports themselves.
        std::sort(arms.begin(), arms.end());
        return arms;
    }

    CDrag drag;
    dragdata data;
    // Optional because it needs the drawing, which exists only once the base SetUp has run.
    std::optional<pipe::testing::PipeRouteBuilder> builder;
    int pieces = 0;
};

using Tags = std::vector<std::wstring>;
using ArmList = std::vector<int>;

// The route arrives along +x, so the arm back along it points to 180 degrees in every case. The
// other arm must point along the new segment: 90 for a left turn, 270 for a right one.
TEST_F(FittingPlacementTest, ATableElbowTurnsToEachBendWithItsArmsAlongRouteAndSegment)
{
    struct Case {
        const char* what;
        host::Point3d end;
        const wchar_t* tag;
        ArmList arms;
    };
    // About 2121.3, the x and y share of a 3000 long segment at 45 degrees.
    const double d = 3000.0 * std::sqrt(0.5);
    const Case cases[] = {
        {"a left turn", {6000, 3000, 0}, L"L90", {90, 180}},
        {"a right turn: mirrored about the route line", {6000, -3000, 0}, L"L90", {180, 270}},
        {"a 45-degree bend to the left", {6000 + d, d, 0}, L"L45", {45, 180}},
        {"a 45-degree bend to the right", {6000 + d, -d, 0}, L"L45", {180, 315}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
        host::Line* band = Prepare(0, {6000, 0, 0}, c.end, piece);
        EXPECT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
        EXPECT_EQ(ShownTags(), Tags{c.tag});
        EXPECT_EQ(Arms(Index(c.tag)), c.arms);
        // Without this the candidates of the finished case would still be in the drag, and Index
        // would find them first.
        drag.RemoveAll(1);
    }
}

TEST_F(FittingPlacementTest, TheDispatchChoosesTheElbowForARoutePieceAndNeedsAPart)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(0, {6000, 0, 0}, {6000, 3000, 0}, piece);
    host::ObjectIdList none;
    // An empty route list gives the dispatch no part to join to, and it answers -1. The next call
    // uses the same drag and band, so the refusal must leave both usable.
    EXPECT_EQ(PipeComn_DragOffsetPreview(&data, palette.get(), band, &none, nullptr), -1);
    host::ObjectIdList route{piece};
    EXPECT_EQ(PipeComn_DragOffsetPreview(&data, palette.get(), band, &route, nullptr), 0);
    EXPECT_EQ(ShownTags(), Tags{L"L90"});
    // The scale is the drag's again after the placement.
    EXPECT_DOUBLE_EQ(PipeDrag().m_displayScale, 1.0);
}

TEST_F(FittingPlacementTest, SmallBendsFollowTheLeastAngleSettingAndFallBackToThePlainJoint)
{
    // The segment is 3000 long and turns 5 degrees to the left, ending near (8988.6, 261.5).
    const double rad = host::DegToRad(5.0);
    const host::Point3d end(6000 + 3000 * std::cos(rad), 3000 * std::sin(rad), 0);
    struct Case {
        const char* what;
        const char* options;
        Tags shown;
    };
    // The bend of 5 is below 10, so nothing is shown. A setting of 5 is not above the bend, so the
    // joint stays. The plain joint is two entries, both tagged LNO.
    const Case cases[] = {
        {"below WM_PTOP_ANGLE: no fitting", "WM_PTOP_ANGLE=10", {}},
        {"an empty setting never hides: the plain joint", "WM_PTOP_ANGLE=", {L"LNO", L"LNO"}},
        {"at or above the setting: the plain joint", "WM_PTOP_ANGLE=5", {L"LNO", L"LNO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLibrarySettings(c.options);
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
        host::Line* band = Prepare(0, {6000, 0, 0}, end, piece);
        (void)PipeComn_DragPlaceElbow(&data, palette.get(), band, piece);
        EXPECT_EQ(ShownTags(), c.shown);
        drag.RemoveAll(1);
    }
}

TEST_F(FittingPlacementTest, AThirtyDegreeBendTakesItsAngleElbowElseAFreeElbowElseThePlainJoint)
{
    // A 3000 long segment turned 30 degrees to the left, ending near (8598.1, 1500).
    const double rad = host::DegToRad(30.0);
    const host::Point3d end(6000 + 3000 * std::cos(rad), 3000 * std::sin(rad), 0);
    struct Case {
        const char* what;
        const char* options;
        const wchar_t* size;
        Tags shown;
    };
    // The cases follow the order of preference. Size 80 finds a 30-degree table elbow, tagged with
    // its angle. Size 50 finds none and takes the free elbow RNO if the option is on, else the two
    // LNO entries.
    const Case cases[] = {
        {"the welded family's 30-degree table", "配管経路角=30", L"80", {L"30.00"}},
        {"no table, free elbows on", "PIPE_FREELY_ELBOW=ON", L"50", {L"RNO"}},
        {"no table, free elbows off", "", L"50", {L"LNO", L"LNO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLibrarySettings(c.options);
        // The palette and the route piece get the same size, so no size change enters the case.
        palette->m_strSize = c.size;
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0}, c.size);
        host::Line* band = Prepare(0, {6000, 0, 0}, end, piece);
        (void)PipeComn_DragPlaceElbow(&data, palette.get(), band, piece);
        EXPECT_EQ(ShownTags(), c.shown);
        drag.RemoveAll(1);
    }
}

TEST_F(FittingPlacementTest, AProgrammedElbowTakesTheViewOfItsHandOnlyWithTheSingleLineOption)
{
    // Set for all three cases, so what differs between them is the option and the side of the
    // turn.
    reads.radiusBend = true;
    struct Case {
        const char* what;
        const char* options;
        host::Point3d end;
        const wchar_t* view;
    };
    // The last case is a left turn on purpose: with the option it would show L-02, so L-01 proves
    // that XON was not taken as ON.
    const Case cases[] = {
        {"right turn", "PROG_PARTS_SINGLE=ON", {6000, -3000, 0}, L"L-01.dxf"},
        {"left turn", "PROG_PARTS_SINGLE=ON", {6000, 3000, 0}, L"L-02.dxf"},
        {"ON further in does not count: the table elbow", "PROG_PARTS_SINGLE=XON",
         {6000, 3000, 0}, L"L-01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLibrarySettings(c.options);
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
        host::Line* band = Prepare(0, {6000, 0, 0}, c.end, piece);
        (void)PipeComn_DragPlaceElbow(&data, palette.get(), band, piece);
        EXPECT_EQ(ShownTags(), Tags{L"L90"});
        // The tag is L90 in every case. Only the rest of the entry's text, which names the
        // drawing, tells the views apart.
        EXPECT_NE(Text(Index(L"L90")).find(c.view), std::wstring::npos) << host::ToUtf8(Text(Index(L"L90")));
        drag.RemoveAll(1);
    }
}

// The branch leaves the middle of the piece, so arms 0 and 180 are the run and the third is the
// branch. At 45 degrees the shape index decides: 0 gives the plain joint, 1 gives T45.
TEST_F(FittingPlacementTest, ABranchShowsItsTeeTurnedToTheBranchOrThePlainJoint)
{
    const double d = 3000.0 * std::sqrt(0.5);
    struct Case {
        const char* what;
        int shapeIndex;
        host::Point3d end;
        Tags shown;
        ArmList arms;
    };
    const Case cases[] = {
        {"down at 90 degrees", 0, {3000, -3000, 0}, {L"T90"}, {0, 180, 270}},
        {"up at 90 degrees", 0, {3000, 3000, 0}, {L"T90"}, {0, 90, 180}},
        {"45 degrees with the first shape: plain joint", 0, {3000 + d, d, 0}, {L"TNO", L"TNO"}, {}},
        {"45 degrees with another shape", 1, {3000 + d, d, 0}, {L"T45"}, {0, 45, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in every round, since the state keeps the value of the round before.
        PipeDrag().m_shapeIndex = c.shapeIndex;
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
        host::Line* band = Prepare(1, {3000, 0, 0}, c.end, piece);
        EXPECT_EQ(PipeComn_DragPlaceTee(&data, palette.get(), band, piece), 0);
        EXPECT_EQ(ShownTags(), c.shown);
        // The plain joint has no arms listed, so only real tees are measured.
        if (!c.arms.empty())
            EXPECT_EQ(Arms(Index(c.shown.front().c_str())), c.arms);
        drag.RemoveAll(1);
    }
}

// Both rounds place the same tee at the same point, and sorted arms would be equal. The test
// therefore keeps the ports of the round without the record and checks that the first port lies
// elsewhere once the piece carries JOINTDIR "1".
TEST_F(FittingPlacementTest, AJointDirectionRecordSwapsTheTeeRunEnds)
{
    std::vector<host::Point3d> first;
    for (const bool reversed : {false, true}) {
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
        if (reversed)
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"JOINTDIR", {L"1"}),
                      hostutil::XDataWrite::Written);
        host::Line* band = Prepare(1, {3000, 0, 0}, {3000, -3000, 0}, piece);
        (void)PipeComn_DragPlaceTee(&data, palette.get(), band, piece);
        // Fatal, because the next step looks up T90 and reads its ports.
        ASSERT_EQ(ShownTags(), Tags{L"T90"});
        std::vector<host::Point3d> ports;
        ASSERT_EQ(KxComn_GetConnectPoint(drag.At(Index(L"T90")), ports, KXCONECT_LAYER.c_str(),
                                         nullptr),
                  0);
        ASSERT_EQ(ports.size(), 3u);
        if (!reversed)
            first = ports;
        else
            EXPECT_GT(first.front().DistanceTo(ports.front()), 1.0);
        drag.RemoveAll(1);
    }
}

TEST_F(FittingPlacementTest, ARightAngleBranchWithoutItsTeeShowsNoFitting)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0});
    host::Line* band = Prepare(1, {3000, 0, 0}, {3000, -3000, 0}, piece);
    const int tee = Index(L"T90");
    ASSERT_GE(tee, 0);
    // Changing the tag to T91 hides the candidate from a search for T90. The result must be empty,
    // without even the plain joint TNO that a 45-degree branch falls back to.
    drag.SetEntAttributes(tee, L"T91 gone");
    (void)PipeComn_DragPlaceTee(&data, palette.get(), band, piece);
    EXPECT_EQ(ShownTags(), Tags{});
}

TEST_F(FittingPlacementTest, ASizeChangeAddsTheReducerTurnedTowardsTheLargerSide)
{
    struct Case {
        const char* what;
        const wchar_t* pieceSize;
        const wchar_t* paletteSize;
        int heightLock;
        int doubleLine;
        Tags shown;
        double rotation;
    };
    // The segment runs straight on, so only the sizes matter. Going from 50 to 65 turns the
    // reducer by half a turn, unless height lock 2 is set; going from 65 to 50 leaves it at 0.
    const Case cases[] = {
        {"50 to 65: turned round", L"50", L"65", 0, 0, {L"RDS", L"RD"}, host::kPi},
        {"50 to 65 centred by force: not turned", L"50", L"65", 2, 0, {L"RDS", L"RD"}, 0.0},
        {"65 to 50: not turned", L"65", L"50", 0, 0, {L"RDS", L"RD"}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The palette is handed to Prepare, so its size and height lock have to be set before the
        // candidates are made.
        palette->m_strSize = c.paletteSize;
        palette->m_nHeightLock = c.heightLock;
        PipeDrag().m_doubleLine = c.doubleLine;
        const host::ObjectId piece = Piece({0, 0, 0}, {6000, 0, 0}, c.pieceSize);
        host::Line* band = Prepare(0, {6000, 0, 0}, {9000, 0, 0}, piece);
        ASSERT_GE(Index(L"RD"), 0);
        host::ObjectIdList route{piece};
        (void)PipeComn_DragOffsetPreview(&data, palette.get(), band, &route, nullptr);
        EXPECT_EQ(ShownTags(), c.shown);
        const auto* reducer = dynamic_cast<const host::BlockReference*>(drag.At(Index(L"RD")));
        ASSERT_NE(reducer, nullptr);
        // Normalizing the difference lets rotations a full turn apart count as equal, such as -180
        // and 180 degrees.
        EXPECT_NEAR(host::NormalizeAngle(reducer->RotationRad() - c.rotation), 0.0, 1e-9);
        // The reducer's piece runs from the route end to the reducer.
        const auto* joint = dynamic_cast<const host::Line*>(drag.At(Index(L"RDS")));
        ASSERT_NE(joint, nullptr);
        EXPECT_LT(joint->Start().DistanceTo({6000, 0, 0}), 1e-6);
        drag.RemoveAll(1);
    }
}

TEST_F(FittingPlacementTest, TheStartSizeFallsBackToTheSecondPortSizeAndEqualSizesNeedNoReducer)
{
    palette->m_strSize = L"50";
    // The part has no S120, so its size must come from SSP1. The second port size, 50, equals the
    // palette's and needs no reducer; taking the first, 65, would call for one.
    const host::ObjectId fitting = builder->Piece(L"RT-SSP", {0, 0, 0}, {6000, 0, 0}, 1,
                                                  {{L"SSP1", L"65x50x50"}});
    host::Line* band = Prepare(0, {6000, 0, 0}, {9000, 0, 0}, fitting);
    PlacedPreview placed;
    host::StringList tags;
    // The finishing step is called directly, and both output lists must stay empty.
    PipeComn_DragFinishFitting(&data, palette.get(), band, fitting, placed, tags);
    EXPECT_TRUE(tags.empty());
    EXPECT_TRUE(placed.empty());
}

TEST_F(FittingPlacementTest, ASymbolIsMirroredAboutTheLineOfItsFamily)
{
    struct Case {
        const wchar_t* name;
        bool mirrored;
    };
    for (const Case& c : {Case{L"RBL9X", true}, Case{L"RBT9X", true}, Case{L"RBCX", true},
                          Case{L"RBRDX", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId id = builder->NamedBlock(c.name, {0, 0, 0});
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        // Moved off the origin so that a mirror about a line through the origin, and not through
        // the symbol, would show up as a changed position.
        ASSERT_TRUE(reference);
        (void)reference->SetPosition({500, 500, 0});
        PipeComn_MirrorSymbolBlock(*reference);
        // A negative x scale marks a mirrored reference. RBRDX must keep its positive one.
        EXPECT_EQ(reference->ScaleFactors().sx < 0.0, c.mirrored);
        EXPECT_LT(reference->Position().DistanceTo({500, 500, 0}), 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
