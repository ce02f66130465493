// Making entities in memory, adding them to model space, and what a saved and rendered drawing
// shows of them.
#include "hostutil/entities.h"
#include "hostutil/tests/entities_fixture.h"

#include "host/base/paths.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <cmath>

namespace hostutil::testing {
namespace {

using host::Point3d;
using host::Vector3d;

using CreateTest = WorkingDrawingTest;

TEST_F(CreateTest, LinesAndConstructionLinesTakeTheDrawingsCurrentProperties)
{
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto layer = layers->Add(std::make_unique<host::LayerRecord>(L"ROUTE"));
        ASSERT_TRUE(layer);
        layers.Close();
        ASSERT_EQ(Db().SetCurrentLayer(*layer), host::Status::Ok);
    }
    host::Line* line = nullptr;
    ASSERT_EQ(ApiComn_CreateLine(&line, Point3d(1, 2, 0), Point3d(4, 6, 0)), 0);
    ASSERT_NE(line, nullptr);
    std::unique_ptr<host::Line> lineOwner(line);
    EXPECT_EQ(line->Layer(), L"ROUTE");
    EXPECT_TRUE(line->Start().IsEqualTo(Point3d(1, 2, 0)));
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(4, 6, 0)));
    EXPECT_TRUE(line->Normal().IsEqualTo(Vector3d::kZAxis));
    EXPECT_EQ(line->Thickness(), 0.0);
    EXPECT_FALSE(line->IsDatabaseResident());

    host::Xline* xline = nullptr;
    ASSERT_EQ(ApiComn_CreateXLine(&xline, Point3d(5, 5, 0), Vector3d(3, 4, 0)), 0);
    std::unique_ptr<host::Xline> xlineOwner(xline);
    EXPECT_EQ(xline->Layer(), L"ROUTE");
    auto along = xline->FirstDeriv(0.0);
    ASSERT_TRUE(along);
    EXPECT_TRUE(along->IsEqualTo(Vector3d(0.6, 0.8, 0)));  // made unit length
}

TEST_F(CreateTest, CirclesAndArcsKeepTheirGeometryOnTheDefaultLayer)
{
    host::Circle* circle = nullptr;
    ASSERT_EQ(ApiComn_CreateCircle(&circle, Point3d(10, 20, 0), 5.0), 0);
    std::unique_ptr<host::Circle> circleOwner(circle);
    EXPECT_TRUE(circle->Center().IsEqualTo(Point3d(10, 20, 0)));
    EXPECT_EQ(circle->Radius(), 5.0);
    EXPECT_TRUE(circle->Normal().IsEqualTo(Vector3d::kZAxis));

    host::Arc* arc = nullptr;
    ASSERT_EQ(ApiComn_CreateArc(&arc, Point3d(0, 0, 0), 3.0, 0.0, host::kHalfPi), 0);
    std::unique_ptr<host::Arc> arcOwner(arc);
    EXPECT_EQ(arc->Radius(), 3.0);
    EXPECT_NEAR(arc->StartAngleRad(), 0.0, 1e-12);
    EXPECT_NEAR(arc->EndAngleRad(), host::kHalfPi, 1e-12);
    EXPECT_EQ(arc->Layer(), L"0");
}

