// The plug-in's small shared routines: groups and route kinds of parts, points and numbers, the
// outline entities of an object and program objects in a box.
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/parts/fitting_realignment.h"

#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/duct_core.h"
#include "tarvo/duct/core/route_3d_links.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/ui/status_progress.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

// Checks number formatting and mid-points on bare values, then runs the shared part routines on
// parts the fixture's builder places in a drawing. Each drawing test gives its parts just the
// records that matter, such as groups, a link record or duct data, and compares the return value
// with what the routine left in its outputs or in the drawing. Several outputs are filled
// beforehand to show how they are treated: group and box lists are replaced, outline entities are
// appended, and the route kind is left untouched on failure.
TEST(FormatReal, DropsTrailingZerosAndWritesPlainDecimals)
{
    struct Case {
        double value;
        int decimals;
        const wchar_t* text;
    };
    const Case cases[] = {
        {2.5, 2, L"2.5"},   {3.0, 2, L"3"},       {1234.5678, 2, L"1234.57"},
        {0.1, 0, L"0"},     {-1.250, 3, L"-1.25"}, {-0.0001, 2, L"0"},
        {7.0, -1, L"7"},    {100.0, 1, L"100"},
        {2.5, 3, L"2.5"},   {-0.4, 0, L"0"},       {-12.345, 2, L"-12.35"},
        {0.00005, 5, L"0.00005"},  // "%.15g" alone would write 5e-05
        {-0.00004, 4, L"0"},       // rounds to zero: never "-0"
        {1e20, 0, L"100000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(KxceComn_FormatReal(c.value, c.decimals), c.text);
    }
}

TEST(MidPoint, LiesHalfWay)
{
    Point3d mid;
    KxceComn_MidPoint(mid, {0, 10, -4}, {6, -2, 4});
    // Halves of the sums: (0+6)/2 = 3, (10-2)/2 = 4, (-4+4)/2 = 0. These are exact in binary, so
    // no tolerance is needed.
    EXPECT_EQ(mid.x, 3);
    EXPECT_EQ(mid.y, 4);
    EXPECT_EQ(mid.z, 0);
}

class SharedRoutinesTest : public RouteDrawingTest {};

TEST_F(SharedRoutinesTest, ListsTheGroupsOfAnObject)
{
    // Piece a is put in both groups, b in the first only and alone in none, so each answer below
    // can come from just one membership.
    const host::ObjectId a = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-002", {10, 0, 0}, {20, 0, 0}, 1);
    const host::ObjectId alone = builder->Piece(L"RT-003", {50, 0, 0}, {60, 0, 0}, 1);
    const host::ObjectId first = builder->Group(L"RTGR1", {a, b});
    const host::ObjectId second = builder->Group(L"RTGR2", {a});
    // Starts with a foreign id to show that the list is replaced and not added to. The false
    // answer further down empties it as well.
    host::ObjectIdList groups{alone};
    EXPECT_TRUE(KxceComn_GetObjectGroups(a, groups, false));
    EXPECT_EQ(groups, (host::ObjectIdList{first, second}));
    EXPECT_FALSE(KxceComn_GetObjectGroups(alone, groups, false));
    EXPECT_TRUE(groups.empty());

    ASSERT_EQ(host::OpenForWrite(second)->Erase(), host::Status::Ok);
    EXPECT_TRUE(KxceComn_GetObjectGroups(a, groups, false));
    EXPECT_EQ(groups, (host::ObjectIdList{first})) << "an erased group is no group of it";

    // The last argument decides whether an erased object may be read. With true, b is still
    // reported in its group: erasing the piece does not hide its membership.
    ASSERT_EQ(host::OpenForWrite(b)->Erase(), host::Status::Ok);
    EXPECT_FALSE(KxceComn_GetObjectGroups(b, groups, false)) << "erased: not read";
    EXPECT_TRUE(KxceComn_GetObjectGroups(b, groups, true));
    EXPECT_EQ(groups, (host::ObjectIdList{first}));
}

TEST_F(SharedRoutinesTest, RouteKindComesFromTheLinkRecord)
{
    kxcomn_test::PartSpec terminal;  // no record, one connection point
    terminal.name = L"KK-001";
    terminal.connectMarks = {{0, 0, 0}};
    // Copied from terminal, so the number of connection points is what sets the two unlinked cases
    // apart.
    kxcomn_test::PartSpec twoPoints = terminal;
    twoPoints.name = L"KK-002";
    twoPoints.connectMarks = {{0, 0, 0}, {5, 0, 0}};
    kxcomn_test::PartSpec linked;
    linked.name = L"RBL-001";
    // The first two fields are the kinds GetRouteKind gives, here 3 and 7; the 1 before the
    // closing bar is the display mode.
    linked.linkRecord = L"3|7|x|1|";
    struct Case {
        const char* what;
        host::ObjectId id;
        int result, kind, second;
    };
    // Without a link record a part with one connection point still succeeds, with both kinds 0.
    // With two points, or with a null id, the call answers -1 and writes neither output.
    const Case cases[] = {
        {"linked", builder->Place(linked), 0, 3, 7},
        {"unlinked, one point", builder->Place(terminal), 0, 0, 0},
        {"unlinked, two points", builder->Place(twoPoints), -1, -9, -9},
        {"null", host::ObjectId{}, -1, -9, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -9 is a marker no successful case gives, so finding it afterwards proves the outputs
        // were not written.
        int kind = -9, second = -9;
        EXPECT_EQ(KxceComn_GetRouteKind(c.id, kind, second), c.result);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(second, c.second);
        // The display mode is the last field before the closing "|".
        EXPECT_EQ(GetLinkKindById(c.id), c.what == std::string("linked") ? 1 : -1);
    }
}

TEST_F(SharedRoutinesTest, OutlineEntitiesTakeHiddenLinesThenTheAxisThenTheExtents)
{
    // Has an outline of hidden lines from -1 to 1 about its origin and is placed at x = 10. The
    // first corner must come out at -1 + 10 = 9, in drawing coordinates and not in those of the
    // block.
    kxcomn_test::PartSpec hidden;
    hidden.name = L"KK-010";
    hidden.connectMarks = {{0, 0, 0}};
    hidden.hiddenOutline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    hidden.at = {10, 0, 0};
    // Carries one line on the centre-line layer and one on layer 1. Placed at y = 20, the axis
    // ends at (8, 20); had the other line been taken, the end would lie at y = 21.
    kxcomn_test::PartSpec axis;
    axis.name = L"RT-010";
    axis.connectMarks = {{0, 0, 0}, {8, 0, 0}};
    axis.codeLayerLines = {{KXCENTERLINE_LAYER, {8, 0, 0}}, {L"1", {8, 1, 0}}};
    axis.at = {0, 20, 0};
    // Has neither hidden lines nor an axis, so the closed box of its extents is the last resort.
    // The line to (4, 3) placed at y = 40 puts the far corner at (4, 43).
    kxcomn_test::PartSpec plain;
    plain.name = L"KK-011";
    plain.connectMarks = {{0, 0, 0}};
    plain.codeLayerLines = {{L"1", {4, 3, 0}}};
    plain.at = {0, 40, 0};

    // Never cleared between the calls: each one appends and answers only how many it added, hence
    // the indices 0, 1 and 2 below. The vector owns the entities, so the cast pointers hold only
    // as long as it does.
    std::vector<std::unique_ptr<host::Entity>> out;
    ASSERT_EQ(KxceComn_GetOutlinePoints(builder->Place(hidden), out), 1);
    auto* rectangle = host::Cast<host::Polyline>(out[0].get());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_TRUE(host::EqualCaseless(rectangle->Layer(), KXHIDE_LAYER));
    EXPECT_NEAR(rectangle->PointAt(0)->x, 9, 1e-9);

    ASSERT_EQ(KxceComn_GetOutlinePoints(builder->Place(axis), out), 1);
    auto* line = host::Cast<host::Line>(out[1].get());
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->EndPoint()->x, 8, 1e-9);
    EXPECT_NEAR(line->EndPoint()->y, 20, 1e-9);

    ASSERT_EQ(KxceComn_GetOutlinePoints(builder->Place(plain), out), 1);
    auto* box = host::Cast<host::Polyline>(out[2].get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Closed());
    EXPECT_NEAR(box->PointAt(2)->x, 4, 1e-9);
    EXPECT_NEAR(box->PointAt(2)->y, 43, 1e-9);

    // A null id adds nothing and keeps the three entities gathered so far.
    EXPECT_EQ(KxceComn_GetOutlinePoints(host::ObjectId{}, out), 0);
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(SharedRoutinesTest, SelectsProgramObjectsWhollyInsideTheBox)
{
    const host::ObjectId inside = builder->Piece(L"RT-001", {10, 10, 0}, {20, 10, 0}, 1);
    // Begins inside the box at x = 20 but runs to x = 80, past the edge at 50, so it must be left
    // out.
    const host::ObjectId across = builder->Piece(L"RT-002", {20, 10, 0}, {80, 10, 0}, 1);
    const host::ObjectId unlinked = builder->PartAt(L"KK-001", {15, 15, 0}, {{15, 15, 0}}, {});
    // Starts with the piece that must not be selected; if the list were only added to, it would
    // still be there.
    host::ObjectIdList ids{across};
    EXPECT_TRUE(KxceComn_SelectKxEntitiesInBox({0, 0, 0}, {50, 50, 0}, ids));
    EXPECT_EQ(ids, host::ObjectIdList{inside});
    (void)unlinked;  // KX_ATTR without KX_LINK: not a program object of the box
    EXPECT_FALSE(KxceComn_SelectKxEntitiesInBox({200, 200, 0}, {300, 300, 0}, ids));
    EXPECT_TRUE(ids.empty());
}

TEST_F(SharedRoutinesTest, StepsTheProgressMeterWhenShown)
{
    // The meter is reached through a global call, so it is restored before and after the test to
    // keep a shown meter from carrying over.
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Restore();
    StepProgressMeter();
    EXPECT_FALSE(meter.IsShown());
    // Once the meter is shown with the range 0 to 3, each step moves it by one, so two steps give
    // position 2. The step before Start must not bring it up.
    ASSERT_EQ(meter.Start(L"work", 0, 3), 0);
    StepProgressMeter();
    StepProgressMeter();
    EXPECT_EQ(meter.Position(), 2);
    (void)meter.Restore();
}

TEST_F(SharedRoutinesTest, FittingSyncReportsNoMismatchAndChangesNothing)
{
    // Offers a mirror table with a row for RBL1, so a table is at hand and the fitting must still
    // be left as it is.
    WriteBytes(SystemDir() / "鏡像.csv", "RBL1|RBL2|90|1\n");
    UseSettingsText("");
    const host::ObjectId fitting = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(fitting);
        // Mirrors the fitting in x. The test writes no KX_DUCTPARA for it, and without duct data
        // mirroring is no mismatch; the -1 must still be there at the end.
        ASSERT_EQ(reference->SetScaleFactors({-1, 1, 1}), host::Status::Ok);
    }
    EXPECT_FALSE(IsFittingAngleMismatch(fitting));
    EXPECT_FALSE(SyncMirroredFittingBlock(fitting));
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(fitting)->ScaleFactors().sx, -1);
}

