// The rebuild of an edited route piece: a duct and a pipe piece stretched to the elbow the edit
// moved keep their id, handle, group and records, meet both neighbours, and take the rounded new
// length as S304; notes come back; a missing preview is refused; a slope-elbow move marks a
// piece that turned round.
#include "tarvo/routeedit/edit/piece_refit.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/tests/part_notes.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

// Draws a short route of elbow, piece and elbow, puts the model and the drag into the state a drag
// would leave, runs RefitMovedPiece and reads the drawing back. Build returns the ids of what it
// drew but also appends to the fixture's drag and model, so a test that builds more than once
// empties both first. Between Build and the refit a test may alter the model or the route-edit
// state to select its case. Results are read from the return code, from the parts in the drawing
// and from the lists in the route-edit state, which is not a member of the fixture.
class PieceRefitTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // The drag and the route-edit state are emptied while the base fixture's drawing still
        // stands. The state is reached through a global accessor, so a flag or list set by one
        // test would otherwise be met by the next.
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Elbow E1 at the origin, piece P along X to elbow E2 at (1000, 0), in one group; E2 then
    // moved by the edit to (1000 + shift, 0) and P's preview stretched to meet it.
    struct Run {
        host::ObjectId e1, p, e2, group;
    };
    // The order matters: the route is drawn at its old place, then E2 is moved, then the preview
    // is made, while P itself stays as drawn. With shift 334.6, E2's port goes from 950 to 1284.6,
    // the preview runs from 50 to 1284.6 and P still ends at 950, which is the gap the refit has
    // to close. The drag and the model must be empty on entry, because the piece's record below
    // uses fixed indexes.
    Run Build(const std::wstring& name, int kind, double shift, bool withNote = false,
              bool reachIn = false)
    {
        Run r;
        // S304 starts at the old length, 950 - 50 = 900, so a refit that failed to write it would
        // show. S401 has nothing to do with the length and must come through unchanged.
        const std::vector<std::pair<std::wstring, std::wstring>> records{{L"S304", L"900"},
                                                                         {L"S401", L"2400"}};
        r.e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, kind);
        if (withNote || reachIn) {
            // The piece as the builder draws one, with a size note above its middle.
            kxcomn_test::PartSpec spec;
            // The marks are in the block's own coordinates and the block is placed at x = 50:
            // connection marks 0 and 900 land at 50 and 950, the same ends the plain branch below
            // asks for.
            spec.name = name;
            spec.connectMarks = {{0, 0, 0}, {900, 0, 0}};
            spec.lengthMarks = spec.connectMarks;
            // With the block at x = 50, length marks -50 and 950 land at 0 and 1000, the insertion
            // points of the two elbows, while the connection marks stay at the ports.
            if (reachIn)
                spec.lengthMarks = {{-50, 0, 0}, {950, 0, 0}};
            spec.codeLayerLines = {{L"1", {900, 0, 0}}, {L"2", {900, 0, 0}}};
            spec.at = {50, 0, 0};
            spec.linkKind = kind;
            spec.attributes = records;
            if (withNote)
                spec.texts = {{KXANNOSIZE_LAYER, {450, 100, 0}, L"400x300"}};
            r.p = builder->Place(spec);
        } else {
            r.p = builder->Piece(name, {50, 0, 0}, {950, 0, 0}, kind, records);
        }
        r.e2 = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, kind);
        r.group = builder->Group(L"*", {r.e1, r.p, r.e2});
        {
            // The scope closes the elbow again before the preview is drawn and before the refit
            // opens parts for itself.
            auto elbow = host::OpenForWrite<host::Entity>(r.e2);
            EXPECT_EQ(elbow->TransformBy(host::Matrix3d::Translation({shift, 0, 0})),
                      host::Status::Ok);
        }
        // The drag's stretched preview of P: a copy not in the drawing.
        const host::ObjectId stretched =
            builder->Piece(name, {50, 0, 0}, {950 + shift, 0, 0}, kind, records);
        {
            // The builder can only draw into the drawing, so the preview is drawn there, cloned
            // and erased. The clone has no place in the drawing, and release() hands the bare
            // pointer on, so the local unique_ptr no longer deletes it.
            auto placed = host::OpenForWrite<host::Entity>(stretched);
            std::unique_ptr<host::DbObject> copy = placed->Clone();
            EXPECT_EQ(placed->Erase(), host::Status::Ok);
            drag.Append(static_cast<host::Entity*>(copy.release()));
        }
        auto e1Record = std::make_unique<routeedit::RouteEditPart>();
        e1Record->part = r.e1;
        // Equal initial and moved points say that E1 stayed where it was.
        e1Record->initialPoints = e1Record->movedPoints = {{0, 50, 0}, {50, 0, 0}};
        auto e2Record = std::make_unique<routeedit::RouteEditPart>();
        e2Record->part = r.e2;
        e2Record->initialPoints = {{950, 0, 0}, {1000, 50, 0}};
        // Both points of E2 move by the same shift, in step with the translation applied to the
        // elbow in the drawing above.
        e2Record->movedPoints = {{950 + shift, 0, 0}, {1000 + shift, 50, 0}};
        model.parts.push_back(std::move(e1Record));
        model.parts.push_back(std::move(e2Record));
        auto piece = std::make_unique<routeedit::RouteEditPiece>();
        piece->piece = r.p;
        // These are the ends before the edit, in drawing coordinates; the stretched ends are found
        // in the preview and in E2's moved points.
        piece->ends = {Point3d{50, 0, 0}, Point3d{950, 0, 0}};
        // Index into the drag's entities. It is 0 because the clone appended above is the first
        // one in an emptied drag.
        piece->previewIndex = 0;
        // Indexes into model.parts in the order of the two push_back calls above: 0 is E1, 1 is
        // E2. Tests that drop a record have to change these as well.
        piece->startPart = 0;
        piece->endPart = 1;
        piece->type = 2;
        model.pieces.push_back(std::move(piece));
        model.anchor = r.group;
        return r;
    }
    // True when some connection point of one part lies within 0.1 of one of the other. A part
    // without connection points meets nothing.
    static bool Meets(host::ObjectId a, host::ObjectId b)
    {
        for (const Point3d& p : tarvo::ConnectPointsOf(a))
            for (const Point3d& q : tarvo::ConnectPointsOf(b))
                if (p.DistanceTo(q) <= 0.1)
                    return true;
        return false;
    }
    CDrag drag;
    RouteEditModel model;
};

