// The atomic writer refuses a file its mode protects, before anything is written, and says so with
// the path; the decision follows the owner, group and others' bits as they apply to an ordinary
// user, so it holds for root too (these tests run as root in CI).
#include "host/base/atomic_file.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

// Runs the whole Begin, Write, Commit sequence and stops at the first step that fails, so the
// status returned is that step's own.
Status Replace(const fs::path& target, std::string_view bytes, std::wstring& message)
{
    AtomicFile file;
    Status status = file.Begin(target);
    if (Succeeded(status))
        status = file.Write(bytes);
    if (Succeeded(status))
        status = file.Commit();
    // The message is copied out while the writer still exists, and after a success as well as
    // after a failure.
    message = file.LastMessage();
    return status;
}

TEST(AtomicFile, RefusesAFileItsModeProtectsAndLeavesItWhole)
{
    const fs::path folder = test::FreshFolder();
    struct Case {
        const char* what;
        mode_t mode;
        bool ownedByAnother;  // needs root to give the file away
        bool replaced;
    };
    // Only the class of bits that applies to the user counts. With 0466 the group and others may
    // write, but the owner may only read, so the owner is refused. With 0200 the owner may write
    // but not read, and that is enough to replace the file.
    const Case cases[] = {
        {"own, read-only", 0444, false, false},
        {"own, no bits at all", 0000, false, false},
        {"own, writable by the group and others only", 0466, false, false},
        {"own, writable", 0644, false, true},
        {"own, writable only", 0200, false, true},
        {"another's, writable by its owner only", 0644, true, false},
        {"another's, writable by everyone", 0666, true, true},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ownedByAnother && !root)
            continue;  // only root can give a file to another user
        const fs::path target = folder / "drawing.dxf";
        // Each case starts from a new file, since the one before may have left the target with
        // another owner.
        fs::remove(target);
        test::WriteBytes(target, "old");
        if (c.ownedByAnother) {
            ASSERT_EQ(::chown(target.c_str(), 4242, 4242), 0);
        }
        // The mode is set after the old bytes are written, because an ordinary user could not open
        // a 0444 or 0000 file to fill it.
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        // Cleared so that the access error checked below can only come from this call.
        SetLastSystemError(0);
        std::wstring message;
        // The result is kept and the mode opened to 0644 before anything is checked, so that an
        // ordinary user can read back a file that was 0000.
        const Status status = Replace(target, "new", message);
        ::chmod(target.c_str(), 0644);
        EXPECT_EQ(test::ReadBytes(target), c.replaced ? "new" : "old");
        // The target must be the only entry after a refusal as well as after a success, which
        // shows that no temporary file stays behind.
        EXPECT_EQ(test::EntriesOf(folder), std::vector<std::string>{"drawing.dxf"});
        if (c.replaced) {
            EXPECT_EQ(status, Status::Ok);
            continue;
        }
        EXPECT_EQ(status, Status::WriteFailed);
        EXPECT_EQ(LastSystemError(), syserr::kAccessDenied);
        EXPECT_EQ(message, PathToText(target) + L": read-only");
    }
}

// Once the folder is renamed, the path the temporary file was made under no longer leads to it, so
// a cleanup that went by that path would leave it in the moved folder.
TEST(AtomicFile, AFolderMovedAwayBeforeTheRenameKeepsNoTemporaryFile)
{
    const fs::path top = test::FreshFolder();
    const fs::path folder = top / "drawings";
    const fs::path moved = top / "moved";
    test::WriteBytes(folder / "drawing.dxf", "old");
    // The first pass fails in Commit, the second never calls it and leaves the cleanup to the
    // destructor.
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        {
            // The inner block ends the writer's life before the folder is listed, so its
            // destructor has already run by then.
            AtomicFile file;
            ASSERT_EQ(file.Begin(folder / "drawing.dxf"), Status::Ok);
            ASSERT_EQ(file.Write("new"), Status::Ok);
            ASSERT_EQ(test::EntriesOf(folder).size(), 2u) << "the temporary file beside it";
            fs::rename(folder, moved);
            if (commit) {
                EXPECT_EQ(file.Commit(), Status::WriteFailed);
                EXPECT_NE(file.LastMessage().find(L"cannot replace"), std::wstring::npos);
            }
        }
        EXPECT_EQ(test::EntriesOf(moved), std::vector<std::string>{"drawing.dxf"});
        EXPECT_EQ(test::ReadBytes(moved / "drawing.dxf"), "old");
        EXPECT_FALSE(fs::exists(folder));
        // Puts the folder back so that the second pass starts from the same layout.
        fs::rename(moved, folder);
    }
}

TEST(AtomicFile, ReplacesAndLeavesOnlyTheTarget)
{
    const fs::path folder = test::FreshFolder();
    test::WriteBytes(folder / "drawing.dxf", "old");
    std::wstring message;
    EXPECT_EQ(Replace(folder / "drawing.dxf", "new", message), Status::Ok);
    EXPECT_EQ(test::ReadBytes(folder / "drawing.dxf"), "new");
    EXPECT_EQ(test::EntriesOf(folder), std::vector<std::string>{"drawing.dxf"});
    // The writer does not create a missing parent folder, and it reports this as FileNotFound, not
    // as WriteFailed.
    EXPECT_EQ(Replace(folder / "missing" / "drawing.dxf", "new", message), Status::FileNotFound);
}

TEST(AtomicFile, CopiesARangeOfAnotherFileAfterWhatWasWritten)
{
    const fs::path folder = test::FreshFolder();
    std::string source;
    // The letters repeat every 26 bytes, so a copy that starts one byte off differs at every
    // position: offset 7 must give 'h'.
    for (int i = 0; i < 300000; ++i)
        source += static_cast<char>('a' + i % 26);
    test::WriteBytes(folder / "spill", source);
    const int from = ::open((folder / "spill").c_str(), O_RDONLY);
    ASSERT_GE(from, 0);
    AtomicFile file;
    ASSERT_EQ(file.Begin(folder / "drawing.dxf"), Status::Ok);
    ASSERT_EQ(file.Write(std::string_view("head|")), Status::Ok);
    // Starts at a value that is not 0, so the check below proves that CopyFrom sets it on success.
    int readError = -1;
    EXPECT_EQ(file.CopyFrom(from, 7, 250000, readError), Status::Ok);
    EXPECT_EQ(readError, 0);
    ASSERT_EQ(file.Write(std::string_view("|tail")), Status::Ok);
    // A range past the source's end is a read failure that leaves the file as it was.
    EXPECT_EQ(file.CopyFrom(from, 299990, 100, readError), Status::ReadFailed);
    EXPECT_NE(readError, 0);
    // A failed source read does not end the write. The commit below still goes through and
    // includes the 10 bytes from 299990 up to the source's end at 300000.
    EXPECT_TRUE(file.IsOpen());
    ::close(from);
    ASSERT_EQ(file.Commit(), Status::Ok);
    const std::string written = test::ReadBytes(folder / "drawing.dxf");
    EXPECT_EQ(written.substr(0, 5), "head|");
    EXPECT_EQ(written.substr(5, 250000), source.substr(7, 250000));
    // The tail, then the ten bytes the short copy found before the source ended.
    EXPECT_EQ(written.substr(250005), "|tail" + source.substr(299990));
}

}  // namespace
}  // namespace host
