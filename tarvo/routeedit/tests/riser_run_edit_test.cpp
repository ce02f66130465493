// The pipe preparations of the route edit on a run that rises: the further pipe step with its run
// edit at the riser fitting (an elevation elbow, a tee, a chain of stand symbols ending at a
// nozzle), the drag's cancel putting it all back, and the riser links the pipe preparation
// records beyond a plan elbow.
//
// The run: the moving piece M from (0,50) up to (0,970), the right-angle plan elbow E at the
// origin below it and the riser fitting F at W = (0,1000) above it, its points at (0,970) and
// (300,1000): drawn in elevation, its legs are at a right angle on paper as E's are.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_texts.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/routeedit/edit/elbow_run_edit.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/riser_links.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/run_edit_at_end.h"
#include "tarvo/routeedit/edit/run_edit_ends.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/ui/key_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::kNoRecordIndex;
using routeedit::RouteEditModel;
using routeedit::RouteEditPart;
using routeedit::RouteEditPiece;

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

const Attributes kPipeAttributes{{L"S401", L"2500"}, {L"S120", L"50"}, {L"S040", L"SGP"}};

void ExpectNear(const Point3d& actual, const Point3d& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

void ExpectPoints(const std::vector<Point3d>& actual, const std::vector<Point3d>& expected,
                  const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectNear(actual[i], expected[i], what);
}

class RiserRunEditTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }

    // A pipe fitting (route kind `kind`) of view number `view` with its connection points at the
    // given world points.
    host::ObjectId Fitting(const std::wstring& name, const Point3d& at,
                           const std::vector<Point3d>& worldMarks, int view, int kind = 1,
                           const Attributes& attributes = kPipeAttributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.linkRecord =
            std::to_wstring(kind) + L"|給水|鋼管|0|01|" + std::to_wstring(view) + L"|";
        spec.attributes = attributes;
        for (const Point3d& p : worldMarks)
            spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
        return builder->Place(spec);
    }
    host::ObjectId Pipe(const std::wstring& name, const Point3d& a, const Point3d& b, int kind = 1)
    {
        return builder->Piece(name, a, b, kind, kPipeAttributes);
    }
    // A moved-part record of the part with its connection points as they are.
    unsigned AddPartRecord(host::ObjectId part)
    {
        auto record = std::make_unique<RouteEditPart>();
        record->part = part;
        record->initialPoints = record->movedPoints = routeedit::ConnectPointsOfPart(part);
        record->connectCount = static_cast<int>(record->movedPoints.size());
        model.parts.push_back(std::move(record));
        model.members.push_back(part);
        return static_cast<unsigned>(model.parts.size() - 1);
    }
    // A route-piece record of type 1 (moving whole) linked at its first end to the part record
    // startPart and at its second to endPart (kNoRecordIndex none), each at the part's point
    // that meets the piece.
    int AddMovingRecord(host::ObjectId piece, unsigned startPart, unsigned endPart)
    {
        auto record = std::make_unique<RouteEditPiece>();
        record->type = 1;
        record->piece = piece;
        const std::vector<Point3d> ends = routeedit::ConnectPointsOfPart(piece);
        record->ends = {ends.at(0), ends.at(1)};
        const auto pointNumber = [&](unsigned part, const Point3d& at) {
            if (part == kNoRecordIndex)
                return kNoRecordIndex;
            const std::vector<Point3d>& points = model.parts[part]->initialPoints;
            for (unsigned i = 0; i < points.size(); ++i)
                if (points[i].DistanceTo(at) < 0.1)
                    return i;
            return kNoRecordIndex;
        };
        record->startPart = startPart;
        record->startPartPoint = pointNumber(startPart, ends[0]);
        record->startEnd = startPart == kNoRecordIndex ? kNoRecordIndex : 0;
        record->endPart = endPart;
        record->endPartPoint = pointNumber(endPart, ends[1]);
        record->endEnd = endPart == kNoRecordIndex ? kNoRecordIndex : 1;
        model.pieces.push_back(std::move(record));
        model.members.push_back(piece);
        return static_cast<int>(model.pieces.size() - 1);
    }

    // The run of the file comment: E with its points at (0,50) and, second, (50,0) (or in the
    // other order with swapElbowPoints), M, and riserName at W of the given view.
    struct Run {
        host::ObjectId elbow, moving, riser, group;
        unsigned elbowRecord = 0, riserRecord = 0;
        int movingRecord = -1;
    };
    Run BuildRun(const std::wstring& riserName, int view, bool swapElbowPoints = false,
                 int kind = 1)
    {
        Run r;
        std::vector<Point3d> elbowMarks{{0, 50, 0}, {50, 0, 0}};
        if (swapElbowPoints)
            std::swap(elbowMarks[0], elbowMarks[1]);
        r.elbow = Fitting(L"RBL-E1", {0, 0, 0}, elbowMarks, 1, kind);
        r.moving = Pipe(L"RT-M1", {0, 50, 0}, {0, 970, 0}, kind);
        r.riser = Fitting(riserName, {0, 1000, 0}, {{0, 970, 0}, {300, 1000, 0}}, view, kind);
        r.group = builder->Group(L"*", {r.elbow, r.moving, r.riser});
        r.elbowRecord = AddPartRecord(r.elbow);
        r.riserRecord = AddPartRecord(r.riser);
        r.movingRecord = AddMovingRecord(r.moving, r.elbowRecord, r.riserRecord);
        return r;
    }

    static bool Exists(host::ObjectId id)
    {
        return !id.IsNull() && static_cast<bool>(host::OpenForRead<host::BlockReference>(id));
    }
    static bool InGroup(host::ObjectId group, host::ObjectId id)
    {
        auto opened = host::OpenForRead<host::Group>(group);
        return opened && opened->Has(id);
    }
    static Point3d Position(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : Point3d(-1e9, -1e9, 0);
    }

    routeedit::RouteEditState& State() { return routeedit::RouteEditStateValue(); }

    CDrag drag;
    int counter = 0;
    RouteEditModel model;
};

