// The accept step of the route-edit drag: the piece between two elbows moved through a real drag
// leaves the elbows at their new places and the pieces rebuilt between them with their identity,
// records and notes, every joint closed and a drawing that audits clean; Shift keeps the drag
// going (or hands a preset edit to the three-piece follow-up); a dimension dragged along is
// re-fitted to its part; a record without preview is skipped; the quantities follow the fittings.
#include "tarvo/routeedit/edit/route_edit_accept.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/accept_linked_part.h"
#include "tarvo/routeedit/edit/accept_quantities.h"
#include "tarvo/routeedit/edit/riser_rehide.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

constexpr double kR = 35.35533905932738;  // 50 at 45 degrees

::testing::AssertionResult At(const Point3d& actual, const Point3d& expected, double tolerance)
{
    if (actual.DistanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", "
                                         << actual.z << ") is not (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

class RouteEditAcceptTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        host::SetHeldModifiers({});
        if (started)
            drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // F1 comes down at 45 degrees to elbow E1 at the origin, P runs along x to elbow E2 at
    // (1000, 0), F2 (with a size note) goes up from it; every piece has S304 and S401.
    struct Run {
        host::ObjectId f1, e1, p, e2, f2, group;
    };
    Run BuildRun()
    {
        const std::vector<std::pair<std::wstring, std::wstring>> records{{L"S304", L"900"},
                                                                         {L"S401", L"2400"}};
        Run r;
        r.f1 = builder->Piece(L"RT-001", {-700, 700, 0}, {-kR, kR, 0}, 1, records);
        r.e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{-kR, kR, 0}, {50, 0, 0}}, 1);
        r.p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1, records);
        r.e2 = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.connectMarks = {{0, 0, 0}, {0, 950, 0}};
        spec.lengthMarks = spec.connectMarks;
        spec.codeLayerLines = {{L"1", {0, 950, 0}}};
        spec.at = {1000, 50, 0};
        spec.linkKind = 1;
        spec.attributes = records;
        spec.texts = {{KXANNOSIZE_LAYER, {100, 475, 0}, L"50A"}};
        r.f2 = builder->Place(spec);
        r.group = builder->Group(L"*", {r.f1, r.e1, r.p, r.e2, r.f2});
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.basePoint = {500, 0, 0};
        state.pickedRouteKind = 1;
        state.pickedParts = {r.p};
        return r;
    }
    // The model of the edit of P, one sample taken at the cursor.
    void StartAndSample(const Run& r, const Point3d& cursor)
    {
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, r.group, r.p, 1, drag, model, motion), 0);
        started = true;
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = cursor;
        routeedit::RouteEdit_OnDragMove(&data);
    }
    int Accept() { return routeedit::RouteEdit_OnDragAccept(&drag.Data()); }

    // The edit run as the user runs it: the cursor moves queued, then the point typed; when the
    // drag waits for more input than that, Esc ends it.
    bool RunEdit(const Run& r, const std::vector<Point3d>& moves, const std::wstring& point)
    {
        for (const Point3d& move : moves)
            host::InputQueue::Get().Push(host::CursorMove{move});
        host::InputQueue::Get().Push(host::TypedText{point});
        bool waited = false;
        host::SetDragWaitHook([&] {
            if (!waited && host::InputQueue::Get().Size() == 0) {
                waited = true;
                host::InputQueue::Get().Push(host::EscapeKey{});
            }
        });
        EXPECT_EQ(routeedit::RouteEdit_DragEdit(1, r.group, r.p, 1), 0);
        host::SetDragWaitHook({});
        return waited;
    }

    static std::vector<Point3d> Joints(host::ObjectId id) { return tarvo::ConnectPointsOf(id); }
    static std::wstring Quantity(host::ObjectId id)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, L"S304");
    }
    std::vector<std::wstring> Notes(host::ObjectId part)
    {
        std::vector<std::wstring> notes;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return notes;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER)
                notes.push_back(text->TextString());
        return notes;
    }
    // Saves the drawing as name.dxf in a folder of its own and audits it with ezdxf: the
    // complaints, empty when it is clean.
    std::string AuditComplaints(const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path folder = Root() / ("audit_" + name);
        fs::create_directories(folder);
        if (!host::dxf::Write(Db(), folder / (name + ".dxf")))
            return "the drawing could not be saved";
        const fs::path report = Root() / (name + "_audit.txt");
        const std::string command = "/usr/bin/python3 '" + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py' '" + folder.string() + "' > '" +
                                    report.string() + "' 2>&1";
        if (std::system(command.c_str()) == 0)
            return {};
        std::ifstream in(report);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return text.empty() ? "the audit failed" : text;
    }

    CDrag drag;
    RouteEditModel model;
    bool started = false;
};

