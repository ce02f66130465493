// Connection points, part classes and the look-ups of parts on the sample route drawing.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_test_support.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <numbers>

namespace kxcomn_test {
namespace {

using Points = std::vector<host::Point3d>;

::testing::AssertionResult SamePoints(const Points& actual, const Points& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i].DistanceTo(expected[i]) > 1e-9)
            return ::testing::AssertionFailure()
                   << "point " << i << ": " << actual[i].x << "," << actual[i].y;
    return ::testing::AssertionSuccess();
}

using ConnectPointTest = RouteFixture;

TEST_F(ConnectPointTest, WorldPositionsOfTheMarks)
{
    const struct {
        const char* what;
        host::ObjectId part;
        const std::wstring* layer;
        int result;
        Points points;
        std::wstring name;
    } cases[] = {
        {"pump", s.pump, &KXCONECT_LAYER, 0, {{5, 0, 0}}, L"KK-001"},
        {"turned piece", s.pipe2, &KXCONECT_LAYER, 0, {{105, 0, 0}, {105, 80, 0}}, L"RT-002"},
        {"tee",
         s.tee,
         &KXCONECT_LAYER,
         0,
         {{105, 80, 0}, {105.05, 80, 0}, {105, 80.05, 0}},
         L"RBT-001"},
        {"length marks of a piece",
         s.pipe1,
         &KXLENGTH_LAYER,
         0,
         {{5, 0, 0}, {105, 0, 0}},
         L"RT-001"},
        // One connection mark: a route piece takes its length marks instead.
        {"one connection mark",
         s.pieceWithLengthMarks,
         &KXCONECT_LAYER,
         0,
         {{0, 600, 0}, {30, 600, 0}},
         L"RT-L01"},
        // No marks at all: the insertion point twice, and -1.
        {"no marks",
         s.pieceWithoutMarks,
         &KXCONECT_LAYER,
         -1,
         {{0, 700, 0}, {0, 700, 0}},
         L"RT-N01"},
        {"equipment without length marks", s.pump, &KXLENGTH_LAYER, -1, {}, L"KK-001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Points points;
        std::wstring name;
        host::ObjectId id = c.part;
        EXPECT_EQ(KxComn_GetConnectPoint(id, points, c.layer->c_str(), &name), c.result);
        EXPECT_TRUE(SamePoints(points, c.points));
        EXPECT_EQ(name, c.name);
        // The open-entity form answers the same.
        auto entity = host::OpenForRead<host::Entity>(c.part);
        Points again;
        EXPECT_EQ(KxComn_GetConnectPoint(entity.get(), again, c.layer->c_str(), nullptr), c.result);
        EXPECT_TRUE(SamePoints(again, c.points));
    }
}

TEST_F(ConnectPointTest, MarksLieWhereTheReferenceShowsThem)
{
    // A block whose base point is not its origin, placed turned and scaled: the marks are
    // reported where they appear in the drawing.
    PartSpec spec;
    spec.name = L"KK-BASE";
    spec.connectMarks = {{10, 0, 0}, {10, 5, 0}};
    spec.at = {100, 100, 0};
    spec.rotationDeg = 90;
    const host::ObjectId part = builder.Place(spec);
    ASSERT_EQ(host::OpenForWrite<host::BlockRecord>(BlockOf(part))->SetOrigin({10, 0, 0}),
              host::Status::Ok);
    ASSERT_EQ(host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors({2, 2, 2}),
              host::Status::Ok);
    Points points;
    host::ObjectId id = part;
    ASSERT_EQ(KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr), 0);
    EXPECT_TRUE(SamePoints(points, {{100, 100, 0}, {90, 100, 0}}));
    // Drawn off the XY plane, the general block transform gives the same places.
    const host::Vector3d down(0, 0, -1);
    ASSERT_EQ(host::OpenForWrite<host::BlockReference>(part)->SetNormal(down), host::Status::Ok);
    points.clear();
    ASSERT_EQ(KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr), 0);
    const host::Matrix3d transform =
        host::OpenForRead<host::BlockReference>(part)->BlockTransform();
    host::Point3d first(10, 0, 0), second(10, 5, 0);
    EXPECT_TRUE(SamePoints(points, {first.TransformBy(transform), second.TransformBy(transform)}));
    // The angle functions measure in the definition, from its origin.
    double length = 0, angle = 0, unused1 = -1, unused2 = -1;
    ASSERT_EQ(KxComn_GetDragRootLengthAngle(BlockOf(part), length, angle, unused1, unused2), 0);
    EXPECT_NEAR(length, 5.0, 1e-9);
    EXPECT_EQ(angle, 90.0);
}

