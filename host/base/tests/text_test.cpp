/*
 * Checks the host text functions row by row: a test fills a table with input and expected output,
 * its loop opens a SCOPED_TRACE so that a failure names its row, and EXPECT_EQ lets the remaining
 * rows run after a mismatch. The smaller tests call the functions directly. The tests share no
 * state, so their order is free. Many rows fix the results for edge input: negative or too large
 * positions, empty strings, unclosed brackets and malformed UTF-8. The wide literals count on a
 * wchar_t that holds a whole code point, such as U+1F600, in one unit.
 */
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

// Joins one or two wide strings into the narrow label that SCOPED_TRACE prints. It runs on ToUtf8,
// which is itself under test, but the label only shows up in failure messages and decides no
// result.
std::string Trace(std::wstring_view a, std::wstring_view b = {})
{
    return host::ToUtf8(a) + " | " + host::ToUtf8(b);
}

}  // namespace

// Rows list one order of the operands; the loop derives the other. "ab" against "ABC" gives -1
// because the first two letters fold alike and the shorter text sorts first.
TEST(CompareCaseless, FoldsAsciiAndFullWidthLettersOnly)
{
    struct Case { const wchar_t* a; const wchar_t* b; int expected; };
    const Case cases[] = {
        {L"Layer1", L"LAYER1", 0},
        {L"ａｂｃ", L"ＡＢＣ", 0},        // full-width Latin folds
        {L"abc", L"ＡＢＣ", -1},          // but never onto ASCII
        {L"Ä", L"ä", -1},                 // no locale: other letters compare by code point
        {L"_", L"a", -1},                 // folded to lower case, so '_' sorts before letters
        {L"b", L"A", 1},
        {L"ab", L"ABC", -1},
        {L"配管", L"配管", 0},
        {L"", L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.a, c.b));
        EXPECT_EQ(host::CompareCaseless(c.a, c.b), c.expected);
        // Swapping the operands must negate the result. This holds the function to exactly -1, 0
        // and 1, not just to a sign.
        EXPECT_EQ(host::CompareCaseless(c.b, c.a), -c.expected);
        // Equality has to agree with the comparison, so a change to one that forgets the other
        // fails here.
        EXPECT_EQ(host::EqualCaseless(c.a, c.b), c.expected == 0);
    }
}

// An empty prefix matches any text, the empty one included, while a prefix longer than the text
// must fail without reading past its end.
TEST(StartsWithCaseless, MatchesTheFoldedPrefixOnly)
{
    struct Case { const wchar_t* text; const wchar_t* prefix; bool expected; };
    const Case cases[] = {
        {L"RTM-100", L"rtm", true},
        {L"rt-200", L"RT-", true},
        {L"ＲＢ４５", L"ｒｂ", true},      // full-width Latin folds
        {L"RB45", L"ｒｂ", false},        // but never onto ASCII
        {L"RT", L"RTM", false},           // a prefix longer than the text
        {L"XRT", L"RT", false},           // only at the start
        {L"Äb", L"ä", false},             // no locale
        {L"abc", L"", true},
        {L"", L"", true},
        {L"", L"a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.text, c.prefix));
        EXPECT_EQ(host::StartsWithCaseless(c.text, c.prefix), c.expected);
    }
}

// Results are positions in characters, or -1 for no match. With "abcABC" and start 1 the match at
// 0 is skipped and the caseless one at 3 is found. An empty search string is found at the start
// position itself, hence 2 in the last row.
TEST(FindCaseless, FindsFromStartAndReportsAbsence)
{
    struct Case { const wchar_t* text; const wchar_t* what; int start; int expected; };
    const Case cases[] = {
        {L"Hello World", L"WORLD", 0, 6},
        {L"abcABC", L"abc", 1, 3},
        {L"abcABC", L"abc", -5, 0},       // negative start counts as 0
        {L"abcABC", L"abc", 7, -1},       // past the end
        {L"ＡＢＣｄｅ", L"ｃＤ", 0, 2},
        {L"abc", L"abcd", 0, -1},
        {L"abc", L"x", 0, -1},
        {L"abc", L"", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.text, c.what));
        EXPECT_EQ(host::FindCaseless(c.text, c.what, c.start), c.expected);
    }
}