TEST_F(RouteEditAcceptTest, ThePieceBetweenElbowsMovedThroughTheDrag)
{
    UseSettingsText("", "ROOTEDITSUURYOU45=OFF");
    const Run r = BuildRun();
    const host::ObjectIdList pieces{r.f1, r.p, r.f2};
    std::vector<host::Handle> handles;
    std::vector<std::optional<host::StringList>> links;
    for (const host::ObjectId piece : pieces) {
        handles.push_back(piece.GetHandle());
        links.push_back(hostutil::XDataStrings(piece, L"KX_LINK"));
    }
    const bool waited = RunEdit(r, {{600, 200, 0}, {620, 300, 0}}, L"620,300");
    EXPECT_FALSE(waited) << "the typed point ended the drag";

    // The elbows slid up their legs to the moved line y = 300.
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {-300, 300, 0}, 1e-6));
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e2), {1000, 300, 0}, 1e-6));
    auto group = host::OpenForRead<host::Group>(r.group);
    ASSERT_TRUE(group);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pieces[i].IsErased());
        EXPECT_EQ(pieces[i].GetHandle(), handles[i]) << "the piece keeps its handle";
        EXPECT_TRUE(group->Has(pieces[i])) << "and its route group";
        EXPECT_EQ(hostutil::XDataStrings(pieces[i], L"KX_LINK"), links[i]) << "and its records";
        EXPECT_TRUE(KxceComn_IsVisible(pieces[i])) << "shown again";
    }
    // The pieces between their new ends.
    const auto f1 = Joints(r.f1), p = Joints(r.p), f2 = Joints(r.f2);
    ASSERT_EQ(f1.size(), 2u);
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(f2.size(), 2u);
    EXPECT_TRUE(At(f1[0], {-700, 700, 0}, 0.1));
    EXPECT_TRUE(At(f1[1], {-300 - kR, 300 + kR, 0}, 0.1)) << "F1 shortened along its line";
    EXPECT_TRUE(At(p[0], {-250, 300, 0}, 0.1));
    EXPECT_TRUE(At(p[1], {950, 300, 0}, 0.1));
    EXPECT_TRUE(At(f2[0], {1000, 350, 0}, 0.1));
    EXPECT_TRUE(At(f2[1], {1000, 1000, 0}, 0.1));
    // Every joint closed: each connection point but the two free ends meets another member's.
    for (const host::ObjectId member : group->AllEntityIds())
        for (const Point3d& point : Joints(member)) {
            if (point.DistanceTo({-700, 700, 0}) < 0.1 || point.DistanceTo({1000, 1000, 0}) < 0.1)
                continue;
            bool met = false;
            for (const host::ObjectId other : group->AllEntityIds())
                if (other != member)
                    for (const Point3d& q : Joints(other))
                        met = met || point.DistanceTo(q) <= 0.1;
            EXPECT_TRUE(met) << "a joint at (" << point.x << ", " << point.y << ") is open";
        }
    // The quantities between the fittings' insertion points, cut to whole numbers.
    EXPECT_EQ(Quantity(r.p), L"1300");
    EXPECT_EQ(Quantity(r.f1), L"565") << "565.69 cut";
    EXPECT_EQ(Quantity(r.f2), L"700");
    EXPECT_EQ(Notes(r.f2), std::vector<std::wstring>{L"50A"}) << "the size note comes back";
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(r.p, L"S401"), L"2400");
    const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    EXPECT_TRUE(state.segmentList.empty());
    EXPECT_TRUE(state.extraSelection.empty());
    EXPECT_FALSE(state.slopeConnectEdit);
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0)
        EXPECT_EQ(AuditComplaints("accepted_run"), "");
}

