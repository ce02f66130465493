// The value of one row of a "|" row list.
#include "tarvo/duct/core/list_rows.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

// Runs DuctCore_SetListValue on small lists and compares the whole list afterwards, so a change to
// the wrong row shows too. A match returns 0 and replaces the second field alone: S401|2500|6|1
// becomes S401|900|6|1. Without a match the result is -1 and the list stays as it was.
TEST(SetListValue, ChangesTheValueOfTheFirstRowWithTheKeyOnly)
{
    struct Case {
        const char* what;
        const wchar_t* key;
        host::StringList rows;
        int result;
        host::StringList expected;
    };
    const Case cases[] = {
        {"the first of two rows with the key", L"S401",
         {L"S120|300", L"S401|2500|6|1", L"S401|2600|6|1"}, 0,
         {L"S120|300", L"S401|900|6|1", L"S401|2600|6|1"}},
        {"a row with only a key field never matches", L"S401", {L"S401", L"S401|2500"}, 0,
         {L"S401", L"S401|900"}},
        {"the key compares with case", L"s401", {L"S401|2500"}, -1, {L"S401|2500"}},
        {"a key is a whole field, not a prefix", L"S40", {L"S401|2500"}, -1, {L"S401|2500"}},
        {"no row has the key", L"SELV", {L"S401|2500"}, -1, {L"S401|2500"}},
        {"an empty list", L"S401", {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call edits the list in place, so it works on a copy of the constant case.
        host::StringList rows = c.rows;
        EXPECT_EQ(DuctCore_SetListValue(c.key, rows, L"900"), c.result);
        EXPECT_EQ(rows, c.expected);
    }
}

}  // namespace
