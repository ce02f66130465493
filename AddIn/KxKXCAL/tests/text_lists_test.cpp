// Table lines split at a separator with quoted fields kept whole, and texts joined.
#include "AddIn/KxKXCAL/toolbox/text_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case checks the fields and the returned count, which must equal the number of fields.
TEST(CalComnSplitQuoted, QuotedFieldsKeepTheirSeparatorsAndQuotes)
{
    struct Case {
        const char* what;
        std::wstring text;
        std::wstring separator;
        std::vector<std::wstring> fields;
    };
    // A separator at the end of the text gives one more, empty field, so the fourth case has
    // three. With the separator of two commas, the single comma in x, y is plain text.
    const Case cases[] = {
        {"a quoted middle field holds a bar", L"a|\"b|c\"|d", L"|", {L"a", L"\"b|c\"", L"d"}},
        {"an unclosed quote swallows the rest", L"a|\"b|c|d", L"|", {L"a", L"\"b|c|d"}},
        {"a lone double quote opens nothing", L"a|\"|b", L"|", {L"a", L"\"", L"b"}},
        {"fields are trimmed and tabs removed", L" a \t| b |", L"|", {L"a", L"b", L""}},
        {"a separator of two characters", L"x, y,,z", L",,", {L"x, y", L"z"}},
        {"no separator: the whole text trimmed", L"  a|b  ", L"", {L"a|b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector starts with an old entry, which must be gone from the result.
        std::vector<std::wstring> fields = {L"left over"};
        EXPECT_EQ(CalComn_SplitQuoted(c.text, c.separator, fields),
                  static_cast<int>(c.fields.size()));
        EXPECT_EQ(fields, c.fields);
    }
}

// What counts is the text built so far, not the position in the list: two empty texts leave
// nothing built, so b gets no separator before it.
TEST(CalComnJoinTexts, PutsTheSeparatorOnlyAfterATextWasBuilt)
{
    EXPECT_EQ(CalComn_JoinTexts({L"a", L"b", L"c"}, L"|"), L"a|b|c");
    EXPECT_EQ(CalComn_JoinTexts({L"", L"", L"b"}, L"|"), L"b") << "empty leading texts add none";
    EXPECT_EQ(CalComn_JoinTexts({}, L"|"), L"");
}

}  // namespace
