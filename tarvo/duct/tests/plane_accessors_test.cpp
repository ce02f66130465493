// Reads of a section element's plane block in the plan, with the plan locked for each call.
#include "tarvo/duct/core/plane_accessors.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/duct_record_readers.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Each test builds its linked pair through LinkedElement and then makes a document current itself,
// as the accessors are sensitive to which one is.
class PlaneAccessorsTest : public LinkedDrawingsTest {
protected:
    // A plane block in the plan and the section element linked to it, with the side given.
    host::ObjectId LinkedElement(const kxcomn_test::PartSpec& block, const host::StringList& side,
                                 std::vector<host::Point3d> elementMarks = {})
    {
        // The locks end when this function returns. The accessors under test therefore run without
        // them and have to lock the plan themselves.
        const EditLocks locks(*this);
        // Overwritten by each call, so in a test that links several elements planeBlock is the one
        // linked last.
        planeBlock = planParts->Place(block);
        kxcomn_test::PartSpec element;
        element.name = L"RT-101";
        element.connectMarks = std::move(elementMarks);
        element.linkKind = 2;
        const host::ObjectId id = partsA->Place(element);
        // A non-fatal check, because gtest's ASSERT macros return without a value and can't be
        // used in a function that returns an id.
        EXPECT_EQ(KxceComn_SetPlane(planeBlock, id, &side, kPlaneLinkApp), 0);
        return id;
    }
    static kxcomn_test::PartSpec Block(const std::wstring& name, const std::wstring& link,
                                       double rotationDeg = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // Away from the origin, so that a position read from the block can't be confused with a
        // default (0, 0, 0).
        spec.at = {1000, 2000, 0};
        spec.connectMarks = {{0, 0, 0}, {0, 100, 0}};  // 90 degrees before the rotation
        spec.rotationDeg = rotationDeg;
        spec.linkRecord = link;
        return spec;
    }

    host::ObjectId planeBlock;
};

TEST_F(PlaneAccessorsTest, TheLinkNumberAndAngleComeFromThePlaneBlock)
{
    struct Case {
        const char* what;
        kxcomn_test::PartSpec block;
        int number;
        double angleDeg;  // by the block's name
        double rotationDeg, connectAngleDeg;
    };
    // The number is the sixth field of the link record. A route piece reports its connection
    // angle, 90 + 30 = 120; another symbol reports its rotation, so -30 stays -30 and doesn't
    // become 330, while its connection angle is 90 - 30 = 60.
    const Case cases[] = {
        {"a route piece in lower case takes its connection points",
         Block(L"rtm-001", L"2|a|b|c|d|7|", 30), 7, 120, 30, 120},
        {"an RT- piece too", Block(L"RT-001", L"2|a|b|c|d|12|"), 12, 90, 0, 90},
        {"a symbol takes its rotation, not folded", Block(L"RBS-001", L"2|a|b|c|d|3|", -30), 3,
         -30, -30, 60},
        {"five fields give 0", Block(L"RT-002", L"2|a|b|c|d|"), 0, 90, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId element = LinkedElement(c.block, {L"A"});
        MakeCurrent(*sectionA);
        // Read before the first accessor call and compared after the last, so a lock left behind
        // by any of the three shows up.
        const host::LockMode before = plan->CurrentLock();
        double angle = -1;
        std::wstring name = L"old";
        EXPECT_EQ(DuctCore_GetPlaneLinkNumber(element, angle, name), c.number);
        EXPECT_NEAR(angle, c.angleDeg, 1e-9);
        EXPECT_EQ(name, c.block.name);
        // The first argument chooses the angle whatever the block's name: 1 gives the rotation, 0
        // the direction of the connection points.
        EXPECT_EQ(DuctCore_GetPlaneLinkNumber2(1, element, angle), c.number);
        EXPECT_NEAR(angle, c.rotationDeg, 1e-9);
        EXPECT_EQ(DuctCore_GetPlaneLinkNumber2(0, element, angle), c.number);
        EXPECT_NEAR(angle, c.connectAngleDeg, 1e-9);
        EXPECT_EQ(plan->CurrentLock(), before) << "the plan's lock is released";
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA) << "only locked";
    }
}