// The elbow copy D goes to W turned half a turn: its points (0,950) and, second, (-50,1000). The
// far end of M from W is P = (0,50); D's point farthest from P is t = (-50,1000), D's second. From
// W to t is 180 degrees and from P to W 90, so F turns a quarter turn the positive way: its points
// become (30,1000) and (0,1300), and the new piece N runs from t to (0,1300).
TEST_F(RiserRunEditTest, AViewFourElbowIsTurnedAndJoinedByACopyOfThePlanElbowAndANewPiece)
{
    const Run r = BuildRun(L"RBL-F1", 4);
    routeedit::PrepareElbowRunEdit(r.moving, drag, counter, model);

    EXPECT_EQ(State().chosenElbow, r.elbow);
    EXPECT_EQ(State().runStartElbow, r.elbow);
    EXPECT_TRUE(State().runEndElbow.IsNull());
    EXPECT_EQ(State().pipeEditGroup, r.group);
    EXPECT_EQ(State().runLists[1], host::ObjectIdList{r.riser});
    EXPECT_EQ(State().runPairValue, 0) << "the context is cleared on the way out";
    EXPECT_EQ(State().runKindValue, 0);

    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(r.riser), 90.0);
    const RouteEditPart& riser = *model.parts[r.riserRecord];
    EXPECT_EQ(riser.runMode, 1);
    EXPECT_DOUBLE_EQ(riser.savedRotation, 0.0);
    EXPECT_DOUBLE_EQ(riser.runTurn, 90.0);
    EXPECT_EQ(riser.pointSource, 1);
    EXPECT_EQ(riser.runEndMark, 2) << "an elbow";
    ExpectPoints(riser.movedPoints, {{30, 1000, 0}, {0, 1300, 0}}, "riser moved points");
    ExpectPoints(riser.initialPoints, {{30, 1000, 0}, {0, 1300, 0}}, "riser initial points");

    ASSERT_EQ(State().provisionalPieces.size(), 2u);
    const host::ObjectId copy = State().provisionalPieces[0];
    const host::ObjectId piece = State().provisionalPieces[1];
    ExpectNear(Position(copy), {0, 1000, 0}, "the copy stands at the riser");
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(copy), 180.0);
    ExpectPoints(routeedit::ConnectPointsOfPart(copy), {{0, 950, 0}, {-50, 1000, 0}}, "copy");
    ExpectPoints(routeedit::ConnectPointsOfPart(piece), {{-50, 1000, 0}, {0, 1300, 0}}, "N");
    EXPECT_TRUE(InGroup(r.group, copy));
    EXPECT_TRUE(InGroup(r.group, piece));

    // D's record, then N's record tied to D and to F.
    ASSERT_EQ(model.parts.size(), 3u);
    const RouteEditPart& copyRecord = *model.parts[2];
    EXPECT_EQ(copyRecord.part, copy);
    EXPECT_DOUBLE_EQ(copyRecord.runAngle, 180.0) << "from E's far point (50,0) into its corner";
    EXPECT_EQ(copyRecord.runPair, 1) << "M and E both start at (0,50)";
    EXPECT_EQ(copyRecord.runKind, 2);
    ASSERT_EQ(model.pieces.size(), 2u);
    const RouteEditPiece& k = *model.pieces[1];
    EXPECT_EQ(k.piece, piece);
    EXPECT_EQ(k.startPart, r.riserRecord);
    EXPECT_EQ(k.startPartPoint, 0u) << "M's point number at F";
    ExpectNear(k.ends[0], {0, 1300, 0}, "K's first end at F");
    EXPECT_EQ(k.startEnd, 1u);
    EXPECT_EQ(k.endPart, 2u);
    EXPECT_EQ(k.endPartPoint, 0u);
    ExpectNear(k.ends[1], {-50, 1000, 0}, "K's second end at D");
    EXPECT_EQ(k.endEnd, 0u);
    EXPECT_EQ(k.anchorEnd, 1);
    EXPECT_EQ(k.bothEndsLinked, 1);
    EXPECT_EQ(k.runKind, 2);
    // M now follows D at its end.
    const RouteEditPiece& m = *model.pieces[0];
    EXPECT_EQ(m.startPart, r.elbowRecord);
    EXPECT_EQ(m.endPart, 2u);
    EXPECT_EQ(m.endPartPoint, 1u);
    EXPECT_EQ(m.relinkMark, -1);
    EXPECT_EQ(counter, 2) << "the previews of D and N joined the drag";

    // Esc: F turns back, D and N go.
    routeedit::UndoRouteEditSetUp(model);
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(r.riser), 0.0);
    ExpectPoints(routeedit::ConnectPointsOfPart(r.riser), {{0, 970, 0}, {300, 1000, 0}}, "F back");
    EXPECT_FALSE(Exists(copy));
    EXPECT_FALSE(Exists(piece));
    EXPECT_FALSE(InGroup(r.group, copy));
    EXPECT_FALSE(InGroup(r.group, piece));
    EXPECT_TRUE(State().provisionalPieces.empty());
}

