// KX_IFC_CLOUD's work on the marked objects of a drawing: each gets a red cloud through the
// host's REVCLOUD, a marked polyline its width of 40, the current colour is set back and the
// list emptied; an erased object is passed over.
#include "AddIn/KXIfc/import/cloud_command.h"
#include "AddIn/KXIfc/import/import_state.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <memory>

namespace kxifc {
namespace {

// The import lists and the open documents outlive a test object, so both are reset before and
// after each test; otherwise ids marked in one drawing could reach the next test.
class CloudCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetImportState();
        host::DocumentManager::Get().CloseAll();
        // A fatal failure here keeps the test body from running, which matters because Db()
        // dereferences the current document without a check.
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        ResetImportState();
        host::DocumentManager::Get().CloseAll();
    }
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        // The record stays open for write only until the return, so ModelSpace() can open it again
        // afterwards.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    host::ObjectId ClosedSquare()
    {
        auto polyline = std::make_unique<host::Polyline>();
        // Inserting at the present vertex count appends, so the corners keep their order round the
        // square.
        for (const host::Point2d& p : {host::Point2d(0, 0), host::Point2d(800, 0),
                                       host::Point2d(800, 800), host::Point2d(0, 800)})
            (void)polyline->AddVertexAt(polyline->NumVerts(), p);
        (void)polyline->SetClosed(true);
        return Add(std::move(polyline));
    }
    host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }
};

TEST_F(CloudCommandTest, MarkedObjectsGetRedCloudsAndMarkedPolylinesAWidthOf40)
{
    const host::ObjectId square = ClosedSquare();
    const host::ObjectId circle =
        Add(std::make_unique<host::Circle>(host::Point3d(2000, 0, 0), host::Vector3d(0, 0, 1), 300));
    const host::ObjectId line =
        Add(std::make_unique<host::Line>(host::Point3d(0, 2000, 0), host::Point3d(500, 2000, 0)));
    const host::ObjectId erased =
        Add(std::make_unique<host::Line>(host::Point3d(0, 3000, 0), host::Point3d(500, 3000, 0)));
    // Erased but still marked below: the id stays in the list although its object is gone. The
    // temporary that holds the object open ends with this statement.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);
    // 5 differs from the clouds' 1, so the check at the end can tell a restored colour from one
    // left red.
    ASSERT_EQ(host::SetVarInt(L"CECOLOR", 5), host::Status::Normal);
    // The erased id stands before the line, so a loop that stopped at it would leave the line
    // without its cloud.
    ImportLists().markList = {square, circle, erased, line};
    // Taken after the four objects are added, so an id missing from this list belongs to something
    // the command made.
    const host::ObjectIdList before = ModelSpace();

    MarkObjectsWithClouds();

    // Both ids stay valid, and the circle's now opens as a polyline. The square began with 4
    // straight sides, so more than 4 vertices and a bulge other than 0, which means an arc, show
    // the cloud's outline.
    for (const host::ObjectId id : {square, circle}) {
        auto cloud = host::OpenForRead<host::Polyline>(id);
        ASSERT_TRUE(cloud) << "clouded in place";
        EXPECT_TRUE(cloud->Closed());
        EXPECT_GT(cloud->NumVerts(), 4);
        EXPECT_NE(*cloud->BulgeAt(0), 0.0);
        EXPECT_EQ(cloud->ColorIndex(), 1);
        EXPECT_EQ(cloud->ConstantWidth(), kCloudPolylineWidth);
    }
    // the line stays a line; its cloud is new, red and without the width: only the marked
    // object itself is given it
    ASSERT_TRUE(host::OpenForRead<host::Line>(line));
    host::ObjectIdList added;
    for (const host::ObjectId id : ModelSpace())
        if (std::find(before.begin(), before.end(), id) == before.end())
            added.push_back(id);
    ASSERT_EQ(added.size(), 1u) << "one new cloud: none for the erased object";
    auto cloud = host::OpenForRead<host::Polyline>(added.front());
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->Closed());
    EXPECT_EQ(cloud->ColorIndex(), 1);
    EXPECT_EQ(cloud->ConstantWidth(), 0.0);
    cloud.Close();

    EXPECT_EQ(host::GetVarInt(L"CECOLOR"), 5) << "the current colour set back";
    EXPECT_TRUE(ImportLists().markList.empty());
}

TEST_F(CloudCommandTest, AnEmptyMarkListChangesNothing)
{
    // The square is in the drawing but not marked, so it must keep its 4 vertices and remain the
    // sole object.
    const host::ObjectId square = ClosedSquare();
    ASSERT_EQ(host::SetVarInt(L"CECOLOR", 3), host::Status::Normal);
    MarkObjectsWithClouds();
    EXPECT_EQ(ModelSpace(), host::ObjectIdList({square}));
    EXPECT_EQ(host::OpenForRead<host::Polyline>(square)->NumVerts(), 4);
    EXPECT_EQ(host::GetVarInt(L"CECOLOR"), 3);
}

}  // namespace
}  // namespace kxifc
