// REVCLOUD's Object option: a closed polyline and a circle become clouds under their own id, any
// other entity gets a new cloud round its plan extents; wrong answers are said and asked again;
// a program passes the entity as an entity name.
#include "host_commands_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/host_commands/revision_cloud.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <numbers>

namespace host::testing {
namespace {

using commands::kCloudArcBulge;

// What a cloud polyline holds.
struct Cloud {
    ObjectId id;
    bool closed = false;
    std::vector<Point3d> vertices;
    std::vector<double> bulges;
    int colour = 0;
    std::wstring layer;
};

class RevcloudCommandTest : public HostCommandFixture {
protected:
    ObjectId Square(double size, bool clockwise, bool closed = true)
    {
        auto polyline = std::make_unique<Polyline>();
        const std::vector<Point2d> corners = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (std::size_t i = 0; i < corners.size(); ++i)
            (void)polyline->AddVertexAt(static_cast<int>(i),
                                        corners[clockwise ? (corners.size() - i) % corners.size() : i]);
        (void)polyline->SetClosed(closed);
        return Append(std::move(polyline));
    }
    std::optional<Cloud> CloudAt(ObjectId id)
    {
        auto polyline = OpenForRead<Polyline>(id);
        if (!polyline)
            return std::nullopt;
        Cloud cloud{id, polyline->Closed(), {}, {}, polyline->ColorIndex(), polyline->Layer()};
        for (int i = 0; i < polyline->NumVerts(); ++i) {
            cloud.vertices.push_back(*polyline->PointAt(i));
            cloud.bulges.push_back(*polyline->BulgeAt(i));
        }
        return cloud;
    }
    // Model space's entities that were not there before.
    ObjectIdList Added(const ObjectIdList& before)
    {
        ObjectIdList added;
        for (const ObjectId id : ModelSpace())
            if (std::find(before.begin(), before.end(), id) == before.end())
                added.push_back(id);
        return added;
    }
    void Revcloud(ObjectId id, const wchar_t* reverse)
    {
        Type({L"REVCLOUD", L"o"});
        PickHandle(id);
        Type({reverse});
        RunQueued();
    }
};

::testing::AssertionResult AllBulgesAre(const Cloud& cloud, double bulge)
{
    for (std::size_t i = 0; i < cloud.bulges.size(); ++i)
        if (std::abs(cloud.bulges[i] - bulge) > 1e-12)
            return ::testing::AssertionFailure() << "bulge " << i << " is " << cloud.bulges[i];
    return ::testing::AssertionSuccess();
}

TEST_F(RevcloudCommandTest, AClosedPolylineBecomesACloudUnderItsOwnId)
{
    struct Case {
        const char* name;
        bool clockwise;
        const wchar_t* reverse;
        double bulge;
    };
    // a square 80 across has arcs of 10: eight a side, every one bulging out of the square
    // unless reversed
    const Case cases[] = {
        {"counter-clockwise, not reversed: lobes outward", false, L"n", kCloudArcBulge},
        {"counter-clockwise, reversed: lobes inward", false, L"y", -kCloudArcBulge},
        {"clockwise, not reversed: still outward", true, L"N", -kCloudArcBulge},
        {"clockwise, reversed", true, L"Yes", kCloudArcBulge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectId square = Square(80, c.clockwise);
        const ObjectIdList before = ModelSpace();
        ASSERT_EQ(SetVarInt(L"CECOLOR", 6), Status::Normal);
        Revcloud(square, c.reverse);
        EXPECT_TRUE(Added(before).empty());
        const auto cloud = CloudAt(square);
        ASSERT_TRUE(cloud);
        EXPECT_TRUE(cloud->closed);
        EXPECT_EQ(cloud->colour, 6) << "the current colour";
        ASSERT_EQ(cloud->vertices.size(), 32u);
        EXPECT_TRUE(AllBulgesAre(*cloud, c.bulge));
        for (const Point3d& p : cloud->vertices) {
            const bool onSide = std::abs(p.x) < 1e-9 || std::abs(p.x - 80) < 1e-9 ||
                                std::abs(p.y) < 1e-9 || std::abs(p.y - 80) < 1e-9;
            EXPECT_TRUE(onSide) << p.x << "," << p.y;
            EXPECT_NEAR(std::fmod(p.x + p.y, 10.0), 0.0, 1e-9) << "a vertex every 10 along a side";
        }
        EXPECT_TRUE(Heard(L"end:REVCLOUD"));
        reactor.heard.clear();
    }
}

TEST_F(RevcloudCommandTest, ACircleBecomesACloudPolylineWithItsIdLayerAndTheCurrentColour)
{
    {
        DocumentLock lock(Doc());
        auto layers = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(layers);
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"MARKS")));
    }
    auto made = std::make_unique<Circle>(Point3d(50, 20, 3), Vector3d(0, 0, 1), 16.0);
    ASSERT_EQ(made->SetColorIndex(3), Status::Ok);
    ASSERT_EQ(made->SetLayer(L"MARKS"), Status::Ok);
    const ObjectId circle = Append(std::move(made));
    ASSERT_EQ(SetVarInt(L"CECOLOR", 1), Status::Normal);
    Revcloud(circle, L"n");
    const auto cloud = CloudAt(circle);
    ASSERT_TRUE(cloud) << "the circle's id now opens a polyline";
    EXPECT_TRUE(cloud->closed);
    EXPECT_EQ(cloud->colour, 1);
    EXPECT_EQ(cloud->layer, L"MARKS");
    // arcs of a quarter of the radius: each half circle, pi r long, takes round(4 pi) = 13
    ASSERT_EQ(cloud->vertices.size(), 26u);
    EXPECT_TRUE(AllBulgesAre(*cloud, kCloudArcBulge));
    for (const Point3d& p : cloud->vertices) {
        EXPECT_NEAR(p.DistanceTo(Point3d(50, 20, 3)), 16.0, 1e-9);
        EXPECT_NEAR(p.z, 3.0, 1e-9);
    }
}

