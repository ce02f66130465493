// The mirror carry-over of a rebuilt wiring or cable-rack piece: the elbow at its start was
// mirrored in the drag about an axis across the piece, and the fitting at its far end follows —
// a wiring tee takes a mirrored drawing, a plain single-point wiring bend has its X scale
// negated, a rack bend or tee is turned as the rack rule says (an offset tee a quarter turn
// further).
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/piece_refit.h"
#include "tarvo/routeedit/edit/piece_refit_mirror.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/tests/part_notes.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class SectionRefitMirrorTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Elbow E1 at the origin (mirrored in the drag about the Y axis), piece P of the kind along X
    // from 50 to 950, and the far fitting given, all in one group; P's preview where P lies.
    host::ObjectId Build(int kind, host::ObjectId far, const std::wstring& note = L"")
    {
        const host::ObjectId e1 =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, kind);
        const std::wstring name = kind == 3 ? L"RT-W1" : L"RT-R1";
        host::ObjectId p;
        if (note.empty()) {
            p = builder->Piece(name, {50, 0, 0}, {950, 0, 0}, kind);
        } else {
            // The piece as the builder draws one, with a note above its middle.
            p = builder->Place({.name = name,
                                .connectMarks = {{0, 0, 0}, {900, 0, 0}},
                                .lengthMarks = {{0, 0, 0}, {900, 0, 0}},
                                .at = {50, 0, 0},
                                .linkKind = kind,
                                .attributes = {{L"S401", L"2400"}},
                                .texts = {{KXANNOSIZE_LAYER, {450, 100, 0}, note}}});
        }
        (void)builder->Group(L"*", {e1, p, far});
        const host::ObjectId preview = builder->Piece(name, {50, 0, 0}, {950, 0, 0}, kind);
        {
            auto placed = host::OpenForWrite<host::Entity>(preview);
            std::unique_ptr<host::DbObject> copy = placed->Clone();
            EXPECT_EQ(placed->Erase(), host::Status::Ok);
            drag.Append(static_cast<host::Entity*>(copy.release()));
        }
        auto e1Record = std::make_unique<routeedit::RouteEditPart>();
        e1Record->part = e1;
        e1Record->routeKind = kind;
        e1Record->initialPoints = e1Record->movedPoints = {{0, 50, 0}, {50, 0, 0}};
        e1Record->mirrorFlags = {1, 0};
        e1Record->mirrorAxisAngles = {90.0, 0.0};
        model.parts.push_back(std::move(e1Record));
        auto piece = std::make_unique<routeedit::RouteEditPiece>();
        piece->piece = p;
        piece->ends = {Point3d{50, 0, 0}, Point3d{950, 0, 0}};
        piece->previewIndex = 0;
        piece->startPart = 0;
        piece->endPart = routeedit::kNoRecordIndex;
        piece->type = 2;
        model.pieces.push_back(std::move(piece));
        return p;
    }
    // A far fitting at (1000, 0) turned by rotationDeg, with connection marks given in its own
    // axes.
    host::ObjectId Fitting(const std::wstring& name, int kind, double rotationDeg,
                           std::vector<Point3d> marks, Attributes attributes = {})
    {
        return builder->Place({.name = name,
                               .connectMarks = std::move(marks),
                               .at = {1000, 0, 0},
                               .rotationDeg = rotationDeg,
                               .linkKind = kind,
                               .attributes = std::move(attributes)});
    }
    static bool HasPoint(const std::vector<Point3d>& points, const Point3d& p)
    {
        return std::any_of(points.begin(), points.end(),
                           [&](const Point3d& q) { return q.DistanceTo(p) <= 0.1; });
    }
    static double RotationDeg(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
    }
    static double ScaleX(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->ScaleFactors().sx : 0.0;
    }
    static bool Changed(host::ObjectId id)
    {
        const auto& changed = routeedit::RouteEditStateValue().changedObjects;
        return std::count(changed.begin(), changed.end(), id) == 1;
    }
    CDrag drag;
    RouteEditModel model;
};

