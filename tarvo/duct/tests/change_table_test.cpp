// The change table of the sample duct library switching the palette's type and material.
#include "tarvo/duct/drag/change_table.h"

#include "duct_library_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

// Each test starts from a palette showing 低圧 and 亜鉛鉄板, applies a change table and compares both
// the palette's texts and the rows chosen in its lists. The table lies in the folder of the type
// and material shown, and a switch needs the new type's folder to offer the named material, which
// is why tests call AddHighPressure before applying.
constexpr char kLowPressureFolder[] = "角ダクト/一般/低圧/亜鉛鉄板";
constexpr char kChangeTable[] = "角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.chg";

class ChangeTableTest : public DuctLibraryTest {
protected:
    // The list rows and the palette's texts are set separately and must agree here, since the
    // tests check the two against each other afterwards.
    void SetUp() override
    {
        DuctLibraryTest::SetUp();
        ChooseKind(L"角ダクト", L"一般");
        Fill(ids::kTypeList, {L"低圧", L"高圧"});
        Choose(ids::kTypeList, 0);
        Fill(ids::kMaterialList, {L"亜鉛鉄板"});
        Choose(ids::kMaterialList, 0);
        Palette().m_strType = L"低圧";
        Palette().m_strMaterial = L"亜鉛鉄板";
    }
    // A second type of the kind, 高圧, offering the materials given (each a copy of the
    // low-pressure tables under its own name).
    void AddHighPressure(std::initializer_list<const char*> materials)
    {
        for (const char* material : materials) {
            const fs::path to = DuctFolder() / "角ダクト/一般/高圧" / material;
            fs::create_directories(to);
            // The files take the material's name as their stem, as in the low-pressure folder:
            // ステンレス gets ステンレス.csv, .pro and .tpy. No .chg file is copied.
            for (const char* ext : {".csv", ".pro", ".tpy"})
                fs::copy_file(DuctFolder() / kLowPressureFolder / (std::string("亜鉛鉄板") + ext),
                              to / (std::string(material) + ext));
        }
    }
    std::wstring Shown(int id) const
    {
        // With no row chosen the index is negative; the empty text then fails a comparison instead
        // of indexing outside the list.
        const int row = Chosen(id);
        return row < 0 ? L"" : Items(id)[static_cast<std::size_t>(row)];
    }
    std::wstring TypeShown() const { return Shown(ids::kTypeList); }
    std::wstring MaterialShown() const { return Shown(ids::kMaterialList); }
};

TEST_F(ChangeTableTest, TheSampleTableSwitchesTypeAndMaterial)
{
    AddHighPressure({"亜鉛鉄板"});
    DuctCore_ApplyChangeTable(&Palette());  // the sample's "高圧|亜鉛鉄板"
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(TypeShown(), L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    EXPECT_EQ(MaterialShown(), L"亜鉛鉄板");
}

TEST_F(ChangeTableTest, FieldsNameTheBeginningOfAnItemAndFurtherFieldsAreIgnored)
{
    AddHighPressure({"ステンレス", "亜鉛鉄板"});
    // 高 finds 高圧 and 亜鉛 finds 亜鉛鉄板, while the third field has no effect. The row after END names
    // the other type and material, so using it would show up in the results.
    WriteTable(kChangeTable, L"# type|material\n高|亜鉛|余分\nEND\n低圧|ステンレス\n");
    DuctCore_ApplyChangeTable(&Palette());
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
    EXPECT_EQ(MaterialShown(), L"亜鉛鉄板");
}

TEST_F(ChangeTableTest, ATableThatCannotBeAppliedLeavesThePaletteAsItWas)
{
    // 高圧 offers ステンレス only, so the row "高圧|亜鉛鉄板" names a type that exists with a material it
    // lacks.
    AddHighPressure({"ステンレス"});
    struct Case {
        const char* what;
        const wchar_t* table;  // nullptr: no change table at all
    };
    // The cases share one palette that is not reset between them, so a change left behind by one
    // would also fail those after it. The case without a table comes last because it deletes the
    // file.
    for (const Case c : {Case{"one field", L"高圧\n"}, Case{"empty", L"# nothing\n"},
                         Case{"a type the type list lacks", L"超高圧|亜鉛鉄板\n"},
                         Case{"a material the new type lacks: the old type again",
                              L"高圧|亜鉛鉄板\n"},
                         Case{"no table", nullptr}}) {
        SCOPED_TRACE(c.what);
        if (c.table != nullptr)
            WriteTable(kChangeTable, c.table);
        else
            fs::remove(DuctFolder() / kChangeTable);
        DuctCore_ApplyChangeTable(&Palette());
        EXPECT_EQ(Palette().m_strType, L"低圧");
        EXPECT_EQ(TypeShown(), L"低圧");
        EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
        EXPECT_EQ(MaterialShown(), L"亜鉛鉄板");
    }
    DuctCore_ApplyChangeTable(nullptr);  // without a palette nothing happens
}

TEST_F(ChangeTableTest, APaletteTextThatWouldLeaveTheLibraryBuildsNoPath)
{
    // Checked with ASSERT because the next statement dereferences the optional.
    ASSERT_TRUE(duct::ChangeTablePath(Palette()).has_value());
    EXPECT_TRUE(duct::ChangeTablePath(Palette())->ends_with(
        L"\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.chg"));
    // With 高圧 on offer the sample table could be applied, so a type still at 低圧 shows that the bad
    // text stopped it.
    AddHighPressure({"亜鉛鉄板"});
    // A parent folder, both path separators and a drive colon, each put in as the palette's use.
    for (const wchar_t* bad : {L"..", L"a\\b", L"a/b", L"c:x"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(bad)));
        Palette().m_strUse = bad;
        EXPECT_EQ(duct::ChangeTablePath(Palette()), std::nullopt);
        DuctCore_ApplyChangeTable(&Palette());
        EXPECT_EQ(Palette().m_strType, L"低圧") << "nothing read";
    }
}

}  // namespace
}  // namespace tarvo::testing
