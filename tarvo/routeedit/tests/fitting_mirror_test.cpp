// Mirroring fitting previews while a route edit drags: a duct elbow of 90 degrees flips with the
// piece beyond it, one of 45 degrees never does, a tee whose joint swings onto its through run is
// left alone and one swung against its branch is mirrored; the mirror is undone at the next
// sample that does not flip. When the edit is accepted the real part takes the mirror: a pipe part
// by its scale and rotation, a cable-rack part by its rotation (a reducing tee read a quarter turn
// on), a wiring part by the preview's drawing. The database reactor's mirror watch is off while
// the drag runs and on again however it ends.
#include "tarvo/routeedit/edit/fitting_mirror.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/tests/section_of_new_plan.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

// Drives the drag by hand: DragTo builds the model and feeds one cursor sample straight to the
// drag callback, with no editor loop. The records in model find their previews by index in drag,
// so the two members belong together. A test that runs several cases empties drag and replaces
// model before building the next.
class FittingMirrorTest : public RouteDrawingTest {
protected:
    // DragTo writes the base point into state reached through a global accessor, which outlives
    // the fixture, so it is reset here or the next test would start with this one's base point.
    void TearDown() override
    {
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Builds the edit of piece, then one drag sample at cursor (the drag starts at base).
    void DragTo(host::ObjectId group, host::ObjectId piece, int kind, const Point3d& base,
                const Point3d& cursor)
    {
        // The base point is in place before the build and the first sample, so both see the start
        // of this drag and not that of an earlier case.
        routeedit::RouteEditStateValue().basePoint = base;
        routeedit::RouteEditMotion motion{};
        // Fills drag with the previews and model with the records that point at them; 0 means
        // success. The motion result is required by the call but not looked at here.
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, piece, kind, drag, model, motion), 0);
        Sample(cursor);
    }
    // Can be called again after DragTo to move the cursor on within the same drag. The model is
    // not rebuilt, so a second sample starts from previews that the first one has already changed.
    void Sample(const Point3d& cursor)
    {
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = cursor;
        routeedit::RouteEdit_OnDragMove(&data);
    }
    // Looks a record up by the id of the real part, not of its preview. An unknown id fails the
    // test, but a reference must still be returned, so the first record stands in; the model must
    // therefore hold at least one part.
    const routeedit::RouteEditPart& PartOf(host::ObjectId id) const
    {
        for (const auto& part : model.parts)
            if (part->part == id)
                return *part;
        ADD_FAILURE() << "no record";
        return *model.parts.front();
    }
    // A mirror about one axis makes the product of the x and y scales negative. Flipping both axes
    // gives (-1)(-1) = 1, which is only a half turn and rightly counts as not mirrored. A missing
    // preview or one that is no block reference gives false.
    bool PreviewMirrored(host::ObjectId id)
    {
        auto* preview =
            host::Cast<host::BlockReference>(drag.At(static_cast<int>(PartOf(id).previewIndex)));
        return preview != nullptr && preview->ScaleFactors().sx * preview->ScaleFactors().sy < 0;
    }
    // Ends a case: the entries of the drag are found by index, so previews left over from one case
    // must not sit in front of those of the next.
    void TearDownDrag() { drag.RemoveAll(1); }

    CDrag drag;
    RouteEditModel model;
};

