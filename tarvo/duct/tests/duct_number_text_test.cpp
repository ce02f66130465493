// The signed tail of height texts rewritten with a new value at the decimals of height notes.
#include "tarvo/duct/core/duct_number_text.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class ReplaceSignedValueTest : public TarvoTest {};

TEST_F(ReplaceSignedValueTest, KeepsTheTextBeforeTheFirstSignOrDigitAndWritesTheNewSignedValue)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* value;
        int decimals;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"FL+300", L"150", 0, L"FL+150"},
        {L"FL+300", L"-150", 0, L"FL-150"},
        {L"FL-300", L"0", 0, L"FL+0"},              // 0 counts as not below zero
        {L"FL+300", L"150.46", 1, L"FL+150.5"},     // decimals of height notes
        {L"FL+300", L"-12.5", 0, L"FL-13"},         // the magnitude rounds half away from zero
        {L"1FL+300", L"150", 0, L"+150"},           // the first digit starts the tail
        {L"CH", L"150", 0, L"CH"},                  // no sign or digit: unchanged
        {L"", L"150", 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.text) + L" / " + c.value));
        duct::DuctOptions().annotationDecimals = c.decimals;
        EXPECT_EQ(DuctCore_ReplaceSignedValue(c.text, c.value), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
