// The steel catalogues every steel plug-in reads: records taken in their order numbers, pipes with
// their diameters beside their names, and what a missing file, a short record or an empty
// catalogue leaves.
#include "AddIn/Steel3D/steel_catalogues.h"

#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/aec_member_styles.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using steel3d::test::SteelTest;

// Row numbers count from 1 and may not exceed the number of rows, and a repeated number keeps only
// its first row. With the rows A 1, B 1 and C 5, the count is three, so 5 is dropped, B loses to
// A, and only A is left. Gaps in the numbering leave no blank entries.
TEST(SteelCatalogueOrder, NamesFollowTheirNumbersAndNumbersOutOfRangeAreDropped)
{
    const struct {
        const char* what;
        steel3d::CatalogueRows rows;
        host::StringList names;  // after the name already in the list
    } cases[] = {
        {"ordered by number",
         {{L"L-50", L"2"}, {L"L-40", L"1"}, {L"L-65", L"3"}},
         {L"L-40", L"L-50", L"L-65"}},
        {"a repeated number and one past the count",
         {{L"A", L"1"}, {L"B", L"1"}, {L"C", L"5"}},
         {L"A"}},
        {"a number past the count", {{L"A", L"2"}, {L"B", L"1"}, {L"C", L"5"}}, {L"B", L"A"}},
        {"a repeat leaves its number's first",
         {{L"A", L"1"}, {L"B", L"1"}, {L"C", L"2"}},
         {L"A", L"C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with one name already in it, so each case also shows that sorting
        // appends after existing entries and does not clear or reorder them.
        host::StringList names = {L"first"};
        steel3d::SortCatalogueNames(c.rows, names);
        host::StringList expected = {L"first"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(names, expected);
    }
}

// The order comes from the catalogue and the filter from the styles. The styles arrive as L-65,
// L-40, yet the result is L-40, L-65, and L-50 drops out because no style has that name. Matching
// is case-sensitive, and repeats in the catalogue are kept.
TEST(SteelSizeList, OffersTheCatalogueNamesTheTemplateStylesInCatalogueOrder)
{
    const struct {
        const char* what;
        host::StringList ordered;
        host::StringList styles;
        host::StringList sizes;
    } cases[] = {
        {"unstyled names left out",
         {L"L-40", L"L-50", L"L-65"},
         {L"L-65", L"L-40"},
         {L"L-40", L"L-65"}},
        {"exact names only", {L"l-40"}, {L"L-40"}, {}},
        {"a name listed twice is offered twice", {L"A", L"A"}, {L"A"}, {L"A", L"A"}},
        {"no styles", {L"A"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(steel3d::BuildSizeList(c.ordered, c.styles), c.sizes);
    }
}

// Each row is name, diameter, number. The third row has number 7 among three rows, so it must
// vanish from both lists. If it were dropped from only one, every later index would pair a name
// with another pipe's diameter.
TEST(SteelCatalogueOrder, PipeNamesAndDiametersStayParallel)
{
    host::StringList names;
    host::StringList diameters;
    steel3d::SortPipeCatalogue(
        {{L"50A", L"60.5", L"2"}, {L"25A", L"34.0", L"1"}, {L"9A", L"9.9", L"7"}}, names, diameters);
    EXPECT_EQ(names, (host::StringList{L"25A", L"50A"}));
    EXPECT_EQ(diameters, (host::StringList{L"34.0", L"60.5"}));
}

class SteelCatalogueFileTest : public SteelTest {
protected:
    // The catalogue folder is part of the state reached through Steel3D_State(), so it is set
    // again for each test, after the base set-up, and points into the test's own folder.
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::Steel3D_State().catalogueFolder = Text(Folder() / "鋼材");
    }
    // Lays a file out the way the loader looks for it: a subfolder named after the kind, holding a
    // file of the same name with the extension .odr.
    void WriteCatalogue(const std::wstring& kind, const std::wstring& text)
    {
        WriteFile(Folder() / "鋼材" / host::ToPath(kind) / host::ToPath(kind + L".odr"), text);
    }
};

// Runs one kind at a time through writing, loading and looking up. The text rows are split at the
// bars: two fields, name and number, for most kinds, and three for pipes, whose diameter stands in
// the middle.
TEST_F(SteelCatalogueFileTest, EachFileGivesItsKindsListOrNothing)
{
    struct Case {
        const char* what;
        const wchar_t* kind;
        // Null and an empty string are separate cases: null writes no file, while an empty string
        // writes a file without records. Both have to end in empty lists.
        const wchar_t* file;  // null: no file
        host::StringList names;
        host::StringList diameters;
    };
    const Case cases[] = {
        {"missing file", L"丸鋼", nullptr, {}, {}},
        {"empty catalogue", L"平鋼", L"", {}, {}},
        {"only a comment", L"Ｈ形鋼", L"# none yet\r\n", {}, {}},
        {"ordered by number",
         L"Ｌ形鋼",
         L"L65x65x6|2\r\nL50x50x6|1\r\n",
         {L"L50x50x6", L"L65x65x6"},
         {}},
        // The record without its number cannot be placed and is left; the count is of whole ones.
        {"a short last row is left",
         L"Ｃ形鋼",
         L"C-100x50x5x7.5|1\r\nC-125x65x6x8\r\n",
         {L"C-100x50x5x7.5"},
         {}},
        {"a short pipe row is left", L"パイプ", L"25A|34.0|1\r\n50A|60.5\r\n", {L"25A"}, {L"34.0"}},
        // Each line is its own record: the empty field after a final "|" is dropped.
        {"a line ending in | keeps the lines after it", L"Ｈ形鋼", L"A|1|\r\nB|2\r\nC|3|\r\n",
         {L"A", L"B", L"C"}, {}},
        {"a pipe line ending in |", L"パイプ", L"25A|34.0|1|\r\n50A|60.5|2\r\n", {L"25A", L"50A"},
         {L"34.0", L"60.5"}},
        {"pipes keep their diameters",
         L"パイプ",
         L"50A|60.5|2\r\n25A|34.0|1\r\n",
         {L"25A", L"50A"},
         {L"34.0", L"60.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring kind = c.kind;
        // The whole catalogue folder goes before each case, so a file written by an earlier round
        // cannot supply names to a later one, above all where a kind comes up again.
        std::filesystem::remove_all(Folder() / "鋼材");
        if (c.file != nullptr)
            WriteCatalogue(kind, c.file);
        steel3d::SteelCatalogues lists;
        // A leftover diameter is planted so that loading has to empty the list even when the kind
        // is not pipes or its file is missing.
        lists.pipeDiameters = {L"OLD"};
        const wchar_t* const kinds[] = {c.kind};
        steel3d::LoadSteelCatalogues(lists, kinds);
        // The lookup gets the same kinds array as the load. It matches by text, since the kind is
        // passed as a separate string and not as the array's own pointer.
        EXPECT_EQ(*steel3d::CatalogueOfKind(lists, kinds, kind), c.names);
        EXPECT_EQ(lists.pipeDiameters, c.diameters);
    }
}

// Follows the size list from end to end: catalogue file, sorted names, styles read from a drawing,
// then the names found in both. The expected result relies on the sample template having no L-50
// style of its own.
TEST_F(SteelCatalogueFileTest, TheSizesOfAKindAreItsCatalogueNamesTheTemplateStyles)
{
    // A copy of the support template with the angles L-40 and L-65 of its own.
    const fs::path sample =
        fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf";
    const fs::path copy = Folder() / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf";
    {
        auto read = host::dxf::Read(sample);
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        // The two styles are added to the copy only, so the sample file stays unchanged for other
        // tests.
        for (const wchar_t* name : {L"L-40", L"L-65"})
            ASSERT_TRUE(host::EnsureAecMemberStyle(read->db, name));
        ASSERT_TRUE(host::dxf::Write(read->db, copy));
    }
    WriteCatalogue(L"Ｌ形鋼", L"L-50|2|\r\nL-40|1|\r\nL-65|3|\r\n");
    steel3d::SteelCatalogues lists;
    const wchar_t* const kinds[] = {L"Ｌ形鋼"};
    steel3d::LoadSteelCatalogues(lists, kinds);
    ASSERT_EQ(lists.angleNames, (host::StringList{L"L-40", L"L-50", L"L-65"}));

    SteelStyleDrawing drawing;
    // The drawing is asked for under a .dwg name although this test wrote a .dxf, so opening has
    // to accept the .dxf beside it.
    ASSERT_TRUE(Steel3D_OpenDrawing(Text(Folder() / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg"), true, drawing));
    host::StringList styles;
    Steel3D_ListMemberStyles(drawing.db, styles);
    EXPECT_EQ(steel3d::BuildSizeList(lists.angleNames, styles),
              (host::StringList{L"L-40", L"L-65"}));
}

TEST_F(SteelCatalogueFileTest, OnlyTheKindsAPlugInNamesAreReadAndFound)
{
    WriteCatalogue(L"丸鋼", L"RBφ16|1\r\n");
    WriteCatalogue(L"Ｈ形鋼", L"H-150x75x5x7|1\r\n");
    steel3d::SteelCatalogues lists;
    // The beam list starts filled and a beam catalogue exists on disk, so an empty list afterwards
    // shows both that old names are cleared and that a kind not asked for is not read.
    lists.hBeamNames = {L"OLD"};
    const wchar_t* const kinds[] = {L"丸鋼", L"角鋼"};
    steel3d::LoadSteelCatalogues(lists, kinds);
    EXPECT_EQ(lists.rodNames, (host::StringList{L"RBφ16"}));
    EXPECT_TRUE(lists.hBeamNames.empty()) << "emptied and not read";
    // The lookup returns the address of the list inside the passed catalogues, not a copy, so the
    // pointer is good only as long as that object lives.
    EXPECT_EQ(steel3d::CatalogueOfKind(lists, kinds, L"丸鋼"), &lists.rodNames);
    EXPECT_EQ(steel3d::CatalogueOfKind(lists, kinds, L"Ｈ形鋼"), nullptr);
    // This kind is in the kinds array but has no list behind it, so being asked for is not enough:
    // the result is null, just as for a kind left out of the array.
    EXPECT_EQ(steel3d::CatalogueOfKind(lists, kinds, L"角鋼"), nullptr) << "no such kind";
}

}  // namespace
