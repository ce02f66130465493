// The reducers a size change leaves where the run meets a fitting that keeps its size: at the
// port of the run's first fitting, and at a fitting ending the run that is kept; each with a
// filler piece of the fitting's size between port and reducer.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/run_size_change.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// Each test draws a short run of size 50, changes it to 65 through ChangeRunSize and reads the
// result back from the drawing. New parts are found by name prefix and size, and their places are
// checked by comparing axis ends with port marks sorted along x. The fixture installs the part
// libraries after the base set-up and before the settings name them, and drops the route builder
// before the base tear-down.
class RunEndReducersTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        InstallWeldedTables(Installation());
        UseSettingsText(kLevelLibrarySetting);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        // A missing attribute reads as "(none)", so it fails a size comparison with a readable
        // value and stays distinct from an empty one.
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    static bool IsGone(host::ObjectId id)
    {
        // The second argument lets an erased entity still be opened, so that IsErased can be
        // asked. An id that cannot be opened at all counts as gone too.
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        // The referenced block stands for the part's drawing: a changed id means the part was
        // redrawn, an equal one that it was left alone. A part that is not a block reference gives
        // a null id.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    }
    // The model-space parts whose name begins with prefix.
    host::ObjectIdList PartsNamed(const std::wstring& prefix)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Erased entities are dropped before their name is read. An empty prefix matches every
        // name, which the valve test relies on to clear the space between its cases.
        for (const host::ObjectId id : space->EntityIds())
            if (!IsGone(id) && pipe::PartNameOfId(id).starts_with(prefix))
                found.push_back(id);
        return found;
    }
    // The route pieces of the size.
    host::ObjectIdList PiecesOfSize(const std::wstring& size)
    {
        host::ObjectIdList found;
        // The RT prefix keeps fittings out, so a 65x50 reducer is never counted as a piece of
        // either size.
        for (const host::ObjectId id : PartsNamed(L"RT"))
            if (Attribute(id, L"S120") == size)
                found.push_back(id);
        return found;
    }
    // The piece's axis ends ordered along x.
    static std::pair<Point3d, Point3d> Ends(host::ObjectId piece)
    {
        Point3d a, b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        // The order is by x and not by the direction of drawing: a piece drawn from -25 to -2000
        // gives -2000 first. With equal x the order stays as read, so this says nothing about
        // which end of a piece along y is upper.
        return a.x <= b.x ? std::pair{a, b} : std::pair{b, a};
    }
    static std::vector<Point3d> Ports(host::ObjectId part)
    {
        std::vector<Point3d> ports = MarksOn(part, KXCONECT_LAYER);
        // Sorting fixes what front and back mean in the tests: front is the port with the lower x,
        // whatever order the marks were read in.
        std::sort(ports.begin(), ports.end(),
                  [](const Point3d& a, const Point3d& b) { return a.x < b.x; });
        return ports;
    }
    host::ObjectId Piece(Point3d a, Point3d b)
    {
        // No size is passed here. The tests count these pieces as size 50 until the change, so
        // that size comes from the builder.
        return pipes->PieceWith(a, b, L"RT-001", {{L"S401", L"1000"}, {L"S330", L"SGP"}});
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(RunEndReducersTest, AFirstFittingsPortKeepingItsSizeGetsAReducerAndAFillerOfThatSize)
{
    const host::ObjectId elbow = pipes->Elbow({0, 0, 0}, {{0, 50, 0}, {50, 0, 0}},
                                              {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
    const host::ObjectId piece = Piece({50, 0, 0}, {2000, 0, 0});
    const host::ObjectId elbowBlock = BlockOf(elbow);
    CPipeRoot root;
    root.mode = 1;
    host::ObjectIdList branches, created, changed;
    // The second argument is false here, yet the elbow still keeps its size: the flag governs a
    // fitting at the end of the run, while this one is the first.
    ASSERT_EQ(pipe::ChangeRunSize(root, false, L"65", {elbow, piece}, branches, &created, changed),
              0);
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"50x50") << "the first fitting keeps its sizes";
    EXPECT_EQ(BlockOf(elbow), elbowBlock);
    const host::ObjectIdList reducers = PartsNamed(L"RBRD");
    ASSERT_EQ(reducers.size(), 1u);
    const host::ObjectId reducer = reducers.front();
    // The larger size is written first, although along x the run goes from 50 at the elbow to 65.
    EXPECT_EQ(Attribute(reducer, L"SSP1"), L"65x50");
    const host::ObjectIdList fillers = PiecesOfSize(L"50");
    ASSERT_EQ(fillers.size(), 1u) << "one filler of the port's size";
    const host::ObjectId filler = fillers.front();
    // The original piece must be the one that grows to 65; the filler has to be a new entity.
    EXPECT_NE(filler, piece);
    EXPECT_EQ(Attribute(filler, L"$P40"), L"60.5") << "the outer diameter of 50";
    const auto [fillerStart, fillerEnd] = Ends(filler);
    EXPECT_NEAR(fillerStart.DistanceTo({50, 0, 0}), 0.0, 1e-6) << "from the elbow's port";
    const std::vector<Point3d> reducerPorts = Ports(reducer);
    ASSERT_EQ(reducerPorts.size(), 2u);
    // Along x the expected row is elbow port at 50, filler, reducer, then the piece up to 2000.
    // The reducer's front port therefore meets the filler and its back port the piece.
    EXPECT_NEAR(fillerEnd.DistanceTo(reducerPorts.front()), 0.0, 1e-6) << "to the reducer";
    EXPECT_GT(fillerEnd.x, 50.0 + 24.0) << "the gap before the reducer";
    EXPECT_EQ(Attribute(piece, L"S120"), L"65");
    const auto [pieceStart, pieceEnd] = Ends(piece);
    EXPECT_NEAR(pieceStart.DistanceTo(reducerPorts.back()), 0.0, 1e-6) << "the piece starts at it";
    EXPECT_NEAR(pieceEnd.DistanceTo({2000, 0, 0}), 0.0, 1e-6);
    // The caller learns of the new parts through the created list, so both the reducer and the
    // filler must be in it.
    for (const host::ObjectId made : {reducer, filler})
        EXPECT_NE(std::find(created.begin(), created.end(), made), created.end());
}

TEST_F(RunEndReducersTest, WithReducingElbowsTheFirstElbowTakesBothSizesInsteadOfAReducer)
{
    // The library setting is given again along with the switch, so the fittings are still found
    // once reducing elbows are on.
    UseSettingsText(kLevelLibrarySetting, "IKEIELBOW=ON");
    const fs::path joints = Installation() / "Parts" / "配管部品" / "複線";
    // The reducing drawing is a copy of the 50x50 one under another name, so the ports stay 25
    // from the corner when the elbow changes drawing. With default options copy_file fails if the
    // target exists, so the test needs an installation folder without that file.
    fs::copy_file(joints / "L50x50-01.dxf", joints / "L65x50-03.dxf");
    // At the ports of the library's elbow drawing, which the redrawn elbow keeps.
    const host::ObjectId elbow = pipes->Elbow({0, 0, 0}, {{0, -25, 0}, {-25, 0, 0}},
                                              {{L"S401", L"1000"},
                                               {L"SSP1", L"50x50"},
                                               {L"$P03", L"L"},
                                               {L"SDNM", L"複線/L"},
                                               {L"SSNM", L"単線/L"}});
    const host::ObjectId down = Piece({0, -25, 0}, {0, -1000, 0});
    const host::ObjectId piece = Piece({-25, 0, 0}, {-2000, 0, 0});
    const host::ObjectId before = BlockOf(elbow);
    CPipeRoot root;
    root.mode = 1;
    // The pipe on the elbow's other port goes in as a branch and not as part of the run, which is
    // why it is expected to stay at 50. The list is also an output, read again at the end.
    host::ObjectIdList branches{down}, created, changed;
    ASSERT_EQ(pipe::ChangeRunSize(root, false, L"65", {elbow, piece}, branches, &created, changed),
              0);
    EXPECT_TRUE(PartsNamed(L"RBRD").empty()) << "no reducer";
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"65x50");
    EXPECT_NE(BlockOf(elbow), before) << "the elbow shows its reducing drawing";
    const host::ObjectIdList run = PiecesOfSize(L"65");
    ASSERT_EQ(run.size(), 1u);
    // The run lies on negative x, so the second of the ordered ends is the one at the elbow.
    EXPECT_NEAR(Ends(run.front()).second.DistanceTo({-25, 0, 0}), 0.0, 1e-6) << "at the elbow";
    EXPECT_NEAR(Ends(run.front()).first.DistanceTo({-2000, 0, 0}), 0.0, 1e-6);
    const host::ObjectIdList kept = PiecesOfSize(L"50");
    ASSERT_EQ(kept.size(), 1u) << "the other side keeps its size, no filler";
    Point3d a, b;
    // This piece runs along y with equal x at both ends, so Ends could not tell them apart. The
    // larger y, -25 against -1000, is the elbow side.
    ASSERT_EQ(RuleComn_rootPoint(kept.front(), a, b, false), 0);
    EXPECT_NEAR(std::max(a.y, b.y), -25.0, 1e-6) << "at the elbow";
    EXPECT_NE(std::find(branches.begin(), branches.end(), kept.front()), branches.end())
        << "the branch set holds the piece the other side became";
}

TEST_F(RunEndReducersTest, AValveKeptAtTheRunsEndGetsAReducerAndAFillerOfItsOldSize)
{
    // The valve's drawing of the new size, for the run that changes it too.
    const fs::path joints = Installation() / "Parts" / "配管部品" / "複線";
    // Any drawing will do under this name: the changed case checks that the valve refers to
    // another block, not where its ports lie.
    fs::copy_file(joints / "S50x40-01.dxf", joints / "V65x65-01.dxf");
    struct Case {
        const char* what;
        bool keepEndFitting;
    };
    // Both cases use one drawing, so the order matters. The kept case erases its parts at the end
    // of the pass, while the changed case leaves the loop body early and keeps them; it has to
    // stay last for the counts by size and name to hold.
    for (const Case c : {Case{"kept", true}, Case{"changed with the run", false}}) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
        const host::ObjectId valve =
            pipes->Fitting(L"RBV9", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, L"01",
                           {{L"S401", L"1000"}, {L"SSP1", L"50x50"}, {L"SDNM", L"複線/V"}});
        const host::ObjectId valveBlock = BlockOf(valve);
        CPipeRoot root;
        root.mode = 1;
        host::ObjectIdList branches, created, changed;
        ASSERT_EQ(pipe::ChangeRunSize(root, c.keepEndFitting, L"65", {piece, valve}, branches,
                                      &created, changed),
                  0);
        const host::ObjectIdList reducers = PartsNamed(L"RBRD");
        if (!c.keepEndFitting) {
            EXPECT_FALSE(PiecesOfSize(L"65").empty());
            EXPECT_EQ(Attribute(valve, L"SSP1"), L"65x65");
            EXPECT_NE(BlockOf(valve), valveBlock) << "redrawn at the new size";
            EXPECT_TRUE(reducers.empty());
            EXPECT_TRUE(PiecesOfSize(L"50").empty());
            continue;
        }
        EXPECT_EQ(Attribute(piece, L"S120"), L"65");
        EXPECT_EQ(Attribute(valve, L"SSP1"), L"50x50") << "the valve keeps its size";
        EXPECT_EQ(BlockOf(valve), valveBlock);
        ASSERT_EQ(reducers.size(), 1u);
        EXPECT_EQ(Attribute(reducers.front(), L"SSP1"), L"65x50");
        const std::vector<Point3d> reducerPorts = Ports(reducers.front());
        ASSERT_EQ(reducerPorts.size(), 2u);
        const host::ObjectIdList fillers = PiecesOfSize(L"50");
        ASSERT_EQ(fillers.size(), 1u) << "one filler of the valve's size";
        const auto [fillerStart, fillerEnd] = Ends(fillers.front());
        // This mirrors the first-fitting test: the piece from 0, the reducer, then the filler up
        // to the valve at 1000. The reducer's back port now faces the filler and its front port
        // the piece.
        EXPECT_NEAR(fillerEnd.DistanceTo({1000, 0, 0}), 0.0, 1e-6) << "up to the valve's port";
        EXPECT_NEAR(fillerStart.DistanceTo(reducerPorts.back()), 0.0, 1e-6) << "from the reducer";
        const auto [pieceStart, pieceEnd] = Ends(piece);
        EXPECT_NEAR(pieceStart.DistanceTo({0, 0, 0}), 0.0, 1e-6);
        EXPECT_NEAR(pieceEnd.DistanceTo(reducerPorts.front()), 0.0, 1e-6) << "the piece ends at it";
        // Clear the drawing for the next case.
        for (const host::ObjectId id : PartsNamed(L""))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

}  // namespace
}  // namespace tarvo::testing
