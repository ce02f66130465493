// The isometric add-in's small shared routines: the perpendicular foot under each extend mode
// the handle text of an object by id, the part kind of a part name, the view directions and
// the lift of an entity.
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/shared/perpendicular_foot.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>

namespace {

using host::Point3d;
using kxisopipe::FootExtend;

// In the rows with result 1 the expected foot is the point c itself: a refused foot hands the
// input point back instead of leaving the output untouched.
struct FootCase {
    const char* what;
    Point3d c;
    FootExtend extend;
    int result;
    Point3d foot;
};

TEST(IsoPerpendicularFoot, TheExtendModeDecidesWhereTheFootMayLie)
{
    const Point3d a{0, 0, 0};
    const Point3d b{1000, 0, 100};
    // The foot's height comes from the axis and not from c. For c = (400, 50, 7) the plan fraction
    // is 400 / 1000 = 0.4, so z is 0.4 * 100 = 40 and the 7 plays no part. With both ends extended
    // the same fraction may leave 0 to 1: 1.5 gives z 150 and -0.2 gives z -20. The two Neither
    // rows differ only in the side of the axis on which c lies: y = -50 is accepted and y = 50 is
    // refused.
    const FootCase cases[] = {
        {"within the segment", {400, 50, 7}, FootExtend::Normal, 0, {400, 0, 40}},
        {"beyond B, segment only", {1500, 50, 0}, FootExtend::Normal, 1, {1500, 50, 0}},
        {"beyond B, both extended", {1500, 50, 0}, FootExtend::Both, 0, {1500, 0, 150}},
        {"before A, both extended", {-200, -30, 0}, FootExtend::Both, 0, {-200, 0, -20}},
        {"far from the axis, normal a segment", {400, 500, 0}, FootExtend::Axis, 1,
         {400, 500, 0}},
        {"near the axis on the normal's side", {400, -50, 0}, FootExtend::Neither, 0,
         {400, 0, 40}},
        {"near the axis behind the normal", {400, 50, 0}, FootExtend::Neither, 1, {400, 50, 0}},
        {"at B itself", {1000, 20, 0}, FootExtend::Normal, 0, {1000, 0, 100}},
    };
    for (const FootCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The start value matches no expected foot, so a call that returned the right code without
        // writing the foot would still be caught.
        Point3d foot{-1, -1, -1};
        EXPECT_EQ(kxisopipe::PerpendicularFoot(a, b, c.c, c.extend, foot), c.result);
        EXPECT_NEAR(foot.x, c.foot.x, 1e-9);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-9);
        EXPECT_NEAR(foot.z, c.foot.z, 1e-9);
    }
}

// A and B share one plan position and differ only in height. The plan length is then zero and no
// fraction along the axis exists, so even the mode that extends both ends returns 1 and gives the
// input point back.
TEST(IsoPerpendicularFoot, AnAxisWithoutPlanLengthHasNoFoot)
{
    Point3d foot;
    EXPECT_EQ(kxisopipe::PerpendicularFoot({5, 5, 0}, {5, 5, 300}, {9, 9, 9}, FootExtend::Both,
                                           foot),
              1);
    EXPECT_EQ(foot.x, 9);
    EXPECT_EQ(foot.z, 9);
}

TEST(IsoHandleText, ALiveObjectGivesItsHexHandleAndAnErasedOneNothing)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId id;
    {
        // The inner scope ends the write access to model space before the new line is opened
        // through its id.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // A failed append becomes a null id here, which the assertion after the block stops on
        // before the id is used.
        id = space->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0}))
                 .ValueOr(host::ObjectId{});
    }
    ASSERT_FALSE(id.IsNull());
    const std::wstring text = kxisopipe::IdHandleText(id);
    EXPECT_EQ(text, id.GetHandle().ToText());
    // The text must also lead back to the same handle, since links between objects are stored as
    // this text.
    EXPECT_EQ(host::Handle::FromText(text), id.GetHandle());
    {
        auto line = host::OpenForWrite<host::Line>(id);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->Erase(), host::Status::Ok);
    }
    // The id is the same non-null value as before the erase, so the empty text comes from the
    // state of the object. A null id gives the same empty text, and a caller cannot tell the two
    // apart.
    EXPECT_EQ(kxisopipe::IdHandleText(id), L"");
    EXPECT_EQ(kxisopipe::IdHandleText(host::ObjectId{}), L"");
}

