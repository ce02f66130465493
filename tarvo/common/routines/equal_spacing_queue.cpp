// The equal-spacing queue.
#include "tarvo/common/routines/equal_spacing_queue.h"

#include "host/base/text.h"

#include <cwchar>

namespace tarvo::equipment::tools {

// Keeps the spacing queue in a function-local static, built on first use, and turns the dialog
// text into a spacing number.
EqualSpacingState& EqualSpacing()
{
    static EqualSpacingState state;
    return state;
}

void ResetEqualSpacing()
{
    // Assigns into the same object, so references taken from EqualSpacing() stay valid and see the
    // emptied state.
    EqualSpacing() = {};
}

double DuctEqualSpacingValue(const std::wstring& text, bool ormund)
{
    const std::wstring value = host::Trim(text);
    if (value.empty())
        return ormund ? -1 : 0;
    if (value == L"均等")
        return 0;
    if (value == L"1:2:1")
        return -1;
    // Reads the leading number: "150mm" gives 150, and text without a number gives 0, the same as
    // even spacing.
    const double number = std::wcstod(value.c_str(), nullptr);
    return number < 0 ? -1 : number;
}

}  // namespace tarvo::equipment::tools
