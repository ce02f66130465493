// Files looked at once per command: inside a round a settled file's stamp is taken as checked,
// until the host writes, moves or removes a file; outside one every read looks again.
#include "host/base/file_check_rounds.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/tests/test_files.h"
#include "host/base/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Writes with the standard library, so no host function learns of the change. Inside a round, such
// a write to a settled file stays unseen until something starts a new one.
void WriteBehindTheHost(const fs::path& file, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement. The date must be set after that,
    // since a later flush would give the file the current time again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // Dated back, so that its stamp is trusted.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(10));
}

// The default "none" differs from each value the tests write, so a missing file or key can't pass
// for a stale or fresh read.
std::wstring ValueOf(const fs::path& file)
{
    return host::ReadProfileString(file, L"S", L"K", L"none");
}

// The round and the cache belong to the process, not to a test. A failed ASSERT can leave a test
// before its EndFileCheckRound, so the state is reset after each test as well as before.
class FileCheckRoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        host::ClearFileCache();
    }
    void TearDown() override { host::ResetProcessState(); }
};

TEST_F(FileCheckRoundsTest, RoundsAreGivenOutByTheOutermostCommandAndNeverTwice)
{
    EXPECT_EQ(host::FileCheckRound(), 0u);
    host::BeginFileCheckRound();
    const std::uint64_t first = host::FileCheckRound();
    EXPECT_NE(first, 0u);
    // Begins nest: this one keeps the outer number, and the first end below only undoes this
    // begin. The round lasts until the outer end.
    host::BeginFileCheckRound();  // a command inside it
    EXPECT_EQ(host::FileCheckRound(), first);
    host::EndFileCheckRound();
    EXPECT_EQ(host::FileCheckRound(), first);
    // A change noted by the host doesn't end the round but gives it a new number, so what was
    // remembered under the first number no longer counts.
    host::NoteFilesChanged();
    const std::uint64_t second = host::FileCheckRound();
    EXPECT_NE(second, first);
    host::EndFileCheckRound();
    EXPECT_EQ(host::FileCheckRound(), 0u);
    host::NoteFilesChanged();  // outside a command: still no round
    EXPECT_EQ(host::FileCheckRound(), 0u);
    host::EndFileCheckRound();  // one end too many changes nothing
    host::BeginFileCheckRound();
    EXPECT_NE(host::FileCheckRound(), first);
    EXPECT_NE(host::FileCheckRound(), second);
    host::EndFileCheckRound();
    EXPECT_EQ(host::FileCheckRound(), 0u);
}

TEST_F(FileCheckRoundsTest, AFileChangedBehindTheHostIsSeenFromTheNextCommandOn)
{
    const fs::path file = host::test::FreshFolder() / "settings.ini";
    WriteBehindTheHost(file, "[S]\nK=1\n");
    host::BeginFileCheckRound();
    // The counter runs on for the whole process, so only the difference from here is compared.
    const std::size_t reads = host::CachedFileReadCount();
    EXPECT_EQ(ValueOf(file), L"1");
    // Each rewrite is one byte longer than the last (K=1, K=22, K=333), so the file's size differs
    // even if a coarse clock gives equal times.
    WriteBehindTheHost(file, "[S]\nK=22\n");
    EXPECT_EQ(ValueOf(file), L"1");  // checked once in this command
    EXPECT_EQ(host::CachedFileReadCount(), reads + 1);
    host::EndFileCheckRound();
    EXPECT_EQ(ValueOf(file), L"22");  // no command: looked at again

    // This round checks the file and ends. Were its result carried over into the next round, the
    // read after the last write would still give 22.
    host::BeginFileCheckRound();
    EXPECT_EQ(ValueOf(file), L"22");
    host::EndFileCheckRound();
    WriteBehindTheHost(file, "[S]\nK=333\n");
    host::BeginFileCheckRound();
    EXPECT_EQ(ValueOf(file), L"333");  // a new command looks again
    host::EndFileCheckRound();
}

