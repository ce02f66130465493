// A drawing read from a file keeps no list of the changes its reading made: no cache of it can
// be older than the read, and a question from before the read's end is answered by a walk. What
// changes after the read is listed as in any drawing.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace host::dxf {
namespace {

TEST(ReadChangeJournal, AReadDrawingListsOnlyTheChangesAfterItsRead)
{
    Database source = Database::CreateDefault();
    {
        auto model = source.OpenForWrite<BlockRecord>(source.ModelSpaceId());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(
                model->AppendEntity(std::make_unique<Line>(Point3d(i, 0, 0), Point3d(i, 1, 0))));
    }
    auto text = WriteText(source);
    ASSERT_TRUE(text);
    auto read = ReadText(*text, L"journal.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database db = std::move(read->db);
    EXPECT_TRUE(db.Internals().changeJournal.empty()) << "the read's own stamps are not kept";

    const std::uint64_t readEnd = db.ChangeCount();
    ASSERT_GT(readEnd, 200u) << "every object read was stamped";
    EXPECT_EQ(ChangedSince(db, 0), std::nullopt) << "from before the read: the caller walks";
    EXPECT_EQ(ChangedSince(db, readEnd - 1), std::nullopt);
    EXPECT_EQ(ChangedSince(db, readEnd), std::vector<ObjectId>{});

    std::vector<ObjectId> ids;
    {
        auto model = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
        ids = model->EntityIds();
    }
    ASSERT_EQ(ids.size(), 200u);
    ASSERT_EQ(db.OpenForWrite<Line>(ids[7])->SetEnd(Point3d(7, 5, 0)), Status::Ok);
    auto changed = ChangedSince(db, readEnd);
    ASSERT_TRUE(changed.has_value());
    std::vector<ObjectId> expected{ids[7], db.ModelSpaceId()};
    std::sort(expected.begin(), expected.end());
    std::sort(changed->begin(), changed->end());
    EXPECT_EQ(*changed, expected);
}

}  // namespace
}  // namespace host::dxf