TEST_F(RouteEditAcceptTest, ShiftOnTheAcceptedPointKeepsTheDragRunning)
{
    UseSettingsText("");
    const Run r = BuildRun();
    StartAndSample(r, {620, 300, 0});
    host::SetHeldModifiers({.shift = true});
    routeedit::RouteEditStateValue().slopeConnectEdit = true;
    EXPECT_EQ(Accept(), -1);
    EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {0, 0, 0}, 1e-9)) << "nothing written";
    EXPECT_FALSE(model.pieces.empty()) << "the model stays for the drag";
    EXPECT_GT(drag.Length(), 0) << "and its previews";

    // Without Shift the same point is taken.
    host::SetHeldModifiers({});
    EXPECT_EQ(Accept(), 0);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {-300, 300, 0}, 1e-6));
    EXPECT_TRUE(model.pieces.empty()) << "the records are freed";
}

// A piece the edit's set-up made for the drag stays when the edit is accepted; after a Shift
// pick the drag goes on, and Esc then still takes it away.
TEST_F(RouteEditAcceptTest, APieceMadeForTheDragStaysOnlyWhenTheEditIsAccepted)
{
    UseSettingsText("");
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "Shift, then Esc");
        routeedit::ResetRouteEditState();
        drag.RemoveAll(1);
        model = RouteEditModel();
        const Run r = BuildRun();
        const host::ObjectId provisional =
            builder->Piece(L"RT-001", {0, -500, 0}, {500, -500, 0}, 1);
        StartAndSample(r, {620, 300, 0});
        routeedit::RouteEditStateValue().provisionalPieces = {provisional};
        host::SetHeldModifiers({.shift = true});
        ASSERT_EQ(Accept(), -1);
        host::SetHeldModifiers({});
        if (accept)
            EXPECT_EQ(Accept(), 0);
        else
            EXPECT_EQ(routeedit::RouteEdit_OnDragCancel(&drag.Data()), 0);
        EXPECT_EQ(provisional.IsErased(), !accept);
        EXPECT_TRUE(routeedit::RouteEditStateValue().provisionalPieces.empty());
    }
}

TEST_F(RouteEditAcceptTest, AShiftedPickInTheRunningDragIsIgnored)
{
    UseSettingsText("");
    const Run r = BuildRun();
    host::InputQueue::Get().Push(host::CursorMove{{620, 300, 0}, {.shift = true}});
    EXPECT_TRUE(RunEdit(r, {}, L"620,300")) << "the drag went on after the pick";
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {0, 0, 0}, 1e-9));
    EXPECT_TRUE(At(Joints(r.p).front(), {50, 0, 0}, 1e-9)) << "Esc then left the drawing as it was";
}

TEST_F(RouteEditAcceptTest, APresetEditWithShiftGoesToTheThreePieceFollowUp)
{
    UseSettingsText("");
    const Run r = BuildRun();
    StartAndSample(r, {620, 300, 0});
    ASSERT_GE(model.pieces.size(), 3u);
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.presetEditOnce = true;
    state.slopeConnectEdit = true;
    // One piece of the three off the run's height: the follow-up brings it back.
    const host::ObjectId off = model.pieces[1]->piece;
    tarvo::pipe::WritePartAttribute(off, L"S401", L"2600");
    host::SetHeldModifiers({.shift = true});
    EXPECT_EQ(Accept(), 1) << "the point counts as a step";
    EXPECT_EQ(tarvo::pipe::PartAttribute(off, L"S401"), L"2400");
    EXPECT_FALSE(state.presetEditOnce) << "read once";
    EXPECT_FALSE(state.slopeConnectEdit);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {0, 0, 0}, 1e-9));

    // Read once: the next Shift pick is only ignored.
    EXPECT_EQ(Accept(), -1);

    // With two pieces the follow-up takes nothing and the Shift pick is ignored.
    model.pieces.pop_back();
    state.presetEditOnce = true;
    EXPECT_EQ(Accept(), -1);
    EXPECT_FALSE(state.presetEditOnce);
}