// P is dragged upwards and takes E1 with it, so E1's joint with F1 goes from y = 50 to 50 + 1200 =
// 1250, past F1's far end at 1000, and F1 has to run the other way. With 300 the joint stops at
// 350, F1 only gets shorter and nothing flips.
TEST_F(FittingMirrorTest, DuctElbowsByTheirBend)
{
    struct Case {
        const char* what;
        // Written next to ARM1:0, so it sets the bend: 90 or 45 degrees. The connection points
        // form the same square corner in all three cases, so the different result for 45 can come
        // only from this parameter.
        const wchar_t* secondArm;
        double dragY;
        bool mirrored;
    };
    const Case cases[] = {
        {"a 90 degree elbow dragged past the far end", L"ARM2:90", 1200, true},
        {"a 90 degree elbow dragged a little", L"ARM2:90", 300, false},
        {"a 45 degree elbow dragged past the far end", L"ARM2:45", 1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is a fixture member and would otherwise keep the records of the previous case.
        // The parts of that case stay in the drawing at the same coordinates, but in a group of
        // their own, so the new edit does not pick them up.
        model = RouteEditModel();
        // F1 comes down to E1, P runs along x from it.
        const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 2);
        const host::ObjectId e1 =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 2);
        // The parameters have to be on the elbow before DragTo, which builds the model and takes
        // its first sample in one go.
        ASSERT_EQ(hostutil::WriteXDataStrings(e1, L"KX_DUCTPARA", {L"ARM1:0", c.secondArm}),
                  hostutil::XDataWrite::Written);
        const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 2);
        const host::ObjectId group = builder->Group(L"*", {f1, e1, p});
        DragTo(group, p, 2, {500, 0, 0}, {500, c.dragY, 0});
        // The slots do not follow the elbow's own point order: its first point meets F1, yet F1's
        // joint is slot 1. Slot 0 is the joint with the dragged piece and slot 1 the one with the
        // piece beyond.
        EXPECT_EQ(PartOf(e1).mirrorFlags[1] != 0, c.mirrored) << "its joint with F1";
        EXPECT_EQ(PartOf(e1).mirrorFlags[0], 0) << "its joint with P, which moves whole";
        EXPECT_EQ(PreviewMirrored(e1), c.mirrored);
        if (c.mirrored) {
            // F1 is vertical, so the line across it runs along x, which is angle 0.
            EXPECT_EQ(PartOf(e1).mirrorAxisAngles[1], 0.0) << "the line across the vertical F1";
            // F1 was drawn from (0,1000) down to (0,50), so the end that meets the elbow is its
            // second one, index 1.
            EXPECT_EQ(model.pieces[1]->mirroredEnds[1], 1) << "F1's second end";
            // Back below the far end: the mirror goes again.
            Sample({500, 300, 0});
            EXPECT_EQ(PartOf(e1).mirrorFlags[1], 0);
            EXPECT_FALSE(PreviewMirrored(e1));
        }
        TearDownDrag();
    }
}

// Uses the elbow layout and the 1200 drag past F1's far end from the test above, with route kind
// 1, so that being in a section document is what has to keep the preview unmirrored.
TEST_F(FittingMirrorTest, NothingIsMirroredInASectionDocument)
{
    // The helper can fail with a fatal assertion, which leaves only the helper itself; this
    // wrapper makes such a failure end the test too.
    ASSERT_NO_FATAL_FAILURE(MakeSectionOfNewPlan(doc));
    // Creating the plan may involve a second drawing, so the working database is pointed
    // explicitly at the document whose parts are dragged below.
    host::SetWorkingDatabase(&doc->GetDatabase());
    // Checks the premise: if the current document did not count as a section, an unmirrored
    // preview would say nothing about the rule under test.
    ASSERT_TRUE(CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()));
    const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
    const host::ObjectId e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {f1, e1, p});
    DragTo(group, p, 1, {500, 0, 0}, {500, 1200, 0});
    EXPECT_EQ(PartOf(e1).mirrorFlags[1], 0);
    EXPECT_FALSE(PreviewMirrored(e1));
    TearDownDrag();
    // The section links are held statically, and this fixture's own TearDown resets only the route
    // edit state, so the test drops them itself.
    CSecCtrl::Clear();
}