// With E's points the other way round, t is D's first point, where no piece of the group meets
// D's second or third: the run edit stops before N gets a record, and Esc still turns F back.
TEST_F(RiserRunEditTest, WhenNoPieceMeetsTheCopyTheTurnIsStillPutBackOnCancel)
{
    const Run r = BuildRun(L"RBL-F1", 4, true);
    routeedit::PrepareElbowRunEdit(r.moving, drag, counter, model);

    ASSERT_EQ(State().provisionalPieces.size(), 2u);
    const host::ObjectId copy = State().provisionalPieces[0];
    const host::ObjectId piece = State().provisionalPieces[1];
    EXPECT_NE(::GetBlockRotationDegrees(r.riser), 0.0) << "F was turned";
    EXPECT_EQ(model.parts.size(), 3u) << "D has its record";
    EXPECT_EQ(model.pieces.size(), 1u) << "N has none";
    const RouteEditPart& riser = *model.parts[r.riserRecord];
    EXPECT_EQ(riser.runMode, 1);
    EXPECT_DOUBLE_EQ(riser.savedRotation, 0.0);
    EXPECT_EQ(model.pieces[0]->endPart, r.riserRecord) << "nothing re-linked";
    EXPECT_EQ(model.pieces[0]->relinkMark, 0);

    routeedit::UndoRouteEditSetUp(model);
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(r.riser), 0.0);
    EXPECT_FALSE(Exists(copy));
    EXPECT_FALSE(Exists(piece));
}

// A mirrored plan elbow: its copy is repaired before it is turned, so that it bends as E does;
// with the marker file the repair is off, and turning the copy (which makes its X scale positive)
// flips its bend.
TEST_F(RiserRunEditTest, AMirroredElbowsCopyIsRepairedBeforeItTurnsUnlessTheMarkerFileIsThere)
{
    WriteBytes(SystemDir() / "鏡像.csv", "1|2|0|1\n");
    UseSettingsText("");
    const fs::path marker = Root() / "drive-c" / "kx_nomirror";
    for (const bool markerPresent : {false, true}) {
        SCOPED_TRACE(markerPresent ? "marker present" : "no marker");
        if (markerPresent)
            WriteBytes(marker, "");
        routeedit::ResetRouteEditState();
        model = RouteEditModel();
        const Run r = BuildRun(L"RBL-F1", 4);
        {
            auto elbow = host::OpenForWrite<host::BlockReference>(r.elbow);
            ASSERT_TRUE(elbow);
            ASSERT_EQ(elbow->SetScaleFactors({-1, 1, 1}), host::Status::Ok);
        }
        ExpectPoints(routeedit::ConnectPointsOfPart(r.elbow), {{0, 50, 0}, {-50, 0, 0}}, "E");
        routeedit::PrepareElbowRunEdit(r.moving, drag, counter, model);
        ASSERT_EQ(State().provisionalPieces.size(), 2u);
        const host::ObjectId copy = State().provisionalPieces[0];
        // E's look turned half a turn about W, or its unmirrored shape turned.
        const Point3d second = markerPresent ? Point3d(-50, 1000, 0) : Point3d(50, 1000, 0);
        ExpectPoints(routeedit::ConnectPointsOfPart(copy), {{0, 950, 0}, second}, "copy");
        ExpectPoints(routeedit::ConnectPointsOfPart(r.elbow), {{0, 50, 0}, {-50, 0, 0}},
                     "E is left as it was");
        routeedit::UndoRouteEditSetUp(model);
    }
    fs::remove(marker);
}

// Two moving pieces end at one elevation tee, each turning through a plan elbow of its own: the
// tee is turned once, so that Esc puts it back where it was.
TEST_F(RiserRunEditTest, ARiserTwoPiecesEndAtIsTurnedOnceAndPutBack)
{
    const host::ObjectId below = Fitting(L"RBL-E1", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId first = Pipe(L"RT-M1", {0, 50, 0}, {0, 970, 0});
    const host::ObjectId tee =
        Fitting(L"RBT-F1", {0, 1000, 0}, {{0, 970, 0}, {0, 1030, 0}, {300, 1000, 0}}, 3);
    const host::ObjectId second = Pipe(L"RT-M2", {0, 1030, 0}, {0, 1950, 0});
    const host::ObjectId above = Fitting(L"RBL-E2", {0, 2000, 0}, {{0, 1950, 0}, {50, 2000, 0}}, 1);
    (void)builder->Group(L"*", {below, first, tee, second, above});
    const unsigned belowRecord = AddPartRecord(below);
    const unsigned teeRecord = AddPartRecord(tee);
    const unsigned aboveRecord = AddPartRecord(above);
    (void)AddMovingRecord(first, belowRecord, teeRecord);
    (void)AddMovingRecord(second, teeRecord, aboveRecord);

    routeedit::PrepareElbowRunEdit(first, drag, counter, model);
    EXPECT_EQ(State().chosenElbow, above) << "the second piece was looked at too";
    EXPECT_EQ(State().provisionalPieces.size(), 2u) << "one copy and one piece";
    EXPECT_DOUBLE_EQ(model.parts[teeRecord]->savedRotation, 0.0);
    routeedit::UndoRouteEditSetUp(model);
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(tee), 0.0);
}