TEST_F(RevcloudCommandTest, OtherEntitiesGetANewCloudRoundTheirPlanExtentsInTheCurrentColour)
{
    ObjectId block;
    {
        DocumentLock lock(Doc());
        auto table = OpenForWrite<SymbolTable>(Db().BlockTableId());
        ASSERT_TRUE(table);
        auto added = table->Add(std::make_unique<BlockRecord>(L"BOX"));
        ASSERT_TRUE(added);
        block = *added;
    }
    Append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(40, 20, 0)), block);
    struct Case {
        const char* name;
        ObjectId entity;
        Point2d min, max;  // the entity's plan extents
        double elevation;
    };
    const Case cases[] = {
        {"a sloping line", AddLine({0, 0, 5}, {80, 0, 9}), {0, 0}, {80, 0}, 5},
        {"a block reference", Append(std::make_unique<BlockReference>(Point3d(100, 100, 0), block)),
         {100, 100}, {140, 120}, 0},
        {"an open polyline", Square(16, false, false), {0, 0}, {16, 16}, 0},
    };
    ASSERT_EQ(SetVarInt(L"CECOLOR", 1), Status::Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectIdList before = ModelSpace();
        Revcloud(c.entity, L"n");
        EXPECT_TRUE(OpenForRead<Entity>(c.entity)) << "the entity stays";
        const ObjectIdList added = Added(before);
        ASSERT_EQ(added.size(), 1u);
        const auto cloud = CloudAt(added.front());
        ASSERT_TRUE(cloud);
        EXPECT_TRUE(cloud->closed);
        EXPECT_EQ(cloud->colour, 1);
        EXPECT_TRUE(AllBulgesAre(*cloud, kCloudArcBulge));
        // the frame is grown by half an arc chord (a sixteenth of the larger extent) all round
        const double margin = std::max(c.max.x - c.min.x, c.max.y - c.min.y) / 16.0;
        double lowX = 1e300, lowY = 1e300, highX = -1e300, highY = -1e300;
        for (const Point3d& p : cloud->vertices) {
            lowX = std::min(lowX, p.x), lowY = std::min(lowY, p.y);
            highX = std::max(highX, p.x), highY = std::max(highY, p.y);
            EXPECT_NEAR(p.z, c.elevation, 1e-9);
        }
        EXPECT_NEAR(lowX, c.min.x - margin, 1e-9);
        EXPECT_NEAR(lowY, c.min.y - margin, 1e-9);
        EXPECT_NEAR(highX, c.max.x + margin, 1e-9);
        EXPECT_NEAR(highY, c.max.y + margin, 1e-9);
        EXPECT_TRUE(Heard(L"end:REVCLOUD"));
    }
}