TEST_F(PlaneAccessorsTest, PositionsNamesAndIdsOfThePlaneBlock)
{
    const host::ObjectId element =
        LinkedElement(Block(L"RBS-001", L"2|"), {L"A"}, {{5, 0, 0}, {15, 0, 0}});
    MakeCurrent(*sectionA);
    host::ObjectId id;
    EXPECT_EQ(DuctCore_GetPlaneId2(element, id), 0);
    EXPECT_EQ(id, planeBlock);
    host::Point3d point(-1, -1, -1);
    EXPECT_EQ(DuctCore_GetPlaneOriginPoint(element, point), 0);
    EXPECT_EQ(point.DistanceTo({1000, 2000, 0}), 0.0);
    EXPECT_EQ(DuctCore_GetOriginPoint(planeBlock, point), 0);
    EXPECT_EQ(point.DistanceTo({1000, 2000, 0}), 0.0);
    std::wstring name;
    EXPECT_EQ(DuctCore_GetPlaneBlockName(element, name), 0);
    EXPECT_EQ(name, L"RBS-001");
    // The list starts with a stray point. Finding exactly two afterwards shows that it is replaced
    // and not appended to.
    std::vector<host::Point3d> points{{9, 9, 9}};
    EXPECT_EQ(DuctCore_GetConnectPointsLocked(element, points), 0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].DistanceTo({15, 0, 0}), 0.0);

    // The call returns 0 in both documents, so the return value doesn't tell whether the plane
    // block was found; only the id does.
    EXPECT_EQ(DuctCore_GetPlaneIdCurrentDoc(element, id), 0);
    EXPECT_NE(id, planeBlock) << "looked for in the section drawing itself";
    MakeCurrent(*plan);
    EXPECT_EQ(DuctCore_GetPlaneIdCurrentDoc(element, id), 0);
    EXPECT_EQ(id, planeBlock);
}

TEST_F(PlaneAccessorsTest, TheConnectPointNearestTheViewsHorizontalWins)
{
    struct Case {
        const wchar_t* side;
        host::Point3d reference;
        double expectedX;
    };
    // The side turns the reference into one number, which is compared with the x of each mark: x
    // for A and for no side, -x for C, y for B, -y for D. For B the key is -95, which is 5 from
    // -90 but 25 from -120.
    const Case cases[] = {
        {L"C", {100, 0, 0}, -90},   // the key is -100
        {L"A", {100, 0, 0}, 100},
        {L"B", {0, -95, 0}, -90},   // y is the key
        {L"D", {500, -95, 0}, 100},  // -y: 95
        {L"", {-130, 0, 0}, -120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side));
        const host::ObjectId element = LinkedElement(
            Block(L"RBS-001", L"2|"), {c.side}, {{-120, 0, 0}, {-90, 0, 0}, {100, 0, 0}});
        MakeCurrent(*sectionA);
        host::Point3d point(-1, -1, -1);
        DuctCore_GetPlaneConnectPoint(element, c.reference, point);
        EXPECT_EQ(point.x, c.expectedX);
    }
}

TEST_F(PlaneAccessorsTest, WithoutAPlaneDocumentEachGivesItsFailureValue)
{
    const host::ObjectId element =
        LinkedElement(Block(L"RT-001", L"2|a|b|c|d|7|"), {L"A"}, {{5, 0, 0}, {15, 0, 0}});
    MakeCurrent(*sectionA);
    // Cleared only after the element has been linked, so the link exists and just the plane
    // document is gone.
    CSecCtrl::Clear();
    double angle = -1;
    std::wstring name = L"old";
    EXPECT_EQ(DuctCore_GetPlaneLinkNumber(element, angle, name), 0);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(name, L"");
    // Starts as a valid id, so that the null below proves the accessor reset it.
    host::ObjectId id = element;
    EXPECT_EQ(DuctCore_GetPlaneId2(element, id), -1);
    EXPECT_TRUE(id.IsNull());
    std::vector<host::Point3d> points{{9, 9, 9}};
    EXPECT_EQ(DuctCore_GetConnectPointsLocked(element, points), -1);
    EXPECT_TRUE(points.empty());
    host::Point3d point(-1, -1, -1);
    EXPECT_EQ(DuctCore_GetOriginPoint(element, point), -1);
    // This accessor fails and leaves the point as it was, unlike the next one, which returns 0 and
    // sets the point to the origin.
    EXPECT_EQ(point.x, -1.0);
    EXPECT_EQ(DuctCore_GetPlaneOriginPoint(element, point), 0);
    EXPECT_EQ(point.DistanceTo({0, 0, 0}), 0.0);
    EXPECT_EQ(DuctCore_GetPlaneBlockName(element, name), -1);
    // The point was set to the origin just above. Without this reset the last check would pass
    // even if the call wrote nothing.
    point = host::Point3d(-1, -1, -1);
    DuctCore_GetPlaneConnectPoint(element, {5, 0, 0}, point);
    EXPECT_EQ(point.DistanceTo({0, 0, 0}), 0.0);
}

}  // namespace
}  // namespace tarvo::testing