TEST_F(RiserRunEditTest, OnlyElevationElbowsAndTeesOfTheirViewsAreRiserFittings)
{
    struct Case {
        const wchar_t* name;
        int view;
        bool handled;
    };
    const Case cases[] = {
        {L"RBL-F1", 3, true},  {L"RBL-F1", 6, true},  {L"RBT-F1", 3, true},  {L"RBT-F1", 4, true},
        {L"RBT-F1", 5, false}, {L"RBT-F1", 6, false}, {L"RBL-F1", 1, false}, {L"RBL-F1", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " view " + std::to_string(c.view));
        model = RouteEditModel();
        const Run r = BuildRun(c.name, c.view);
        routeedit::PrepareElbowRunEdit(r.moving, drag, counter, model);
        EXPECT_EQ(State().provisionalPieces.size(), c.handled ? 2u : 0u);
        EXPECT_EQ(::GetBlockRotationDegrees(r.riser) != 0.0, c.handled);
        EXPECT_EQ(model.parts[r.riserRecord]->runMode, c.handled ? 1 : 0);
        routeedit::UndoRouteEditSetUp(model);
        EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(r.riser), 0.0);
    }
}

// F is the first of two stand symbols (F at W, S2 at (0,1150)) ending at the nozzle N6 at
// h = (0,1200). The copy goes to h; from h to its far point t = (-50,1200) is 180 degrees and
// from P to F 90, so the chain turns a quarter turn the positive way onto the ray at
// 270 + 90 = 0 degrees from h: F to (200,1200), S2 to (50,1200), the nozzle in place.
TEST_F(RiserRunEditTest, AStandSymbolChainIsTurnedAboutItsNozzleAndPutBack)
{
    const host::ObjectId elbow = Fitting(L"RBL-E1", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId moving = Pipe(L"RT-M1", {0, 50, 0}, {0, 970, 0});
    const host::ObjectId first = Fitting(L"RBR-F1", {0, 1000, 0}, {{0, 970, 0}, {0, 1100, 0}}, 1);
    const host::ObjectId second = Fitting(L"RBR-F2", {0, 1150, 0}, {{0, 1100, 0}, {0, 1200, 0}}, 1);
    Attributes nozzleAttributes = kPipeAttributes;
    nozzleAttributes.push_back({L"SNZ1", L"N"});
    const host::ObjectId nozzle =
        Fitting(L"KK-N6", {0, 1200, 0}, {{0, 1200, 0}}, 6, 1, nozzleAttributes);
    const host::ObjectId group = builder->Group(L"*", {elbow, moving, first, second, nozzle});
    const unsigned elbowRecord = AddPartRecord(elbow);
    const unsigned firstRecord = AddPartRecord(first);
    const unsigned secondRecord = AddPartRecord(second);
    const unsigned nozzleRecord = AddPartRecord(nozzle);
    (void)AddMovingRecord(moving, elbowRecord, firstRecord);

    routeedit::PrepareElbowRunEdit(moving, drag, counter, model);

    EXPECT_EQ(State().runLists[1], (host::ObjectIdList{first, second, nozzle}));
    EXPECT_EQ(State().runIndexLists[1],
              (std::vector<int>{static_cast<int>(firstRecord), static_cast<int>(secondRecord),
                                static_cast<int>(nozzleRecord)}));
    struct Moved {
        host::ObjectId part;
        unsigned record;
        Point3d before, after;
        int mode;
    };
    const Moved moved[] = {{first, firstRecord, {0, 1000, 0}, {200, 1200, 0}, 3},
                           {second, secondRecord, {0, 1150, 0}, {50, 1200, 0}, 4},
                           {nozzle, nozzleRecord, {0, 1200, 0}, {0, 1200, 0}, 4}};
    for (const Moved& m : moved) {
        SCOPED_TRACE(m.record);
        ExpectNear(Position(m.part), m.after, "turned onto the ray");
        EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(m.part), 90.0);
        const RouteEditPart& record = *model.parts[m.record];
        EXPECT_EQ(record.runMode, m.mode);
        EXPECT_DOUBLE_EQ(record.savedRotation, 0.0);
        EXPECT_DOUBLE_EQ(record.runTurn, 90.0);
        ExpectNear(record.savedPosition, m.before, "saved position");
        ExpectPoints(record.movedPoints, routeedit::ConnectPointsOfPart(m.part),
                     "the record takes its own part's points");
    }
    EXPECT_EQ(model.parts[firstRecord]->pointSource, 1);
    EXPECT_EQ(model.parts[firstRecord]->runEndMark, 0) << "no end mark in a chain";
    ASSERT_EQ(State().provisionalPieces.size(), 2u);
    const host::ObjectId copy = State().provisionalPieces[0];
    const host::ObjectId piece = State().provisionalPieces[1];
    ExpectNear(Position(copy), {0, 1200, 0}, "the copy stands at the nozzle");
    // F's far point from its old place: (230,1200).
    ExpectPoints(routeedit::ConnectPointsOfPart(piece), {{-50, 1200, 0}, {230, 1200, 0}}, "N");
    ASSERT_EQ(model.pieces.size(), 2u) << "N's record, in every case";
    EXPECT_EQ(model.pieces[0]->endPart, 4u) << "M follows the copy";
    EXPECT_TRUE(InGroup(group, piece));

    routeedit::UndoRouteEditSetUp(model);
    for (const Moved& m : moved) {
        SCOPED_TRACE(m.record);
        ExpectNear(Position(m.part), m.before, "back in place");
        EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(m.part), 0.0);
    }
    EXPECT_FALSE(Exists(copy));
    EXPECT_FALSE(Exists(piece));
}

