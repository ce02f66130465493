// A route piece rebuilt after a route edit in a section drawing: a duct piece stretched to the
// elbow the edit moved keeps its place records and its twin in the linked plan follows the
// stretch, with the section current and locked again and the duct engine's section switches as
// they were; a section piece without length points is refused and left alone.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/piece_refit.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/tests/locked_section_fixture.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace tarvo::routeedit;
using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

constexpr double kHeight = 2400.0;  // the run's height: its y in the section

class SectionRefitTest : public tarvo::testing::LockedSectionTest {
protected:
    void SetUp() override
    {
        LockedSectionTest::SetUp();
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        tarvo::duct::DuctEngine().route.SectionStart = 0;
        tarvo::duct::DuctEngine().route.SectionFlip = 0;
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        LockedSectionTest::TearDown();
    }

    // A straight duct piece from a to b (both on its line), its length marks at its ends.
    static kxcomn_test::PartSpec DuctPiece(Point3d a, Point3d b, Attributes attributes)
    {
        const Point3d far(b.x - a.x, b.y - a.y, 0);
        return {.name = L"RT-D1",
                .connectMarks = {{0, 0, 0}, far},
                .lengthMarks = {{0, 0, 0}, far},
                .at = a,
                .linkKind = 2,
                .attributes = std::move(attributes)};
    }

    // In the section at the run's height: elbow E1 at x 0, piece P from x 50 to 950, elbow E2 at
    // x 1000, in one group; E2 then moved by the edit by shift along x and P's preview stretched
    // to meet it. P is linked to its plan twin (direction A), a piece of the same length at
    // plan y 700. The model's records as the edit holds them.
    struct Run {
        host::ObjectId e1, p, e2, twin;
    };
    Run Build(double shift, bool withLengthMarks = true)
    {
        Run r;
        const Attributes records{{L"S304", L"900"}, {L"S401", L"2400"}};
        r.e1 = sectionBuilder->PartAt(L"RBL-001", {0, kHeight, 0},
                                      {{0, kHeight + 50, 0}, {50, kHeight, 0}}, 2);
        kxcomn_test::PartSpec shape = DuctPiece({50, kHeight, 0}, {950, kHeight, 0}, records);
        if (!withLengthMarks)
            shape.lengthMarks.clear();
        r.p = sectionBuilder->Place(shape);
        r.e2 = sectionBuilder->PartAt(L"RBL-001", {1000, kHeight, 0},
                                      {{950, kHeight, 0}, {1000, kHeight + 50, 0}}, 2);
        (void)sectionBuilder->Group(L"*", {r.e1, r.p, r.e2});
        {
            auto elbow = host::OpenForWrite<host::Entity>(r.e2);
            EXPECT_EQ(elbow->TransformBy(host::Matrix3d::Translation({shift, 0, 0})),
                      host::Status::Ok);
        }
        const host::ObjectId stretched =
            sectionBuilder->Place(DuctPiece({50, kHeight, 0}, {950 + shift, kHeight, 0}, records));
        {
            auto placed = host::OpenForWrite<host::Entity>(stretched);
            std::unique_ptr<host::DbObject> copy = placed->Clone();
            EXPECT_EQ(placed->Erase(), host::Status::Ok);
            drag.Append(static_cast<host::Entity*>(copy.release()));
        }
        {
            const host::DocumentLock lock(*plan);
            r.twin = planBuilder->Place(
                DuctPiece({50, 700, 0}, {950, 700, 0}, {{L"S304", L"900"}, {L"S401", L"2400"}}));
            (void)planBuilder->Group(L"*", {r.twin});
        }
        EXPECT_EQ(
            hostutil::WriteXDataStrings(r.p, L"KX_PLANE", {r.twin.GetHandle().ToText(), L"A"}),
            hostutil::XDataWrite::Written);

        auto e1Record = std::make_unique<RouteEditPart>();
        e1Record->part = r.e1;
        e1Record->initialPoints = e1Record->movedPoints = {{0, kHeight + 50, 0}, {50, kHeight, 0}};
        auto e2Record = std::make_unique<RouteEditPart>();
        e2Record->part = r.e2;
        e2Record->initialPoints = {{950, kHeight, 0}, {1000, kHeight + 50, 0}};
        e2Record->movedPoints = {{950 + shift, kHeight, 0}, {1000 + shift, kHeight + 50, 0}};
        model.parts.push_back(std::move(e1Record));
        model.parts.push_back(std::move(e2Record));
        auto piece = std::make_unique<RouteEditPiece>();
        piece->piece = r.p;
        piece->ends = {Point3d{50, kHeight, 0}, Point3d{950, kHeight, 0}};
        piece->previewIndex = 0;
        piece->startPart = 0;
        piece->endPart = 1;
        piece->type = 2;
        model.pieces.push_back(std::move(piece));
        return r;
    }