TEST_F(FileCheckRoundsTest, WhatTheHostWritesMovesOrRemovesIsSeenAtOnceInsideACommand)
{
    const fs::path folder = host::test::FreshFolder();
    const fs::path file = folder / "settings.ini";
    const fs::path other = folder / "other.ini";
    struct Case {
        const char* what;
        std::function<void()> change;  // leaves file holding K=<expected>, or no file
        std::wstring expected;
    };
    // Most cases change the file behind the host and then let the host touch a different path. The
    // new value shows only if a host change to any path makes all files be checked again.
    const Case cases[] = {
        {"another file replaced by the host",
         [&] {
             WriteBehindTheHost(file, "[S]\nK=2\n");
             ASSERT_EQ(host::ReplaceFileAtomically(other, std::string_view("x")), host::Status::Ok);
         },
         L"2"},
        {"a profile value written",
         [&] { ASSERT_TRUE(host::WriteProfileString(file, L"S", L"K", L"3")); }, L"3"},
        {"another file moved over it",
         [&] {
             WriteBehindTheHost(other, "[S]\nK=4\n");
             ASSERT_EQ(host::MovePath(other, folder / "moved.ini"), host::Status::Ok);
             // Written after the first move, so 44 can be seen only through the second one. That
             // move doesn't touch this file.
             WriteBehindTheHost(file, "[S]\nK=44\n");
             ASSERT_EQ(host::MovePath(folder / "moved.ini", folder / "again.ini"),
                       host::Status::Ok);
         },
         L"44"},
        {"a file removed",
         [&] {
             // The move case above took other.ini away, so it is made again for RemoveFile to have
             // something to remove.
             WriteBehindTheHost(other, "x");
             WriteBehindTheHost(file, "[S]\nK=5\n");
             ASSERT_EQ(host::RemoveFile(other), host::Status::Ok);
         },
         L"5"},
        {"a line appended to another file",
         [&] {
             WriteBehindTheHost(file, "[S]\nK=6\n");
             host::TextFile log;
             ASSERT_EQ(log.Open(folder / "log.txt", L"a"), host::Status::Ok);
             ASSERT_EQ(log.Write(L"a line\n"), host::Status::Ok);
             ASSERT_EQ(log.Close(), host::Status::Ok);
         },
         L"6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBehindTheHost(file, "[S]\nK=1\n");
        host::BeginFileCheckRound();
        // This read makes the file count as checked in the round. Without it the read after the
        // change would be the round's first and would pass whatever the host had noted.
        ASSERT_EQ(ValueOf(file), L"1");
        c.change();
        EXPECT_EQ(ValueOf(file), c.expected);
        host::EndFileCheckRound();
    }
}

TEST_F(FileCheckRoundsTest, AnAbsolutePathIsResolvedOncePerRoundUntilTheHostChangesAFile)
{
    const fs::path folder = host::test::FreshFolder();
    const std::wstring asked = host::PathToText(folder / "PARTS.TXT");
    std::ofstream(folder / "parts.txt") << "x";
    EXPECT_EQ(host::NormalizePath(asked), folder / "parts.txt");  // no round: found caselessly

    host::BeginFileCheckRound();
    EXPECT_EQ(host::NormalizePath(asked), folder / "parts.txt");
    // Only the case of one letter changes, so on a case-sensitive file system the path resolved
    // before no longer exists, yet the round still gives it.
    fs::rename(folder / "parts.txt", folder / "Parts.txt");       // behind the host's back
    EXPECT_EQ(host::NormalizePath(asked), folder / "parts.txt");  // as resolved in this round
    host::NoteFilesChanged();
    EXPECT_EQ(host::NormalizePath(asked), folder / "Parts.txt");
    host::EndFileCheckRound();
    fs::rename(folder / "Parts.txt", folder / "pArts.txt");
    EXPECT_EQ(host::NormalizePath(asked), folder / "pArts.txt");  // no round: looked at again
}

TEST_F(FileCheckRoundsTest, AFileChangedJustNowIsReadOnEveryCallInsideACommand)
{
    const fs::path file = host::test::FreshFolder() / "recent.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "[S]\nK=1\n";
    host::BeginFileCheckRound();
    EXPECT_EQ(ValueOf(file), L"1");
    // Not dated back, and just as long as the first text, so neither size nor a coarse time need
    // tell the two apart. Only reading again gives 2.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "[S]\nK=2\n";
    EXPECT_EQ(ValueOf(file), L"2");  // too recent for its stamp to be taken as checked
    host::EndFileCheckRound();
}

}  // namespace