// Both blocks drag one piece 1200 sideways, so that the tee passes the far end of the other piece.
// What differs is whether the tee has a point on the side where that piece then lies.
TEST_F(FittingMirrorTest, TeesByTheRunTheJointSwingsOnto)
{
    // The tee's through run is vertical (its first and third points), its branch points east.
    const std::vector<Point3d> ports = {{0, -50, 0}, {50, 0, 0}, {0, 50, 0}};
    {
        SCOPED_TRACE("swung onto the through run");
        const host::ObjectId tee = builder->PartAt(L"RBT-001", {0, 0, 0}, ports, 1);
        const host::ObjectId branch = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        const host::ObjectId through = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
        const host::ObjectId group = builder->Group(L"*", {tee, branch, through});
        // The joint with the through piece moves from y = 50 to 1250, above that piece's far end
        // at 1000, so the piece now lies below the tee. The tee has a run point on that side too,
        // at (0,-50), and needs no mirror.
        DragTo(group, branch, 1, {500, 0, 0}, {500, 1200, 0});
        EXPECT_EQ(PartOf(tee).mirrorFlags[1], 0);
        EXPECT_FALSE(PreviewMirrored(tee));
        TearDownDrag();
    }
    {
        SCOPED_TRACE("swung against its branch");
        model = RouteEditModel();
        // Shifts the second tee well away from the first, whose parts are still in the drawing.
        const double y = 10000;
        std::vector<Point3d> moved;
        for (const Point3d& p : ports)
            moved.push_back({p.x, p.y + y, 0});
        const host::ObjectId tee = builder->PartAt(L"RBT-001", {0, y, 0}, moved, 1);
        const host::ObjectId up = builder->Piece(L"RT-001", {0, y + 50, 0}, {0, y + 950, 0}, 1);
        const host::ObjectId branch = builder->Piece(L"RT-001", {50, y, 0}, {1000, y, 0}, 1);
        const host::ObjectId group = builder->Group(L"*", {tee, up, branch});
        // The tee moves east, so its branch joint goes from x = 50 to 1250, past the branch
        // piece's far end at 1000. The piece is now west of the tee, where the tee has no point,
        // and only a mirror can turn the branch towards it.
        DragTo(group, up, 1, {0, y + 500, 0}, {1200, y + 500, 0});
        EXPECT_NE(PartOf(tee).mirrorFlags[1], 0) << "its joint with the branch piece";
        EXPECT_TRUE(PreviewMirrored(tee));
        TearDownDrag();
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Calls ApplyPreviewMirrorToPart on records filled in by hand, without a model or a running drag.
// Each test sets only the fields its case depends on and leaves the others at their defaults.
class PreviewMirrorApplyTest : public RouteDrawingTest {};

TEST_F(PreviewMirrorApplyTest, ThePartTakesTheMirrorOfEachFlippedEnd)
{
    struct Case {
        const char* what;
        int kind;
        // One flag per joint, in the same slots as the records that a drag builds.
        std::array<std::uint8_t, 2> flags;
        double scaleX;    // of the real part afterwards
        double rotation;  // of the real part afterwards, degrees
    };
    // Each flagged end flips the x scale and adds a half turn. One end gives -1 and 180; two ends
    // give (-1)(-1) = 1 and 180 + 180 = 360, which is 0 again. The wiring row carries a flag as
    // well, yet its scale and rotation stay as they were.
    const Case cases[] = {
        {"a pipe elbow mirrored at one end", 1, {1, 0}, -1.0, 180.0},
        {"a pipe elbow mirrored at both ends", 1, {1, 1}, 1.0, 0.0},
        {"a pipe elbow not mirrored", 1, {0, 0}, 1.0, 0.0},
        {"a wiring bend keeps its scale and rotation", 3, {1, 0}, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, c.kind);
        host::Entity* made = nullptr;
        ASSERT_EQ(MakeDragCopyOfPart(&made, elbow), 0);
        // The copy comes back as a raw pointer that the caller has to delete, so it is taken into
        // a unique_ptr at once.
        std::unique_ptr<host::Entity> preview(made);
        routeedit::RouteEditPart record;
        record.part = elbow;
        record.routeKind = c.kind;
        // The elbow records in these tests use 2 here and the tee records 3.
        record.symbolKind = 2;
        record.mirrorFlags = c.flags;
        // Mirror lines along x: turned by 90 they lie at 90, the other side of 90 from the
        // rotation 0, so each mirrored end also turns the part by 180.
        record.mirrorAxisAngles = {0.0, 0.0};
        routeedit::ApplyPreviewMirrorToPart(record,
                                            *host::Cast<host::BlockReference>(preview.get()));
        auto real = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(real);
        EXPECT_EQ(real->ScaleFactors().sx, c.scaleX);
        // Adding 360 before the remainder brings equal directions to one value: -180 and 180 both
        // become 180. Without it, a correct result stored as a negative angle would fail.
        EXPECT_NEAR(std::fmod(GetBlockRotationDegrees(elbow) + 360.0, 360.0),
                    std::fmod(c.rotation + 360.0, 360.0), 1e-9);
    }
}

// The preview of part, made as the drag makes it; the test owns it.
std::unique_ptr<host::Entity> PreviewOf(host::ObjectId part)
{
    // A fatal assertion cannot be used in a function that returns a value, so a failed copy is
    // only recorded and an empty pointer returned; the callers stop when their cast gives null.
    host::Entity* made = nullptr;
    EXPECT_EQ(MakeDragCopyOfPart(&made, part), 0);
    return std::unique_ptr<host::Entity>(made);
}

// The previews are only moved here, not mirrored, so the new rotation has to follow from where the
// preview stands relative to the part, from the flag and from the kind of fitting.
TEST_F(PreviewMirrorApplyTest, ACableRackPartTurnsTowardsItsMirroredPreview)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        int symbolKind;
        const wchar_t* ports;  // SSP1: width, height, width, height
        Point3d previewAt;     // the real part stands at the origin, unturned
        std::uint8_t flag;
        double rotation;  // degrees afterwards
    };
    // The third and fourth row differ from the second in their widths or direction: with equal
    // widths (300 and 300) a preview to the south gives 270, while a reducing tee (300 and 200)
    // gives 180 for the same move. The last row repeats the third without its flag and must stay
    // at 0, so a moved preview alone turns nothing.
    const Case cases[] = {
        {"an elbow whose preview went west", L"RBL-001", 2, L"300 100 300 100", {-100, 0, 0}, 1,
         90.0},
        {"a tee whose preview went south", L"RBT-001", 3, L"300 100 300 100", {0, -100, 0}, 1,
         270.0},
        {"a reducing tee whose preview went south", L"RBT-001", 3, L"300 100 200 100",
         {0, -100, 0}, 1, 180.0},
        {"a reducing tee whose preview went west", L"RBT-001", 3, L"300 100 200 100",
         {-100, 0, 0}, 1, 180.0},
        {"a tee not mirrored", L"RBT-001", 3, L"300 100 200 100", {0, -100, 0}, 0, 0.0},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        // Elbow and tee rows get the same three points; name, symbolKind and SSP1 tell them apart.
        const host::ObjectId part =
            builder->PartAt(c.name, {0, y, 0}, {{-50, y, 0}, {50, y, 0}, {0, y - 50, 0}}, 4,
                            {{L"SSP1", c.ports}});
        std::unique_ptr<host::Entity> preview = PreviewOf(part);
        auto* reference = host::Cast<host::BlockReference>(preview.get());
        ASSERT_NE(reference, nullptr);
        // previewAt is relative to the part, so the row's y is added back. Without it the preview
        // would lie thousands of units south of the part in every row.
        ASSERT_EQ(reference->SetPosition({c.previewAt.x, y + c.previewAt.y, 0}), host::Status::Ok);
        routeedit::RouteEditPart record;
        record.part = part;
        record.routeKind = 4;
        record.symbolKind = c.symbolKind;
        record.mirrorFlags = {c.flag, 0};
        routeedit::ApplyPreviewMirrorToPart(record, *reference);
        // The table's angles already lie between 0 and 360, so only the measured one is wrapped.
        EXPECT_NEAR(std::fmod(GetBlockRotationDegrees(part) + 360.0, 360.0), c.rotation, 1e-9);
    }
}

