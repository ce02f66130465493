#include "host/base/file_cache.h"

#include "host/base/profile.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void WriteRaw(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Dates the file back so that its stamp is trusted.
void Settle(const fs::path& file)
{
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(10));
}

}  // namespace

TEST(FileCache, ASettledFileIsDecodedOnceAndReadAgainWhenItChanges)
{
    host::ClearFileCache();
    const fs::path file = host::test::FreshFolder() / "table.csv";
    WriteRaw(file, "A|1\n");
    Settle(file);
    const std::size_t reads = host::CachedFileReadCount();
    const auto first = host::ReadTextFileCached(file);
    const auto second = host::ReadTextFileCached(file);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->get(), second->get());             // the same decoded text, shared
    EXPECT_EQ(host::CachedFileReadCount(), reads + 1);  // the second from the cache
    EXPECT_EQ((*first)->text, L"A|1\n");

    WriteRaw(file, "A|12\n");  // another size, behind the cache's back
    Settle(file);
    const auto changed = host::ReadTextFileCached(file);
    ASSERT_TRUE(changed);
    EXPECT_EQ((*changed)->text, L"A|12\n");
    EXPECT_EQ(host::CachedFileReadCount(), reads + 2);
    EXPECT_EQ((*first)->text, L"A|1\n");  // a holder keeps its copy
}

TEST(FileCache, AFileChangedJustNowIsReadOnEveryCall)
{
    host::ClearFileCache();
    const fs::path file = host::test::FreshFolder() / "recent.ini";
    WriteRaw(file, "[S]\nK=1\n");
    const std::size_t reads = host::CachedFileReadCount();
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"K", L""), L"1");
    WriteRaw(file, "[S]\nK=2\n");  // same size, and likely the same time stamp
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"K", L""), L"2");
    EXPECT_EQ(host::CachedFileReadCount(), reads + 2);
}

// How long a change is too recent for the stamp depends on what the time tells of the file
// system's clock: a time with a fraction of a second is trusted a little after it, a time of
// whole seconds only a second after it.
TEST(FileCache, AStampIsTrustedOnceTheFileSystemsClockHasMovedOn)
{
    using Clock = fs::file_time_type::clock;
    const auto now = Clock::now();
    const auto wholeSecondAhead =
        std::chrono::floor<std::chrono::seconds>(now) + std::chrono::seconds(3);
    auto fineBefore = now - std::chrono::milliseconds(300);
    if (fineBefore.time_since_epoch() % std::chrono::seconds(1) == Clock::duration::zero())
        fineBefore += std::chrono::microseconds(1);
    const struct {
        const char* name;
        fs::file_time_type time;
        std::size_t readsForTwoCalls;
    } cases[] = {{"fraction of a second, 300 ms ago", fineBefore, 1},
                 {"whole second", wholeSecondAhead, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::ClearFileCache();
        const fs::path file = host::test::FreshFolder() / "stamped.ini";
        WriteRaw(file, "[S]\nK=1\n");
        fs::last_write_time(file, c.time);
        const std::size_t reads = host::CachedFileReadCount();
        EXPECT_EQ(host::ReadProfileString(file, L"S", L"K", L""), L"1");
        EXPECT_EQ(host::ReadProfileString(file, L"S", L"K", L""), L"1");
        EXPECT_EQ(host::CachedFileReadCount(), reads + c.readsForTwoCalls);
    }
}

TEST(FileCache, AFileChangedJustNowIsParsedAgainOnlyWhenItsBytesChange)
{
    host::ClearFileCache();
    const fs::path file = host::test::FreshFolder() / "copied.ini";
    WriteRaw(file, "[S]\nK=1\n");
    const std::size_t reads = host::CachedFileReadCount();
    const auto first = host::ReadTextFileCached(file);
    const auto again = host::ReadTextFileCached(file);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(host::CachedFileReadCount(), reads + 2);  // too recent to trust its stamp
    EXPECT_EQ(first->get(), again->get()) << "the same bytes keep their decoded text";

    WriteRaw(file, "[S]\nK=2\n");  // same size, and likely the same time stamp
    const auto changed = host::ReadTextFileCached(file);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed->get(), first->get());
    EXPECT_EQ((*changed)->text, L"[S]\nK=2\n");
    EXPECT_EQ((*first)->text, L"[S]\nK=1\n");  // a holder keeps its copy
}

TEST(FileCache, WritesThroughTheHostForgetTheFileAndMissingFilesAreNotKept)
{
    host::ClearFileCache();
    const fs::path folder = host::test::FreshFolder();
    const fs::path file = folder / "project.prj";
    WriteRaw(file, "[PROJECT]\nNAME=P1\n");
    Settle(file);
    EXPECT_EQ(host::ReadProfileString(file, L"PROJECT", L"NAME", L""), L"P1");
    EXPECT_EQ(host::CachedFileCount(), 1u);
    ASSERT_TRUE(host::WriteProfileString(file, L"PROJECT", L"NAME", L"P2"));
    EXPECT_EQ(host::CachedFileCount(), 0u);
    Settle(file);  // the new text must come from the file, not from a stale entry
    EXPECT_EQ(host::ReadProfileString(file, L"PROJECT", L"NAME", L""), L"P2");

    const auto missing = host::ReadTextFileCached(folder / "missing.prj");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), host::Status::FileNotFound);
    EXPECT_EQ(host::CachedFileCount(), 1u);
    WriteRaw(folder / "missing.prj", "x");
    EXPECT_TRUE(host::ReadTextFileCached(folder / "missing.prj"));
}