TEST_F(RiserRunEditTest, AChainThatEndsAnywhereButAtANozzleIsLeftAlone)
{
    const host::ObjectId elbow = Fitting(L"RBL-E1", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId moving = Pipe(L"RT-M1", {0, 50, 0}, {0, 970, 0});
    const host::ObjectId first = Fitting(L"RBR-F1", {0, 1000, 0}, {{0, 970, 0}, {0, 1100, 0}}, 1);
    const host::ObjectId tee = Fitting(L"RBT-T1", {0, 1150, 0}, {{0, 1100, 0}, {0, 1200, 0}}, 1);
    (void)builder->Group(L"*", {elbow, moving, first, tee});
    const unsigned elbowRecord = AddPartRecord(elbow);
    const unsigned firstRecord = AddPartRecord(first);
    (void)AddMovingRecord(moving, elbowRecord, firstRecord);

    routeedit::PrepareElbowRunEdit(moving, drag, counter, model);
    ExpectNear(Position(first), {0, 1000, 0}, "not moved");
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(first), 0.0);
    EXPECT_EQ(model.parts[firstRecord]->runMode, 0);
    EXPECT_TRUE(State().provisionalPieces.empty());
    EXPECT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.pieces.size(), 1u);
}

// The further step counts a plan elbow whose two points leave its corner at a right angle.
TEST_F(RiserRunEditTest, TheRightAngleElbowOfExactlyOneEndIsChosen)
{
    // A 45 degree elbow at M's end, a right-angle one at its start.
    const host::ObjectId start = Fitting(L"RBL-E1", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId moving = Pipe(L"RT-M1", {0, 50, 0}, {0, 950, 0});
    const host::ObjectId end =
        Fitting(L"RBL-E2", {0, 1000, 0}, {{0, 950, 0}, {35.355339, 1035.355339, 0}}, 1);
    (void)builder->Group(L"*", {start, moving, end});
    const unsigned startRecord = AddPartRecord(start);
    const unsigned endRecord = AddPartRecord(end);
    (void)AddMovingRecord(moving, startRecord, endRecord);
    routeedit::PrepareElbowRunEdit(moving, drag, counter, model);
    EXPECT_EQ(State().chosenElbow, start);
    EXPECT_EQ(State().runStartElbow, start);
    EXPECT_TRUE(State().runEndElbow.IsNull());
    EXPECT_TRUE(State().provisionalPieces.empty()) << "plan elbows only fill the run lists";

    // Both ends right-angled: the piece is skipped.
    const host::ObjectId other = Pipe(L"RT-M2", {5000, 50, 0}, {5000, 950, 0});
    const host::ObjectId a = Fitting(L"RBL-E3", {5000, 0, 0}, {{5000, 50, 0}, {5050, 0, 0}}, 1);
    const host::ObjectId b =
        Fitting(L"RBL-E4", {5000, 1000, 0}, {{5000, 950, 0}, {5050, 1000, 0}}, 1);
    (void)builder->Group(L"*", {a, other, b});
    model = RouteEditModel();
    const unsigned aRecord = AddPartRecord(a);
    const unsigned bRecord = AddPartRecord(b);
    (void)AddMovingRecord(other, aRecord, bRecord);
    routeedit::PrepareElbowRunEdit(other, drag, counter, model);
    EXPECT_TRUE(State().chosenElbow.IsNull());
    EXPECT_TRUE(State().runStartElbow.IsNull());
    EXPECT_TRUE(State().runLists[0].empty());
}

TEST_F(RiserRunEditTest, CableRackDuctAndWiringEditsRunNeitherPreparation)
{
    for (const int kind : {2, 3, 4}) {
        SCOPED_TRACE(kind);
        routeedit::ResetRouteEditState();
        model = RouteEditModel();
        const Run r = BuildRun(L"RBL-F1", 4, false, kind);
        routeedit::PrepareElbowRunEdit(r.moving, drag, counter, model);
        routeedit::PreparePipeRiserLinks(r.moving, model);
        EXPECT_TRUE(State().pipeEditGroup.IsNull());
        EXPECT_TRUE(State().splitGroup.IsNull());
        EXPECT_TRUE(State().chosenElbow.IsNull());
        EXPECT_TRUE(State().provisionalPieces.empty());
        EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(r.riser), 0.0);
        EXPECT_EQ(model.parts.size(), 2u);
        EXPECT_EQ(model.pieces.size(), 1u);
    }
}

