// The numeric edit box's rule: the characters of each kind, the ranges and their messages.
#include "AddIn/KXToolAddIn/controls/number_entry.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using kxtool::NumberKind;
using kxtool::NumberRule;

// One table drives the rule through all kinds; a row holds the rule, the typed text and the
// message expected for it. Equal bounds mean a lower limit only, not a single permitted value:
// with both at 10, 9 is refused with the "or more" message while 10 and 500 are taken. The real
// bounds of 0.1 and 0.1 work the same way.
TEST(NumberEntryTest, EachKindTakesItsCharactersAndItsRange)
{
    struct Case {
        const char* name;
        NumberRule rule;
        const wchar_t* text;
        const wchar_t* error;  // null: taken
    } cases[] = {
        {"real with x", {.kind = NumberKind::Real, .extra = L'x'}, L"300x200", nullptr},
        {"real without x", {.kind = NumberKind::Real}, L"300x200", L"数値を入力してください。"},
        {"integer takes no point",
         {.kind = NumberKind::Integer},
         L"1.5",
         L"数値を入力してください。"},
        {"negative integer", {.kind = NumberKind::Integer}, L"-15", nullptr},
        {"no check", {.kind = NumberKind::Any}, L"abc", nullptr},
        {"at least ten",
         {.kind = NumberKind::IntegerRange, .integerMin = 10, .integerMax = 10},
         L"9",
         L"10 以上を入力してください。"},
        {"ten itself",
         {.kind = NumberKind::IntegerRange, .integerMin = 10, .integerMax = 10},
         L"10",
         nullptr},
        {"above ten",
         {.kind = NumberKind::IntegerRange, .integerMin = 10, .integerMax = 10},
         L"500",
         nullptr},
        {"integer range",
         {.kind = NumberKind::IntegerRange, .integerMin = 1, .integerMax = 99},
         L"100",
         L"1 から 99 を入力してください。"},
        {"real range",
         {.kind = NumberKind::RealRange, .realMin = 0.5, .realMax = 2.25},
         L"3",
         L"0.5 から 2.25 を入力してください。"},
        {"real inside",
         {.kind = NumberKind::RealRange, .realMin = 0.5, .realMax = 2.25},
         L"1.5",
         nullptr},
        {"real at least",
         {.kind = NumberKind::RealRange, .realMin = 0.1, .realMax = 0.1},
         L"0",
         L"0.1 以上を入力してください。"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since all rows share the same two checks.
        SCOPED_TRACE(c.name);
        const auto error = kxtool::NumberEntryError(c.rule, c.text);
        // The message is read through the optional only when the first check fails, which is when
        // there is one. In the other branch a text wrongly taken compares as "(taken)", so an
        // empty optional is never read.
        if (c.error == nullptr)
            EXPECT_FALSE(error) << host::ToUtf8(*error);
        else
            EXPECT_EQ(error.value_or(L"(taken)"), c.error);
    }
}

}  // namespace