TEST_F(PieceRefitTest, DuctAndPipePiecesRebuiltToTheMovedElbow)
{
    // The same route is run once as a duct and once as a pipe; the kind goes to the elbows, the
    // piece and the preview alike.
    struct Case {
        const char* name;
        const wchar_t* part;
        int kind;
    };
    const Case cases[] = {{"duct", L"RT-D1", 2}, {"pipe", L"RT-P1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", "ROOTEDITSUURYOU45=OFF");
        // Without this the second round would append its preview behind the first one, and
        // previewIndex 0 would still name the duct's.
        drag.RemoveAll(1);
        model = RouteEditModel();
        // The fraction is chosen so that cutting and rounding differ: the new length is 1284.6 -
        // 50 = 1234.6, which gives 1234 when cut and 1235 when rounded.
        const Run r = Build(c.part, c.kind, 334.6);
        const host::Handle handle = r.p.GetHandle();
        // Read before the refit, to be compared with what the rebuilt piece carries.
        const auto linkBefore = hostutil::XDataStrings(r.p, L"KX_LINK");

        ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
        const host::ObjectId rebuilt = model.pieces[0]->piece;
        EXPECT_EQ(rebuilt, r.p) << "the piece keeps its id";
        EXPECT_EQ(rebuilt.GetHandle(), handle);
        EXPECT_EQ(hostutil::XDataStrings(rebuilt, L"KX_LINK"), linkBefore);
        auto group = host::OpenForRead<host::Group>(r.group);
        ASSERT_TRUE(group);
        EXPECT_TRUE(group->Has(rebuilt)) << "the piece stays in its route group";

        // The start stays at E1's port and the far end goes to 950 + 334.6 = 1284.6. The order of
        // the points counts too: the start must still come first.
        const std::vector<Point3d> ends = tarvo::ConnectPointsOf(rebuilt);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_NEAR(ends[0].DistanceTo({50, 0, 0}), 0.0, 0.1);
        EXPECT_NEAR(ends[1].DistanceTo({1284.6, 0, 0}), 0.0, 0.1);
        EXPECT_TRUE(Meets(rebuilt, r.e1));
        EXPECT_TRUE(Meets(rebuilt, r.e2));
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(rebuilt, L"S304"), L"1234") << "1234.6 cut";
        EXPECT_EQ(attributes.GetValueAttID(rebuilt, L"S401"), L"2400");
        // A flag raised for the length of the rebuild must be down again on return, and the duct
        // engine's mode likewise.
        EXPECT_FALSE(routeedit::RouteEditStateValue().rebuildRunning);
        EXPECT_EQ(tarvo::duct::DuctEngine().BusDuctMode, 0) << "the bus-duct mode is as it was";
    }
}

