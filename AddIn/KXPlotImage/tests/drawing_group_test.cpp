// The drawing group of a legend check: the group id and its drawing property, moves between the
// drawing lists, and stamping the group id into the target drawings.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/drawing_group.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace kxplot {
namespace {

namespace fs = std::filesystem;

TEST(PickupGroupId, IsMadeFromTheLocalTime)
{
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;  // March
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 3;
    EXPECT_EQ(MakePickupGroupId(local), L"PICKUP:20260305-090703");
}

TEST(PickupGroupId, IsKeptAsADrawingProperty)
{
    host::Database db = host::Database::CreateDefault();
    std::wstring id = L"left over";
    EXPECT_EQ(ReadPickupGroupId(db, id), -1);
    EXPECT_EQ(id, L"");
    ASSERT_EQ(WritePickupGroupId(L"PICKUP:1", db), 0);
    ASSERT_EQ(WritePickupGroupId(L"PICKUP:2", db), 0);
    EXPECT_EQ(ReadPickupGroupId(db, id), 0);
    EXPECT_EQ(id, L"PICKUP:2");
    EXPECT_EQ(db.GetSummaryInfo().custom.size(), 1u) << "replaced, not added twice";
}

TEST(MoveDrawingEntries, MovedDrawingsGoToTheEndInTheirOrderAndTheCurrentOneStays)
{
    host::StringList targets{L"cur.dxf", L"a.dxf", L"b.dxf", L"c.dxf"};
    host::StringList others{L"x.dxf"};
    EXPECT_FALSE(MoveDrawingEntries(targets, others, {0}, true)) << "the current drawing stays";
    EXPECT_EQ(targets.size(), 4u);
    EXPECT_TRUE(MoveDrawingEntries(targets, others, {0, 3, 1}, true));
    EXPECT_EQ(targets, (host::StringList{L"cur.dxf", L"b.dxf"}));
    EXPECT_EQ(others, (host::StringList{L"x.dxf", L"a.dxf", L"c.dxf"}));
    EXPECT_TRUE(MoveDrawingEntries(others, targets, {0, 2}, false));
    EXPECT_EQ(targets, (host::StringList{L"cur.dxf", L"b.dxf", L"x.dxf", L"c.dxf"}));
    EXPECT_EQ(others, (host::StringList{L"a.dxf"}));
    EXPECT_FALSE(MoveDrawingEntries(others, targets, {}, false));
}

TEST(GroupDrawingPath, ADwgStandsForTheDxfBesideIt)
{
    EXPECT_EQ(GroupDrawingPath(L"C:\\plans", L"a.dxf"), L"C:\\plans\\a.dxf");
    EXPECT_EQ(GroupDrawingPath(L"C:\\plans", L"b.DWG"), L"C:\\plans\\b.dxf");
}

class StampDrawingGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        host::Transcript::Get().Clear();
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "drawing_group" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        for (const char* name : {"cur.dxf", "b.dxf", "c.dxf"}) {
            host::Database db = host::Database::CreateDefault();
            ASSERT_TRUE(host::dxf::Write(db, m_dir / name));
            fs::last_write_time(m_dir / name, m_old);
        }
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    std::wstring GroupIdOf(const char* name)
    {
        auto read = host::dxf::Read(m_dir / name);
        EXPECT_TRUE(read);
        std::wstring id;
        if (read)
            (void)ReadPickupGroupId(read->db, id);
        return id;
    }
    fs::path m_dir;
    fs::file_time_type m_old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    host::Database m_current = host::Database::CreateDefault();
};

TEST_F(StampDrawingGroupTest, EveryTargetGetsTheIdWithABackupAndOthersKeepTheirTime)
{
    ASSERT_EQ(StampDrawingGroup(m_current, host::PathToText(m_dir), {L"cur.dxf", L"b.DWG"},
                                L"PICKUP:20260305-090703"),
              0);
    EXPECT_EQ(GroupIdOf("cur.dxf"), L"PICKUP:20260305-090703");
    EXPECT_EQ(GroupIdOf("b.dxf"), L"PICKUP:20260305-090703");
    EXPECT_EQ(GroupIdOf("c.dxf"), L"") << "not a target";
    EXPECT_TRUE(fs::exists(m_dir / "cur.bak"));
    EXPECT_TRUE(fs::exists(m_dir / "b.bak"));
    EXPECT_FALSE(fs::exists(m_dir / "c.bak"));
    EXPECT_EQ(fs::last_write_time(m_dir / "b.dxf"), m_old) << "rewritten, time kept";
    EXPECT_EQ(fs::last_write_time(m_dir / "c.dxf"), m_old);
    EXPECT_NE(fs::last_write_time(m_dir / "cur.dxf"), m_old) << "the current drawing is saved";
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(StampDrawingGroupTest, ATargetOpenInTheHostStopsEverything)
{
    ASSERT_TRUE(host::DocumentManager::Get().Open(m_dir / "c.dxf"));
    EXPECT_EQ(StampDrawingGroup(m_current, host::PathToText(m_dir),
                                {L"cur.dxf", L"b.dxf", L"c.dxf"}, L"PICKUP:1"),
              -1);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"図面（c.dxf）がオープンされています。　\n図面を閉じた後に再実行して下さい。");
    for (const char* name : {"cur.dxf", "b.dxf", "c.dxf"}) {
        EXPECT_EQ(GroupIdOf(name), L"") << name;
        EXPECT_EQ(fs::last_write_time(m_dir / name), m_old) << name;
    }
    EXPECT_FALSE(fs::exists(m_dir / "b.bak"));
}

TEST_F(StampDrawingGroupTest, AMissingTargetStopsBeforeAnythingIsWritten)
{
    EXPECT_EQ(StampDrawingGroup(m_current, host::PathToText(m_dir), {L"cur.dxf", L"gone.dxf"},
                                L"PICKUP:1"),
              -1);
    EXPECT_EQ(GroupIdOf("cur.dxf"), L"");
}

}  // namespace
}  // namespace kxplot