TEST_F(RouteEditAcceptTest, ADimensionDraggedAlongIsRefittedNotMoved)
{
    UseSettingsText("");
    const Run r = BuildRun();
    // F2's length, measured 300 to its right.
    host::ObjectId dimension;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        dimension = space
                        ->AppendEntity(std::make_unique<host::RotatedDimension>(
                            std::numbers::pi / 2.0, Point3d(1000, 50, 0), Point3d(1000, 1000, 0),
                            Point3d(1300, 500, 0)))
                        .value();
    }
    {
        auto opened = host::OpenForWrite<host::RotatedDimension>(dimension);
        ASSERT_EQ(opened->RecomputeBlock(), host::Status::Ok);
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(dimension, L"KX_DIMENSION",
                                          {r.f2.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    StartAndSample(r, {620, 300, 0});
    routeedit::RouteEditStateValue().extraSelection = {dimension};
    ASSERT_EQ(Accept(), 0);
    auto opened = host::OpenForRead<host::RotatedDimension>(dimension);
    ASSERT_TRUE(opened);
    // A move would have taken both lines by (-300, 300); the shortened start moves one only.
    EXPECT_TRUE(At(opened->XLine1Point(), {1000, 350, 0}, 1e-6));
    EXPECT_TRUE(At(opened->XLine2Point(), {1000, 1000, 0}, 1e-6));
    EXPECT_TRUE(routeedit::RouteEditStateValue().extraSelection.empty());
}

TEST_F(RouteEditAcceptTest, ARecordWithoutPreviewIsSkippedAndTheOthersGoOn)
{
    UseSettingsText("");
    const Run r = BuildRun();
    StartAndSample(r, {620, 300, 0});
    unsigned e1 = 0, e2 = 0;
    for (unsigned i = 0; i < model.parts.size(); ++i) {
        if (model.parts[i]->part == r.e1)
            e1 = i;
        if (model.parts[i]->part == r.e2)
            e2 = i;
    }
    model.parts[e1]->previewIndex = 999;
    EXPECT_EQ(routeedit::RefitLinkedPart(model, drag, e1), -1);
    EXPECT_EQ(routeedit::RefitLinkedPart(model, drag, 99), -1);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {0, 0, 0}, 1e-9)) << "left where it was";
    EXPECT_EQ(routeedit::RefitLinkedPart(model, drag, e2), 0);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e2), {1000, 300, 0}, 1e-6));
    // The whole accept goes on past the skipped record, the hidden-line switch as it was.
    const bool hideSwitch = IsHideSwitchOn();
    SetHideSwitch(true);
    EXPECT_EQ(Accept(), 0);
    EXPECT_TRUE(IsHideSwitchOn());
    SetHideSwitch(hideSwitch);
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e1), {0, 0, 0}, 1e-9));
    EXPECT_TRUE(At(tarvo::InsertionPointOf(r.e2), {1000, 300, 0}, 1e-6));
}

