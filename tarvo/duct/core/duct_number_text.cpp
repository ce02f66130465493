// Number texts of the duct route engine.
#include "tarvo/duct/core/duct_number_text.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <cstddef>

// Writes the engine's angle and rewrites signed notes as text, each formatted first and then
// trimmed or joined to the label.
void DuctCore_GetBaseAngleText(std::wstring& text)
{
    text = host::Format(L"%f", tarvo::duct::DuctEngine().baseAngleDeg);
    DuctCore_TrimDecimalText(text, false);
}

std::wstring DuctCore_ReplaceSignedValue(const std::wstring& text, const std::wstring& valueText)
{
    // The first sign or digit starts the tail even inside the label, so "B1FL+300" keeps only "B"
    // in front of the new value.
    const std::size_t tail = text.find_first_of(L"+-0123456789");
    if (tail == std::wstring::npos)
        return text;
    const double value = host::WtoF(valueText);
    return text.substr(0, tail) + (value >= 0.0 ? L"+" : L"-") +
           KxComn_RealFormat(std::fabs(value), tarvo::duct::DuctOptions().annotationDecimals, 1);
}