TEST(IsoPartKind, ThePartNameTellsTheKindCaseSensitively)
{
    // Longer prefixes have to win over shorter ones: RBSL is 5 and RBST is 6, while RBS with
    // anything else or nothing after it is 7. An RB name that fits no finer kind falls to 12. The
    // prefix must open the name in capitals, so XRT, rt100, the single K and the empty name give
    // -1.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"KK0012", 0},  {L"RT100", 1},  {L"RBL90", 2}, {L"RBT", 3},    {L"RBC1", 4},
        {L"RBSL", 5},    {L"RBST", 6},   {L"RBS-", 7},  {L"RBS", 7},    {L"RBR2", 8},
        {L"RBE", 9},     {L"RB4", 10},   {L"RB9x", 11}, {L"RBX", 12},   {L"RB", 12},
        {L"rt100", -1},  {L"rbl", -1},   {L"K", -1},    {L"", -1},      {L"XRT", -1},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(kxisopipe::PartKindOfName(name), kind) << host::ToUtf8(name);
}

TEST(IsoView, TheViewChoiceGivesItsDirectionAndAnyOtherTheFourth)
{
    // Choices 0 to 3 go round the four plan quadrants, each looking with z = 1. The row for -1
    // expects the same vector as choice 3. The vectors are not of unit length, and their
    // whole-number components allow an exact comparison.
    const std::pair<int, host::Vector3d> cases[] = {
        {0, {-1, -1, 1}}, {1, {1, -1, 1}}, {2, {1, 1, 1}}, {3, {-1, 1, 1}}, {-1, {-1, 1, 1}}};
    for (const auto& [choice, direction] : cases) {
        const host::Vector3d got = kxisopipe::IsoViewDirection(choice);
        EXPECT_EQ(got.x, direction.x) << choice;
        EXPECT_EQ(got.y, direction.y) << choice;
        EXPECT_EQ(got.z, direction.z) << choice;
    }
}

TEST(IsoView, AnEntityIsLiftedAndAnErasedOneLeftAlone)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId id;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = space->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 5}, Point3d{1, 0, 5}))
                 .ValueOr(host::ObjectId{});
    }
    // The second argument is a distance and not a target height: both ends go from 5 to 5 + 1200 =
    // 1205.
    kxisopipe::MoveEntityZ(id, 1200);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::Line>(id)->StartPoint()->z, 1205);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::Line>(id)->EndPoint()->z, 1205);
    // The write access is a temporary that ends with this statement, so the line is closed again
    // when the next call tries it.
    ASSERT_EQ(host::OpenForWrite<host::Line>(id)->Erase(), host::Status::Ok);
    kxisopipe::MoveEntityZ(id, 100);  // nothing to open: no effect, no failure
    kxisopipe::MoveEntityZ(host::ObjectId{}, 100);
}

// The tolerance is needed because the axes come out of trigonometry, where the cosine of a right
// angle is not exactly zero.
void ExpectVector(const host::Vector3d& got, const host::Vector3d& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-12) << what;
    EXPECT_NEAR(got.y, want.y, 1e-12) << what;
    EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

TEST(IsoView, ThePlanViewsAxesTurnWithTheTwistAboutTheReversedViewDirection)
{
    // The direction is 5 long and the z axis must still come out with length 1.
    const kxisopipe::ViewAxes plan = kxisopipe::ViewAxesOf({0, 0, 5}, 0);
    ExpectVector(plan.z, {0, 0, 1}, "plan z");
    ExpectVector(plan.x, {1, 0, 0}, "plan x");
    ExpectVector(plan.y, {0, 1, 0}, "plan y");
    // A quarter turn takes x from (1, 0, 0) to (0, -1, 0), which is clockwise seen from above. A
    // positive twist is thus a positive turn about (0, 0, -1), the reverse of the view direction.
    const kxisopipe::ViewAxes twisted = kxisopipe::ViewAxesOf({0, 0, 1}, std::numbers::pi / 2);
    ExpectVector(twisted.x, {0, -1, 0}, "twisted x");
    ExpectVector(twisted.y, {1, 0, 0}, "twisted y");
    // The direction for choice 0 has length sqrt(3), so this covers scaling to unit length
    // together with the right angles between the axes in a slanted view.
    const kxisopipe::ViewAxes iso = kxisopipe::ViewAxesOf(kxisopipe::IsoViewDirection(0), 0);
    EXPECT_NEAR(iso.z.Length(), 1.0, 1e-12);
    EXPECT_NEAR(iso.x.DotProduct(iso.z), 0.0, 1e-12);
    EXPECT_NEAR(iso.y.DotProduct(iso.x), 0.0, 1e-12);
}

}  // namespace