// Two elbows 1234.6 apart with the piece between them, whatever its own length.
TEST_F(RouteEditAcceptTest, QuantitiesAreMeasuredBetweenTheFittings)
{
    struct Case {
        const char* name;
        const char* options;
        const wchar_t* quantity;
    };
    const Case cases[] = {{"option OFF: cut", "ROOTEDITSUURYOU45=OFF", L"1234"},
                          {"option off in small letters", "ROOTEDITSUURYOU45=off", L"1234"},
                          {"option ON: rounded", "ROOTEDITSUURYOU45=ON", L"1235"},
                          {"option missing: rounded", "", L"1235"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", c.options);
        const host::ObjectId a = builder->PartAt(L"RBL-001", {0, 0, 0}, {{50, 0, 0}}, 1);
        const host::ObjectId piece =
            builder->Piece(L"RT-001", {50, 0, 0}, {1184.6, 0, 0}, 1, {{L"S304", L"1"}});
        const host::ObjectId b = builder->PartAt(L"RBL-001", {1234.6, 0, 0}, {{1184.6, 0, 0}}, 1);
        const host::ObjectId loose =
            builder->Piece(L"RT-001", {0, 500, 0}, {700, 500, 0}, 1, {{L"S304", L"1"}});
        (void)builder->Group(L"*", {a, piece, b});
        RouteEditModel records;
        for (const host::ObjectId id : {piece, loose}) {
            records.pieces.push_back(std::make_unique<routeedit::RouteEditPiece>());
            records.pieces.back()->piece = id;
        }
        ASSERT_EQ(Quantity(loose), L"1");
        routeedit::UpdateRouteQuantities(records);
        EXPECT_EQ(Quantity(piece), c.quantity);
        EXPECT_EQ(Quantity(loose), L"1") << "a piece of no route group is left alone";
    }
}

// A slope-elbow connect move drops the piece it turned round: the piece from (50, 0) to the
// elbow at (1000, 0), the elbow dragged back past the piece's start, leaves the drawing and its
// group; an ordinary edit keeps it.
TEST_F(RouteEditAcceptTest, ASlopeElbowMoveErasesThePieceItTurnedRound)
{
    UseSettingsText("");
    for (const bool slopeMove : {true, false}) {
        SCOPED_TRACE(slopeMove ? "slope-elbow move" : "ordinary edit");
        routeedit::ResetRouteEditState();
        drag.RemoveAll(1);
        model = RouteEditModel();
        const host::ObjectId piece = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        const host::ObjectId group = builder->Group(L"*", {piece, elbow});
        {
            // The elbow where the drag took it; its record has no preview, so it stays there.
            auto moved = host::OpenForWrite<host::Entity>(elbow);
            ASSERT_EQ(moved->TransformBy(host::Matrix3d::Translation({-1400, 0, 0})),
                      host::Status::Ok);
        }
        {
            // The drag's preview of the piece, run back to end at x = -450.
            const host::ObjectId stretched = builder->Piece(L"RT-001", {50, 0, 0}, {-450, 0, 0}, 1);
            auto placed = host::OpenForWrite<host::Entity>(stretched);
            std::unique_ptr<host::DbObject> copy = placed->Clone();
            ASSERT_EQ(placed->Erase(), host::Status::Ok);
            drag.Append(static_cast<host::Entity*>(copy.release()));
        }
        auto part = std::make_unique<routeedit::RouteEditPart>();
        part->part = elbow;
        part->previewIndex = 99;
        part->initialPoints = {{950, 0, 0}, {1000, 50, 0}};
        part->movedPoints = {{-450, 0, 0}, {-400, 50, 0}};
        model.parts.push_back(std::move(part));
        auto record = std::make_unique<routeedit::RouteEditPiece>();
        record->piece = piece;
        record->type = 2;
        record->ends = {Point3d{50, 0, 0}, Point3d{950, 0, 0}};
        record->startPart = routeedit::kNoRecordIndex;
        record->endPart = 0;
        model.pieces.push_back(std::move(record));
        model.anchor = group;
        model.members = {piece, elbow};
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        routeedit::RouteEditStateValue().slopeConnectEdit = slopeMove;

        ASSERT_EQ(Accept(), 0);
        EXPECT_EQ(piece.IsErased(), slopeMove);
        auto opened = host::OpenForRead<host::Group>(group);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->Has(piece), !slopeMove);
        EXPECT_TRUE(opened->Has(elbow));
        EXPECT_TRUE(routeedit::RouteEditStateValue().eraseAtAccept.empty());
        EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
    }
}

TEST_F(RouteEditAcceptTest, StandaloneRiserRedoModes)
{
    struct Case {
        const wchar_t* name;
        int mode;
    };
    const Case cases[] = {{L"RBSL-001", 2},  {L"RBST-001", 3}, {L"RBSTH001", 4},
                          {L"RBSTN001", 4},  {L"rbsth001", 4}, {L"RBS-001", 0},
                          {L"RBL-001", 0},   {L"RT-001", 0},   {L"RBSX-001", routeedit::kRehideAnyRiser}};
    for (const Case& c : cases)
        EXPECT_EQ(routeedit::StandaloneRiserRedoMode(c.name), c.mode) << std::wstring(c.name).size();
}

}  // namespace
}  // namespace tarvo::testing
