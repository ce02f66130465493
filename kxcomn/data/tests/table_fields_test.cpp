// Checked fields of a table row: what each check takes, and the one line it says for what it
// refuses, naming the file, line and field.
#include "kxcomn/data/table_fields.h"

#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The first text opens each message and the second closes it, so the expected lines below start
// with "t.csv" and end with the row being passed over.
const kxcomn::TableSite kSite{L"t.csv", L"; the row is passed over"};

std::vector<std::wstring> Said()
{
    return host::Transcript::Get().Lines();
}

class TableFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A refusal already said is remembered for the process and not said again. Without this
        // reset, a message said by an earlier test could be missing here.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
    }
    void TearDown() override { kxcomn::ResetDataWarnings(); }
    // The one line said since the last call (empty when none), cleared for the next.
    static std::wstring OneLineSaid()
    {
        std::wstring found;
        int count = 0;
        for (const std::wstring& line : Said())
            if (!line.empty()) {
                found = line;
                ++count;
            }
        // Both are cleared together: the transcript so that the next call sees only new lines, the
        // remembered warnings so that the same refusal can be said again.
        host::Transcript::Get().Clear();
        kxcomn::ResetDataWarnings();
        EXPECT_LE(count, 1) << "one line at most";
        return found;
    }
};

TEST_F(TableFieldsTest, WholeAndRealFieldsTakeOnlyNumbersInRange)
{
    struct Case {
        const wchar_t* text;
        std::optional<int> whole;      // from 0 to 256
        std::optional<double> real;    // from -10 to 10
        const wchar_t* wholeSaid;      // empty: nothing said
    };
    const Case cases[] = {
        {L"7", 7, 7.0, L""},
        {L" 7 ", 7, 7.0, L""},
        {L"256", 256, std::nullopt, L""},
        {L"2.5", std::nullopt, 2.5, L"t.csv:3: field 2 (colour): \"2.5\" is no whole number from 0 to 256; the row is passed over"},
        {L"abc", std::nullopt, std::nullopt, L"t.csv:3: field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is passed over"},
        {L"1e999", std::nullopt, std::nullopt, L"t.csv:3: field 2 (colour): \"1e999\" is no whole number from 0 to 256; the row is passed over"},
        {L"-1", std::nullopt, -1.0, L"t.csv:3: field 2 (colour): \"-1\" is no whole number from 0 to 256; the row is passed over"},
        {L"", std::nullopt, std::nullopt, L"t.csv:3: field 2 (colour): \"\" is no whole number from 0 to 256; the row is passed over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(&c - cases));
        // Fields are counted from 1, so field 2 is the text under test. The 3 is the line number
        // the messages name.
        const kxcomn::NumberedRow row{3, {L"A", c.text}};
        EXPECT_EQ(kxcomn::WholeField(kSite, row, 2, L"colour", 0, 256), c.whole);
        EXPECT_EQ(OneLineSaid(), c.wholeSaid);
        // The same text is read with another range and kind, so the results may differ: 256 is a
        // whole number in range but too large for a real up to 10, and -1 is the reverse.
        EXPECT_EQ(kxcomn::RealField(kSite, row, 2, L"width", -10.0, 10.0), c.real);
        // For reals only the presence of a message is checked: one is said exactly when no value
        // comes back.
        EXPECT_EQ(OneLineSaid().empty(), c.real.has_value());
    }
}

TEST_F(TableFieldsTest, AMissingFieldOrAShortRowIsSaid)
{
    const kxcomn::NumberedRow row{5, {L"A", L"1"}};
    EXPECT_EQ(kxcomn::WholeField(kSite, row, 3, L"count", 0, 9), std::nullopt);
    EXPECT_EQ(OneLineSaid(), L"t.csv:5: field 3 (count) missing; the row is passed over");
    // The row has exactly the two fields needed, which is enough. The list of names serves the
    // message, as the refusal below shows.
    EXPECT_TRUE(kxcomn::HasFields(kSite, row, 2, L"name|count"));
    EXPECT_EQ(OneLineSaid(), L"");
    EXPECT_FALSE(kxcomn::HasFields(kSite, row, 3, L"name|count|width"));
    EXPECT_EQ(OneLineSaid(),
              L"t.csv:5: 2 fields, 3 are needed (name|count|width); the row is passed over");
}

TEST_F(TableFieldsTest, ARefusalIsSaidOnceHoweverOftenItIsMet)
{
    const kxcomn::NumberedRow row{2, {L"abc"}};
    // Each call still returns no value; only the message is held back after the first. OneLineSaid
    // would fail if it found more than one line.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kxcomn::WholeField(kSite, row, 1, L"n", 0, 9), std::nullopt);
    EXPECT_EQ(OneLineSaid(),
              L"t.csv:2: field 1 (n): \"abc\" is no whole number from 0 to 9; the row is passed "
              L"over");
}

TEST_F(TableFieldsTest, ATableWhoseLastRowHasNoLineEndIsSaidCutShort)
{
    const std::filesystem::path folder =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "table_fields";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "cut.csv";
    const kxcomn::TableSite site{host::PathToText(file), L""};
    const std::vector<kxcomn::NumberedRow> rows{{1, {L"a", L"1"}}, {2, {L"b", L"2"}}};
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // check reads the file. Binary mode keeps the line ends as written.
    std::ofstream(file, std::ios::binary) << "a|1\nb|2\n";
    EXPECT_FALSE(kxcomn::SayIfCutShort(site, rows));
    EXPECT_EQ(OneLineSaid(), L"");
    std::ofstream(file, std::ios::binary) << "a|1\nb|";
    EXPECT_TRUE(kxcomn::SayIfCutShort(site, rows));
    EXPECT_EQ(OneLineSaid(),
              host::PathToText(file) + L":2: the last row has no line end; the file looks cut short");
    // The file still lacks its last line end here, but with no rows there is no last row to
    // report.
    EXPECT_FALSE(kxcomn::SayIfCutShort(site, {})) << "an empty table is not cut";
}

}  // namespace