    void ExpectSectionBack() const
    {
        EXPECT_EQ(host::DocumentManager::Get().Current(), section);
        EXPECT_EQ(host::WorkingDatabase(), &section->GetDatabase());
        EXPECT_EQ(section->CurrentLock(), host::LockMode::Write);
        EXPECT_FALSE(host::AllowsWrite(plan->CurrentLock()));
        EXPECT_EQ(tarvo::duct::DuctEngine().route.SectionStart, 0) << "the switches come back";
        EXPECT_EQ(tarvo::duct::DuctEngine().route.SectionFlip, 0);
    }
    static std::vector<Point3d> ConnectPoints(host::Document& document, host::ObjectId id)
    {
        const host::DocumentLock lock(document);
        return tarvo::ConnectPointsOf(id);
    }
    static std::wstring Attr(host::Document& document, host::ObjectId id, const wchar_t* name)
    {
        const host::DocumentLock lock(document);
        return tarvo::pipe::PartAttribute(id, name);
    }
    CDrag drag;
    RouteEditModel model;
};

TEST_F(SectionRefitTest, AStretchedSectionPieceMeetsTheMovedElbowAndItsPlanTwinFollows)
{
    UseSettingsText("", "ROOTEDITSUURYOU45=OFF");
    const Run r = Build(300.0);
    const auto linkBefore = hostutil::XDataStrings(r.p, L"KX_LINK");

    ASSERT_EQ(RefitMovedPiece(model, drag, 0), 0);

    const host::ObjectId rebuilt = model.pieces[0]->piece;
    EXPECT_EQ(rebuilt, r.p) << "the section piece keeps its id";
    EXPECT_EQ(hostutil::XDataStrings(rebuilt, L"KX_LINK"), linkBefore);
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(rebuilt);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LE(ends[0].DistanceTo({50, kHeight, 0}), 0.1);
    EXPECT_LE(ends[1].DistanceTo({1250, kHeight, 0}), 0.1) << "it meets the moved elbow";
    EXPECT_EQ(tarvo::pipe::PartAttribute(rebuilt, L"S304"), L"1200");

    const std::vector<Point3d> twinEnds = ConnectPoints(*plan, r.twin);
    ASSERT_EQ(twinEnds.size(), 2u);
    EXPECT_LE(twinEnds[0].DistanceTo({50, 700, 0}), 0.1) << "the twin's kept end stays";
    EXPECT_LE(twinEnds[1].DistanceTo({1250, 700, 0}), 0.1) << "its far end follows by 300";
    EXPECT_EQ(Attr(*plan, r.twin, L"S304"), L"1200");
    EXPECT_EQ(Attr(*plan, r.twin, L"S401"), L"2400") << "a level piece keeps its height";
    const host::ObjectIdList& changed = PlanTwinStateValue().changedPieces;
    EXPECT_EQ(std::count(changed.begin(), changed.end(), r.twin), 1);
    ExpectSectionBack();
}

TEST_F(SectionRefitTest, ASectionPieceWithoutLengthPointsIsRefusedAndLeftAlone)
{
    UseSettingsText("", "");
    const Run r = Build(300.0, false);
    const std::vector<Point3d> before = tarvo::ConnectPointsOf(r.p);

    EXPECT_EQ(RefitMovedPiece(model, drag, 0), -1);

    EXPECT_EQ(model.pieces[0]->piece, r.p);
    const std::vector<Point3d> after = tarvo::ConnectPointsOf(r.p);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].IsEqualTo(before[i])) << "point " << i;
    EXPECT_EQ(tarvo::pipe::PartAttribute(r.p, L"S304"), L"900");
    const std::vector<Point3d> twinEnds = ConnectPoints(*plan, r.twin);
    ASSERT_EQ(twinEnds.size(), 2u);
    EXPECT_LE(twinEnds[1].DistanceTo({950, 700, 0}), 0.1) << "the twin is not touched";
    EXPECT_TRUE(PlanTwinStateValue().changedPieces.empty());
    ExpectSectionBack();
}

TEST_F(SectionRefitTest, InAPlanDrawingTheLinkedSectionIsNotTouched)
{
    // The same run drawn in the plan, its piece linked to a section piece: the plan's rebuild
    // does not reach into the section.
    UseSettingsText("", "");
    auto& manager = host::DocumentManager::Get();
    while (manager.Unlock(*section) == host::Status::Ok) {
    }
    ASSERT_EQ(manager.SetCurrent(*plan, false), host::Status::Ok);
    ASSERT_EQ(manager.Lock(*plan), host::Status::Ok);
    std::swap(sectionBuilder, planBuilder);
    std::swap(plan, section);
    const Run r = Build(300.0);

    ASSERT_EQ(RefitMovedPiece(model, drag, 0), 0);

    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(model.pieces[0]->piece);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LE(ends[1].DistanceTo({1250, kHeight, 0}), 0.1);
    const std::vector<Point3d> linked = ConnectPoints(*plan, r.twin);
    ASSERT_EQ(linked.size(), 2u);
    EXPECT_LE(linked[1].DistanceTo({950, 700, 0}), 0.1) << "the other drawing stays as it was";
    EXPECT_TRUE(PlanTwinStateValue().changedPieces.empty());
    while (manager.Unlock(*section) == host::Status::Ok) {
    }
    std::swap(plan, section);
    std::swap(sectionBuilder, planBuilder);
}

}  // namespace
