/*
 * Tests the two look-up tables behind attribute IDs: one gives an ID its title, the other gives an
 * ID its choices of code and label. Look-ups either read the table from the standard-parts folder
 * named in the settings or use rows passed in by the caller, and the tests take away the settings
 * key or the file to tell the two apart. Choices and rows come back as raw list pointers, which
 * the test class frees.
 */
#include "kxcomn/data/attribute_id_tables.h"

#include "attribute_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::StringList;
using kxcomn::StringListArray;

// Fixture tables (tests/data/attributes/Parts, CP932):
//   属性IDタイトル.csv:  S401 取付高さ, S120 口径, SZAI 材質, SEMP with an empty title, S121 alone
//   属性IDパラメータ.csv: SZAI SGP/SUS/VP, then "szai|sgp|白ガス管", and S501 with two columns
class AttributeIdTablesTest : public kxcomn_test::AttributeFixture {
protected:
    void TearDown() override
    {
        // Both arrays own their lists, so they are freed here whether or not the test ran to its
        // end.
        KxComn_RemoveAllFree(m_choices);
        KxComn_RemoveAllFree(m_rows);
        AttributeFixture::TearDown();
    }
    void RemoveStandardPartsKey() { SetMainKey(L"環境設定", L"標準部品", nullptr); }

    // Joins each list with commas so that arrays of pointers can be compared by content.
    static StringList Texts(const StringListArray& lists)
    {
        StringList texts;
        for (const auto* list : lists)
            texts.push_back(host::Join(*list, L","));
        return texts;
    }

    CAttributeData m_data;
    StringListArray m_choices;
    StringListArray m_rows;
};