TEST_F(PreviewMirrorApplyTest, AMirroredWiringPartTakesThePreviewsDrawing)
{
    // A wiring bend with its points 50 along its own y and x axes, unturned and turned; the
    // preview is mirrored about the vertical line through its position. Afterwards the part shows
    // the preview's drawing, once, whatever its own rotation (unturned: the east point went west).
    double y = 0;
    for (const double rotation : {0.0, 90.0}) {
        SCOPED_TRACE(rotation);
        y += 10000;
        const Point3d at{100, y, 0};
        // The part is placed through a full PartSpec because this test needs to set its rotation.
        kxcomn_test::PartSpec layout;
        layout.name = L"RBL-001";
        layout.connectMarks = {{0, 50, 0}, {50, 0, 0}};
        layout.at = at;
        layout.rotationDeg = rotation;
        layout.linkKind = 3;
        const host::ObjectId bend = builder->Place(layout);
        const std::vector<Point3d> before = routeedit::ConnectPointsOfPart(bend);
        ASSERT_EQ(before.size(), 2u);
        // Mirrors about the line x = 100, so x becomes 200 - x. For the unturned bend the east
        // point at x = 150 lands at 50, while the point at (100, y + 50) lies on the line and
        // stays.
        const host::Matrix3d mirror = host::Matrix3d::Mirroring(at, {100, y + 100, 0});
        host::ObjectId definition;
        host::ObjectIdList members;
        {
            auto real = host::OpenForRead<host::BlockReference>(bend);
            ASSERT_TRUE(real);
            definition = real->BlockRecordId();
            auto block = host::OpenForRead<host::BlockRecord>(definition);
            ASSERT_TRUE(block);
            members = block->EntityIds();
        }
        std::unique_ptr<host::Entity> preview = PreviewOf(bend);
        auto* reference = host::Cast<host::BlockReference>(preview.get());
        ASSERT_NE(reference, nullptr);
        ASSERT_EQ(reference->TransformBy(mirror), host::Status::Ok);
        std::vector<Point3d> shown;
        // Read before the mirror is applied, because applying it can erase the preview's block
        // definition, as the next test shows, and the points could then no longer be taken from
        // it.
        ASSERT_EQ(::GetLocalConnectPoints(*reference, shown, true), 0);
        routeedit::RouteEditPart record;
        record.part = bend;
        record.routeKind = 3;
        record.symbolKind = 2;
        record.mirrorFlags = {1, 0};
        routeedit::ApplyPreviewMirrorToPart(record, *reference);

        {
            auto real = host::OpenForRead<host::BlockReference>(bend);
            ASSERT_TRUE(real);
            EXPECT_EQ(real->BlockRecordId(), definition) << "same number of entities: same block";
            EXPECT_EQ(real->ScaleFactors().sx, reference->ScaleFactors().sx)
                << "it takes the preview's scale factors";
            auto block = host::OpenForRead<host::BlockRecord>(definition);
            ASSERT_TRUE(block);
            // Compares ids and their order, so the entities must have been changed in place.
            // Erasing them and adding copies would look the same on screen but fail here.
            EXPECT_EQ(block->EntityIds(), members) << "each entity keeps its identity";
        }
        const std::vector<Point3d> after = routeedit::ConnectPointsOfPart(bend);
        ASSERT_EQ(after.size(), 2u);
        ASSERT_EQ(shown.size(), 2u);
        // The points are compared with the preview at both rotations, but with the plain mirror of
        // the old points only for the unturned bend.
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_LT(after[i].DistanceTo(shown[i]), 1e-9) << "point " << i << " as the preview";
            if (rotation == 0.0)
                EXPECT_LT(after[i].DistanceTo(mirror * before[i]), 1e-9) << "point " << i;
        }
        // Guards against a test that passes because nothing happened: for the unturned bend the
        // east point alone moves by 100.
        EXPECT_GT(after[0].DistanceTo(before[0]) + after[1].DistanceTo(before[1]), 1.0)
            << "the drawing did change";
    }
}

