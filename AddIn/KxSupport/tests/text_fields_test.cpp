// The supports' field splitter, number test, separator and INI reader.
#include "AddIn/KxSupport/defs/text_fields.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kxsupport;
using Fields = std::vector<std::wstring>;

// Quotes stay in the field, tabs are dropped even inside a text, and an empty separator returns
// the whole line trimmed. An unclosed quote swallows the separators after it, except where the
// field is nothing but the quote mark.
TEST(TextFields, SplitKeepsQuotedSeparatorsAndTrailingEmptyFields)
{
    const struct {
        const wchar_t* line;
        const wchar_t* separator;
        Fields fields;
    } cases[] = {
        {L"a|\"b|c\"|d", L"|", {L"a", L"\"b|c\"", L"d"}},
        {L"a|b|", L"|", {L"a", L"b", L""}},
        {L"  a | b  ", L"", {L"a | b"}},
        {L"x\t1,\t2", L",", {L"x1", L"2"}},
        {L"\"open|to the end", L"|", {L"\"open|to the end"}},
        {L"\"|b", L"|", {L"\"", L"b"}},
        {L"", L"|", {L""}},
    };
    for (const auto& c : cases) {
        // Starts with an old entry to show that the output is replaced, not added to.
        Fields fields{L"stale"};
        EXPECT_EQ(SplitFields(c.line, c.separator, fields), c.fields.size());
        EXPECT_EQ(fields, c.fields);
    }
}

TEST(TextFields, NumberTestAllowsOneLeadingSign)
{
    // The empty text and a lone point pass as numbers, so a true answer does not promise a digit.
    for (const wchar_t* text : {L"", L"12", L"-5", L"+0.5", L"0.0", L"."})
        EXPECT_TRUE(IsNumber(text)) << std::wstring(text).size();
    for (const wchar_t* text : {L"W", L"1-2", L"W/2", L"1e3", L" 1"})
        EXPECT_FALSE(IsNumber(text)) << std::wstring(text).size();
    EXPECT_EQ(ToNumber(L"12abc"), 12.0);
    EXPECT_EQ(ToNumber(L"abc"), 0.0);
    // Six significant digits are kept, so 1234568 loses its last one. The exponent form is one
    // that IsNumber refuses, as it does 1e3.
    EXPECT_EQ(ShortNumberText(1234568.0), L"1.23457e+06");
}

TEST(TextFields, SeparatorIsABarWithoutTheMainPlugIn)
{
    EXPECT_EQ(GetSeparator(), L"|");
}

TEST(TextFields, IniReaderAnswersEmptyForWhatIsMissing)
{
    const std::filesystem::path file =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "text_fields" / "definition.ini";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(host::WriteProfileString(file, L"基本", L"名称", std::wstring(300, L'x')));
    // Values are cut at 259 characters without any sign to the caller.
    EXPECT_EQ(ReadIniString(L"基本", L"名称", file).size(), 259u);
    // A missing key, section or file gives the same empty text, so the result does not tell which
    // one was absent.
    EXPECT_EQ(ReadIniString(L"基本", L"other", file), L"");
    EXPECT_EQ(ReadIniString(L"none", L"名称", file), L"");
    EXPECT_EQ(ReadIniString(L"基本", L"名称", file.parent_path() / "absent.ini"), L"");
}

}  // namespace