TEST_F(ConnectPointTest, LayerNamesIgnoreCaseAndPointsAreAppended)
{
    Points points{{1, 2, 3}};
    host::ObjectId id = s.pipe1;
    EXPECT_EQ(KxComn_GetConnectPoint(id, points, L"_kx_connect", nullptr), 0);
    EXPECT_TRUE(SamePoints(points, {{1, 2, 3}, {5, 0, 0}, {105, 0, 0}}));
    host::ObjectId none;
    EXPECT_EQ(KxComn_GetConnectPoint(none, points, KXCONECT_LAYER.c_str(), nullptr), -1);
    host::ObjectId group = s.pipeGroup;
    EXPECT_EQ(KxComn_GetConnectPoint(group, points, KXCONECT_LAYER.c_str(), nullptr), -1);
    EXPECT_EQ(KxComn_GetConnectPoint(static_cast<host::Entity*>(nullptr), points,
                                     KXCONECT_LAYER.c_str(), nullptr),
              -1);
}

TEST_F(ConnectPointTest, ErasedPartsAreReadWhileTheLibraryOpensErasedObjects)
{
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.pipe1)->Erase(), host::Status::Ok);
    Points points;
    host::ObjectId id = s.pipe1;
    EXPECT_EQ(KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr), -1);
    EXPECT_TRUE(points.empty());
    KxComn_openErased(true);
    EXPECT_EQ(KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr), 0);
    EXPECT_TRUE(SamePoints(points, {{5, 0, 0}, {105, 0, 0}}));
}

TEST_F(ConnectPointTest, NearFarAndCoincidingPoints)
{
    host::ObjectId tee = s.tee;
    host::Point3d from(106, 80, 0), result;
    int number = 0;
    ASSERT_EQ(KxComn_GetNearConnectPoint(tee, from, result, &number), 0);
    EXPECT_TRUE(result.IsEqualTo({105.05, 80, 0}));
    EXPECT_EQ(number, 2);
    ASSERT_EQ(KxComn_GetFarConnectPoint(s.tee, from, result), 0);
    EXPECT_TRUE(result.IsEqualTo({105, 80.05, 0}));

    // Two points at the same place: the lower number wins both ways.
    host::ObjectId elbow = s.elbow;
    host::Point3d origin(0, 0, 0);
    ASSERT_EQ(KxComn_GetNearConnectPoint(elbow, origin, result, &number), 0);
    EXPECT_EQ(number, 1);
    auto entity = host::OpenForRead<host::Entity>(s.elbow);
    number = 0;
    ASSERT_EQ(KxComn_GetNearConnectPoint(entity.get(), origin, result, &number), 0);
    EXPECT_EQ(number, 1);
    entity.Close();

    // Coinciding with q: the tee's third point; nothing coincides with r: result untouched.
    host::Point3d p(0, 0, 0), q(105, 80.05, 0), r(0, 0, 0);
    result = {-1, -1, -1};
    ASSERT_EQ(KxComn_GetDirNearConnectPoint(tee, p, q, r, result), 0);
    EXPECT_TRUE(result.IsEqualTo({105, 80.05, 0}));
    host::Point3d elsewhere(7, 7, 0);
    result = {-1, -1, -1};
    ASSERT_EQ(KxComn_GetDirNearConnectPoint(tee, p, elsewhere, r, result), 0);
    EXPECT_TRUE(result.IsEqualTo({-1, -1, -1}));

    // Equipment without marks: every query fails.
    host::ObjectId bare = builder.PartAt(L"KK-777", {0, 0, 0}, {}, 0);
    EXPECT_EQ(KxComn_GetNearConnectPoint(bare, from, result, nullptr), -1);
    EXPECT_EQ(KxComn_GetFarConnectPoint(bare, from, result), -1);
    EXPECT_EQ(KxComn_GetDirNearConnectPoint(bare, p, q, r, result), -1);
}