// Positions and counts outside the string are cut to fit and never throw. A negative start becomes
// 0 without shortening the count: Mid(-2, 3) gives "abc", not "a".
TEST(Substrings, ClampLikeTheOldStringClass)
{
    const std::wstring s = L"abcdef";
    // The call text is a label for the trace and nothing evaluates it, so it must be kept in step
    // with the expression beside it by hand.
    struct Case { const char* call; std::wstring actual; const wchar_t* expected; };
    // The functions run here, while the table is being built; the loop below just compares stored
    // results. An exception from one call would therefore end the test before a trace is set.
    const Case cases[] = {
        {"Mid(2)", host::Mid(s, 2), L"cdef"},
        {"Mid(-3)", host::Mid(s, -3), L"abcdef"},
        {"Mid(10)", host::Mid(s, 10), L""},
        {"Mid(2, 3)", host::Mid(s, 2, 3), L"cde"},
        {"Mid(4, 10)", host::Mid(s, 4, 10), L"ef"},
        {"Mid(-2, 3)", host::Mid(s, -2, 3), L"abc"},
        {"Mid(1, -1)", host::Mid(s, 1, -1), L""},
        {"Mid(6, 1)", host::Mid(s, 6, 1), L""},
        {"Mid(9, 2)", host::Mid(s, 9, 2), L""},
        {"Left(3)", host::Left(s, 3), L"abc"},
        {"Left(-1)", host::Left(s, -1), L""},
        {"Left(99)", host::Left(s, 99), L"abcdef"},
        {"Right(2)", host::Right(s, 2), L"ef"},
        {"Right(-5)", host::Right(s, -5), L""},
        {"Right(99)", host::Right(s, 99), L"abcdef"},
        {"Mid(日本語, 1, 1)", host::Mid(L"日本語", 1, 1), L"本"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// In "a.b.c" the dots stand at 1 and 3 and the length is 5. A search from 2 finds 3, a negative
// start counts as 0 and finds 1, and a start of 6 lies past the end and gives -1.
TEST(Find, SearchesForwardBackwardAndForAnyOf)
{
    const std::wstring s = L"a.b.c";
    EXPECT_EQ(host::Find(s, L".b"), 1);
    EXPECT_EQ(host::Find(s, L"."), 1);
    EXPECT_EQ(host::Find(s, L'.', 2), 3);
    EXPECT_EQ(host::Find(s, L'.', -4), 1);
    EXPECT_EQ(host::Find(s, L'.', 6), -1);
    EXPECT_EQ(host::Find(s, L"B"), -1);  // exact, not caseless
    EXPECT_EQ(host::FindLast(s, L'.'), 3);
    EXPECT_EQ(host::FindLast(s, L'x'), -1);
    // The second argument is a set, not a substring: 'b' at 2 wins over 'c' at 4 although 'c' is
    // listed first.
    EXPECT_EQ(host::FindOneOf(s, L"cb"), 2);
    EXPECT_EQ(host::FindOneOf(s, L"xyz"), -1);
}

// Without a second argument the default set applies, which must hold at least the blank, tab,
// carriage return and line feed. Text made up of such characters alone trims to an empty string.
TEST(Trim, RemovesTheGivenCharactersFromTheEnds)
{
    EXPECT_EQ(host::Trim(L" \t a b \r\n"), L"a b");
    EXPECT_EQ(host::TrimLeft(L"  a  "), L"a  ");
    EXPECT_EQ(host::TrimRight(L"  a  "), L"  a");
    // Trimming stops at the first character outside the set, so the inner '-' stays.
    EXPECT_EQ(host::Trim(L"--a-b--", L"-"), L"a-b");
    EXPECT_EQ(host::Trim(L"   "), L"");
    // The two trailing zeros go and the 5 ends the scan, so the digits before it are not touched.
    EXPECT_EQ(host::TrimRight(L"12.500", L"0"), L"12.5");
}

// In "aaa" the first "aa" is replaced and the search goes on behind it, where a single "a" is
// left: one hit, result "ba". An empty search string counts no hits and changes nothing.
TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlapAndCounts)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        int count;
        const wchar_t* result;
    };
    const Case cases[] = {
        {L"a.b.c", L".", L"--", 2, L"a--b--c"},
        {L"aaa", L"aa", L"b", 1, L"ba"},
        {L"abc", L"", L"x", 0, L"abc"},
        {L"abc", L"x", L"y", 0, L"abc"},
        {L"配管配管", L"配", L"", 2, L"管管"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.text, c.from));
        // ReplaceAll edits its argument in place, so each row needs a copy of its own.
        std::wstring s = c.text;
        EXPECT_EQ(host::ReplaceAll(s, c.from, c.to), c.count);
        EXPECT_EQ(s, c.result);
    }
}

