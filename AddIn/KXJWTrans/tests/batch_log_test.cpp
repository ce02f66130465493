/*
 * Checks the batch log byte by byte: the head for each direction, the three kinds of entry, and
 * what remains when a batch stops early or the file cannot be created. Start times are built from
 * local calendar values so that the printed stamp is the same in every time zone.
 */
#include "AddIn/KXJWTrans/app/batch_log.h"

#include "host/base/tests/test_files.h"
#include "host/ui/clock.h"

#include <gtest/gtest.h>

namespace {

// tm counts years from 1900 and months from 0, so March 2009 becomes 109 and 2. The -1 leaves it
// to mktime to decide on summer time.
std::time_t LocalTime(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(BatchLog, WritesTheHeadStampedByTheHostClockAndOneLinePerEntry)
{
    // Fixes the host's clock, so the stamp in the head matches the stored file.
    host::SetVirtualCalendarTime(LocalTime(2009, 3, 5, 14, 7));
    const auto file = host::test::FreshFolder() / "KXJWTRANS.LOG";
    kxjwtrans::BatchLog log;
    ASSERT_TRUE(log.Open(file, true, host::WallClockTime()));
    log.Converted(L"/data/1F.dwg", L"/data/1F.jww");
    log.Failed(L"/data/2F.dwg", L"/data/2F.jww");
    log.PreparationFailed(L"/data/3F.dwg");
    log.Close();
    EXPECT_EQ(host::test::ReadBytes(file),
              host::test::ReadBytes(host::test::DataFile("tests/data/KXJWTRANS.LOG")));
}

TEST(BatchLog, ABatchEndedEarlyKeepsTheHeadAndTheLinesSoFar)
{
    const auto file = host::test::FreshFolder() / "KXJWTRANS.LOG";
    host::test::WriteBytes(file, "the log of the batch before\r\n");
    {
        // The scope ends without Close, so the destructor has to leave the written lines complete
        // in the file.
        kxjwtrans::BatchLog log;
        ASSERT_TRUE(log.Open(file, false, LocalTime(2010, 12, 1, 9, 5)));
        log.Converted(L"/a/b.jww", L"/a/b.dwg");
    }
    // The older text is gone, and the hour 9 and minute 5 are padded to "09:05:00".
    EXPECT_EQ(host::test::ReadBytes(file),
              "JWCAD→Korvex一括変換処理ﾛｸﾞ情報\r\n実行日時:2010/12/01 09:05:00\r\n"
              "変換成功 ... (/a/b.jww) → (/a/b.dwg)\r\n");
}

TEST(BatchLog, ALogThatCannotBeCreatedTakesNoLines)
{
    const auto folder = host::test::FreshFolder();
    kxjwtrans::BatchLog log;
    // The parent folder does not exist and Open does not create it; the calls that follow must
    // then do nothing.
    EXPECT_FALSE(log.Open(folder / "missing" / "KXJWTRANS.LOG", true, 0));
    log.Converted(L"a", L"b");
    log.Close();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
