// The index files of the duct parts library and the palette combos they select, on the sample
// library.
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_index_combos.h"

#include "duct_library_fixture.h"

#include "tarvo/duct/core/part_record_readers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Checks how an index file leads to a size table and how its fields then set the palette's combos.
// DuctCore_GetSizeTablePath takes the division and kind chosen in the palette, reads their index
// and returns the table path with the index fields; DuctCore_SelectIndexedCombos takes both and
// selects the type or the material. The helpers that search and list a combo are tested on their
// own in between. Tests write their own index where the sample library does not have the wanted
// content.
const std::wstring kParts = L"C:\\kx\\Parts";

class IndexFilesTest : public DuctLibraryTest {
protected:
    void SetUp() override
    {
        DuctLibraryTest::SetUp();
        (void)duct::CurrentRouteFolder();  // the index reader takes the folder last stored
    }
};

TEST_F(IndexFilesTest, TheSampleIndexNamesTheSizeTableOfTypeAndMaterial)
{
    struct Case {
        const wchar_t* division;
        const wchar_t* kind;
        int mode;
        const wchar_t* path;
    };
    // The path is built from division, kind, type and material, and the material serves twice, as
    // the last folder and as the name of the .csv file.
    const Case cases[] = {
        {L"角ダクト", L"一般", 0, L"\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.csv"},
        {L"丸ダクト", L"フレキ", 0, L"\\経路\\ダクト\\丸ダクト\\フレキ\\フレキ\\アルミ\\アルミ.csv"},
        {L"角ダクト", L"一般", 1, L"untouched"},  // the sample has no ".fle"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind));
        ChooseKind(c.division, c.kind);
        std::wstring path = L"untouched";
        // A missing index still returns 0: the path keeps its old value but the old fields are
        // cleared, so callers cannot tell the cases apart by the result alone.
        host::StringList fields{L"old"};
        EXPECT_EQ(DuctCore_GetSizeTablePath(c.mode, &Palette(), path, fields), 0);
        const bool noIndex = std::wstring(c.path) == L"untouched";
        EXPECT_EQ(path, noIndex ? std::wstring(L"untouched") : kParts + c.path);
        EXPECT_EQ(fields.empty(), noIndex);
    }
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

TEST_F(IndexFilesTest, TheFirstRowOfTheIndexChoosesFolderAndTable)
{
    WriteTable("角ダクト/一般/一般.spi", L"A|B|C\nD|E|F\n");
    ChooseKind(L"角ダクト", L"一般");
    std::wstring path;
    host::StringList fields;
    ASSERT_EQ(DuctCore_GetSizeTablePath(0, &Palette(), path, fields), 0);
    EXPECT_EQ(path, kParts + L"\\経路\\ダクト\\角ダクト\\一般\\B\\C\\C.csv");
    // The rows run together into one list, so D, E and F follow as fields 3 to 5. The path uses
    // fields 1 and 2 of the first row, B and C.
    EXPECT_EQ(fields, (host::StringList{L"A", L"B", L"C", L"D", L"E", L"F"}));
}

TEST_F(IndexFilesTest, AnIndexOfTwoFieldsLeavesThePathAndTheCombosRefuse)
{
    WriteTable("角ダクト/一般/一般.spi", L"1|低圧\n");
    ChooseKind(L"角ダクト", L"一般");
    std::wstring path = L"before";
    host::StringList fields;
    EXPECT_EQ(DuctCore_GetSizeTablePath(0, &Palette(), path, fields), 0);
    EXPECT_EQ(path, L"before");
    EXPECT_EQ(fields, (host::StringList{L"1", L"低圧"}));
    // The two refusals are tested separately: here the path has a value but there are two fields
    // instead of three, and in the next line the fields are enough but the path is empty.
    EXPECT_EQ(DuctCore_SelectIndexedCombos(1, &Palette(), path, fields), -1);
    EXPECT_EQ(DuctCore_SelectIndexedCombos(1, &Palette(), L"", {L"1", L"低圧", L"亜鉛鉄板"}), -1);
}

TEST_F(IndexFilesTest, RefusalsReadNothing)
{
    ChooseKind(L"角ダクト", L"一般");
    std::wstring path = L"before";
    host::StringList fields{L"kept"};
    // An unknown mode gives -2, and a missing palette or one without a window gives -1. Unlike a
    // missing index, these refusals leave the old fields in place as well.
    EXPECT_EQ(DuctCore_GetSizeTablePath(2, &Palette(), path, fields), -2);
    EXPECT_EQ(DuctCore_GetSizeTablePath(0, nullptr, path, fields), -1);
    CDuctView unmade;  // no window
    EXPECT_EQ(DuctCore_GetSizeTablePath(0, &unmade, path, fields), -1);
    EXPECT_EQ(DuctCore_SelectIndexedCombos(1, &unmade, L"x.csv", {L"1", L"2", L"3"}), -1);
    EXPECT_EQ(path, L"before");
    EXPECT_EQ(fields, host::StringList{L"kept"});
}

TEST_F(IndexFilesTest, PaletteTextsThatLeadOutOfTheLibraryReadNothing)
{
    // An index file outside the kind folders that such a text would reach.
    WriteTable("角ダクト/一般.spi", L"1|低圧|亜鉛鉄板\n");
    // The texts hold a parent step, a separator or a drive colon. The outcome is the same as for a
    // missing index: result 0, the path kept and no fields, whereas reading the file written above
    // would give three.
    for (const wchar_t* kind : {L"..", L"一般\\..", L"a/b", L"C:x"}) {
        SCOPED_TRACE(host::ToUtf8(kind));
        ChooseKind(L"角ダクト", kind);
        std::wstring path = L"before";
        host::StringList fields;
        EXPECT_EQ(DuctCore_GetSizeTablePath(0, &Palette(), path, fields), 0);
        EXPECT_EQ(path, L"before");
        EXPECT_TRUE(fields.empty());
    }
}

TEST_F(IndexFilesTest, SelectComboItemSearchesAfterTheFirstItemAndWraps)
{
    Fill(ids::kTypeList, {L"低圧", L"低圧2", L"高圧"});
    host::StringList work{L"x"};
    const host::WindowHandle window = Palette().Handle();
    // The search matches beginnings of texts and starts behind item 0, so "低圧" finds "低圧2" at 1
    // before the exact text at 0. Item 0 is reached only when the search wraps round.
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, window, L"低圧", work), 1);
    EXPECT_TRUE(work.empty());
    EXPECT_EQ(Chosen(ids::kTypeList), 1);
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, window, L"高", work), 2);
    Fill(ids::kTypeList, {L"低圧", L"高圧"});
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, window, L"低", work), 0);  // wrapped round
    // A text that is not found also clears the selection, as the next check shows.
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, window, L"中圧", work), -1);
    EXPECT_EQ(Chosen(ids::kTypeList), -1);
    Fill(ids::kTypeList, {});
    // An empty combo gives -3 and an unknown control -2, both distinct from the -1 for no match;
    // without a window the result is 0.
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, window, L"低", work), -3);
    EXPECT_EQ(DuctCore_SelectComboItem(9999, window, L"低", work), -2);
    EXPECT_EQ(DuctCore_SelectComboItem(ids::kTypeList, host::WindowHandle{}, L"低", work), 0);
}

