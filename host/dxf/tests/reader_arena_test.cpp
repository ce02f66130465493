// A drawing read from a file keeps its objects in the database's own arena.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/object_arena.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"

namespace host::dxf {
namespace {

// The entities read are in the arena; they can be erased and handed over like any others, and
// go with the database.
TEST(ObjectArena, DrawingReadFromTextHoldsItsEntitiesInItsArena)
{
    Database source = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(source, L"KX_APP"), Status::Ok);
    const CodedList data{{1001, std::wstring(L"KX_APP")}, {1000, std::wstring(L"duct")}};
    {
        auto model = source.OpenForWrite<BlockRecord>(source.ModelSpaceId());
        for (int i = 0; i < 50; ++i) {
            auto line = std::make_unique<Line>(Point3d(i, 0, 0), Point3d(i, 1, 0));
            ASSERT_EQ(line->SetXData(data), Status::Ok);
            ASSERT_TRUE(model->AppendEntity(std::move(line)));
        }
    }
    auto text = WriteText(source);
    ASSERT_TRUE(text);
    auto read = ReadText(*text, L"arena.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database db = std::move(read->db);
    const host::detail::ObjectArena* arena = db.Internals().arena.get();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(host::detail::CurrentObjectArena(), nullptr);

    std::vector<ObjectId> ids;
    {
        auto model = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
        ids = model->EntityIds();
    }
    ASSERT_EQ(ids.size(), 50u);
    for (ObjectId id : ids) {
        auto line = db.OpenForRead<Line>(id);
        ASSERT_TRUE(line);
        EXPECT_TRUE(arena->Owns(line.get()));
        EXPECT_EQ(line->XData(), data);
    }
    {
        auto line = db.OpenForWrite<Line>(ids[0]);
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
    {
        // The circle takes the line's extended data over.
        auto line = db.OpenForWrite<Line>(ids[1]);
        ASSERT_EQ(line->HandOverTo(std::make_unique<Circle>(Point3d(), Vector3d::kZAxis, 1.0)),
                  Status::Ok);
    }
    {
        auto circle = db.OpenForRead<Circle>(ids[1]);
        ASSERT_TRUE(circle);
        EXPECT_FALSE(arena->Owns(circle.get()));  // made after the read, from the heap
        EXPECT_EQ(circle->XData(), data);
    }
    {
        auto line = db.OpenForWrite<Line>(ids[2]);
        ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_APP")}, {1070, std::int16_t{7}}}),
                  Status::Ok);
        std::unique_ptr<DbObject> copy = line->Clone();
        EXPECT_EQ(copy->XData(), line->XData());
    }
}

}  // namespace
}  // namespace host::dxf
