// Keyword lists: local and global words, short forms by capital letters.
#include "host/editor/keywords.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(KeywordList, PairsLocalWordsWithGlobalWords)
{
    const KeywordList list = KeywordList::Parse(L"Ja Nein _Yes No");
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].local, L"Ja");
    EXPECT_EQ(list.Items()[0].global, L"Yes");
    EXPECT_EQ(list.Items()[1].global, L"No");
    // Without global words each keyword returns its own word.
    EXPECT_EQ(KeywordList::Parse(L"Width,Layer").Items()[1].global, L"Layer");
}

TEST(KeywordList, MatchesWholeWordsShortFormsAndGlobalWords)
{
    const KeywordList list = KeywordList::Parse(L"LType eXit Width Wipe ALL _LT X W WI ALL");
    struct Case {
        const wchar_t* typed;
        const wchar_t* expected;  // null: no match
    };
    const Case cases[] = {
        {L"LT", L"LT"},   {L"lty", L"LT"},     {L"ltype", L"LT"}, {L"L", nullptr},
        {L"x", L"X"},     {L"exit", L"X"},     {L"ex", L"X"},     {L"e", nullptr},
        {L"width", L"W"}, {L"W", nullptr},  // "W" abbreviates both Width and Wipe
        {L"WIP", L"WI"},  {L"AL", nullptr},    {L"all", L"ALL"},  {L"_X", L"X"},
        {L"_wi", L"WI"},  {L"_exit", nullptr}, {L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        auto match = list.Match(c.typed);
        if (c.expected == nullptr)
            EXPECT_FALSE(match);
        else
            EXPECT_EQ(match.value_or(L"(none)"), c.expected);
    }
}

}  // namespace
}  // namespace host
