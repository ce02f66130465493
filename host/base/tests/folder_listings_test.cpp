// Caseless look-ups keep a settled folder's listing, and a listing of a folder being written into
// brought up to date with its changes: every entry added, removed or renamed since, by any
// program, and a folder put in its place, is still seen.
#include "host/base/paths.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets the folder's time back by an hour: its listing is kept from then on.
void SettleFolder(const fs::path& folder)
{
    fs::last_write_time(folder, fs::last_write_time(folder) - std::chrono::hours(1));
}

}  // namespace

TEST(FolderListings, ALookUpAfterAChangeOfTheFolderSeesTheChange)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path parts = root / "drive-c/KX/Parts";
    host::test::WriteBytes(parts / "Elbow.DXF", "x");
    SettleFolder(parts);
    EXPECT_EQ(host::NormalizePath(L"C:\\kx\\parts\\ELBOW.dxf"), parts / "Elbow.DXF");
    EXPECT_EQ(host::NormalizePath(L"C:\\kx\\parts\\TEE.dxf"), parts / "TEE.dxf");  // none yet

    struct Step {
        const char* what;
        std::function<void()> change;
        const wchar_t* asked;
        fs::path found;
    };
    const Step steps[] = {
        {"an entry added", [&] { host::test::WriteBytes(parts / "Tee.Dxf", "x"); },
         L"C:\\kx\\parts\\TEE.dxf", parts / "Tee.Dxf"},
        {"an entry renamed", [&] { fs::rename(parts / "Tee.Dxf", parts / "Cross.Dxf"); },
         L"C:\\kx\\parts\\TEE.dxf", parts / "TEE.dxf"},
        {"an entry removed", [&] { fs::remove(parts / "Elbow.DXF"); },
         L"C:\\kx\\parts\\ELBOW.dxf", parts / "ELBOW.dxf"},
        // Another folder in its place with the very same time: told apart by its inode.
        {"the folder replaced",
         [&] {
             const auto time = fs::last_write_time(parts);
             fs::rename(parts, root / "drive-c/KX/Old");
             host::test::WriteBytes(parts / "Reducer.DXF", "x");
             fs::last_write_time(parts, time);
         },
         L"C:\\kx\\parts\\reducer.dxf", parts / "Reducer.DXF"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each lookup first on the settled listing, then after the change.
        EXPECT_EQ(host::NormalizePath(L"C:\\kx\\parts\\cross.dxf").parent_path(), parts);
        step.change();
        EXPECT_EQ(host::NormalizePath(step.asked), step.found);
        SettleFolder(parts);
    }
}

TEST(FolderListings, AChangeThatLeavesTheFolderTimeAsItWasIsSeen)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path parts = root / "drive-c/Parts";
    host::test::WriteBytes(parts / "A.dxf", "x");
    const auto listedAt = fs::last_write_time(parts);
    // Listed just after a change: a change within the same clock tick would keep the folder's
    // time, so the listing is not trusted by its time (it is listed again, or watched).
    EXPECT_EQ(host::NormalizePath(L"C:\\parts\\b.DXF"), parts / "b.DXF");
    host::test::WriteBytes(parts / "B.dxf", "x");
    fs::last_write_time(parts, listedAt);  // the time a coarse clock would have left
    EXPECT_EQ(host::NormalizePath(L"C:\\parts\\b.DXF"), parts / "B.dxf");
}

// A folder changed just now is searched as it is read, a settled one through its kept listing:
// both give the same entry, the exactly smallest of those equal caselessly.
TEST(FolderListings, AChangedAndASettledFolderGiveTheSameEntry)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path nf = root / "drive-c/NF";
    for (const char* name : {"b.dxf", "B.dxf", "b.DXF", "配管Ａ.csv", "line-001.csv",
                             "line-001.csv.bak", "line-01.csv", "Ａ.csv"})
        host::test::WriteBytes(nf / fs::u8path(name), "x");
    struct Case {
        const wchar_t* asked;
        fs::path found;
    };
    const Case cases[] = {
        {L"C:\\nf\\B.DXF", nf / "B.dxf"},
        {L"C:\\nf\\配管ａ.CSV", nf / fs::u8path("配管Ａ.csv")},
        {L"C:\\nf\\LINE-001.csv", nf / "line-001.csv"},
        {L"C:\\nf\\line-002.csv", nf / "line-002.csv"},  // none: as asked
        {L"C:\\nf\\LINE-01.CSV", nf / "line-01.csv"},     // shorter and longer names near it
        {L"C:\\nf\\a.CSV", nf / "a.CSV"},                 // a full-width letter is another one
        {L"C:\\nf\\ａ.CSV", nf / fs::u8path("Ａ.csv")},
    };
    for (const bool settled : {false, true}) {
        if (settled)
            SettleFolder(nf);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (settled ? "settled " : "changed ")
                                            << host::ToUtf8(c.asked));
            EXPECT_EQ(host::NormalizePath(c.asked), c.found);
        }
    }
}