TEST_F(ConnectPointTest, AnglesAndLengthsOfBlockDefinitions)
{
    PartSpec spec;
    spec.name = L"RT-ANG";
    spec.connectMarks = {{0, 0, 0}, {-10, 0, 0}};
    const double turn = 359.6 * std::numbers::pi / 180.0;
    spec.lengthMarks = {{0, 0, 0}, {std::cos(turn) * 5, std::sin(turn) * 5, 0}};
    const host::ObjectId block = BlockOf(builder.Place(spec));
    double angle = -1;
    ASSERT_EQ(KxComn_GetDragRootAngle(block, angle), 0);
    EXPECT_NEAR(angle, 180.0, 1e-9);
    double length = -1, connectAngle = -1, markLength = -1, markAngle = -1;
    ASSERT_EQ(KxComn_GetDragRootLengthAngle(block, length, connectAngle, markLength, markAngle), 0);
    EXPECT_NEAR(length, 10.0, 1e-9);
    EXPECT_EQ(connectAngle, 180.0);
    EXPECT_NEAR(markLength, 5.0, 1e-9);
    EXPECT_EQ(markAngle, 0.0);  // 359.6 rounds to 360, which is 0

    const host::ObjectId single = BlockOf(s.pump);
    EXPECT_EQ(KxComn_GetDragRootAngle(single, angle), -1);
    length = connectAngle = markLength = markAngle = -7;
    ASSERT_EQ(KxComn_GetDragRootLengthAngle(single, length, connectAngle, markLength, markAngle),
              0);
    EXPECT_EQ(length, -7);
    EXPECT_EQ(markAngle, -7);
    EXPECT_EQ(KxComn_GetDragRootAngle(s.pump, angle), -1);  // a reference, not a definition
}

using PartLookupTest = RouteFixture;

TEST_F(PartLookupTest, ClassesByPartName)
{
    const struct {
        const wchar_t* name;
        int klass;
    } cases[] = {
        {L"KK-001", 0}, {L"RT-001", 1},  {L"RTM-01", 1},  {L"RBL4-000", 2}, {L"RBT-000", 3},
        {L"RBC-1", 4},  {L"RBSL-1", 5},  {L"RBST-1", 6},  {L"RBS1", 7},     {L"RBS-1", 7},
        {L"RBR-1", 8},  {L"RBE-1", 9},   {L"RB4-1", 10},  {L"RB9-1", 11},   {L"RBM-1", 12},
        {L"RB", 12},    {L"rt-001", -1}, {L"XX-001", -1}, {L"K", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        const host::ObjectId part = builder.PartAt(c.name, {0, 0, 0}, {}, 0);
        EXPECT_EQ(KxComn_GetRootType(part, nullptr), c.klass);
        auto entity = host::OpenForRead<host::Entity>(part);
        EXPECT_EQ(KxComn_GetRootType(host::ObjectId{}, entity.get()), c.klass);
    }
    EXPECT_EQ(KxComn_GetRootType(s.pipeGroup, nullptr), -1);
}

TEST_F(PartLookupTest, ThreeDimensionalViewBlocks)
{
    auto named = [&](const std::wstring& blockName) {
        host::ObjectId block;
        {
            auto table = builder.Db().OpenForWrite<host::BlockTable>(builder.Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(blockName));
        }
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        return *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
    };
    const std::wstring handle = KXComn_GetHandleName(s.pipe1);
    ASSERT_FALSE(handle.empty());
    host::ObjectId found;
    EXPECT_EQ(KXComn_isKX3DID(named(L"_KX_3D" + handle), &found, nullptr), 0);
    EXPECT_EQ(found, s.pipe1);
    found = s.pump;
    EXPECT_EQ(KXComn_isKX3DID(named(L"A_KX_3D" + handle), &found, nullptr), -1);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(KXComn_isKX3DID(named(L"_KX_3D"), &found, &builder.Db()), 0);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(KXComn_isKX3DID(s.pipeGroup, nullptr, nullptr), -1);

    auto entity = host::OpenForRead<host::Entity>(s.pipe1);
    EXPECT_EQ(KXComn_GetHandleName(entity.get()), handle);
    EXPECT_EQ(KXComn_GetHandleName(host::ObjectId{}), L"");
}

TEST_F(PartLookupTest, DroppingIdsOfObjectsThatAreGone)
{
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.wire2)->Erase(), host::Status::Ok);
    EXPECT_EQ(KxComn_ExistenceIdCheck(s.wire1), 0);
    EXPECT_EQ(KxComn_ExistenceIdCheck(s.wire2), 1);
    EXPECT_EQ(KxComn_ExistenceIdCheck(host::ObjectId{}), 1);
    host::ObjectIdList ids{s.wire2, s.wire1, s.wire2, host::ObjectId{}};
    KxComn_ExistenceIdChecks(ids);
    EXPECT_EQ(ids, (host::ObjectIdList{s.wire1}));
}