TEST_F(RevcloudCommandTest, WrongAnswersAreSaidAndAskedAgain)
{
    const ObjectId square = Square(80, false);
    Type({L"REVCLOUD", L"arc", L"o", L"500,500"});
    PickHandle(square);
    Type({L"sideways", L"\n"});
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"That is not one of the options."));
    EXPECT_TRUE(TranscriptHas(L"No object found there."));
    const auto cloud = CloudAt(square);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->vertices.size(), 32u);
    EXPECT_TRUE(AllBulgesAre(*cloud, kCloudArcBulge)) << "Enter at the reverse prompt: No";
    EXPECT_TRUE(Heard(L"end:REVCLOUD"));
}

TEST_F(RevcloudCommandTest, EnterAtTheObjectPromptEndsWithNothingMadeAndEscCancels)
{
    (void)Square(80, false);
    const ObjectIdList before = ModelSpace();
    Type({L"REVCLOUD", L"\n", L"\n"});  // Enter takes Object, the default, then picks nothing
    RunQueued();
    EXPECT_TRUE(TranscriptHas(L"No object selected."));
    EXPECT_TRUE(Heard(L"end:REVCLOUD"));
    Type({L"REVCLOUD", L"o"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_TRUE(Heard(L"cancel:REVCLOUD"));
    EXPECT_TRUE(Added(before).empty());
    const auto square = CloudAt(before.front());
    ASSERT_TRUE(square);
    EXPECT_EQ(square->vertices.size(), 4u) << "left as it was";
}

TEST_F(RevcloudCommandTest, AProgramPassesTheEntityAsAnEntityName)
{
    const ObjectId square = Square(80, false);
    const CodedList tokens = {{rt::kString, std::wstring(L"revcloud")},
                              {rt::kString, std::wstring(L"o")},
                              {rt::kEntityName, square},
                              {rt::kString, std::wstring(L"n")}};
    EXPECT_EQ(RunCommandTokens(tokens), Status::Ok);
    const auto cloud = CloudAt(square);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->vertices.size(), 32u);
    EXPECT_TRUE(Heard(L"end:REVCLOUD"));

    const ObjectId gone = AddLine({0, 0, 0}, {1, 0, 0});
    {
        DocumentLock lock(Doc());
        ASSERT_EQ(OpenForWrite<Entity>(gone)->Erase(), Status::Ok);
    }
    ASSERT_TRUE(gone.IsErased());
    const CodedList erased = {{rt::kString, std::wstring(L"REVCLOUD")},
                              {rt::kString, std::wstring(L"o")},
                              {rt::kEntityName, gone},
                              {rt::kString, std::wstring(L"n")}};
    const ObjectIdList before = ModelSpace();
    // the pick of an erased entity misses and the answers left cannot pick: the command ends
    EXPECT_EQ(RunCommandTokens(erased), Status::Cancel);
    EXPECT_TRUE(TranscriptHas(L"No object found there."));
    EXPECT_TRUE(Added(before).empty());
}

TEST(RevisionCloudOutline, PathsOfNoSizeGiveNoCloudAndAPointGetsAUnitFrame)
{
    using commands::CloudFrameAround;
    using commands::CloudOutline;
    EXPECT_TRUE(CloudOutline({}, false).empty());
    EXPECT_TRUE(CloudOutline({{Point2d(1, 1)}, {Point2d(1, 1)}}, false).empty());
    const auto frame = CloudFrameAround(Point2d(5, 5), Point2d(5, 5));
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_NEAR(frame[0].point.x, 4.5 - 1.0 / 16.0, 1e-12);
    EXPECT_NEAR(frame[2].point.y, 5.5 + 1.0 / 16.0, 1e-12);
    EXPECT_EQ(CloudOutline(frame, false).size(), 32u);
}

}  // namespace
}  // namespace host::testing
