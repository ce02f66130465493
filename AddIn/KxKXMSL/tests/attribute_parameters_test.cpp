// The attribute-ID parameter table: its lines, fields and exact look-ups.
#include "AddIn/KxKXMSL/records/attribute_parameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The folder is named after the running test, so tests do not overwrite each other's table.
fs::path WriteTable(const std::string& text)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::create_directories(folder);
    const fs::path file = folder / "params.csv";
    // Binary mode keeps the line ends exactly as given, which the carriage return case needs. The
    // stream is a temporary, so the file is closed and complete before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST(AttributeParameters, ReadsRowsOfThreeFieldsInFileOrder)
{
    // Eight lines give four triples: the comment, the blank line, the two-field SM03 line and the
    // one-field END line drop out, and SM07 after END is still read.
    const fs::path file = WriteTable(
        "# ID|code|text\n"
        "\n"
        "SM01|1|雨水桝\r\n"
        "SM01|2|汚水桝\n"
        "SM02|1|\"x|y\"\n"
        "SM03|only two\n"
        "END\n"
        "SM07|1|有\n");
    kxmsl::AttributeParameters triples;
    ASSERT_TRUE(kxmsl::ReadAttributeParameters(file, L"", triples));
    ASSERT_EQ(triples.size(), 4u) << "no END line ends this table; short lines are skipped";
    EXPECT_EQ(triples[0].text, L"雨水桝") << "the carriage return is trimmed";
    EXPECT_EQ(triples[2].id, L"SM02");
    EXPECT_EQ(triples[2].text, L"\"x|y\"") << "a quoted run keeps its separator";
    EXPECT_EQ(triples[3].id, L"SM07");

    // The same vector is passed again. Two triples, not six, show that a read replaces the old
    // contents; the ID given as second argument keeps only the SM01 rows.
    ASSERT_TRUE(kxmsl::ReadAttributeParameters(file, L"SM01", triples));
    EXPECT_EQ(triples.size(), 2u);
}

TEST(AttributeParameters, AMissingOrEmptyTableGivesNoTriples)
{
    // Filled beforehand, so that an empty result proves the failed read cleared it.
    kxmsl::AttributeParameters triples = {{L"x", L"y", L"z"}};
    // The path lies below a regular file, so it cannot exist.
    EXPECT_FALSE(kxmsl::ReadAttributeParameters(WriteTable("") / "missing.csv", L"", triples));
    EXPECT_TRUE(triples.empty());
    triples = {{L"x", L"y", L"z"}};
    EXPECT_FALSE(kxmsl::ReadAttributeParameters(WriteTable("# only\n"), L"", triples));
    EXPECT_TRUE(triples.empty());
}

TEST(AttributeParameters, LookUpsAreExactAndTakeTheFirstMatch)
{
    // Codes 1 and 9 share one text, so looking up the code for that text must choose, and takes 1.
    // ChoiceTexts does not merge the two and lists the text twice.
    const kxmsl::AttributeParameters triples = {
        {L"SM01", L"1", L"雨水桝"},
        {L"SM01", L"2", L"汚水桝"},
        {L"SM01", L"9", L"雨水桝"},
        {L"SM02", L"1", L"有"},
    };
    EXPECT_EQ(kxmsl::TextForCode(triples, L"SM01", L"2"), L"汚水桝");
    EXPECT_EQ(kxmsl::TextForCode(triples, L"SM01", L"4"), L"");
    EXPECT_EQ(kxmsl::TextForCode(triples, L"sm01", L"1"), L"") << "case-sensitive";
    EXPECT_EQ(kxmsl::CodeForText(triples, L"SM01", L"雨水桝"), L"1");
    EXPECT_EQ(kxmsl::CodeForText(triples, L"SM01", L""), L"");
    EXPECT_EQ(kxmsl::ChoiceTexts(triples, L"SM01"),
              (host::StringList{L"雨水桝", L"汚水桝", L"雨水桝"}));
    EXPECT_TRUE(kxmsl::ChoiceTexts(triples, L"SM04").empty());
}

}  // namespace