TEST_F(SharedRoutinesTest, FittingAngleCheckComparesTheRotationWithTheDuctData)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* link;  // KX_LINK first element; the field before the closing "|": line kind
        std::vector<std::wstring> para;  // KX_DUCTPARA, none when empty
        double rotationDeg;
        // The x scale; -1 mirrors the fitting.
        double sx;
        bool mismatch;
    };
    // Double-line fittings must match the stored angle, whole turns aside: 450 - 90 = 360 passes,
    // and so does 90.4 against 90, 0.4 apart. Single-line ones may stand at 0 or at the stored
    // angle, so 45 against 90 fails. Mirroring alone is a mismatch. The last four cases are
    // mirrored too, so their false answers show that the part is exempt and not that it happens to
    // agree.
    const Case cases[] = {
        {"double-line at its stored angle", L"RBL-1", L"2|P|0|1|", {L"複線角度:90"}, 90, 1, false},
        {"double-line turned away", L"RBL-1", L"2|P|0|1|", {L"複線角度:90"}, 0, 1, true},
        {"double-line within half a degree", L"RBL-1", L"2|P|0|1|", {L"複線角度:90.4"}, 90, 1,
         false},
        {"double-line a whole turn apart", L"RBL-1", L"2|P|0|1|", {L"複線角度:450"}, 90, 1, false},
        {"single-line at 0", L"RBL-1", L"2|P|0|0|", {L"複線角度:90"}, 0, 1, false},
        {"single-line turned", L"RBL-1", L"2|P|0|0|", {L"複線角度:90"}, 45, 1, true},
        {"single-line at its stored angle", L"RBL-1", L"2|P|0|0|", {L"複線角度:90"}, 90, 1, false},
        {"mirrored", L"RBL-1", L"2|P|0|0|", {L"複線角度:0"}, 0, -1, true},
        {"placed as a part", L"RBL-1", L"2|P|0|0|", {L"部品配置:1"}, 0, -1, false},
        {"no duct data", L"RBL-1", L"2|P|0|0|", {}, 0, -1, false},
        {"a pipe fitting", L"RBL-1", L"1|P|0|0|", {L"複線角度:0"}, 0, -1, false},
        {"a duct piece", L"RT-D1", L"2|P|0|0|", {L"複線角度:0"}, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxcomn_test::PartSpec spec;
        spec.name = c.name;
        spec.connectMarks = {{0, 0, 0}};
        spec.linkRecord = c.link;
        spec.rotationDeg = c.rotationDeg;
        const host::ObjectId fitting = builder->Place(spec);
        // An empty list means that no record is written at all, which is what the case without
        // duct data needs.
        if (!c.para.empty()) {
            const host::StringList para(c.para.begin(), c.para.end());
            ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_DUCTPARA", &para, false), 0);
        }
        {
            auto reference = host::OpenForWrite<host::BlockReference>(fitting);
            ASSERT_EQ(reference->SetScaleFactors({c.sx, 1, 1}), host::Status::Ok);
        }
        EXPECT_EQ(IsFittingAngleMismatch(fitting), c.mismatch);
    }
}