TEST_F(CreateTest, EllipsesAreNeverMadeAndTheOutputIsCleared)
{
    host::Line stale;
    host::Entity* out = &stale;
    EXPECT_EQ(ApiComn_CreateEllipse(&out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ApiComn_CreateEllipse(nullptr), 0);
}

TEST_F(CreateTest, BlockReferencesNameABlockOfTheWorkingDrawing)
{
    {
        auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(blocks->Add(std::make_unique<host::BlockRecord>(L"Valve")));
    }
    host::BlockReference* reference = nullptr;
    ASSERT_EQ(ApiComn_CreateInsert(&reference, L"VALVE", Point3d(7, 8, 0), 0.5, 2, 3, 4), 0);
    ASSERT_NE(reference, nullptr);
    std::unique_ptr<host::BlockReference> owner(reference);
    EXPECT_EQ(reference->BlockName(), L"Valve");
    EXPECT_TRUE(reference->Position().IsEqualTo(Point3d(7, 8, 0)));
    EXPECT_EQ(reference->RotationRad(), 0.5);
    EXPECT_EQ(reference->ScaleFactors().sx, 2.0);
    EXPECT_EQ(reference->ScaleFactors().sy, 3.0);
    EXPECT_EQ(reference->ScaleFactors().sz, 4.0);

    host::BlockReference* missing = reference;
    EXPECT_EQ(ApiComn_CreateInsert(&missing, L"NoSuchBlock", Point3d(), 0, 1, 1, 1), 2);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(ApiComn_CreateInsert(&missing, nullptr, Point3d(), 0, 1, 1, 1), 2);

    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(ApiComn_CreateInsert(&missing, L"Valve", Point3d(), 0, 1, 1, 1), 1);
}

TEST_F(CreateTest, AddingPutsTheEntityInModelSpaceAndRedrawsIt)
{
    host::Line* line = nullptr;
    ASSERT_EQ(ApiComn_CreateLine(&line, Point3d(0, 0, 0), Point3d(1, 1, 0)), 0);
    const int redraws = Doc().Counters().redraws;
    host::ObjectId id;
    ASSERT_EQ(ApiComn_AddEntity(line, &id), 0);
    EXPECT_EQ(ModelSpaceIds(), host::ObjectIdList{id});
    EXPECT_EQ(Doc().Counters().redraws, redraws + 1);

    // No id wanted: still added and redrawn.
    host::Circle* circle = nullptr;
    ASSERT_EQ(ApiComn_CreateCircle(&circle, Point3d(0, 0, 0), 1.0), 0);
    ASSERT_EQ(ApiComn_AddEntity(circle, nullptr), 0);
    EXPECT_EQ(ModelSpaceIds().size(), 2u);
    EXPECT_EQ(Doc().Counters().redraws, redraws + 2);
}

TEST_F(CreateTest, AddingFailsWithTheDocumentedCodes)
{
    EXPECT_EQ(ApiComn_AddEntity(nullptr, nullptr), -1);

    // An entity already in the drawing is not added twice.
    auto opened = Db().OpenForRead<host::Entity>(Append(std::make_unique<host::Line>()));
    EXPECT_EQ(ApiComn_AddEntity(opened.get(), nullptr), -1);
    opened.Close();

    // Without a working drawing the entity stays the caller's.
    auto line = std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(ApiComn_AddEntity(line.get(), nullptr), 1);
    host::SetWorkingDatabase(&Db());

    // A linetype the drawing lacks makes the append fail; the drawing freed the entity.
    auto dashed = std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    ASSERT_EQ(dashed->SetLinetype(L"NO_SUCH_LINETYPE"), host::Status::Ok);
    host::ObjectId id;
    EXPECT_EQ(ApiComn_AddEntity(dashed.release(), &id), 3);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(ModelSpaceIds().size(), 1u);
}

// Whether the picture has anything but background within two pixels of the world point.
bool InkNear(const host::Bitmap& image, const host::Matrix3d& worldToPixel, const Point3d& world)
{
    const Point3d px = worldToPixel * world;
    const int cx = static_cast<int>(std::lround(px.x));
    const int cy = static_cast<int>(std::lround(px.y));
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (image.Contains(x, y) && !(image.ColorAt(x, y) == host::Rgb{255, 255, 255}))
                return true;
    return false;
}

TEST_F(CreateTest, AddedEntitiesAreSavedAndShowInThePicture)
{
    host::Line* line = nullptr;
    host::Circle* circle = nullptr;
    host::Arc* arc = nullptr;
    host::Xline* xline = nullptr;
    ASSERT_EQ(ApiComn_CreateLine(&line, Point3d(10, 10, 0), Point3d(40, 10, 0)), 0);
    ASSERT_EQ(ApiComn_CreateCircle(&circle, Point3d(70, 30, 0), 10.0), 0);
    ASSERT_EQ(ApiComn_CreateArc(&arc, Point3d(30, 60, 0), 10.0, 0.0, host::kPi), 0);
    ASSERT_EQ(ApiComn_CreateXLine(&xline, Point3d(0, 90, 0), Vector3d(1, 0, 0)), 0);
    auto polyline = std::make_unique<host::Polyline>();
    for (auto [x, y] : {std::pair{60.0, 60.0}, {90.0, 60.0}, {90.0, 80.0}})
        ASSERT_EQ(polyline->AddVertexAt(polyline->NumVerts(), host::Point2d(x, y)),
                  host::Status::Ok);
    auto point = std::make_unique<host::PointEntity>(Point3d(20, 40, 0));
    for (host::Entity* entity : std::initializer_list<host::Entity*>{
             line, circle, arc, xline, polyline.release(), point.release()})
        ASSERT_EQ(ApiComn_AddEntity(entity, nullptr), 0);

    const auto dir = OutputDir("AddedEntitiesAreSavedAndShowInThePicture");
    ASSERT_EQ(host::dxf::Write(Db(), dir / "entities.dxf").status(), host::Status::Ok);
    auto reread = host::dxf::Read(dir / "entities.dxf");
    ASSERT_TRUE(reread) << host::ToUtf8(reread.error().message);
    std::vector<std::wstring> kinds;
    {
        auto space = reread->db.OpenForRead<host::BlockRecord>(reread->db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            kinds.emplace_back(host::OpenForRead<host::Entity>(id)->Class().DxfName());
    }
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"LINE", L"CIRCLE", L"ARC", L"XLINE", L"LWPOLYLINE",
                                                L"POINT"}));

    host::DrawingPicture picture;
    picture.size = {200, 200};
    picture.window = host::Extents2d(host::Point2d(0, 0), host::Point2d(100, 100));
    ASSERT_EQ(host::RenderDrawing(Db(), picture, dir / "entities.png"), host::Status::Ok);
    auto image = host::ReadImageFile(host::PathToText(dir / "entities.png"));
    ASSERT_TRUE(image);
    const host::Matrix3d toPixel = host::WindowToPixel(*picture.window, picture.size);
    struct Spot {
        const char* what;
        Point3d at;
        bool inked;
    };
    const Spot spots[] = {
        {"line", {25, 10, 0}, true},         {"circle", {80, 30, 0}, true},
        {"arc", {30, 70, 0}, true},          {"polyline", {90, 70, 0}, true},
        {"point", {20, 40, 0}, true},        {"construction line", {50, 90, 0}, true},
        {"empty corner", {5, 50, 0}, false}, {"inside circle", {70, 30, 0}, false},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        EXPECT_EQ(InkNear(*image, toPixel, spot.at), spot.inked);
    }
}

TEST(ConvertAngles, RoundToWholeDialogDegrees)
{
    struct Case {
        double degrees;
        double radians;
    };
    const Case toRadian[] = {
        {359.6, 0.0},                        // rounds to a full turn, taken off once
        {720.0, host::kTwoPi},               // only one turn is taken off
        {-10.7, -10.0 * host::kPi / 180.0},  // -10.2 truncated toward zero
        {45.4, host::kPi / 4.0},
        {0.0, 0.0},
    };
    for (const Case& c : toRadian) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(ApiComn_ConvToRadian(c.degrees), c.radians, 1e-12);
    }
    const Case toAngle[] = {
        {180.0, host::kPi},
        {-89.0, -host::kHalfPi},  // -89.5 truncated toward zero
        {0.0, 0.0},
        {0.0, host::kTwoPi},  // 360 comes down to 0
        {1.0, host::kPi / 180.0 * 0.6},
    };
    for (const Case& c : toAngle) {
        SCOPED_TRACE(c.radians);
        EXPECT_EQ(ApiComn_ConvToAngle(c.radians), c.degrees);
    }
}

}  // namespace
}  // namespace hostutil::testing