TEST_F(RiserRunEditTest, EndsMeetInTheSameOrderWhenTheFirstOrTheSecondPointsAreClosest)
{
    struct Case {
        const char* what;
        std::vector<Point3d> a, b;
        bool same;
    };
    const Case cases[] = {
        {"first points equal", {{0, 0, 0}, {100, 0, 0}}, {{0, 0, 0}, {0, 100, 0}}, true},
        {"second points closest", {{0, 0, 0}, {100, 0, 0}}, {{0, 500, 0}, {100, 10, 0}}, true},
        {"first on second", {{0, 0, 0}, {100, 0, 0}}, {{0, 100, 0}, {0, 0, 0}}, false},
        {"second on first", {{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {300, 0, 0}}, false},
        {"a tie counts", {{0, 0, 0}, {100, 0, 0}}, {{50, 0, 0}, {50, 0, 0}}, true},
        {"one point only", {{0, 0, 0}}, {{0, 0, 0}, {100, 0, 0}}, false},
        {"no points", {}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(routeedit::EndsMeetSameOrder(c.a, c.b), c.same) << c.what;
    // On placed pieces: M and E start together; M and the reversed piece R do not.
    const host::ObjectId m = Pipe(L"RT-M1", {0, 50, 0}, {0, 970, 0});
    const host::ObjectId e = Fitting(L"RBL-E1", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId reversed = Pipe(L"RT-R1", {0, 3000, 0}, {0, 50, 0});
    EXPECT_TRUE(routeedit::EndsMeetSameOrder(m, e));
    EXPECT_FALSE(routeedit::EndsMeetSameOrder(m, reversed));
}

TEST_F(RiserRunEditTest, APointIsNearerThePieceSecondEndOnlyWhenAPieceMeetsThePart)
{
    const Run r = BuildRun(L"RBL-F1", 4);
    State().pipeEditGroup = r.group;
    // M meets F at (0,970): a point by M's second end is nearer it, one by its first is not.
    EXPECT_TRUE(routeedit::PieceFarEndNearerSecond(r.riser, {0, 900, 0}));
    EXPECT_FALSE(routeedit::PieceFarEndNearerSecond(r.riser, {0, 100, 0}));
    // Outside the group nothing meets F.
    State().pipeEditGroup = builder->Group(L"*", {});
    EXPECT_FALSE(routeedit::PieceFarEndNearerSecond(r.riser, {0, 900, 0}));
}

// The pipe preparation: M from (-1000,0) to (-50,0) ends in the plan elbow E at the origin; the
// other piece M2 runs from E up to (0,950), where the riser stands.
class RiserLinksTest : public RiserRunEditTest {
protected:
    struct Links {
        host::ObjectId elbow, moving, other, riser, passed, group;
        int movingRecord = -1, otherRecord = -1;
    };
    Links BuildLinks(int elbowView, bool standSymbolBetween)
    {
        Links l;
        l.moving = Pipe(L"RT-M1", {-1000, 0, 0}, {-50, 0, 0});
        l.elbow = Fitting(L"RBL-E1", {0, 0, 0}, {{-50, 0, 0}, {0, 50, 0}}, elbowView);
        l.other = Pipe(L"RT-M2", {0, 50, 0}, {0, 950, 0});
        host::ObjectIdList members{l.moving, l.elbow, l.other};
        double riserAt = 1000;
        if (standSymbolBetween) {
            l.passed = Fitting(L"RBR-S1", {0, 1000, 0}, {{0, 950, 0}, {0, 1050, 0}}, 1);
            members.push_back(l.passed);
            riserAt = 1100;
        }
        l.riser =
            Fitting(L"RBL-R1", {0, riserAt, 0}, {{0, riserAt - 50, 0}, {0, riserAt + 100, 0}}, 4);
        members.push_back(l.riser);
        l.group = builder->Group(L"*", members);
        const unsigned elbowRecord = AddPartRecord(l.elbow);
        l.movingRecord = AddMovingRecord(l.moving, kNoRecordIndex, elbowRecord);
        l.otherRecord = AddMovingRecord(l.other, elbowRecord, kNoRecordIndex);
        model.pieces[static_cast<std::size_t>(l.otherRecord)]->type = 2;
        return l;
    }
};

TEST_F(RiserLinksTest, APlanElbowIsFollowedToTheElevationElbowBeyondIt)
{
    const Links l = BuildLinks(1, false);
    routeedit::PreparePipeRiserLinks(l.moving, model);
    const RouteEditPiece& m = *model.pieces[static_cast<std::size_t>(l.movingRecord)];
    EXPECT_EQ(State().splitGroup, l.group);
    EXPECT_EQ(m.endRiserFlag, 1);
    EXPECT_EQ(m.endRiser, l.riser);
    ExpectNear(m.endRiserPoint, {0, 1000, 0}, "the riser's insertion point");
    EXPECT_EQ(m.endRiserElbow, l.elbow);
    EXPECT_EQ(m.endRiserPiece, l.other);
    EXPECT_DOUBLE_EQ(m.endRiserAngle, 90.0) << "from E up to the riser";
    EXPECT_DOUBLE_EQ(m.endRiserTurn, 270.0) << "90 less the 180 back along M";
    EXPECT_EQ(m.startRiserFlag, 0);
    EXPECT_EQ(State().splitFittingsSecond, host::ObjectIdList{l.riser});
    EXPECT_EQ(State().splitListSecond, host::ObjectIdList{l.other});
    EXPECT_TRUE(State().splitFittingsFirst.empty());
    EXPECT_EQ(model.pieces[static_cast<std::size_t>(l.otherRecord)]->endRiserFlag, 1);
}

TEST_F(RiserLinksTest, AStandSymbolOnTheWayIsPassedAndListed)
{
    const Links l = BuildLinks(1, true);
    routeedit::PreparePipeRiserLinks(l.moving, model);
    const RouteEditPiece& m = *model.pieces[static_cast<std::size_t>(l.movingRecord)];
    EXPECT_EQ(m.endRiserFlag, 1);
    EXPECT_EQ(m.endRiser, l.riser);
    ExpectNear(m.endRiserPoint, {0, 1100, 0}, "the riser beyond the symbol");
    EXPECT_EQ(State().splitFittingsSecond, (host::ObjectIdList{l.passed, l.riser}));
}

TEST_F(RiserLinksTest, AnElbowDrawnInElevationIsNotFollowed)
{
    const Links l = BuildLinks(3, false);
    routeedit::PreparePipeRiserLinks(l.moving, model);
    const RouteEditPiece& m = *model.pieces[static_cast<std::size_t>(l.movingRecord)];
    EXPECT_EQ(State().splitGroup, l.group) << "the preparation ran";
    EXPECT_EQ(m.endRiserFlag, 0);
    EXPECT_TRUE(m.endRiser.IsNull());
    EXPECT_TRUE(State().splitFittingsSecond.empty());
    EXPECT_TRUE(State().splitListSecond.empty());
}

// The riser drawing (data/riser_run.dxf, built by BuildDrawing below from the sample library's
// single-line fittings, scale 50): run A, the plan elbow L-01 (view 1) at the origin, the piece
// MA up to the elevation elbow L-04 (view 4) at (0,2000); run B at x = 10000 the same with the
// tee T-05 (view 5) at its top. Each run, with a piece PA or PB on along x from its plan elbow,
// is a route group of its own. Run the program with KX_RISER_RUN_DXF set to a path to write the
// drawing there again.
class RiserRunDrawingTest : public RiserRunEditTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RiserRunEditTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(BuildDrawing());
        if (const char* out = std::getenv("KX_RISER_RUN_DXF"))
            ASSERT_TRUE(host::dxf::Write(Db(), out));
        const fs::path file =
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / "riser_run.dxf";
        auto opened = host::DocumentManager::Get().Open(file);
        ASSERT_TRUE(opened) << host::ToUtf8(opened.error().message);
        savedDoc = *opened;
        saved = &savedDoc->GetDatabase();
        ASSERT_EQ(host::WorkingDatabase(), saved);
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        if (savedDoc != nullptr)
            (void)host::DocumentManager::Get().Close(*savedDoc, true);
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        RiserRunEditTest::TearDown();
    }

    // A fitting of the sample library's single-line drawing `drawing` (its block named from
    // prefix), at `at` turned by rotation, with the pipe's records and view number.
    host::ObjectId LibraryFitting(const wchar_t* drawing, const wchar_t* prefix, const Point3d& at,
                                  double rotation, int view)
    {
        const fs::path path = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" /
                              "配管継手" / "単線" / drawing;
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(PipeComn_InsertPartFile(reference, host::FromUtf8(path.string()), prefix, at,
                                          true, 0, nullptr),
                  0);
        if (!reference)
            return {};
        (void)reference->SetScaleFactors({50, 50, 50});
        (void)reference->SetRotationRad(rotation * std::acos(-1.0) / 180.0);
        host::ObjectId made;
        EXPECT_EQ(RuleComn_addEntity(reference.get(), &made), 0);
        (void)reference.release();
        (void)hostutil::WriteXDataStrings(
            made, L"KX_LINK", {L"1|給水|鋼管|0|01|" + std::to_wstring(view) + L"|", L"link"});
        (void)hostutil::WriteXDataStrings(
            made, L"KX_ATTR",
            {L"2|" + std::wstring(prefix) + L"|1|", L"S401|2500|1|0|99|1|", L"S120|50|1|0|99|1|"});
        return made;
    }
    void BuildRun(const wchar_t* tag, double x, const wchar_t* top, const wchar_t* topPrefix,
                  int topView)
    {
        const std::wstring t(tag);
        built[L"E" + t] = LibraryFitting(L"L-01.dxf", L"RBL", {x, 0, 0}, 180.0, 1);
        built[L"P" + t] = Pipe(L"RT-P" + t, {x + 75, 0, 0}, {x + 3000, 0, 0});
        built[L"M" + t] = Pipe(L"RT-M" + t, {x, 75, 0}, {x, 1925, 0});
        built[L"F" + t] = LibraryFitting(top, topPrefix, {x, 2000, 0}, 180.0, topView);
        (void)builder->Group(L"*",
                             {built[L"E" + t], built[L"P" + t], built[L"M" + t], built[L"F" + t]});
    }
    void BuildDrawing()
    {
        BuildRun(L"A", 0, L"L-04.dxf", L"RBL", 4);
        BuildRun(L"B", 10000, L"T-05.dxf", L"RBT", 5);
        for (const auto& [name, id] : built)
            ASSERT_FALSE(id.IsNull()) << host::ToUtf8(name);
    }
    host::ObjectId Saved(const std::wstring& name)
    {
        const auto id = saved->IdFromHandle(built.at(name).GetHandle());
        return id ? *id : host::ObjectId();
    }
    // The model of an edit moving piece M of the run: its end parts E and F as records.
    void ModelOfRun(const wchar_t* tag)
    {
        const std::wstring t(tag);
        model = RouteEditModel();
        const unsigned e = AddPartRecord(Saved(L"E" + t));
        const unsigned f = AddPartRecord(Saved(L"F" + t));
        (void)AddMovingRecord(Saved(L"M" + t), e, f);
    }
    // The handles of the drawing's model space, with each block reference's position and
    // rotation.
    std::map<std::uint64_t, std::array<double, 4>> ModelSpace() const
    {
        std::map<std::uint64_t, std::array<double, 4>> entities;
        auto space = host::OpenForRead<host::BlockRecord>(saved->ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            const Point3d at = reference ? reference->Position() : Point3d();
            entities[id.GetHandle().Value()] = {at.x, at.y, at.z,
                                                reference ? reference->RotationRad() : 0.0};
        }
        return entities;
    }
    static bool Joined(host::ObjectId a, host::ObjectId b)
    {
        for (const Point3d& p : routeedit::ConnectPointsOfPart(a))
            for (const Point3d& q : routeedit::ConnectPointsOfPart(b))
                if (p.DistanceTo(q) <= 0.1)
                    return true;
        return false;
    }

    std::map<std::wstring, host::ObjectId> built;
    host::Document* savedDoc = nullptr;
    host::Database* saved = nullptr;
};

TEST_F(RiserRunDrawingTest, TheSavedDrawingHoldsTwoRunsOfLibraryFittings)
{
    for (const wchar_t* tag : {L"A", L"B"}) {
        const std::wstring t(tag);
        SCOPED_TRACE(host::ToUtf8(t));
        EXPECT_TRUE(Joined(Saved(L"E" + t), Saved(L"M" + t)));
        EXPECT_TRUE(Joined(Saved(L"E" + t), Saved(L"P" + t)));
        EXPECT_TRUE(Joined(Saved(L"M" + t), Saved(L"F" + t)));
    }
    EXPECT_EQ(routeedit::ConnectPointsOfPart(Saved(L"FA")).size(), 2u);
    EXPECT_EQ(routeedit::ConnectPointsOfPart(Saved(L"FB")).size(), 3u);
}

TEST_F(RiserRunDrawingTest, TheViewFourElbowIsTurnedAndEscPutsTheDrawingBack)
{
    const auto before = ModelSpace();
    const host::ObjectId riser = Saved(L"FA");
    const std::vector<Point3d> riserPoints = routeedit::ConnectPointsOfPart(riser);
    ModelOfRun(L"A");
    routeedit::PrepareElbowRunEdit(Saved(L"MA"), drag, counter, model);

    EXPECT_EQ(State().chosenElbow, Saved(L"EA"));
    const double turned = std::fmod(::GetBlockRotationDegrees(riser) - 180.0 + 360.0, 360.0);
    EXPECT_TRUE(std::abs(turned - 90.0) < 1e-6 || std::abs(turned - 270.0) < 1e-6) << turned;
    EXPECT_EQ(model.parts[1]->runMode, 1);
    EXPECT_DOUBLE_EQ(model.parts[1]->savedRotation, 180.0);
    ASSERT_EQ(State().provisionalPieces.size(), 2u);
    const host::ObjectId copy = State().provisionalPieces[0];
    const host::ObjectId piece = State().provisionalPieces[1];
    ExpectNear(Position(copy), {0, 2000, 0}, "the copy stands at the riser");
    EXPECT_DOUBLE_EQ(::GetBlockRotationDegrees(copy), 0.0) << "E's 180 turned half a turn";
    EXPECT_TRUE(Joined(piece, copy));
    EXPECT_TRUE(Joined(piece, riser));
    EXPECT_EQ(ModelSpace().size(), before.size() + 2) << "a copy and a piece more";

    routeedit::UndoRouteEditSetUp(model);
    EXPECT_EQ(ModelSpace(), before) << "every entity back where it was";
    ExpectPoints(routeedit::ConnectPointsOfPart(riser), riserPoints, "the riser's points");
}

// The main edit of piece MA: without Z or F11 held only the pipe preparation runs; with either
// held the further step turns the riser first, and Esc puts the drawing back.
TEST_F(RiserRunDrawingTest, TheMainEditRunsTheFurtherStepOnlyWithZOrF11Held)
{
    const auto before = ModelSpace();
    host::ObjectIdList groups;
    ASSERT_TRUE(KxceComn_GetObjectGroups(Saved(L"MA"), groups, false));
    ASSERT_FALSE(groups.empty());
    struct Case {
        const char* what;
        int key;  // 0 none
    };
    for (const Case& c :
         {Case{"no key", 0}, Case{"Z", host::kVirtualKeyZ}, Case{"F11", host::kVirtualKeyF11}}) {
        SCOPED_TRACE(c.what);
        routeedit::ResetRouteEditState();
        drag.RemoveAll(1);
        model = RouteEditModel();
        if (c.key != 0)
            host::PressKey(c.key);
        routeedit::RouteEditMotion motion = routeedit::RouteEditMotion::Walk;
        ASSERT_EQ(
            routeedit::BuildRouteEditModel(1, groups.front(), Saved(L"MA"), 1, drag, model, motion),
            0);
        host::ReleaseAllKeys();
        EXPECT_EQ(State().splitGroup, groups.front()) << "the pipe preparation ran";
        const bool held = c.key != 0;
        EXPECT_EQ(State().chosenElbow, held ? Saved(L"EA") : host::ObjectId());
        EXPECT_EQ(State().provisionalPieces.size(), held ? 2u : 0u);
        EXPECT_EQ(::GetBlockRotationDegrees(Saved(L"FA")) != 180.0, held);
        routeedit::UndoRouteEditSetUp(model);
        EXPECT_EQ(ModelSpace(), before);
    }
}

TEST_F(RiserRunDrawingTest, TheViewFiveTeeIsNotHandled)
{
    const auto before = ModelSpace();
    ModelOfRun(L"B");
    routeedit::PrepareElbowRunEdit(Saved(L"MB"), drag, counter, model);
    EXPECT_EQ(State().chosenElbow, Saved(L"EB"));
    EXPECT_TRUE(State().provisionalPieces.empty());
    EXPECT_EQ(model.parts[1]->runMode, 0);
    EXPECT_EQ(ModelSpace(), before);
}

}  // namespace
}  // namespace tarvo::testing