TEST_F(SharedRoutinesTest, DuctCoreReadsBd1AndReportsTheChangeToTheThreeDView)
{
    const host::ObjectId duct = builder->PartAt(L"RT-D01", {0, 0, 0}, {{0, 0, 0}}, 2,
                                                {{L"$BD1", L"350"}});
    // Has no $BD1 attribute, which reads as 0 and not as an error.
    const host::ObjectId plain = builder->PartAt(L"RT-D02", {0, 0, 0}, {{0, 0, 0}}, 2);
    EXPECT_EQ(DuctCore_GetBD1(duct), 350);
    EXPECT_EQ(DuctCore_GetBD1(plain), 0);
    Queue3D().gbl3DSuspend = 1;  // the report stays in the queue instead of being handed over
    DuctCore_Draw3DInPlan(duct, 2, 1);
    // Stops the test before the first entry is read from an empty queue. The entry's mode must be
    // the 2 passed to the call above.
    ASSERT_EQ(Queue3D().gbl3DParamList.size(), 1u);
    EXPECT_EQ(Queue3D().gbl3DParamList[0].id, duct);
    EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2);
}

TEST_F(SharedRoutinesTest, HiddenLineRoutinesLeaveAnUncutPieceAlone)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    // Lists the layers of the entities in the part's block, in their order, so an entity moved to
    // another layer, added or removed makes the later comparison fail.
    const auto layers = [](host::ObjectId part) {
        std::vector<std::wstring> out;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds())
            if (auto member = host::OpenForRead<host::Entity>(id))
                out.push_back(member->Layer());
        return out;
    };
    const std::vector<std::wstring> before = layers(piece);
    // Empties the record of pending calls first, so that the two checks at the end see only what
    // the calls below leave behind.
    ClearPendingCalls();
    EXPECT_EQ(KxceComn_UndoHide(piece), 1) << "nothing to restore";
    EXPECT_FALSE(KxceComn_BreakByLine(piece, {20, 5, 0}, {20, -5, 0}, {}, {}, 0, 0))
        << "a cutting line beyond the piece's end meets no gap";
    EXPECT_EQ(KxceComn_ReMakeLeaderAnnoSelf(piece), -1) << "the piece has no leader annotation";
    EXPECT_EQ(layers(piece), before);
    EXPECT_TRUE(PendingCallIds(L"KxceComn_UndoHide").empty());
    EXPECT_TRUE(PendingCallIds(L"KxceComn_BreakByLine").empty());
}

}  // namespace
}  // namespace tarvo::testing
