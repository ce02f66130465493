// The field splitter: separators, empty fields, quoted runs, tabs and trimming.
#include "AddIn/KxXrefCommands/layersets/field_split.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

// Separators outside quoted runs decide the count: n of them give n + 1 fields, so even an empty
// text gives one. A run opens only with a quote at the start of a field, and the quotes stay in
// the result. A quote with the separator right behind it opens none, so "\"|x" is cut in two,
// while "\"a|b|c" has no closing quote and stays whole.
TEST(FieldSplit, CutsRowsAsTheLayerSetFileReadsThem)
{
    struct Case {
        const char* what;
        const wchar_t* text;
        const wchar_t* separator;
        host::StringList fields;
    };
    const Case cases[] = {
        {"two separators give three fields", L"a|b|c", L"|", {L"a", L"b", L"c"}},
        {"two separators at the end give two empty fields", L"a||", L"|", {L"a", L"", L""}},
        {"an empty text gives one empty field", L"", L"|", {L""}},
        {"a quoted run keeps its separator", L"\"y|z\"|w", L"|", {L"\"y|z\"", L"w"}},
        {"a quote inside a piece opens no run", L"a\"b|c", L"|", {L"a\"b", L"c"}},
        {"a lone quote opens no run", L"\"|x", L"|", {L"\"", L"x"}},
        {"an unclosed run takes the rest", L"\"a|b|c", L"|", {L"\"a|b|c"}},
        {"a tab vanishes", L"A\tB|C", L"|", {L"AB", L"C"}},
        {"fields are trimmed", L"  A  |x", L"|", {L"A", L"x"}},
        {"an empty separator gives the trimmed text", L" a|b ", L"", {L"a|b"}},
        {"name lists cut at slashes", L"S1/S2", L"/", {L"S1", L"S2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxxref::SplitFields(c.text, c.separator), c.fields);
    }
}

}  // namespace
