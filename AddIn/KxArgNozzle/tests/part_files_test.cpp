// The nozzle parts library: an SDNM entry's folder and prefix, the part file's name and the
// figure preferred to the drawing, the sizes a part folder offers, and the B sizes.
#include "AddIn/KxArgNozzle/records/bsize_table.h"
#include "AddIn/KxArgNozzle/records/part_files.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Empties the running test's folder as well as naming it, so call it once per test, before any
// file is written; a second call would delete them.
fs::path CaseFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Drawings and figures get the same short content, so the results below rest on file names and
// presence alone.
void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "0\nEOF\n";
}

TEST(NozzlePartFiles, AnSdnmEntryGivesTheFolderAndThePrefix)
{
    struct Case {
        const wchar_t* sdnm;
        const wchar_t* folder;
        const wchar_t* prefix;
    };
    // The part after "|" is split at its last "/": what precedes it is the folder, with "/" turned
    // into "\" and a closing "\" kept, and the rest is the prefix. Without a "/" the folder is
    // empty.
    const Case cases[] = {
        {L"SDNM|配管/ノズル/NZ-", L"配管\\ノズル\\", L"NZ-"},
        {L"配管/ノズル/NZ-", L"配管\\ノズル\\", L"NZ-"},  // no "|": the whole entry
        {L"SDNM|NZ-", L"", L"NZ-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sdnm));
        const kxnozzle::PartLocation location = kxnozzle::PartLocationOfSdnm(c.sdnm);
        EXPECT_EQ(location.folder, c.folder);
        EXPECT_EQ(location.prefix, c.prefix);
    }
    // The size is written twice, so 50 becomes 50x50, followed by the part code.
    EXPECT_EQ(kxnozzle::PartFileName(kxnozzle::PartLocationOfSdnm(L"SDNM|配管/ノズル/NZ-"), L"50", L"01"),
              L"配管\\ノズル\\NZ-50x50-01.kxf");
}

TEST(NozzlePartFiles, TheFigureFileIsPreferredToTheDrawing)
{
    const fs::path root = CaseFolder();
    // The index goes in front of the folder unchanged, so it has to end in a separator.
    const std::wstring index = host::PathToText(root) + L"/";
    const kxnozzle::PartLocation location{L"ノズル\\", L"NZ-"};
    // Only the drawing exists at first, which shows the fallback; the figure added next wins
    // although the drawing is still there.
    Touch(root / "ノズル" / "NZ-50x50-01.dxf");
    EXPECT_EQ(kxnozzle::PartFilePath(index, location, L"50", L"01"), index + L"ノズル\\NZ-50x50-01.dxf");
    Touch(root / "ノズル" / "NZ-50x50-01.kxf");
    EXPECT_EQ(kxnozzle::PartFilePath(index, location, L"50", L"01"), index + L"ノズル\\NZ-50x50-01.kxf");
}

TEST(NozzlePartFiles, ASizeOfADrawingAndAFigureIsOfferedOnce)
{
    const fs::path folder = CaseFolder();
    // The order is by name, not by number, so 100 comes before 15. The figures then add only 20,
    // as 50 is already there; the second 15x15 file adds nothing, and 25 is left out for its
    // prefix.
    for (const char* name : {"NZ-50x50-01.dxf", "NZ-50x50-01.kxf", "NZ-15x15-01.dxf",
                             "NZ-100x100-01.dxf", "NZ-20x20-01.kxf", "NZ-15x15-05.dxf",
                             "OTHER-25x25-01.dxf"})
        Touch(folder / name);
    // The drawings in caseless name order, then the figures' new sizes.
    EXPECT_EQ(kxnozzle::OfferedSizes(folder, L"NZ-"),
              (std::vector<std::wstring>{L"100", L"15", L"50", L"20"}));
}

TEST(NozzleBSizes, TheFirstRowOfTheSizeKeyWinsAndAMissingFileIsSaid)
{
    const fs::path folder = CaseFolder();
    const fs::path file = folder / "Ｂサイズ.csv";
    // The repeated 50x50 row must not replace 2 with 9, and the row without "|" must not make the
    // read fail.
    ASSERT_EQ(host::WriteTextFile(file, L"15x15|1/2\r\n50x50|2\r\n50x50|9\r\nbad\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    const auto table = kxnozzle::ReadBSizeTable(host::PathToText(file));
    ASSERT_TRUE(table);
    EXPECT_EQ(kxnozzle::BSizeOf(*table, L"50"), L"2");
    EXPECT_EQ(kxnozzle::BSizeOf(*table, L"15"), L"1/2");
    // An unknown size gives empty text, whereas a missing file gives no table at all, so a caller
    // can tell them apart.
    EXPECT_EQ(kxnozzle::BSizeOf(*table, L"65"), L"");
    EXPECT_FALSE(kxnozzle::ReadBSizeTable(host::PathToText(folder / "none.csv")));
}

}  // namespace
