// The plan offset of a riser stand beside a tee: by section direction and VsNo, by the tee's
// rotation, and zero for other parts and rotations.
#include "tarvo/duct/core/riser_offset.h"

#include "duct_run_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvo::testing::DuctRunTest;

// Checks the plan offset that DuctCore_GetRiserOffset returns for a part, a section code and the
// part's own parameters. Tee places a block with a given name, VsNo and rotation and a fixed Z2 of
// 250, and the test then asks for the offset and compares it. Since the parameter list has the
// same heading and Z2 throughout, an elbow or other riser stand differs only by its block name,
// and a zero result never comes from a missing Z2.
class RiserOffsetTest : public DuctRunTest {
protected:
    host::ObjectId Tee(const std::wstring& name, int vsNo, double rotationDeg)
    {
        const host::ObjectId id = duct->Fitting(
            name, {1000, 1000, 0}, {{900, 1000, 0}, {1100, 1000, 0}},
            {L"角T管", L"VsNo:" + std::to_wstring(vsNo), L"Z2:250"}, 400, 300, 2500);
        // The rotation is set on the placed block, and the reference opened for writing ends with
        // this method, before the offset is read.
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        EXPECT_EQ(reference->SetRotationRad(host::DegToRad(rotationDeg)), host::Status::Ok);
        return id;
    }
};

TEST_F(RiserOffsetTest, ATeeShownInTheSectionGivesZ2TurnedByItsRotation)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* code;
        int vsNo;
        double rotationDeg;
        host::Vector3d expected;
    };
    // The unturned offset is (0, 250), and it turns counterclockwise with the part: 90 degrees
    // gives (-250, 0) and 270 gives (250, 0). The rotation is rounded to whole degrees first, so
    // 89.6 counts as 90 and 359.7 as a full turn, but 45 gives zero.
    const Case cases[] = {
        {"A, VsNo 5, rotation 0", L"RBT-X1", L"A", 5, 0, {0, 250, 0}},
        {"A, VsNo 6, rotation 90", L"RBT-X1", L"A", 6, 90, {-250, 0, 0}},
        {"B, VsNo 1, rotation 180", L"RBT-X1", L"B", 1, 180, {0, -250, 0}},
        {"C, VsNo 3, rotation 270", L"RBT-X1", L"C", 3, 270, {250, 0, 0}},
        {"D, riser tee 52, rotation 89.6 rounds to 90", L"RBSTD-X1", L"D", 2, 89.6, {-250, 0, 0}},
        {"359.7 rounds to a whole turn", L"RBT-X1", L"B", 4, 359.7, {0, 250, 0}},
        {"A with VsNo 1: zero", L"RBT-X1", L"A", 1, 0, {0, 0, 0}},
        {"B with VsNo 7: zero", L"RBT-X1", L"B", 7, 0, {0, 0, 0}},
        {"B with VsNo 0: zero", L"RBT-X1", L"B", 0, 0, {0, 0, 0}},
        {"code E: zero", L"RBT-X1", L"E", 5, 0, {0, 0, 0}},
        {"rotation 45: zero", L"RBT-X1", L"B", 1, 45, {0, 0, 0}},
        {"an elbow: zero", L"RBL-X1", L"B", 1, 0, {0, 0, 0}},
        {"a riser stand of kind 51: zero", L"RBSLU-X1", L"B", 1, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = Tee(c.name, c.vsNo, c.rotationDeg);
        // Starting from 9 shows that a zero result was really written and not just left over.
        host::Vector3d offset(9, 9, 9);
        DuctCore_GetRiserOffset(part, c.code, offset);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-9);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-9);
        EXPECT_EQ(offset.z, 0.0);
    }
    host::Vector3d offset(9, 9, 9);
    // A null id also has to overwrite the vector with zeros.
    DuctCore_GetRiserOffset(host::ObjectId(), L"B", offset);
    EXPECT_EQ(offset.x, 0.0);
    EXPECT_EQ(offset.y, 0.0);
    EXPECT_EQ(offset.z, 0.0);
}

}  // namespace