// Covers the other branch of the wiring case: when the number of entities differs, they cannot be
// matched one to one, so the part is switched to a new block and its old one is not rewritten.
TEST_F(PreviewMirrorApplyTest, AWiringPartWhoseDrawingDiffersGetsABlockBuiltFromThePreview)
{
    const host::ObjectId bend =
        builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 3);
    host::ObjectId before;
    {
        auto real = host::OpenForRead<host::BlockReference>(bend);
        ASSERT_TRUE(real);
        before = real->BlockRecordId();
    }
    std::unique_ptr<host::Entity> preview = PreviewOf(bend);
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    // The preview has a block definition of its own, so the line added below reaches the preview's
    // drawing and not that of the real part.
    const host::ObjectId previewDefinition = reference->BlockRecordId();
    std::size_t previewCount = 0;
    {
        // The preview's drawing gained a line the real block lacks.
        auto block = host::OpenForWrite<host::BlockRecord>(previewDefinition);
        ASSERT_TRUE(block);
        ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0},
                                                                     Point3d{0, -80, 0})));
        // Counted after the line is added, so the new block is complete only if it holds that line
        // too.
        previewCount = block->EntityIds().size();
    }
    // Moves the preview away from the part, so that a drawing copied without allowing for the
    // offset would show up 1000 too far east in the last check.
    ASSERT_EQ(reference->SetPosition({1000, 0, 0}), host::Status::Ok);
    routeedit::RouteEditPart record;
    record.part = bend;
    record.routeKind = 3;
    record.symbolKind = 2;
    // The flag sits in slot 1 here and in slot 0 in the test above; either one is enough to make
    // the part take the preview's drawing.
    record.mirrorFlags = {0, 1};
    routeedit::ApplyPreviewMirrorToPart(record, *reference);

    auto real = host::OpenForRead<host::BlockReference>(bend);
    ASSERT_TRUE(real);
    const host::ObjectId after = real->BlockRecordId();
    EXPECT_NE(after, before);
    auto block = host::OpenForRead<host::BlockRecord>(after);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_EQ(block->EntityIds().size(), previewCount);
    real.Close();
    block.Close();
    const std::wstring name = tarvo::PartNameOf(bend);
    // Finding the prefix at position 0 means that the name starts with it. The new name keeps the
    // family prefix but needs something after it, and must differ from the old name.
    EXPECT_EQ(name.rfind(L"RBL-", 0), 0u) << host::ToUtf8(name);
    EXPECT_GT(name.size(), 4u);
    EXPECT_NE(name, L"RBL-001") << "a name no block used yet";
    // The second argument allows an erased object to be opened; without it the erased definition
    // could not be examined.
    auto erased = host::OpenForRead<host::DbObject>(previewDefinition, true);
    ASSERT_TRUE(erased);
    EXPECT_TRUE(erased->IsErased()) << "the preview's own definition goes";
    // Placed relative to the preview's position: the preview's drawing moved to the part.
    const std::vector<Point3d> points = routeedit::ConnectPointsOfPart(bend);
    ASSERT_EQ(points.size(), 2u);
    // The part stands at the origin, so its first point is back at (0,50). Had the preview's
    // offset been carried along, it would be at (1000,50).
    EXPECT_LT(points[0].DistanceTo({0, 50, 0}), 1e-9);
}

