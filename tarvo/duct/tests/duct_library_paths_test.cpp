// Part file paths split and renamed for display, hyphenated use tables, old materials and the
// standard fitting folders, on the sample duct parts library.
#include "tarvo/duct/palette/duct_library_paths.h"

#include "duct_library_fixture.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using DuctLibraryPathsTest = DuctLibraryTest;

// These two functions work on the path text alone, so a null palette is passed and no fixture is
// needed.
TEST(DuctLibraryPaths, HyphenatedTablesAndPartPathsAreToldApart)
{
    struct Case {
        const wchar_t* path;
        int hyphenated;
    };
    // Three answers are told apart: 1 for a csv table whose file name is hyphenated, 0 for a csv
    // table without a hyphen in its name, and -1 for a path that is no csv. The extension is
    // matched in either case.
    const Case cases[] = {
        {L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気-2\\給気-2.csv", 1},
        {L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\給気.CSV", 0},
        {L"C:\\kx\\Parts\\経路\\ダクト-2\\角ダクト\\給気.csv", 0},  // only the file name counts
        {L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト.odr", -1},
        {L"給気-2", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(DuctView_IsHyphenatedTableName(nullptr, c.path), c.hyphenated);
    }

    struct Split {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
    };
    // The folder is the last directory alone, and the name loses everything from its first dot, so
    // エルボ90-01.kxf.bak becomes エルボ90-01.
    const Split splits[] = {
        {L"C:\\kx\\Parts\\経路部品\\ダクト継手\\角直付\\下端合わせ.dwg", L"角直付", L"下端合わせ"},
        {L"C:\\a\\b\\エルボ90-01.kxf.bak", L"b", L"エルボ90-01"},
        {L"丸.dwg", L"", L"丸"},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(host::ToUtf8(s.path));
        // A path without a directory must empty the folder, which a string that began empty could
        // not show.
        std::wstring folder = L"stale";
        std::wstring name;
        DuctView_SplitPartPath(nullptr, s.path, folder, name);
        EXPECT_EQ(folder, s.folder);
        EXPECT_EQ(name, s.name);
    }
}

TEST_F(DuctLibraryPathsTest, TheDisplayNameTableBesideAPartRenamesIt)
{
    // 表示名変換テーブル.csv of the sample's 給気 part folder: SA|給気|EA|排気.
    const std::wstring part = L"C:\\kx\\Parts\\経路\\ダクト\\給気\\エルボ90-01.dxf";
    struct Case {
        const wchar_t* name;
        const wchar_t* shown;
    };
    // A name is looked up without regard to case and replaced by the field after it: sa meets SA
    // in the first field and gives 給気. A name that is not in the table, such as RA, stays as it
    // is.
    const Case cases[] = {{L"sa", L"給気"}, {L"EA", L"排気"}, {L"RA", L"RA"},
                          {L"排気", L"排気"}};  // the last field has none after it
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        std::wstring name = c.name;
        DuctView_ConvertDisplayName(&Palette(), part, L"", name);
        EXPECT_EQ(name, c.shown);
    }
    std::wstring name = L"sa";
    DuctView_ConvertDisplayName(&Palette(), L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\x.dxf", L"",
                                name);
    EXPECT_EQ(name, L"sa") << "no table in that folder";
}

TEST_F(DuctLibraryPathsTest, OldMaterialNumbersNameTheirFolders)
{
    // An entry is split at its backslashes: 材質1=\低圧\GI gives type 低圧 and material GI. The table
    // path joins division, use, type and material in that order.
    WriteTable("旧材質情報.ini", L"[角ダクト給気]\n材質1=\\低圧\\GI\n材質2=\n材質3=GI\n");
    std::wstring type = L"-";
    std::wstring material = L"-";
    std::wstring folder = L"-";
    std::wstring table = L"-";
    DuctView_GetPartFilePaths(L"角ダクト", L"給気", 1, &type, &material, &folder, &table);
    EXPECT_EQ(type, L"低圧");
    EXPECT_EQ(material, L"GI");
    EXPECT_EQ(folder, L"\\低圧");
    EXPECT_EQ(table, L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI");
    for (const int number : {2, 3, 9}) {  // empty, no folder, missing: all untouched
        SCOPED_TRACE(number);
        // One string serves as all three outputs, so a write through any of them would show.
        std::wstring untouched = L"-";
        DuctView_GetPartFilePaths(L"角ダクト", L"給気", number, &untouched, &untouched, nullptr,
                                  &untouched);
        EXPECT_EQ(untouched, L"-");
    }
    // The palette's own look-up is the same table.
    type.clear();
    Palette().LookupOldMaterial(L"角ダクト", L"給気", 1, type, material);
    EXPECT_EQ(type, L"低圧");
}

TEST_F(DuctLibraryPathsTest, FittingPartFilesLieInTheirShapesFolder)
{
    std::wstring folder;
    // The folder is both returned and left in the argument, and it ends with a backslash so that a
    // file name can follow directly.
    EXPECT_EQ(DuctView_GetFittingFolder(folder, 1), L"C:\\kx\\Parts\\経路部品\\ダクト継手\\角ダクト継手\\");
    EXPECT_EQ(folder, L"C:\\kx\\Parts\\経路部品\\ダクト継手\\角ダクト継手\\");
    EXPECT_EQ(DuctView_GetFittingFolder(folder, 0), L"C:\\kx\\Parts\\経路部品\\ダクト継手\\丸ダクト継手\\");
    struct Case {
        int rectangular, placement, ductType, busDuct;
        const wchar_t* folder;
    };
    // A rectangular duct takes 角ダクト継手 whatever the other arguments. For a round one, type 2 at
    // placement 1 is the silencer folder and type 1 at placement 2 the flexible one, while type 1
    // at placement 3 falls back to 丸ダクト継手. The bus-duct flag changes only the parent folder.
    const Case cases[] = {
        {1, 1, 2, 0, L"ダクト継手\\角ダクト継手"},
        {1, 0, 0, 1, L"バスダクト継手\\角ダクト継手"},
        {0, 1, 2, 0, L"ダクト継手\\消音フレキシブルダクト継手"},
        {0, 2, 1, 0, L"ダクト継手\\フレキシブルダクト継手"},
        {0, 3, 1, 0, L"ダクト継手\\丸ダクト継手"},
        {0, 1, 0, 0, L"ダクト継手\\丸ダクト継手"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.folder));
        duct::DuctPaletteGlobals().busDuctMode = c.busDuct;
        std::wstring path;
        DuctView_GetFittingPartPath(&Palette(), c.rectangular, c.placement, c.ductType, L"E1.dwg",
                                    path);
        EXPECT_EQ(path, std::wstring(L"C:\\kx\\Parts\\経路部品\\") + c.folder + L"\\E1.dwg");
    }
    // The settings file is rewritten with the system folder alone, so the lookup finds no parts
    // folder and hands back the bare file name.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    std::wstring path;
    DuctView_GetFittingPartPath(&Palette(), 1, 0, 0, L"E1.dwg", path);
    EXPECT_EQ(path, L"E1.dwg") << "without the standard-parts setting";
}

}  // namespace
}  // namespace tarvo::testing
