// Item texts of the parameter record and the position writer.
#include "tarvo/duct/params/para_item_text.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"

#include <charconv>
#include <cmath>

namespace tarvo::duct {

void AppendRealText(std::wstring& out, double value)
{
    // Up to 16 significant digits the correctly rounded fixed form is what the formatter's "%f"
    // prints; larger numbers, infinities and NaNs keep the formatter's own digits and spelling.
    if (!std::isfinite(value) || std::fabs(value) >= 1e10) {
        out += host::Format(L"%f", value);
        return;
    }
    // Sizes and angles are mostly whole numbers: those need no decimal conversion.
    if (value == std::trunc(value)) {
        if (std::signbit(value) && value == 0.0)
            out += L'-';  // "%f" keeps the sign of a negative zero
        AppendWholeText(out, static_cast<long long>(value));
        out.append(L".000000", 7);
        return;
    }
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    for (const char* c = buffer; c != written.ptr; ++c)
        out.push_back(static_cast<wchar_t>(*c));  // digits, sign and point only
}

void AppendWholeText(std::wstring& out, long long value)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (const char* c = buffer; c != written.ptr; ++c)
        out.push_back(static_cast<wchar_t>(*c));
}

void AppendRealPrecisionText(std::wstring& out, double value, int decimals)
{
    if (decimals == 0) {
        AppendRealText(out, value);
        return;
    }
    // A whole number keeps no decimals whatever the setting: most sizes are whole millimetres.
    if (value != 0.0 && value == std::trunc(value) && std::fabs(value) < 1e9) {
        AppendWholeText(out, static_cast<long long>(value));
        return;
    }
    out += KxComn_RealFormat(value, decimals, 1);
}

std::wstring RealItemText(std::wstring_view key, double value)
{
    std::wstring item(key);
    item.push_back(L':');
    AppendRealText(item, value);
    return item;
}

std::wstring WholeItemText(std::wstring_view key, int value)
{
    std::wstring item(key);
    item.push_back(L':');
    AppendWholeText(item, value);
    return item;
}

ParaItemWriter::ParaItemWriter(host::StringList& list, int position, int update)
    : m_list(list), m_position(position), m_update(update)
{
}

std::wstring& ParaItemWriter::Next()
{
    const auto index = static_cast<std::size_t>(m_position++);
    if (m_list.size() <= index)
        m_list.resize(index + 1);
    std::wstring& entry = m_list[index];
    entry.clear();
    return entry;
}

void ParaItemWriter::Finish()
{
    if (m_update == 0 && m_list.size() > static_cast<std::size_t>(m_position))
        m_list.resize(static_cast<std::size_t>(m_position));
}

}  // namespace tarvo::duct