// With empty items kept, n separators give n + 1 items, so ",a," gives three and an empty text
// gives one empty item. Dropping them can leave an empty list. The separator counts as a whole, so
// a single '|' does not split at "||", and an empty separator leaves the text in one piece.
TEST(Split, KeepsOrDropsEmptyItems)
{
    using host::StringList;
    struct Case { const wchar_t* text; const wchar_t* sep; bool keepEmpty; StringList expected; };
    const Case cases[] = {
        {L"a,,b", L",", true, {L"a", L"", L"b"}},
        {L"a,,b", L",", false, {L"a", L"b"}},
        {L",a,", L",", true, {L"", L"a", L""}},
        {L",a,", L",", false, {L"a"}},
        {L"", L",", true, {L""}},
        {L"", L",", false, {}},
        {L"x|y||z", L"||", true, {L"x|y", L"z"}},
        {L"a,b", L"", true, {L"a,b"}},
    };
    for (const auto& c : cases) {
        // Rows come in pairs that differ in the flag alone, so the trace has to name it.
        SCOPED_TRACE(Trace(c.text, c.sep) + (c.keepEmpty ? " keep" : " drop"));
        EXPECT_EQ(host::Split(c.text, c.sep, c.keepEmpty), c.expected);
    }
}

TEST(Join, PutsTheSeparatorBetweenItemsOnly)
{
    EXPECT_EQ(host::Join({L"a", L"", L"b"}, L", "), L"a, , b");
    EXPECT_EQ(host::Join({L"one"}, L","), L"one");
    EXPECT_EQ(host::Join({}, L","), L"");
    const std::wstring text = L"|S401|100||";
    // Joining undoes splitting as long as empty items survive: the text splits into "", "S401",
    // "100", "" and "". The call leaves out keepEmpty, so this also fixes its default to true.
    EXPECT_EQ(host::Join(host::Split(text, L"|"), L"|"), text);
}

// The accented letter and the digit stay as they are in each mapping; the full-width letters
// change under ToUpperWide but not under the two ASCII functions.
TEST(CaseMapping, AsciiOnlyOrAsciiAndFullWidth)
{
    const std::wstring s = L"abcXYZｘｙｚé1";
    EXPECT_EQ(host::ToUpperAscii(s), L"ABCXYZｘｙｚé1");
    EXPECT_EQ(host::ToLowerAscii(s), L"abcxyzｘｙｚé1");
    EXPECT_EQ(host::ToUpperWide(s), L"ABCXYZＸＹＺé1");
    EXPECT_EQ(host::ToUpperWide(L"ａｚ｛"), L"ＡＺ｛");  // U+FF5B follows z and stays
}