TEST_F(SectionRefitMirrorTest, AFarWiringTeeTakesTheMirroredDrawing)
{
    UseSettingsText("");
    // The branch leans to the right of the tee's middle: mirrored across the tee's normal to the
    // piece it leans to the left.
    const host::ObjectId tee = Fitting(L"RBT-001", 3, 0.0, {{-50, 0, 0}, {50, 0, 0}, {20, 50, 0}});
    (void)Build(3, tee);

    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

    const std::vector<Point3d> points = tarvo::ConnectPointsOf(tee);
    EXPECT_TRUE(HasPoint(points, {980, 50, 0})) << "the branch is mirrored";
    EXPECT_FALSE(HasPoint(points, {1020, 50, 0}));
    EXPECT_TRUE(HasPoint(points, {950, 0, 0})) << "the run still meets the piece";
    EXPECT_TRUE(Changed(tee));
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(model.pieces[0]->piece);
    ASSERT_GE(ends.size(), 2u);
    EXPECT_TRUE(HasPoint(ends, {950, 0, 0})) << "the piece meets the tee";
}

TEST_F(SectionRefitMirrorTest, AWiringPieceRebuiltToMeetItsMirroredElbowKeepsItsNoteAndRecords)
{
    UseSettingsText("");
    const host::ObjectId tee = Fitting(L"RBT-001", 3, 0.0, {{-50, 0, 0}, {50, 0, 0}, {20, 50, 0}});
    const host::ObjectId p = Build(3, tee, L"2.0sq");
    const auto linkBefore = hostutil::XDataStrings(p, L"KX_LINK");
    ASSERT_EQ(NotesOn(p, KXANNOSIZE_LAYER), std::vector<std::wstring>{L"2.0sq"});

    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

    const host::ObjectId rebuilt = model.pieces[0]->piece;
    ASSERT_FALSE(rebuilt.IsNull());
    EXPECT_FALSE(rebuilt.IsErased()) << "the record holds the piece that replaced it";
    EXPECT_EQ(NotesOn(rebuilt, KXANNOSIZE_LAYER), std::vector<std::wstring>{L"2.0sq"})
        << "the note comes once onto the replacement";
    EXPECT_EQ(hostutil::XDataStrings(rebuilt, L"KX_LINK"), linkBefore);
    EXPECT_EQ(tarvo::pipe::PartAttribute(rebuilt, L"S401"), L"2400");
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(rebuilt);
    EXPECT_TRUE(HasPoint(ends, {50, 0, 0})) << "it meets the mirrored elbow";
    EXPECT_TRUE(HasPoint(ends, {950, 0, 0})) << "and the far tee";
}

// The entities of the part's block on the layer.
int CountOn(host::ObjectId part, const std::wstring& layer)
{
    int count = 0;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    auto block = reference ? host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())
                           : host::Opened<host::BlockRecord>();
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds())
        if (auto entity = host::OpenForRead<host::Entity>(id);
            entity && !entity->IsErased() && entity->Layer() == layer)
            ++count;
    return count;
}

// The piece's far end stands at equipment the edit holds a record of (route kind 0), cut under a
// wire that crosses it: rebuilding the piece for its mirrored elbow undoes that cut.
TEST_F(SectionRefitMirrorTest, TheEquipmentAtTheOtherEndLosesItsHiddenLineCut)
{
    UseSettingsText("");
    const host::ObjectId equipment = builder->Place({.name = L"KK-001",
                                                     .connectMarks = {{0, 0, 0}},
                                                     .codeLayerLines = {{L"0", {0, 200, 0}}},
                                                     .at = {950, 0, 0},
                                                     .linkKind = 0});
    const host::ObjectId cover = builder->Piece(L"RT-W9", {850, 100, 0}, {1050, 100, 0}, 3);
    ASSERT_EQ(KxceComn_HideUnderObject(cover, equipment, nullptr, false), 0);
    ASSERT_GT(CountOn(equipment, KXPRIMARY_LAYER), 0) << "the cut keeps the uncut line";
    (void)Build(3, equipment);
    auto record = std::make_unique<routeedit::RouteEditPart>();
    record->part = equipment;
    record->routeKind = 0;
    record->initialPoints = record->movedPoints = {{950, 0, 0}};
    model.parts.push_back(std::move(record));
    model.pieces[0]->endPart = 1;

    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

    EXPECT_EQ(CountOn(equipment, KXPRIMARY_LAYER), 0) << "the cut is undone";
    EXPECT_TRUE(HasPoint(tarvo::ConnectPointsOf(model.pieces[0]->piece), {950, 0, 0}));
}

