// The plan tests and the height shift of a structural member.
#include "member_fixture.h"

#include "aecutil/aec_objects.h"
#include "aecutil/aec_objects_core.h"

namespace aecutil {
namespace {

using testing::MakeMember;
using testing::MemberDrawing;

// Covers three adapter operations: a point against a plan line, the right-triangle check and the
// height shift of a member. The plan tests need no drawing and hold the ADTObjApi_ exports and the
// core functions to the same expected numbers. The height tests edit by object id or through an
// open object, then read the ends back and finish by checking that nothing was left open.
TEST(AecPlanTests, APointLiesOnALineInPlanWithinOneTenThousandth)
{
    struct {
        host::Point3d point, start, end;
        int result;
    } const cases[] = {
        {{0.00005, 99, 0}, {0, 0, 0}, {0, 10, 0}, 0},    // a vertical line, beyond its end
        {{0.001, 5, 0}, {0, 0, 0}, {0, 10, 0}, -1},
        {{20, 10, 500}, {0, 0, 0}, {10, 5, 0}, 0},       // on the extension; z is not looked at
        {{20, 10.001, 0}, {0, 0, 0}, {10, 5, 0}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointOnPlanLine(c.point, c.start, c.end), c.result);
        EXPECT_EQ(ADTObjApi_CheckOnLine(&c.point, &c.start, &c.end), c.result);
    }
}

TEST(AecPlanTests, ARightTriangleIsFoundWithEitherThirdSide)
{
    EXPECT_EQ(ADTObjApi_CheckVertLine(5, 3, 4, 0), 0);
    EXPECT_EQ(ADTObjApi_CheckVertLine(5, 3, 0, 4), 0);
    // Neither 9 + 1 = 10 nor 9 + 4 = 13 comes to 25, so both candidates for the third side fail.
    EXPECT_EQ(ADTObjApi_CheckVertLine(5, 3, 1, 2), -1);
    // The tolerance is on the squares: 25.00005 against 25 passes, 25.001 does not.
    EXPECT_EQ(IsRightTriangle(std::sqrt(25.00005), 3, 4, 0), 0);
    EXPECT_EQ(IsRightTriangle(std::sqrt(25.001), 3, 4, 0), -1);
}

TEST(AecInstallHeight, AMemberMovesAtBothEndsAndOtherObjectsStayAsTheyAre)
{
    MemberDrawing drawing;
    const host::ObjectId girder = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}}));
    const host::ObjectId line =
        drawing.Add(std::make_unique<host::Line>(host::Point3d(0, 0, 2700), host::Point3d(1, 0, 2700)));
    // The height is added to what is there, not set: 2700 + 300 gives 3000 at each end.
    EXPECT_EQ(ADTObjApi_SetInstallHeight(girder, 300), 0);
    {
        auto member = host::OpenForRead<host::AecStructuralMember>(girder);
        EXPECT_EQ(member->Start().z, 3000.0);
        EXPECT_EQ(member->End().z, 3000.0);
        EXPECT_EQ(member->End().x, 5000.0);
    }
    // A line also returns 0 here, so the result alone does not tell whether anything moved.
    EXPECT_EQ(ADTObjApi_SetInstallHeight(line, 300), 0);
    {
        auto other = host::OpenForRead<host::Line>(line);
        EXPECT_EQ(other->Start().z, 2700.0);
        EXPECT_EQ(other->End().z, 2700.0);
    }
    drawing.ExpectNothingOpen();
}

TEST(AecInstallHeight, AnErasedObjectIsRefusedAndTheOpenFormNeedsAMember)
{
    MemberDrawing drawing;
    const host::ObjectId girder = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}}));
    {
        // This scope closes the write handle first, so the refusal below is due to the erasure and
        // not to an object still open.
        auto member = host::OpenForWrite<host::DbObject>(girder);
        ASSERT_EQ(member->Erase(), host::Status::Ok);
    }
    EXPECT_EQ(ADTObjApi_SetInstallHeight(girder, 300), -1);
    EXPECT_EQ(ADTObjApi_SetInstallHeightEnt(nullptr, 300), -1);
    host::Line line;
    EXPECT_EQ(ADTObjApi_SetInstallHeightEnt(&line, 300), -1);
    // This member belongs to no drawing; the open form works on the object itself, and a negative
    // shift lowers it, 0 to -50.
    auto member = MakeMember({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(ADTObjApi_SetInstallHeightEnt(member.get(), -50), 0);
    EXPECT_EQ(member->Start().z, -50.0);
    drawing.ExpectNothingOpen();
}

}  // namespace
}  // namespace aecutil
