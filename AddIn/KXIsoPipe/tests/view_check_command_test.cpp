// KX_ISO_W on a drawing with one line: each picked entity gets the diagonal of its extents in
// drawing axes and again in the view's axes; an empty or cancelled selection adds nothing.
#include "AddIn/KXIsoPipe/commands/view_check_command.h"

#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

namespace {

using host::Point3d;

class IsoViewCheck : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto line = std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{100, 50, 0});
        ASSERT_EQ(KxComn_addEntity(line.get(), &m_line), 0);
        (void)line.release();
    }
    static std::vector<std::pair<Point3d, Point3d>> Lines()
    {
        std::vector<std::pair<Point3d, Point3d>> lines;
        host::Database* db = host::WorkingDatabase();
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
            members = space->EntityIds();
        for (host::ObjectId id : members)
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.emplace_back(line->Start(), line->End());
        return lines;
    }
    std::wstring LineHandle() const
    {
        return host::OpenForRead<host::DbObject>(m_line)->GetHandle().ToText();
    }
    host::ObjectId m_line;
};

TEST_F(IsoViewCheck, EachPickedEntityGetsItsDiagonalTwice)
{
    host::InputQueue::Get().Push(host::PickByHandle{{LineHandle()}});
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::ViewCheckCommand();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].first.x, 0.0);
    EXPECT_EQ(lines[1].second.x, 100.0);
    EXPECT_EQ(lines[1].second.y, 50.0);
    // Turned about the centre (50, 25, 0): the box keeps its centre.
    EXPECT_NEAR((lines[2].first.x + lines[2].second.x) / 2, 50.0, 1e-9);
    EXPECT_NEAR((lines[2].first.y + lines[2].second.y) / 2, 25.0, 1e-9);
}

TEST_F(IsoViewCheck, AnEmptyOrCancelledSelectionAddsNothing)
{
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::ViewCheckCommand();
    EXPECT_EQ(Lines().size(), 1u);
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxisopipe::ViewCheckCommand();
    EXPECT_EQ(Lines().size(), 1u);
    host::InputQueue::Get().Clear();
}

}  // namespace
