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

void DuctCore_TrimDecimalText(std::wstring& text, bool keepWhole)
{
    std::wstring trimmed = host::Trim(text);
    const std::size_t point = trimmed.find(L'.');
    if (point == std::wstring::npos)
        return;
    if (keepWhole) {
        trimmed.erase(point);
    } else {
        // One digit after the point always stays, so that the text still reads as a real.
        std::size_t end = trimmed.size();
        while (end > point + 2 && trimmed[end - 1] == L'0')
            --end;
        trimmed.erase(end);
    }
    text = std::move(trimmed);
}

void DuctCore_GetBaseAngleText(std::wstring& text)
{
    text = host::Format(L"%f", tarvo::duct::DuctEngine().baseAngleDeg);
    DuctCore_TrimDecimalText(text, false);
}

std::wstring DuctCore_ReplaceSignedValue(const std::wstring& text, const std::wstring& valueText)
{
    const std::size_t tail = text.find_first_of(L"+-0123456789");
    if (tail == std::wstring::npos)
        return text;
    const double value = host::WtoF(valueText);
    return text.substr(0, tail) + (value >= 0.0 ? L"+" : L"-") +
           KxComn_RealFormat(std::fabs(value), tarvo::duct::DuctOptions().annotationDecimals, 1);
}