// The lines are made with new and belong to no drawing, so the call takes over deleting them. The
// null between them checks that an empty entry is skipped, and afterwards the vector must hold no
// dangling pointers.
TEST_F(PreviewMirrorApplyTest, DeletingEntitiesLeavesTheDrawingsOwn)
{
    std::vector<host::Entity*> entities{new host::Line({0, 0, 0}, {1, 0, 0}), nullptr,
                                        new host::Line({0, 0, 0}, {0, 1, 0})};
    routeedit::DeleteAllEntities(entities);
    EXPECT_TRUE(entities.empty());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Notes, at every cursor move it is shown, whether a drag runs and whether the mirror watch is on.
class WatchAtCursor : public host::InputPointMonitor {
public:
    // Samples the flag at the very moment of a cursor move, since looking at it before and after
    // the edit could not show that it was off in between.
    void Monitor(const host::InputPoint&, std::wstring&) override
    {
        ++calls;
        if (host::InputPoints().IsDragging() && tarvo::MirrorWatch())
            ++watchedWhileDragging;
        if (host::InputPoints().IsDragging())
            ++whileDragging;
    }
    int calls = 0;
    int whileDragging = 0;
    int watchedWhileDragging = 0;
};

// Runs the real drag loop on scripted input, with a monitor watching each cursor move. The monitor
// is registered by address, so it has to be removed before the fixture and its watch member go
// away.
class MirrorWatchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Events left over from another test would be taken by the drag ahead of this script, so
        // the queue is emptied both before and after.
        host::InputQueue::Get().Clear();
        ASSERT_EQ(host::InputPoints().AddMonitor(&watch), host::Status::Ok);
    }
    void TearDown() override
    {
        (void)host::InputPoints().RemoveMonitor(&watch);
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteEditState();
        // Set back by hand so that a test that fails halfway cannot leave the watch off for those
        // that follow.
        tarvo::MirrorWatch() = true;
        RouteDrawingTest::TearDown();
    }
    WatchAtCursor watch;
};