// A piece drawn with its length points reaching into its elbows reaches their insertion points
// again, its joints meeting their ports; one drawn to the ports keeps its length points there.
TEST_F(PieceRefitTest, LengthPointsReachTheElbowsInsertionPoints)
{
    struct Case {
        const char* name;
        const wchar_t* part;
        int kind;
        bool reachIn;
        double firstX, secondX;  // where the length points end up
    };
    // With shift 500 the far port moves to 1450 and E2's insertion point to 1500. The two pipe
    // rows get identical previews and differ only in how the placed piece was drawn, so whether
    // the length points end at 0 and 1500 or at 50 and 1450 depends on the old piece and not on
    // the preview.
    const Case cases[] = {{"duct reaching in", L"RT-D1", 2, true, 0, 1500},
                          {"pipe reaching in", L"RT-P1", 1, true, 0, 1500},
                          {"pipe drawn to the ports", L"RT-P1", 1, false, 50, 1450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(1);
        model = RouteEditModel();
        (void)Build(c.part, c.kind, 500.0, false, c.reachIn);

        ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
        const host::ObjectId rebuilt = model.pieces[0]->piece;
        // The joints are the same in all rows; reaching in affects the length points alone.
        const std::vector<Point3d> joints = tarvo::ConnectPointsOf(rebuilt);
        ASSERT_EQ(joints.size(), 2u);
        EXPECT_NEAR(joints[0].DistanceTo({50, 0, 0}), 0.0, 0.1);
        EXPECT_NEAR(joints[1].DistanceTo({1450, 0, 0}), 0.0, 0.1);
        host::ObjectId read = rebuilt;
        std::vector<Point3d> lengths;
        ASSERT_EQ(KxComn_GetConnectPoint(read, lengths, KXLENGTH_LAYER.c_str(), nullptr), 0);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_NEAR(lengths[0].DistanceTo({c.firstX, 0, 0}), 0.0, 0.1);
        EXPECT_NEAR(lengths[1].DistanceTo({c.secondX, 0, 0}), 0.0, 0.1);
    }
}

// Same duct and shift as in the first test, so the length is again 1234.6; with the option on it
// is rounded to 1235 instead of cut. The value is read through r.p, which works because the piece
// keeps its id.
TEST_F(PieceRefitTest, RoundsTheQuantityWithTheOptionOn)
{
    UseSettingsText("", "ROOTEDITSUURYOU45=ON");
    const Run r = Build(L"RT-D1", 2, 334.6);
    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(r.p, L"S304"), L"1235");
}

// The drag holds one preview and the model one piece, so preview index 5 and piece index 3 both
// point past the end. Each call must return -1, and the points read before and after show that
// neither touched the piece.
TEST_F(PieceRefitTest, RefusesAMissingPreviewOrRecord)
{
    UseSettingsText("");
    const Run r = Build(L"RT-D1", 2, 200);
    const std::vector<Point3d> before = tarvo::ConnectPointsOf(r.p);
    model.pieces[0]->previewIndex = 5;
    EXPECT_EQ(routeedit::RefitMovedPiece(model, drag, 0), -1);
    EXPECT_EQ(routeedit::RefitMovedPiece(model, drag, 3), -1);
    const std::vector<Point3d> after = tarvo::ConnectPointsOf(r.p);
    // The sizes are asserted first because the loop indexes both lists with the same counter.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i].DistanceTo(before[i]), 0.0, 1e-9) << "the piece is left as it was";
}