namespace {

// The entry a full read of the folder gives for name: the exactly smallest of those equal to it
// caselessly, or the name as asked when none is.
fs::path ScannedEntry(const fs::path& folder, const std::wstring& name)
{
    std::optional<fs::path> best;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path found = entry.path().filename();
        if (host::EqualCaseless(host::PathToText(found), name) && (!best || found < *best))
            best = found;
    }
    return folder / (best ? *best : host::ToPath(name));
}

// Gives the folder the time of now, as a folder being written into has.
void TouchFolder(const fs::path& folder)
{
    fs::last_write_time(folder, fs::file_time_type::clock::now());
}

}  // namespace

// A folder being written into keeps its listing from one look-up to the next and brings it up
// to date with every change, made by this process or another: each look-up gives what a full
// read of the folder gives.
TEST(FolderListings, AFolderBeingWrittenIntoSeesEveryChangeSinceItsLastLookUp)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path nf = root / "drive-c/NF";
    host::test::WriteBytes(nf / "Line-001.csv", "x");
    struct Step {
        const char* what;
        std::function<void()> change;
        const wchar_t* asked;
    };
    const auto run = [&](const std::string& command) {
        ASSERT_EQ(std::system(("cd '" + nf.string() + "' && " + command).c_str()), 0);
    };
    const Step steps[] = {
        {"nothing", [] {}, L"LINE-001.CSV"},
        {"a file written", [&] { host::test::WriteBytes(nf / "Line-002.csv", "x"); },
         L"line-002.CSV"},
        {"a file written by another program", [&] { run("printf x > '[Convert]Line-002.csv'"); },
         L"[convert]LINE-002.csv"},
        {"a smaller name of the same letters", [&] { run("printf x > LINE-002.csv"); },
         L"line-002.csv"},
        {"that name removed", [&] { run("rm LINE-002.csv"); }, L"line-002.csv"},
        {"a file renamed", [&] { fs::rename(nf / "Line-001.csv", nf / "Old-001.csv"); },
         L"LINE-001.csv"},
        {"the new name", [] {}, L"old-001.CSV"},
        {"a file renamed in by another program", [&] { run("printf x > .t && mv .t Tee.csv"); },
         L"TEE.CSV"},
        {"a file made and removed", [&] { run("printf x > Gone.csv && rm Gone.csv"); },
         L"gone.csv"},
        {"a removed file made again", [&] { run("rm Tee.csv && printf x > tee.csv"); },
         L"TEE.csv"},
        {"the folder replaced",
         [&] {
             fs::rename(nf, root / "drive-c/NF-old");
             host::test::WriteBytes(nf / "Tee.CSV", "x");
         },
         L"tee.csv"},
        {"a file in the new folder", [&] { host::test::WriteBytes(nf / "Cross.csv", "x"); },
         L"CROSS.csv"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        TouchFolder(nf);  // however coarse the clock, the folder counts as changed just now
        EXPECT_EQ(host::NormalizePath(std::wstring(L"C:\\nf\\") + step.asked),
                  ScannedEntry(nf, step.asked));
    }
}

// An export's pattern: a file written, looked up and handed to a program that writes another
// beside it, file after file; every look-up gives what a full read gives.
TEST(FolderListings, FilesWrittenOneAfterAnotherAreEachFoundAsAFullReadFindsThem)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path nf = root / "drive-c/NF";
    fs::create_directories(nf);
    for (int i = 0; i < 60; ++i) {
        const std::wstring name = L"Line-" + std::to_wstring(i) + L".csv";
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(host::NormalizePath(L"C:\\nf\\" + name), nf / host::ToPath(name));
        host::test::WriteBytes(nf / host::ToPath(name), "x");
        if (i % 3 == 0) {
            const std::string converted = "[Convert]" + host::ToUtf8(name);
            ASSERT_EQ(std::system(("printf x > '" + (nf / converted).string() + "'").c_str()), 0);
        }
        const std::wstring upper = L"LINE-" + std::to_wstring(i) + L".CSV";
        EXPECT_EQ(host::NormalizePath(L"C:\\nf\\" + upper), ScannedEntry(nf, upper));
        EXPECT_EQ(host::NormalizePath(L"C:\\nf\\[CONVERT]" + name),
                  ScannedEntry(nf, L"[CONVERT]" + name));
    }
}

// More changes between two look-ups than the system keeps reports of: the kept listing cannot
// be trusted any more and the folder is read again.
TEST(FolderListings, MoreChangesThanReportsKeptMakeTheFolderBeReadAgain)
{
    std::ifstream limitFile("/proc/sys/fs/inotify/max_queued_events");
    long limit = 0;
    if (!(limitFile >> limit) || limit <= 0 || limit > 40000)
        GTEST_SKIP() << "no small limit of kept reports here";
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path nf = root / "drive-c/NF";
    host::test::WriteBytes(nf / "First.csv", "x");
    EXPECT_EQ(host::NormalizePath(L"C:\\nf\\FIRST.CSV"), nf / "First.csv");
    for (long i = 0; i <= limit; ++i)
        std::ofstream(nf / ("f" + std::to_string(i)));
    host::test::WriteBytes(nf / "Last.csv", "x");
    EXPECT_EQ(host::NormalizePath(L"C:\\nf\\LAST.CSV"), nf / "Last.csv");
}