TEST_F(MirrorWatchTest, TheWatchIsOffWhileTheDragRunsAndOnAgainAfterIt)
{
    const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
    const host::ObjectId e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {f1, e1, p});
    struct Case {
        const char* what;
        bool accept;
    };
    // The cancelled round has to come first: it leaves the run where it was, so the accepted round
    // can use the same group and base point. The other way round, the piece would no longer lie at
    // (500,0).
    for (const Case c : {Case{"cancelled", false}, Case{"accepted", true}}) {
        SCOPED_TRACE(c.what);
        // Zeroes the counters by assignment, which keeps the object at its address, so the monitor
        // stays registered.
        watch = WatchAtCursor();
        routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
        ASSERT_TRUE(tarvo::MirrorWatch());
        host::InputQueue::Get().Push(host::CursorMove{{500, 300, 0}});
        // The second move goes past F1's far end at y = 1000, so the script covers a sample on
        // either side of it.
        host::InputQueue::Get().Push(host::CursorMove{{500, 1200, 0}});
        if (c.accept)
            host::InputQueue::Get().Push(host::PickAtPoint{{500, 1200, 0}});
        else
            host::InputQueue::Get().Push(host::EscapeKey{});
        // Returns 0 for a cancelled drag as well as for an accepted one; only an edit that cannot
        // start gives -1, as in the refused case below.
        EXPECT_EQ(routeedit::RouteEdit_DragEdit(1, group, p, 1), 0);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the drag took the scripted input";
        // Gives the next check its weight: if no move had been seen during a drag, the count of
        // watched moves would be zero anyway.
        EXPECT_GE(watch.whileDragging, 2) << "each cursor move was shown during the drag";
        EXPECT_EQ(watch.watchedWhileDragging, 0) << "never watched while dragging";
        EXPECT_TRUE(tarvo::MirrorWatch()) << "on again after the edit";
    }

    SCOPED_TRACE("refused");
    watch = WatchAtCursor();
    // A part placed with kind 0 and alone in its group gives the edit nothing to drag. No input is
    // queued, because the call has to return before any drag begins, and that early return must
    // leave the watch on as well.
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 5000, 0}, {{100, 5000, 0}}, 0);
    const host::ObjectId alone = builder->Group(L"*", {pump});
    EXPECT_EQ(routeedit::RouteEdit_DragEdit(0, alone, pump, 0), -1);
    EXPECT_EQ(watch.whileDragging, 0) << "no drag ran";
    EXPECT_TRUE(tarvo::MirrorWatch());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The mirroring cases drawn in data/mirror_run.dxf and its section drawing data/mirror_section.dxf