TEST_F(PieceRefitTest, SlopeElbowMoveMarksAPieceThatTurnedRound)
{
    UseSettingsText("");
    // The far elbow is equipment-free but the start has no record: one linked end. The preview
    // runs back past the start, so the piece turns from 0 to 180 degrees.
    const Run r = Build(L"RT-D1", 2, -1400);
    // The far port goes to 950 - 1400 = -450, so the new piece runs from 50 back to -450, against
    // its old direction.
    model.pieces[0]->startPart = routeedit::kNoRecordIndex;
    routeedit::RouteEditStateValue().slopeConnectEdit = true;
    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
    const auto& marked = routeedit::RouteEditStateValue().eraseAtAccept;
    // The whole list is compared, so an elbow marked along with the piece would fail as well.
    EXPECT_EQ(marked, host::ObjectIdList{r.p});
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Gives 0.0 when the block cannot be opened, which matches neither 1.0 nor -1.0 and so fails the
// checks below.
double ScaleX(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->ScaleFactors().sx : 0.0;
}

// The start elbow was mirrored in the drag about an axis at the given angle; the far elbow is
// left, turned or mirrored by the rebuild.
TEST_F(PieceRefitTest, FarPipeBendFollowsAMirroredStartElbow)
{
    struct Case {
        const char* name;
        double axisAngle;
        bool farMoved;
        bool mirrored;
    };
    // The piece runs along 0 degrees. The first two rows differ only in the axis angle; the third
    // has the mirroring angle of the first but keeps E2's record, and that alone leaves the bend
    // as it was.
    const Case cases[] = {
        {"piece across the mirror axis: far bend mirrored", 90.0, false, true},
        {"piece within 90 of the axis: far bend untouched", 10.0, false, false},
        {"far bend itself moved: untouched", 90.0, true, false},
    };
    // The switch is not part of the fixture, so its value is kept here and put back after the
    // loop.
    const bool hideSwitch = IsHideSwitchOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("");
        drag.RemoveAll(1);
        model = RouteEditModel();
        // With shift 0 the preview equals the piece, so a change to the far bend can only come
        // from the mirror flags.
        const Run r = Build(L"RT-P1", 1, 0.0);
        // Flags and angles pair up by position: the first flag is set and its axis stands in the
        // first angle.
        model.parts[0]->mirrorFlags = {1, 0};
        model.parts[0]->mirrorAxisAngles = {c.axisAngle, 0.0};
        if (!c.farMoved) {
            // E2's record was appended last, so this removes it. endPart must then stop being 1,
            // which would point past the end of the list.
            model.parts.pop_back();
            model.pieces[0]->endPart = routeedit::kNoRecordIndex;
        }
        const double rotationBefore = GetBlockRotationDegrees(r.e2);
        SetHideSwitch(true);
        ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
        EXPECT_TRUE(IsHideSwitchOn()) << "the hidden-line switch is as it was";
        EXPECT_DOUBLE_EQ(ScaleX(r.e2), c.mirrored ? -1.0 : 1.0);
        EXPECT_DOUBLE_EQ(GetBlockRotationDegrees(r.e2), rotationBefore)
            << "a bend on the same side keeps its rotation";
        const auto& changed = routeedit::RouteEditStateValue().changedObjects;
        // A mirrored bend must be listed once, not twice, and an untouched one not at all.
        EXPECT_EQ(std::count(changed.begin(), changed.end(), r.e2), c.mirrored ? 1 : 0);
        EXPECT_TRUE(Meets(model.pieces[0]->piece, r.e2));
        // TearDown runs once, after all rows, so the list of changed objects has to be emptied
        // here or the next row would count this row's bend.
        routeedit::ResetRouteEditState();
    }
    SetHideSwitch(hideSwitch);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The far pipe bend is mirrored either way; its block repair, which gives the mirrored block a
// positive scale again, runs unless the marker file turns it off.
TEST_F(PieceRefitTest, MarkerFileTurnsTheFarBendRepairOff)
{
    const std::filesystem::path marker = Root() / "drive-c" / "kx_nomirror";
    // The round without the marker comes first, because the file made in the second round stays
    // until the end of the test.
    for (const bool markerPresent : {false, true}) {
        SCOPED_TRACE(markerPresent ? "marker present" : "no marker");
        if (markerPresent) {
            std::filesystem::create_directories(marker.parent_path());
            WriteBytes(marker, "");
        }
        UseSettingsText("");
        drag.RemoveAll(1);
        model = RouteEditModel();
        const Run r = Build(L"RT-P1", 1, 0.0);
        // The mirrored row of the test above writes no such record, and its bend stays at -1.0.
        const host::StringList coded{L"1|P|0|0|0|V01|"};
        ASSERT_EQ(hostutil::WriteXDataStrings(r.e2, L"KX_LINK", coded),
                  hostutil::XDataWrite::Written);
        model.parts[0]->mirrorFlags = {1, 0};
        model.parts[0]->mirrorAxisAngles = {90.0, 0.0};
        model.parts.pop_back();
        model.pieces[0]->endPart = routeedit::kNoRecordIndex;
        ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
        // In both rounds the bend is listed as changed, so the scale below tells whether the
        // repair followed the mirroring, not whether the mirroring took place.
        EXPECT_EQ(routeedit::RouteEditStateValue().changedObjects, host::ObjectIdList{r.e2});
        EXPECT_DOUBLE_EQ(ScaleX(r.e2), markerPresent ? -1.0 : 1.0);
        routeedit::ResetRouteEditState();
    }
    std::filesystem::remove(marker);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(PieceRefitTest, TheSizeNoteComesBackOnTheRebuiltPiece)
{
    UseSettingsText("");
    const Run r = Build(L"RT-D1", 2, 334.6, true);
    // Checked before the refit too, so that the later check cannot be about a note that was never
    // drawn. Comparing whole lists also catches a note that came back twice.
    ASSERT_EQ(NotesOn(r.p, KXANNOSIZE_LAYER), std::vector<std::wstring>{L"400x300"});
    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);
    EXPECT_EQ(NotesOn(model.pieces[0]->piece, KXANNOSIZE_LAYER),
              std::vector<std::wstring>{L"400x300"});
    // Carrying the note over must not cost the stretch: the far end still lands at 1284.6.
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(model.pieces[0]->piece);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1].DistanceTo({1284.6, 0, 0}), 0.0, 0.1);
}

}  // namespace
}  // namespace tarvo::testing