TEST_F(PartLookupTest, GroupsDropMembersThatAreGone)
{
    const host::ObjectId group = builder.Group(L"W", {s.wire1, s.wire2, s.wire3});
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.wire2)->Erase(), host::Status::Ok);
    KxComn_ExistenceGroupIdCheck(group, s.wire1);
    KxComn_ExistenceGroupIdChecks(group);
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.wire2, true)->Erase(false), host::Status::Ok);
    EXPECT_EQ(Members(group), (host::ObjectIdList{s.wire1, s.wire3}))
        << "the erased member left the group for good";

    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.wire3)->Erase(), host::Status::Ok);
    host::ObjectIdList ids{s.wire3, s.wire1};
    KxComn_ExistenceGroupIdChecks(group, ids);
    EXPECT_EQ(ids, (host::ObjectIdList{s.wire1}));
    ASSERT_EQ(host::OpenForWrite<host::Entity>(s.wire3, true)->Erase(false), host::Status::Ok);
    EXPECT_EQ(Members(group), (host::ObjectIdList{s.wire1}));
}

TEST_F(PartLookupTest, GroupsOfAnEntity)
{
    const host::ObjectId second = builder.Group(L"SECOND", {s.duct, s.pump});
    host::ObjectIdList groups{s.wire1};
    ASSERT_EQ(KxComn_GetGroupID(s.pump, groups), 0);
    EXPECT_EQ(groups, (host::ObjectIdList{s.wire1, s.pipeGroup, second}));
    groups.clear();
    EXPECT_EQ(KxComn_GetGroupID(s.wire1, groups), 0);
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(KxComn_GetGroupID(host::ObjectId{}, groups), -1);

    // By kind: the only group whatever its kind; else the first whose first member matches.
    EXPECT_EQ(KxComn_GetGroupID(s.pipe1, 3), s.pipeGroup);
    EXPECT_EQ(KxComn_GetGroupID(s.pump, 0), s.pipeGroup);  // the pump (kind 0) leads the group
    EXPECT_EQ(KxComn_GetGroupID(s.pump, 2), second);
    EXPECT_TRUE(KxComn_GetGroupID(s.pump, 3).IsNull());
    EXPECT_TRUE(KxComn_GetGroupID(s.wire1, 3).IsNull());
}

TEST_F(PartLookupTest, EntitiesByRecordAndLayer)
{
    host::ObjectIdList ids{s.pump};
    ASSERT_EQ(KxComn_GetRootEntity(ids, 3), 0);
    EXPECT_EQ(ids, (host::ObjectIdList{s.pump, s.wire1, s.wire2, s.wire3}));
    ids.clear();
    ASSERT_EQ(KxComn_GetRootEntity(ids, 2), 0);
    EXPECT_EQ(ids, (host::ObjectIdList{s.duct, s.thinSymbol, s.riser}));
    ids.clear();
    ASSERT_EQ(KxComn_GetRootEntity(ids, 6), 0);
    EXPECT_TRUE(ids.empty());
    ASSERT_EQ(KxComn_GetRootEntity(ids, -1), 0);
    EXPECT_EQ(ids.size(), 16u);  // every placed part but the one without a link record

    PartSpec onLayer;
    onLayer.name = L"ZZ";
    onLayer.layer = L"PIPE";
    const host::ObjectId piped = builder.Place(onLayer);
    ids = {s.pump};
    ASSERT_EQ(KxComn_getKxElemAndDefLayerObjectId({L"pipe"}, ids, false, nullptr), 1);
    EXPECT_EQ(ids, (host::ObjectIdList{piped}));
    ASSERT_EQ(KxComn_getKxElemAndDefLayerObjectId({}, ids, true, &builder.Db()), 1);
    EXPECT_EQ(ids.size(), 18u);  // every placed part carries KX_ATTR
}

}  // namespace
}  // namespace kxcomn_test
