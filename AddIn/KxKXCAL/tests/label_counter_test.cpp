// The symbol-label counter: numbers count on, letters step and wrap once, digits run past 9 and
// double-byte characters step by their code; other labels stay.
#include "AddIn/KxKXCAL/ui/label_counter.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a table of labels through the counter, which changes the string in place, and compares the
// whole result. The rows also fix which rule wins when more than one could apply.
TEST(CalComnAdvanceLabel, EachKindOfLabelCountsOnItsOwnWay)
{
    struct Case {
        const char* what;
        std::wstring label;
        int count;
        std::wstring result;
    };
    // Y by 3 goes Y, Z, A and stops there, dropping the third step. 12A is read as 12, so adding 1
    // gives 13 and the A is lost. B9 moves to the next character code after 9, the colon, and あ to
    // い is two codes on.
    const Case cases[] = {
        {"a number adds", L"7", 3, L"10"},
        {"zero adds", L"0", 2, L"2"},
        {"a capital steps", L"A", 2, L"C"},
        {"the wrap at Z ends the stepping", L"Y", 3, L"A"},
        {"a small letter wraps at z", L"z", 1, L"a"},
        {"a last digit runs past 9 without carry", L"B9", 1, L"B:"},
        {"a leading number wins", L"12A", 1, L"13"},
        {"a negative number counts up", L"-1", 1, L"0"},
        {"a double-byte character steps by two codes", L"あ", 1, L"い"},
        {"a label beginning with # keeps a last character no letter or digit", L"#あ", 1, L"#あ"},
        {"a label beginning with # steps a last letter", L"#x", 1, L"#y"},
        {"an empty label stays", L"", 4, L""},
        {"a negative count steps no double-byte character", L"あ", -1, L"あ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring label = c.label;
        CalComn_AdvanceLabel(label, c.count);
        EXPECT_EQ(label, c.result) << host::ToUtf8(label);
    }
}

}  // namespace
