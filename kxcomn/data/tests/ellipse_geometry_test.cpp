// Ellipses made and reshaped from centre, radii and angle.
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/tests/esg_expect.h"

#include "host/db/database.h"
#include "host/db/entities/ellipse.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>

using esgtest::Near;
using host::Point3d;
using host::Vector3d;

namespace {
// Checks creating and reshaping an ellipse through the return code and the properties read back
// from the entity. The rotation goes in as degrees, while the start and end parameters are
// radians. Creation takes its colour from the working database, which is therefore set before the
// call and cleared before the local database is destroyed.
const double kHalfTurn = 3.14159265358979323846;
}

TEST(RootComnCreateEllipse, MakesATurnedEllipseWithTheDrawingsCurrentProperties)
{
    auto db = host::Database::CreateDefault();
    ASSERT_EQ(db.SetHeaderVar(L"CECOLOR", {62, std::int16_t{3}}), host::Status::Ok);
    host::SetWorkingDatabase(&db);

    host::Ellipse* made = nullptr;
    ASSERT_EQ(RootComn_CreateEllipse(&made, Point3d(1, 2, 0), 10, 5, 90, 0, kHalfTurn), 0);
    ASSERT_NE(made, nullptr);
    std::unique_ptr<host::Ellipse> owner(made);
    EXPECT_TRUE(Near(made->Center(), Point3d(1, 2, 0)));
    // Radius 10 turned by 90 degrees points along y, and 5 / 10 gives the ratio 0.5. The tolerance
    // absorbs rounding in the rotation.
    EXPECT_TRUE(Near(made->MajorAxis(), Vector3d(0, 10, 0), 1e-9));
    EXPECT_TRUE(Near(made->Normal(), Vector3d(0, 0, 1)));
    EXPECT_DOUBLE_EQ(made->RadiusRatio(), 0.5);
    EXPECT_DOUBLE_EQ(made->StartParamRad(), 0.0);
    EXPECT_DOUBLE_EQ(made->EndParamRad(), kHalfTurn);
    EXPECT_EQ(made->ColorIndex(), 3);
    host::SetWorkingDatabase(nullptr);

    // Starting from a non-null pointer shows that a refused call writes null itself. The first
    // ellipse stays owned by the smart pointer.
    host::Ellipse* none = made;
    EXPECT_EQ(RootComn_CreateEllipse(&none, Point3d(), 0, 5, 0, 0, 2 * kHalfTurn), -1);
    EXPECT_EQ(none, nullptr);
    none = made;
    EXPECT_EQ(RootComn_CreateEllipse(&none, Point3d(), 5, 10, 0, 0, 2 * kHalfTurn), -1);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(RootComn_CreateEllipse(nullptr, Point3d(), 5, 1, 0, 0, 2 * kHalfTurn), -1);
}

TEST(RootComnUpDateEllipse, ReshapesOrLeavesTheEllipseAsItWas)
{
    host::Ellipse ellipse;
    ASSERT_EQ(RootComn_UpDateEllipse(&ellipse, Point3d(3, 4, 0), 8, 2, 45, 0.5, 2.0), 0);
    // At 45 degrees the major radius 8 splits into equal x and y parts of about 5.657.
    const double h = 8 * std::sqrt(0.5);
    EXPECT_TRUE(Near(ellipse.Center(), Point3d(3, 4, 0)));
    EXPECT_TRUE(Near(ellipse.MajorAxis(), Vector3d(h, h, 0), 1e-9));
    EXPECT_DOUBLE_EQ(ellipse.RadiusRatio(), 0.25);
    EXPECT_DOUBLE_EQ(ellipse.StartParamRad(), 0.5);
    EXPECT_DOUBLE_EQ(ellipse.EndParamRad(), 2.0);

    // A zero major radius is refused before the entity changes: the centre stays at (3, 4), not
    // (9, 9).
    EXPECT_EQ(RootComn_UpDateEllipse(&ellipse, Point3d(9, 9, 0), 0, 2, 0, 0, 1), -1);
    EXPECT_TRUE(Near(ellipse.Center(), Point3d(3, 4, 0)));
    EXPECT_TRUE(Near(ellipse.MajorAxis(), Vector3d(h, h, 0), 1e-9));
    EXPECT_EQ(RootComn_UpDateEllipse(nullptr, Point3d(), 5, 1, 0, 0, 1), -1);
}