TEST_F(IndexFilesTest, ReadComboItemsListsTheTexts)
{
    Fill(ids::kMaterialList, {L"亜鉛鉄板", L"SUS"});
    host::StringList items;
    EXPECT_EQ(DuctCore_ReadComboItems(ids::kMaterialList, Palette().Handle(), items), 2);
    EXPECT_EQ(items, (host::StringList{L"亜鉛鉄板", L"SUS"}));
    // An unknown control and a missing window both count as 0 items.
    EXPECT_EQ(DuctCore_ReadComboItems(9999, Palette().Handle(), items), 0);
    EXPECT_EQ(DuctCore_ReadComboItems(ids::kMaterialList, host::WindowHandle{}, items), 0);
}

TEST_F(IndexFilesTest, TheIndexedTypeIsSelectedAndItsMaterialsListed)
{
    ChooseKind(L"角ダクト", L"一般");
    // The indexed type stands second, so choosing item 1 cannot be mistaken for a combo left on
    // its first item.
    Fill(ids::kTypeList, {L"高圧", L"低圧"});
    std::wstring path;
    host::StringList fields;
    ASSERT_EQ(DuctCore_GetSizeTablePath(0, &Palette(), path, fields), 0);
    // Mode 1 does more than select the type: it refills the material list for that type, takes
    // over the material and stores the table path in the palette.
    ASSERT_EQ(DuctCore_SelectIndexedCombos(1, &Palette(), path, fields), 0);
    EXPECT_EQ(Chosen(ids::kTypeList), 1);
    EXPECT_EQ(Palette().m_strType, L"低圧");
    EXPECT_EQ(Items(ids::kMaterialList), host::StringList{L"亜鉛鉄板"});
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    EXPECT_EQ(Palette().m_strPartsTable, path);

    // The list is refilled by hand with the indexed material second, so mode 2 has to move the
    // selection to 1. Mode 3 then succeeds without changing it.
    Fill(ids::kMaterialList, {L"SUS", L"亜鉛鉄板"});
    ASSERT_EQ(DuctCore_SelectIndexedCombos(2, &Palette(), path, fields), 0);
    EXPECT_EQ(Chosen(ids::kMaterialList), 1);
    ASSERT_EQ(DuctCore_SelectIndexedCombos(3, &Palette(), path, fields), 0);  // selects nothing
    EXPECT_EQ(Chosen(ids::kMaterialList), 1);
}

}  // namespace
}  // namespace tarvo::testing
