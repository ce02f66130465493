// Caseless look-ups keep a settled folder's listing: every entry added, removed or renamed since,
// and a folder put in its place, is still seen, and a folder changed just now is listed again.
#include "host/base/paths.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

TEST(FolderListings, AFolderChangedJustNowIsListedOnEveryLookUp)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    const fs::path parts = root / "drive-c/Parts";
    host::test::WriteBytes(parts / "A.dxf", "x");
    const auto listedAt = fs::last_write_time(parts);
    // Listed just after a change: a change within the same clock tick would keep the folder's
    // time, so the listing is not kept.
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