// (make_route_edit_fixtures.py), each run dragged as a user would.
class MirrorRunDrawingTest : public RouteDrawingTest {
protected:
    // The order matters: previews and section links that may refer to the opened drawings go
    // first, then those drawings are closed, and then the fixture's own document and database are
    // made current again for the base class.
    void TearDown() override
    {
        drag.RemoveAll(1);
        CSecCtrl::Clear();
        for (host::Document* opened : openedDocs)
            (void)host::DocumentManager::Get().Close(*opened, true);
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::SetWorkingDatabase(&Db());
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Opens a drawing from the source tree, so the result does not depend on the directory the
    // test is run from. Each opened document is noted for TearDown to close; on failure the test
    // is marked as failed and null is returned.
    host::Document* OpenData(const char* file)
    {
        const auto path =
            std::filesystem::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / file;
        auto opened = host::DocumentManager::Get().Open(path);
        EXPECT_TRUE(opened) << host::ToUtf8(opened.error().message);
        if (!opened)
            return nullptr;
        openedDocs.push_back(*opened);
        return *opened;
    }
    // The part of the working drawing's model space with that part name.
    static host::ObjectId Find(const wchar_t* name)
    {
        // Searches whichever database is the working one, so a test with several drawings must
        // switch it before dragging. The first match in model space order wins, and a name that is
        // not found gives a null id.
        host::Database* db = host::WorkingDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (space)
            for (const host::ObjectId id : space->EntityIds())
                if (tarvo::PartNameOf(id) == name)
                    return id;
        ADD_FAILURE() << "no part " << host::ToUtf8(name);
        return {};
    }
    // Drags the piece from base to cursor (one sample); whether the fitting's preview is mirrored
    // at any joint.
    bool DragMirrors(const wchar_t* pieceName, const wchar_t* fittingName, const Point3d& base,
                     const Point3d& cursor)
    {
        // Every call starts from an empty drag, model and state, so one test can drag several runs
        // in turn. The reset has to come before the base point is set below, or it would wipe it.
        drag.RemoveAll(1);
        model = RouteEditModel();
        routeedit::ResetRouteEditState();
        const host::ObjectId piece = Find(pieceName);
        const host::ObjectId fitting = Find(fittingName);
        host::ObjectIdList groups;
        // The group is looked up from the piece as drawn, and the first one found is edited;
        // without a group there is nothing to build, and the answer is false.
        EXPECT_TRUE(KxceComn_GetObjectGroups(piece, groups, false));
        if (groups.empty())
            return false;
        routeedit::RouteEditStateValue().basePoint = base;
        routeedit::RouteEditMotion motion{};
        EXPECT_EQ(routeedit::BuildRouteEditModel(1, groups.front(), piece, 2, drag, model, motion),
                  0);
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = cursor;
        routeedit::RouteEdit_OnDragMove(&data);
        for (const auto& part : model.parts)
            if (part->part == fitting) {
                auto* preview = host::Cast<host::BlockReference>(
                    drag.At(static_cast<int>(part->previewIndex)));
                // Looks at both slots, because the caller asks only whether the fitting flipped,
                // not at which joint.
                const bool flagged = part->mirrorFlags[0] != 0 || part->mirrorFlags[1] != 0;
                const bool shown = preview != nullptr &&
                                   preview->ScaleFactors().sx * preview->ScaleFactors().sy < 0;
                // The flag and the preview's scale are set separately, so they are checked against
                // each other on each drag before the flag is returned as the answer.
                EXPECT_EQ(flagged, shown) << "the record says what the preview shows";
                return flagged;
            }
        ADD_FAILURE() << "the fitting is not in the model";
        return false;
    }

    std::vector<host::Document*> openedDocs;
    CDrag drag;
    RouteEditModel model;
};

TEST_F(MirrorRunDrawingTest, TheDrawnRunsMirrorByTheirFittings)
{
    // No working database is set here, so Find relies on the opened drawing having become the
    // working one.
    ASSERT_NE(OpenData("mirror_run.dxf"), nullptr);
    struct Case {
        const char* what;
        const wchar_t* piece;
        const wchar_t* fitting;
        Point3d base, cursor;
        bool mirrored;
    };
    // The same four situations as the runs built in code above, each dragged 1200 sideways. The
    // runs lie 10000 apart, and each drag ends after one sample without being accepted, so earlier
    // rows do not disturb later ones.
    const Case cases[] = {
        {"a 90 degree duct elbow", L"RT-A02", L"RBL-A01", {500, 0, 0}, {500, 1200, 0}, true},
        {"a 45 degree duct elbow", L"RT-B02", L"RBL-B01", {500, 10000, 0}, {500, 11200, 0}, false},
        {"a tee swung against its branch", L"RT-C01", L"RBT-C01", {0, 20500, 0},
         {1200, 20500, 0}, true},
        {"a tee swung onto its through run", L"RT-D01", L"RBT-D01", {500, 30000, 0},
         {500, 31200, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DragMirrors(c.piece, c.fitting, c.base, c.cursor), c.mirrored);
    }
}

TEST_F(MirrorRunDrawingTest, NothingMirrorsInTheLinkedSectionDrawing)
{
    host::Document* plan = OpenData("mirror_run.dxf");
    host::Document* section = OpenData("mirror_section.dxf");
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(section, nullptr);
    // The plan is registered first and its section is attached by the second call, which passes
    // the link.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection linked{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &linked));

    // The section was opened last, so the plan has to be made current again. Both settings are
    // needed: the section check is asked about the current document, while Find searches the
    // working database.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
    host::SetWorkingDatabase(&plan->GetDatabase());
    // The control: with the same links registered, this drag does mirror in the plan, so the
    // result in the section below cannot be put down to a drag that is too short.
    EXPECT_TRUE(DragMirrors(L"RT-A02", L"RBL-A01", {500, 0, 0}, {500, 1200, 0}))
        << "the plan's run mirrors";

    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    host::SetWorkingDatabase(&section->GetDatabase());
    ASSERT_TRUE(CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()));
    EXPECT_FALSE(DragMirrors(L"RT-S02", L"RBL-S01", {500, 0, 0}, {500, 1200, 0}))
        << "the same run in its section drawing does not";
}

}  // namespace
}  // namespace tarvo::testing
