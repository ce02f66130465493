// Splitting at one character.
#include "tarvo/app/records/split_at_char.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

TEST(SplitAtCharTest, PiecesAreAppendedAsTheSeparatorsSay)
{
    struct Case {
        const wchar_t* text;
        host::StringList pieces;  // appended after "before"
    };
    const Case cases[] = {
        {L"a|b|c", {L"a", L"b", L"c"}},
        {L"a||b", {L"a", L"", L"b"}},  // two in a row: an empty piece between them
        {L"a|b|", {L"a", L"b"}},       // a last separator: no empty last piece
        {L"|a", {L"", L"a"}},
        {L"|", {L""}},
        {L"abc", {L"abc"}},
        {L"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "null" : host::ToUtf8(c.text));
        host::StringList pieces{L"before"};
        SplitAtChar(c.text, pieces, L'|');
        host::StringList expected{L"before"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
