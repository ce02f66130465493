// An associative hatch saved and read back: its boundary references (97/330) and the boundary's
// reactor link survive the file, and the read hatch still follows and goes with its boundary.
#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

namespace host::dxf {
namespace {

// The link runs both ways: the hatch lists the polyline as the source of its loop, and the
// polyline lists the hatch as a reactor. Both directions are checked after the read, then put to
// use by moving and erasing the boundary.
TEST(AssociativeHatchFile, KeepsBoundaryLinksThroughTheFile)
{
    Database db = Database::CreateDefault();
    ObjectId square, hatch;
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        auto outline = std::make_unique<Polyline>();
        const Point2d corners[] = {{0, 0}, {8, 0}, {8, 4}, {0, 4}};
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(outline->AddVertexAt(i, corners[i]), Status::Ok);
        ASSERT_EQ(outline->SetClosed(true), Status::Ok);
        square = *space->AppendEntity(std::move(outline));
        // The hatch is added empty and gets its loop afterwards, when the outline has an id that
        // the loop can refer to.
        hatch = *space->AppendEntity(std::make_unique<Hatch>());
    }
    {
        auto h = OpenForWrite<Hatch>(hatch);
        ASSERT_EQ(h->SetAssociative(true), Status::Ok);
        ASSERT_EQ(h->AppendLoop(hatch_loop::kExternal, ObjectIdList{square}), Status::Ok);
    }
    auto text = WriteText(db);
    ASSERT_TRUE(text);
    // This finds the group anywhere in the text; which object holds it is settled by the reactor
    // check after the read.
    EXPECT_NE(text->find("{ACAD_REACTORS"), std::string::npos);
    auto read = ReadText(*text, L"hatch.dxf");
    ASSERT_TRUE(read) << static_cast<int>(read.status());
    Database& back = read->db;
    ObjectId readHatch, readSquare;
    {
        auto space = back.OpenForRead<BlockRecord>(back.ModelSpaceId());
        for (ObjectId id : space->EntityIds()) {
            // Opening an entity as a class it does not belong to fails, which is how the two are
            // told apart here.
            if (OpenForRead<Hatch>(id))
                readHatch = id;
            else if (OpenForRead<Polyline>(id))
                readSquare = id;
        }
    }
    ASSERT_FALSE(readHatch.IsNull());
    {
        auto h = OpenForRead<Hatch>(readHatch);
        EXPECT_TRUE(h->IsAssociative());
        EXPECT_EQ(h->LoopAt(0)->sources, ObjectIdList{readSquare});
    }
    EXPECT_EQ(OpenForRead<Polyline>(readSquare)->PersistentReactors(), ObjectIdList{readHatch});
    // Moves the right edge, corners 2 and 1, from x = 8 to x = 20. Each statement opens the
    // polyline and releases it again, so the hatch can be evaluated afterwards.
    ASSERT_EQ(OpenForWrite<Polyline>(readSquare)->SetPointAt(2, Point2d(20, 4)), Status::Ok);
    ASSERT_EQ(OpenForWrite<Polyline>(readSquare)->SetPointAt(1, Point2d(20, 0)), Status::Ok);
    ASSERT_EQ(OpenForWrite<Hatch>(readHatch)->EvaluateHatch(), Status::Ok);
    // The old boundary would give 8, so 20 shows that the hatch was rebuilt from the moved
    // polyline and not from the outline stored in the file.
    EXPECT_DOUBLE_EQ(OpenForRead<Hatch>(readHatch)->GeomExtents()->Max().x, 20.0);
    ASSERT_EQ(OpenForWrite<Entity>(readSquare)->Erase(), Status::Ok);
    // The second argument allows an erased object to be opened, which is needed because erasing
    // the boundary must have erased the hatch too.
    EXPECT_TRUE(OpenForRead<Hatch>(readHatch, true)->IsErased());
}

}  // namespace
}  // namespace host::dxf