// The whole text has to match, not a part of it. '*' takes any run, '?' one character, '#' a
// digit, '@' a letter and '.' one character that is neither. Brackets list a set, '~' negates a
// set or an alternative, a comma separates alternatives and a backquote makes the next character
// literal.
TEST(MatchWildcard, FollowsTheSelectionFilterRules)
{
    struct Case { const wchar_t* text; const wchar_t* pattern; bool expected; };
    // Two rows worth tracing: "[0-59]" is the range 0 to 5 plus the single 9, so "7" fails and "9"
    // passes. For "a*bcd" on "abcbcd" the star first takes nothing, "bcd" fails at the second 'b',
    // and the match succeeds once the star has taken "bc".
    const Case cases[] = {
        {L"WALL", L"w*", true},           // caseless
        {L"WALL", L"*l", true},
        {L"", L"*", true},
        {L"abcbcd", L"a*bcd", true},      // the star gives back what it took
        {L"abcbce", L"a*bcd", false},
        {L"WALL", L"W?LL", true},
        {L"WALL", L"W?L", false},
        {L"A12", L"A##", true},
        {L"A1B", L"A##", false},
        {L"AB1", L"@@#", true},
        {L"1B1", L"@@#", false},
        {L"ＡＢ１", L"@@#", true},        // full-width letters and digits count
        {L"壁", L"@", false},
        {L"A-1", L"A.1", true},
        {L"A 1", L"A.1", true},
        {L"AB1", L"A.1", false},
        {L"壁", L".", true},
        {L"DOOR", L"~W*", true},
        {L"WALL", L"~W*", false},
        {L"B", L"[ABC]", true},
        {L"b", L"[ABC]", true},
        {L"D", L"[ABC]", false},
        {L"D", L"[~ABC]", true},
        {L"a", L"[~ABC]", false},
        {L"M", L"[a-z]", true},
        {L"5", L"[a-z]", false},
        {L"7", L"[0-59]", false},
        {L"9", L"[0-59]", true},
        {L"-", L"[a-]", true},
        {L"~", L"[~]", true},
        {L"L2", L"L[~0-1]", true},
        {L"DOOR", L"WALL,DOOR", true},
        {L"WIN", L"WALL,DOOR", false},
        {L"X", L"~DOOR,WALL", true},      // each alternative may be negated on its own
        {L"DOOR", L"~DOOR,WALL", false},
        {L",", L"[,]", true},             // a comma inside brackets is listed, not a separator
        {L"A*B", L"A`*B", true},
        {L"AXB", L"A`*B", false},
        {L"A,B", L"A`,B", true},
        {L"#1", L"`#1", true},
        {L"21", L"`#1", false},
        {L"[x", L"[x", true},             // an unclosed bracket is a literal
        {L"", L"", true},
        {L"x", L"", false},
        {L"ａｂｃ", L"ＡＢＣ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.text, c.pattern));
        EXPECT_EQ(host::MatchWildcard(c.text, c.pattern), c.expected);
    }
}

TEST(Utf8, RoundTripsEveryPlane)
{
    // One character for each UTF-8 length, from one byte to four, so the encoded text has 1 + 2 +
    // 3 + 4 = 10 bytes.
    const std::wstring text = L"a\u00E9\u65E5\U0001F600";
    const std::string utf8 = host::ToUtf8(text);
    EXPECT_EQ(utf8, "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
    EXPECT_EQ(host::FromUtf8(utf8), text);
}

// One U+FFFD stands for the longest valid start of a sequence, not for each byte: E6 97 gives one.
// ED A0 80 gives three, because A0 may not follow ED and so each byte fails by itself.
TEST(Utf8, ReplacesWhatCannotBeConverted)
{
    struct Case { const char* what; std::string bytes; std::wstring expected; };
    // Some literals are split, as in "a\xFF" "b", because a hex escape would otherwise take the
    // following letter as another digit.
    const Case cases[] = {
        {"stray byte", "a\xFF" "b", L"a\uFFFDb"},
        {"cut sequence", "\xE6\x97", L"\uFFFD"},
        {"cut sequence before ASCII", "\xE6\x97" "A", L"\uFFFDA"},
        {"overlong", "\xC0\xAF", L"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lone continuation", "\x80", L"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::FromUtf8(c.bytes), c.expected);
    }
    // Values that have no UTF-8 form: a surrogate and one past the last code point. Each turns
    // into the three bytes of U+FFFD.
    const std::wstring unencodable{static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)};
    EXPECT_EQ(host::ToUtf8(unencodable), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The limit of 40 counts characters of the input, not of the output. After 39 letters the escaped
// \x01 is the fortieth, so "yz" is cut and "..." follows, although the result is longer than 43
// characters.
TEST(PrintableExcerpt, EscapesWhatATerminalWouldNotShowAndCutsLongText)
{
    struct Case { const char* what; std::string bytes; std::string expected; };
    // A backslash in the input is kept as it is, so an excerpt cannot be turned back into the
    // original bytes without doubt.
    const Case cases[] = {
        {"plain value unchanged", "1.5 mm C:\\a.dxf", "1.5 mm C:\\a.dxf"},
        {"empty", "", ""},
        {"control characters", "a\x01-\x1B[0m\x7F", "a\\x01-\\x1B[0m\\x7F"},
        {"tab and line ends by name", "a\tb\r\n", "a\\tb\\r\\n"},
        {"invalid UTF-8 bytes one by one", "W\xE4nde\xE6\x97", "W\\xE4nde\\xE6\\x97"},
        {"valid UTF-8 kept", "\xE5\xA3\x81\xF0\x9F\x98\x80", "\xE5\xA3\x81\xF0\x9F\x98\x80"},
        {"a C1 control in UTF-8", "a\xC2\x85", "a\\xC2\\x85"},
        {"overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"40 characters kept whole", std::string(40, 'x'), std::string(40, 'x')},
        {"long value cut", std::string(41, 'x'), std::string(40, 'x') + "..."},
        {"an escape counts as one", std::string(39, 'x') + "\x01yz",
         std::string(39, 'x') + "\\x01..."},
        {"a kanji counts as one", std::string(39, 'x') + "\xE5\xA3\x81",
         std::string(39, 'x') + "\xE5\xA3\x81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::PrintableExcerpt(c.bytes), c.expected);
        // The quotes go around the finished excerpt, so the dots of a cut value stand inside them.
        EXPECT_EQ(host::QuotedExcerpt(c.bytes), "\"" + c.expected + "\"");
    }
}

// A voiced kana turns into two characters, the plain kana and its mark: U+30AC becomes U+FF76
// U+FF9E. The result can therefore be longer than the input.
TEST(ToHalfWidth, MapsFullWidthAsciiAndKatakanaAndKeepsTheRest)
{
    struct Case { const char* what; std::wstring text; std::wstring expected; };
    const Case cases[] = {
        {"a full-width fraction", L"\uFF13\uFF0F\uFF14", L"3/4"},
        {"full-width letters and the ideographic space", L"\uFF21\uFF42\u3000\uFF5E", L"Ab ~"},
        {"plain katakana", L"\u30AB\u30F3", L"\uFF76\uFF9D"},
        {"a voiced kana takes the sound mark", L"\u30AC\u30D7", L"\uFF76\uFF9E\uFF8C\uFF9F"},
        {"the long vowel mark and kana punctuation", L"\u30FC\u3002", L"\uFF70\uFF61"},
        {"kanji, half-width text and kana without a half form stay", L"\u914D25\u30EE",
         L"\u914D25\u30EE"},
        {"empty text", L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::ToHalfWidth(c.text), c.expected);
    }
}

// The reverse direction can shorten the text, since a kana and its mark merge where a voiced form
// exists: U+FF8E U+FF9F becomes U+30DD. U+FF71 has none, so its mark follows as the separate
// U+309B.
TEST(ToFullWidth, MapsAsciiAndHalfWidthKatakanaAndJoinsSoundMarks)
{
    struct Case { const char* what; std::wstring text; std::wstring expected; };
    const Case cases[] = {
        {"a fraction", L"3/4", L"\uFF13\uFF0F\uFF14"},
        {"letters and the blank", L"Ab ~", L"\uFF21\uFF42\u3000\uFF5E"},
        {"plain half-width katakana", L"\uFF76\uFF9D", L"\u30AB\u30F3"},
        {"a kana and its sound mark become one voiced kana", L"\uFF8E\uFF9F\uFF9D\uFF8C\uFF9F",
         L"\u30DD\u30F3\u30D7"},
        {"a sound mark after a kana without a voiced form stays a mark", L"\uFF71\uFF9E",
         L"\u30A2\u309B"},
        {"kanji and full-width text stay", L"\u914D\u30DD\uFF10", L"\u914D\u30DD\uFF10"},
        {"empty text", L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::ToFullWidth(c.text), c.expected);
    }
    // Half-width katakana go there and back unchanged.
    const std::wstring half = L"\uFF8E\uFF9F\uFF9D\uFF8C\uFF9F-\uFF76\uFF9E";
    // The round trip holds because each pair that merges on the way out is split into the same two
    // characters on the way back; the '-' goes through its full-width form.
    EXPECT_EQ(host::ToHalfWidth(host::ToFullWidth(half)), half);
}

// There are no bytes to show here, so the control U+0085 appears as the single \x85, where the
// byte version gives \xC2\x85. Code points that cannot be encoded get four or eight hex digits.
TEST(PrintableExcerpt, EscapesWideTextTheSameWay)
{
    struct Case { const char* what; std::wstring text; std::wstring expected; };
    const Case cases[] = {
        {"plain value unchanged", L"\u58C1 A-1", L"\u58C1 A-1"},
        {"control characters", L"a\x01-\t\x85", L"a\\x01-\\t\\x85"},
        {"a replacement character is shown", L"a\uFFFD", L"a\uFFFD"},
        {"lone surrogate", std::wstring{L'a', static_cast<wchar_t>(0xD800)}, L"a\\uD800"},
        {"past U+10FFFF", std::wstring{static_cast<wchar_t>(0x110000)}, L"\\U00110000"},
        {"long value cut", std::wstring(50, L'\u58C1'), std::wstring(40, L'\u58C1') + L"..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::PrintableExcerpt(c.text), c.expected);
        EXPECT_EQ(host::QuotedExcerpt(c.text), L"\"" + c.expected + L"\"");
    }
}