TEST_F(SectionRefitMirrorTest, APlainSinglePointWiringBendIsOnlyMirroredInPlace)
{
    UseSettingsText("");
    const host::ObjectId bend = builder->PartAt(L"RB-001", {950, 0, 0}, {{950, 0, 0}}, {});
    ASSERT_EQ(hostutil::RemoveXData(bend, L"KX_ATTR"), hostutil::XDataWrite::Written);
    (void)Build(3, bend);

    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

    EXPECT_DOUBLE_EQ(ScaleX(bend), -1.0);
    EXPECT_FALSE(Changed(bend)) << "the repair ends there";
}

TEST_F(SectionRefitMirrorTest, AFarRackFittingIsTurnedByTheRackRule)
{
    struct Case {
        const char* name;
        const wchar_t* part;
        double rotation;
        std::vector<Point3d> marks;  // in the fitting's axes: (-50, 0) and the branch in the world
        Attributes attributes;
        double expected;
    };
    const Case cases[] = {
        // A bend half a turn from the piece's way takes that way less a quarter turn.
        {"bend", L"RBL-002", 180.0, {{50, 0, 0}, {0, -50, 0}}, {}, 270.0},
        // A tee of equal run sizes a quarter turn off keeps its rotation.
        {"tee",
         L"RBT-001",
         90.0,
         {{0, 50, 0}, {0, -50, 0}, {50, 0, 0}},
         {{L"SSP1", L"300 100 300"}},
         90.0},
        // An offset tee counts a quarter turn further: half a turn off, turned back and a
        // quarter more.
        {"offset tee",
         L"RBT-001",
         90.0,
         {{0, 50, 0}, {0, -50, 0}, {50, 0, 0}},
         {{L"SSP1", L"300 100 200"}},
         270.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("");
        drag.RemoveAll(1);
        model = RouteEditModel();
        routeedit::ResetRouteEditState();
        const host::ObjectId fitting = Fitting(c.part, 4, c.rotation, c.marks, c.attributes);
        ASSERT_TRUE(HasPoint(tarvo::ConnectPointsOf(fitting), {950, 0, 0}));
        (void)Build(4, fitting);

        ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

        EXPECT_NEAR(RotationDeg(fitting), c.expected, 1e-9);
        EXPECT_TRUE(Changed(fitting));
        EXPECT_DOUBLE_EQ(ScaleX(fitting), 1.0) << "a rack fitting is turned, not mirrored";
    }
}

TEST_F(SectionRefitMirrorTest, APieceAlongTheMirrorAxisLeavesItsFarFittingAlone)
{
    UseSettingsText("");
    const host::ObjectId bend = Fitting(L"RBL-002", 4, 180.0, {{50, 0, 0}, {0, -50, 0}});
    (void)Build(4, bend);
    model.parts[0]->mirrorAxisAngles = {10.0, 0.0};

    ASSERT_EQ(routeedit::RefitMovedPiece(model, drag, 0), 0);

    EXPECT_NEAR(RotationDeg(bend), 180.0, 1e-9);
    EXPECT_FALSE(Changed(bend));
}

TEST(RackTeeSizeNumbers, ReadsTheSecondFieldsNumbers)
{
    using routeedit::RackTeeSizeNumbers;
    EXPECT_EQ(RackTeeSizeNumbers(L"SSP1|300 100 200|1|0|99|1|"),
              (std::vector<double>{300, 100, 200}));
    EXPECT_EQ(RackTeeSizeNumbers(L"SSP1|1 2 3 4 5|"), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_TRUE(RackTeeSizeNumbers(L"").empty());
    EXPECT_TRUE(RackTeeSizeNumbers(L"SSP1|wide|").empty());
}

}  // namespace
}  // namespace tarvo::testing