TEST_F(AttributeIdTablesTest, TitlesComeFromTheTitleTable)
{
    struct Case {
        const wchar_t* attributeId;
        const wchar_t* title;
    };
    // IDs match without regard to case. An ID without a usable title comes back between dashes, so
    // a caller still has something to display.
    const Case cases[] = {
        {L"S401", L"取付高さ"}, {L"s401", L"取付高さ"},
        {L"SZAI", L"材質"},     {L"SEMP", L"--SEMP--"},  // an empty title
        {L"S121", L"--S121--"},                          // a row with one column never matches
        {L"XXXX", L"--XXXX--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.attributeId));
        EXPECT_EQ(m_data.GetItemName(c.attributeId), c.title);
    }
}

TEST_F(AttributeIdTablesTest, GivenTitleRowsAreUsedInsteadOfTheFile)
{
    StringList given = {L"S401", L"高さ"};
    // The null entry must be skipped, not followed, on the way to the matching row.
    const StringListArray rows = {nullptr, &given};
    EXPECT_EQ(m_data.GetItemName(L"S401", &rows), L"高さ");
    EXPECT_EQ(m_data.GetItemName(L"S120", &rows), L"--S120--");
    const StringListArray none;
    // An empty array still counts as given rows: the file does hold S401, but it is not consulted.
    EXPECT_EQ(m_data.GetItemName(L"S401", &none), L"--S401--");

    RemoveStandardPartsKey();
    // Given rows make the settings key unnecessary.
    EXPECT_EQ(m_data.GetItemName(L"S401", &rows), L"高さ");
}

TEST_F(AttributeIdTablesTest, TitlesWithoutTheStandardPartsKeyOrTableAreEmptyOrDashed)
{
    // With the key present but the table missing, the ID comes back in dashes; without the key the
    // title is empty. Callers can tell the two apart.
    fs::remove(PartsFolder() / "属性IDタイトル.csv");
    EXPECT_EQ(m_data.GetItemName(L"S401"), L"--S401--");
    RemoveStandardPartsKey();
    EXPECT_EQ(m_data.GetItemName(L"S401"), L"");
}

TEST_F(AttributeIdTablesTest, ParametersGiveTheChoicesAndTheLabelOfACode)
{
    struct Case {
        const wchar_t* code;
        const wchar_t* label;
    };
    // SGP matches two rows, SGP and the later sgp, and takes the label of the later one. XXX
    // matches none, so the label keeps what the caller put there.
    const Case cases[] = {
        {L"SUS", L"ステンレス鋼管"},
        {L"SGP", L"白ガス管"},  // codes compare ignoring case; the last matching row wins
        {L"XXX", L"unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        std::wstring label = L"unchanged";
        // Choices are appended, so the lists of the previous case must go first.
        KxComn_RemoveAllFree(m_choices);
        ASSERT_EQ(m_data.GetItemParameter(L"SZAI", c.code, label, m_choices), 0);
        EXPECT_EQ(label, c.label);
        // The choices are all rows of the ID, in file order and whatever code was asked for. The
        // row written szai belongs to them and keeps its own spelling.
        EXPECT_EQ(Texts(m_choices),
                  (StringList{L"SZAI,SGP,配管用炭素鋼鋼管", L"SZAI,SUS,ステンレス鋼管",
                              L"SZAI,VP,硬質ポリ塩化ビニル管", L"szai,sgp,白ガス管"}));
    }
}

TEST_F(AttributeIdTablesTest, ALargeParameterTableGivesEveryChoice)
{
    // Large enough to show up a row limit or a look-up that slows down badly with size. The code
    // asked for sits in the last row, so the whole table has to be passed through.
    constexpr int kRows = 200000;
    {
        std::ofstream out(PartsFolder() / host::ToPath(L"属性IDパラメータ.csv"), std::ios::binary);
        for (int i = 0; i < kRows; ++i)
            out << "SZAI|C" << i << "|T" << i << "\r\n";
    }
    std::wstring label;
    ASSERT_EQ(m_data.GetItemParameter(L"SZAI", L"C199999", label, m_choices), 0);
    EXPECT_EQ(label, L"T199999");
    ASSERT_EQ(m_choices.size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(host::Join(*m_choices.back(), L","), L"SZAI,C199999,T199999");
}

TEST_F(AttributeIdTablesTest, ParameterRowsWithTooFewColumnsGiveNoChoice)
{
    std::wstring label = L"unchanged";
    // This entry shows that rows with too few columns neither add a choice nor clear the ones
    // already there.
    m_choices.push_back(new StringList{L"kept"});
    ASSERT_EQ(m_data.GetItemParameter(L"S501", L"P01", label, m_choices), 0);
    EXPECT_EQ(label, L"unchanged");
    EXPECT_EQ(Texts(m_choices), StringList{L"kept"});
}

TEST_F(AttributeIdTablesTest, ParametersNeedTheStandardPartsKeyOnlyWithoutGivenRows)
{
    StringList given = {L"STYP", L"1", L"横型"};
    const StringListArray rows = {&given};
    RemoveStandardPartsKey();
    std::wstring label;
    // With neither key nor given rows there is no table to read: the call fails and adds no
    // choices.
    EXPECT_EQ(m_data.GetItemParameter(L"SZAI", L"SGP", label, m_choices), -1);
    EXPECT_TRUE(m_choices.empty());
    ASSERT_EQ(m_data.GetItemParameter(L"STYP", L"1", label, m_choices, &rows), 0);
    EXPECT_EQ(label, L"横型");
    EXPECT_EQ(Texts(m_choices), StringList{L"STYP,1,横型"});
}

TEST_F(AttributeIdTablesTest, CodeOfALabelFillsTheCallersRowsOnce)
{
    std::wstring code = L"unchanged";
    // This is the reverse look-up, from label to code. It leaves the whole table in the caller's
    // array: the four rows of SZAI and the one of S501 make five.
    ASSERT_EQ(m_data.GetItemParameter2(L"szai", L"ステンレス鋼管", code, m_rows), 0);
    EXPECT_EQ(code, L"SUS");
    ASSERT_EQ(m_rows.size(), 5u);

    // The rows are kept: without the key the next look-up still works from them.
    RemoveStandardPartsKey();
    ASSERT_EQ(m_data.GetItemParameter2(L"SZAI", L"白ガス管", code, m_rows), 0);
    EXPECT_EQ(code, L"sgp");
    code = L"unchanged";
    // 鋼管 is only the tail of ステンレス鋼管; a label has to match in full.
    ASSERT_EQ(m_data.GetItemParameter2(L"SZAI", L"鋼管", code, m_rows), 0);
    EXPECT_EQ(code, L"unchanged");

    KxComn_RemoveAllFree(m_rows);
    // Once the rows are freed the table must be read again, which fails without the key and leaves
    // the code alone.
    EXPECT_EQ(m_data.GetItemParameter2(L"SZAI", L"ステンレス鋼管", code, m_rows), -1);
    EXPECT_EQ(code, L"unchanged");
}

TEST_F(AttributeIdTablesTest, TablesAreFoundByTheTextsOfTheLibrary)
{
    EXPECT_EQ(kxcomn::StandardPartsFolder(), PartsFolderText());
    EXPECT_EQ(kxcomn::StandardPartsFile(kxcomn::kAttributeTitleTableName),
              PartsFolderText() + L"\\属性IDタイトル.csv");
    EXPECT_EQ(kxcomn::StandardPartsFile(kxcomn::kAttributeParameterTableName),
              PartsFolderText() + L"\\属性IDパラメータ.csv");
    RemoveStandardPartsKey();
    // A missing key gives no value at all, not an empty path.
    EXPECT_EQ(kxcomn::StandardPartsFolder(), std::nullopt);
}

}  // namespace
