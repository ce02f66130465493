// The write that keeps the previous file: the old bytes land in "<name>.bak", an older backup is
// replaced, a first write makes none, and a backup that cannot be made leaves the file alone.
#include "host/dxf/backup_write.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace host::dxf {
namespace {

using testing::OutputDir;
using testing::ReadBytes;
using testing::WriteBytes;

void AddLine(Database& db)
{
    auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
    (void)space->AppendEntity(std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0}));
}

TEST(BackupWrite, ThePreviousFileIsKeptAsTheBackup)
{
    const std::filesystem::path dir = OutputDir();
    const std::filesystem::path file = dir / "plan.dxf";
    std::filesystem::remove(file);
    std::filesystem::remove(dir / "plan.bak");
    Database db = Database::CreateDefault();
    AddLine(db);
    ASSERT_TRUE(WriteKeepingBackup(db, file));
    EXPECT_FALSE(std::filesystem::exists(dir / "plan.bak")) << "a first write has nothing to keep";

    WriteBytes(file, "previous drawing");
    WriteBytes(dir / "plan.bak", "older backup");
    ASSERT_TRUE(WriteKeepingBackup(db, file));
    EXPECT_EQ(BackupPathOf(file), dir / "plan.bak");
    EXPECT_EQ(ReadBytes(dir / "plan.bak"), "previous drawing");
    EXPECT_TRUE(Read(file)) << "the new drawing reads back";
}

TEST(BackupWrite, ABackupThatCannotBeMadeLeavesTheFileAsItWas)
{
    const std::filesystem::path dir = OutputDir();
    const std::filesystem::path file = dir / "plan.dxf";
    WriteBytes(file, "previous drawing");
    std::filesystem::remove_all(dir / "plan.bak");
    std::filesystem::create_directories(dir / "plan.bak");  // a folder where the backup goes
    Database db = Database::CreateDefault();
    AddLine(db);
    const Result<std::size_t> written = WriteKeepingBackup(db, file);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().status, Status::WriteFailed);
    EXPECT_NE(written.error().message.find(L"plan.bak: cannot keep a backup"), std::wstring::npos);
    EXPECT_EQ(ReadBytes(file), "previous drawing");
}

}  // namespace
}  // namespace host::dxf
