// The flexible-duct engine's library paths, read from the sample library's vez配管 folder: the
// type file, the route table, the size-table path and the folders above a path.
#include "tarvo/flexduct/kduct/kduct_paths.h"

#include "kduct_fixture.h"

#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "kxcomn/data/current_properties.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using KDuctPathsTest = KDuctTest;

TEST_F(KDuctPathsTest, TheTypeFileLiesBelowTheFirstSecondAndFourthText)
{
    // A\B\D\D.tpy below the route folder; C is not part of the path.
    WriteTable("A/B/D/D.tpy", L"7\r\n");
    // A decoy: a reader that put the third text into the path would find this file and return 8
    // instead of 7.
    WriteTable("A/B/C/D/D.tpy", L"8\r\n");
    EXPECT_EQ(KDuctCore_ReadTypeFile(L"A", L"B", L"C", L"D"), 7);
    EXPECT_EQ(KDuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキシブルダクト", L"アルミ"), 1)
        << "the sample type file";
    // The folder starts with a separator because it is appended straight to the parts root, as the
    // size-table path below shows.
    EXPECT_EQ(duct::flex::KDuctEngine().routeFolder, L"\\経路\\vez配管");
}

TEST_F(KDuctPathsTest, TypeFilesOutsideTheLibraryAreNotRead)
{
    // With this file in place, the rooted row differs from a readable path just by its leading
    // separator, so its 0 comes from refusing the text. A missing file gives 0 as well; callers
    // cannot tell the two apart.
    WriteTable("A/B/D/D.tpy", L"7\r\n");
    const struct {
        const char* what;
        const wchar_t *t1, *t2, *t4;
    } rows[] = {
        {"no such file", L"A", L"B", L"X"},
        {"an empty text", L"A", L"", L"D"},
        {"a parent folder", L"..", L"vez配管", L"A"},
        {"a rooted text", L"\\A", L"B", L"D"},
        {"a drive", L"C:", L"B", L"D"},
        {"a text with a separator", L"A\\B", L"D", L"D"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(KDuctCore_ReadTypeFile(row.t1, row.t2, L"C", row.t4), 0);
    }
}

TEST_F(KDuctPathsTest, RouteTableValues)
{
    const struct {
        const char* what;
        const wchar_t *folder, *table, *key;
        int result;
        const wchar_t* value;
    } rows[] = {
        {"a value", L"丸ダクト", L"フレキ", L"S016", 0, L"MARU"},
        {"a dash is empty", L"丸ダクト", L"フレキ", L"S501", -1, L""},
        {"no such key", L"丸ダクト", L"フレキ", L"S999", -1, L""},
        {"no such table", L"丸ダクト", L"一般", L"S016", -1, L""},
        {"a parent folder", L"..", L"ダクト", L"S016", -1, L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Failing reads must clear the output, hence the stale preset. A dash in the table counts
        // as no value: S501 exists but returns -1 and an empty text, exactly like the unknown key
        // S999.
        std::wstring value = L"stale";
        EXPECT_EQ(KDuctCore_ReadRouteTableValue(row.folder, row.table, row.key, value), row.result);
        EXPECT_EQ(value, row.value);
    }
}

TEST_F(KDuctPathsTest, TheSizeTablePathOfThePaletteChoice)
{
    EXPECT_EQ(KDuctCore_BuildSizeTablePath(palette), 0);
    // The last folder's name is used twice, once for the folder アルミ and once for the csv inside
    // it.
    EXPECT_EQ(palette.m_sizeTablePath, L"C:\\kx\\Parts\\経路\\vez配管\\丸ダクト\\フレキ\\アルミ\\アルミ.csv");

    const struct {
        const char* what;
        std::wstring useFolder;
    } rows[] = {{"an empty use", L""}, {"a parent folder", L".."}, {"a drive", L"D:"},
                {"a rooted use", L"\\Windows"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        palette.m_sizeTablePath = L"stale";
        // The second field of the use row supplies a folder of the path. When it is empty or would
        // lead out of the library, the call returns -1 and also clears m_sizeTablePath, so a path
        // from an earlier choice cannot linger.
        palette.m_useRows = {{L"x", row.useFolder}};
        EXPECT_EQ(KDuctCore_BuildSizeTablePath(palette), -1);
        EXPECT_EQ(palette.m_sizeTablePath, L"");
    }
}

TEST_F(KDuctPathsTest, ThePropertyFileOfTheChoiceWithItsTypeSuffix)
{
    // Flag 1 asks for the line weight, 2 for the linetype, and 0 for both. An output that was not
    // asked for is emptied, not left at its old value, and the same happens when the type has no
    // file or none is chosen.
    const struct {
        const char* what;
        int type, flags;
        const wchar_t* lineWeight;
        const wchar_t* linetype;
    } rows[] = {
        {"both", 1, 0, L"25", L"CONTINUOUS"},
        {"the line weight", 1, 1, L"25", L""},
        {"the linetype", 1, 2, L"", L"CONTINUOUS"},
        {"no file for the silencer type", 2, 0, L"", L""},
        {"no type chosen", -1, 0, L"", L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        palette.m_type.selection = row.type;
        std::wstring lineWeight = L"stale", linetype = L"stale";
        KDuctCore_ReadRouteProperties(palette, row.flags, lineWeight, linetype);
        EXPECT_EQ(lineWeight, row.lineWeight);
        EXPECT_EQ(linetype, row.linetype);
    }
}

TEST_F(KDuctPathsTest, RoutePropertiesBecomeCurrent)
{
    host::Database& db = doc->GetDatabase();
    // Header variables may hold a 16-bit or a 32-bit integer, so both are tried. The -999 for a
    // missing variable or another type matches none of the expected values.
    auto headerInt = [&](const wchar_t* name) {
        auto var = db.HeaderVar(name);
        if (const auto* s = var ? std::get_if<std::int16_t>(&var->value) : nullptr)
            return static_cast<int>(*s);
        if (const auto* v = var ? std::get_if<std::int32_t>(&var->value) : nullptr)
            return static_cast<int>(*v);
        return -999;
    };
    auto currentLayer = [&] {
        auto layer = db.OpenForRead<host::SymbolRecord>(db.CurrentLayer());
        return layer ? layer->Name() : std::wstring();
    };
    const int weightBefore = headerInt(L"CELWEIGHT");
    // Flag 4 restricts the call to the colour. It has to run before the full call: once that has
    // set CELWEIGHT to 35, an unwanted write of the same weight could no longer be seen.
    EXPECT_EQ(KDuctCore_ApplyRouteProperties(palette, 4), 0);
    EXPECT_EQ(headerInt(L"CECOLOR"), 2);
    EXPECT_EQ(headerInt(L"CELWEIGHT"), weightBefore) << "only the colour";
    EXPECT_EQ(KDuctCore_ApplyRouteProperties(palette, 0), 0);
    EXPECT_EQ(headerInt(L"CELWEIGHT"), 35);
    EXPECT_TRUE(host::EqualCaseless(KxComn_GetCurCeltype(), L"CONTINUOUS"));
    EXPECT_EQ(currentLayer(), L"_KX_vez配管_丸");

    palette.m_useRows = {{L"x", L".."}};
    EXPECT_EQ(KDuctCore_ApplyRouteProperties(palette, 0), -1);
}

// Both engines split a path into the two folders above its file; they differ for a path with
// two separators, where the flexible-duct engine still gives the folder one level up.
TEST_F(KDuctPathsTest, FoldersAboveAPathInBothEngines)
{
    struct Case {
        const wchar_t* path;
        int result;
        const wchar_t* twoUp;
        const wchar_t* oneUp;
        int ductResult;
        const wchar_t* ductOneUp;
    };
    // A full answer needs three separators: in a\b\c\d the names between them are b and c. With
    // two, both engines return -1, yet the flexible-duct one has already written b as the folder
    // one level up. A caller must therefore go by the result and not by whether a text changed.
    const Case cases[] = {
        {L"a\\b\\c\\d", 0, L"b", L"c", 0, L"c"},
        {L"C:\\kx\\丸ダクト\\フレキ\\アルミ.csv", 0, L"丸ダクト", L"フレキ", 0, L"フレキ"},
        {L"a\\b\\c", -1, L"untouched", L"b", -1, L"untouched"},
        {L"a\\b", -1, L"untouched", L"untouched", -1, L"untouched"},
        {L"", -1, L"untouched", L"untouched", -1, L"untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        std::wstring twoUp = L"untouched", oneUp = L"untouched";
        EXPECT_EQ(KDuctCore_SplitFolderNames(c.path, twoUp, oneUp), c.result);
        EXPECT_EQ(twoUp, c.twoUp);
        EXPECT_EQ(oneUp, c.oneUp);
        std::wstring upper = L"untouched", lower = L"untouched";
        EXPECT_EQ(DuctCore_SplitPartFolders(c.path, upper, lower), c.ductResult);
        EXPECT_EQ(lower, c.ductOneUp);
    }
}

}  // namespace
}  // namespace tarvo::testing
