// Mirroring fitting previews while a route edit drags: a duct elbow of 90 degrees flips with the
// piece beyond it, one of 45 degrees never does, a tee whose joint swings onto its through run is
// left alone and one swung against its branch is mirrored; the mirror is undone at the next
// sample that does not flip.
#include "tarvo/routeedit/edit/fitting_mirror.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/routeedit/edit/route_edit_state.h"
#include "tarvo/routeedit/section_control.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

class FittingMirrorTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Builds the edit of piece, then one drag sample at cursor (the drag starts at base).
    void DragTo(host::ObjectId group, host::ObjectId piece, int kind, const Point3d& base,
                const Point3d& cursor)
    {
        routeedit::RouteEditStateValue().basePoint = base;
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, piece, kind, drag, model, motion), 0);
        Sample(cursor);
    }
    void Sample(const Point3d& cursor)
    {
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = cursor;
        routeedit::RouteEdit_OnDragMove(&data);
    }
    const routeedit::RouteEditPart& PartOf(host::ObjectId id) const
    {
        for (const auto& part : model.parts)
            if (part->part == id)
                return *part;
        ADD_FAILURE() << "no record";
        return *model.parts.front();
    }
    bool PreviewMirrored(host::ObjectId id)
    {
        auto* preview =
            host::Cast<host::BlockReference>(drag.At(static_cast<int>(PartOf(id).previewIndex)));
        return preview != nullptr && preview->ScaleFactors().sx * preview->ScaleFactors().sy < 0;
    }
    void TearDownDrag() { drag.RemoveAll(1); }

    CDrag drag;
    RouteEditModel model;
};

TEST_F(FittingMirrorTest, DuctElbowsByTheirBend)
{
    struct Case {
        const char* what;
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
        model = RouteEditModel();
        // F1 comes down to E1, P runs along x from it.
        const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 2);
        const host::ObjectId e1 =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 2);
        ASSERT_EQ(hostutil::WriteXDataStrings(e1, L"KX_DUCTPARA", {L"ARM1:0", c.secondArm}),
                  hostutil::XDataWrite::Written);
        const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 2);
        const host::ObjectId group = builder->Group(L"*", {f1, e1, p});
        DragTo(group, p, 2, {500, 0, 0}, {500, c.dragY, 0});
        EXPECT_EQ(PartOf(e1).mirrorFlags[1] != 0, c.mirrored) << "its joint with F1";
        EXPECT_EQ(PartOf(e1).mirrorFlags[0], 0) << "its joint with P, which moves whole";
        EXPECT_EQ(PreviewMirrored(e1), c.mirrored);
        if (c.mirrored) {
            EXPECT_EQ(PartOf(e1).mirrorAxisAngles[1], 0.0) << "the line across the vertical F1";
            EXPECT_EQ(model.pieces[1]->mirroredEnds[1], 1) << "F1's second end";
            // Back below the far end: the mirror goes again.
            Sample({500, 300, 0});
            EXPECT_EQ(PartOf(e1).mirrorFlags[1], 0);
            EXPECT_FALSE(PreviewMirrored(e1));
        }
        TearDownDrag();
    }
}

TEST_F(FittingMirrorTest, NothingIsMirroredInASectionDocument)
{
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    ASSERT_TRUE(CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()));
    const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
    const host::ObjectId e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {f1, e1, p});
    DragTo(group, p, 1, {500, 0, 0}, {500, 1200, 0});
    EXPECT_EQ(PartOf(e1).mirrorFlags[1], 0);
    EXPECT_FALSE(PreviewMirrored(e1));
    TearDownDrag();
    CSecCtrl::Clear();
}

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
        DragTo(group, branch, 1, {500, 0, 0}, {500, 1200, 0});
        EXPECT_EQ(PartOf(tee).mirrorFlags[1], 0);
        EXPECT_FALSE(PreviewMirrored(tee));
        TearDownDrag();
    }
    {
        SCOPED_TRACE("swung against its branch");
        model = RouteEditModel();
        const double y = 10000;
        std::vector<Point3d> moved;
        for (const Point3d& p : ports)
            moved.push_back({p.x, p.y + y, 0});
        const host::ObjectId tee = builder->PartAt(L"RBT-001", {0, y, 0}, moved, 1);
        const host::ObjectId up = builder->Piece(L"RT-001", {0, y + 50, 0}, {0, y + 950, 0}, 1);
        const host::ObjectId branch = builder->Piece(L"RT-001", {50, y, 0}, {1000, y, 0}, 1);
        const host::ObjectId group = builder->Group(L"*", {tee, up, branch});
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

class PreviewMirrorApplyTest : public RouteDrawingTest {};

TEST_F(PreviewMirrorApplyTest, ThePartTakesTheMirrorOfEachFlippedEnd)
{
    struct Case {
        const char* what;
        int kind;
        std::array<std::uint8_t, 2> flags;
        double scaleX;    // of the real part afterwards
        double rotation;  // of the real part afterwards, degrees
    };
    const Case cases[] = {
        {"a pipe elbow mirrored at one end", 1, {1, 0}, -1.0, 180.0},
        {"a pipe elbow mirrored at both ends", 1, {1, 1}, 1.0, 0.0},
        {"a pipe elbow not mirrored", 1, {0, 0}, 1.0, 0.0},
        {"a wiring bend keeps its block", 3, {1, 0}, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, c.kind);
        host::Entity* made = nullptr;
        ASSERT_EQ(MakeDragCopyOfPart(&made, elbow), 0);
        std::unique_ptr<host::Entity> preview(made);
        routeedit::RouteEditPart record;
        record.part = elbow;
        record.routeKind = c.kind;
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
        EXPECT_NEAR(std::fmod(GetBlockRotationDegrees(elbow) + 360.0, 360.0),
                    std::fmod(c.rotation + 360.0, 360.0), 1e-9);
    }
}

TEST_F(PreviewMirrorApplyTest, DeletingEntitiesLeavesTheDrawingsOwn)
{
    std::vector<host::Entity*> entities{new host::Line({0, 0, 0}, {1, 0, 0}), nullptr,
                                        new host::Line({0, 0, 0}, {0, 1, 0})};
    routeedit::DeleteAllEntities(entities);
    EXPECT_TRUE(entities.empty());
}

}  // namespace
}  // namespace tarvo::testing
