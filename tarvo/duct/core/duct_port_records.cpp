// Port heights from the duct port records of placed parts.
#include "tarvo/duct/core/duct_port_records.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_record_readers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <array>
#include <cwctype>
#include <cmath>

namespace tarvo::duct {
namespace {

// Turns a part's attribute strings into port heights. DuctCore_GetPortLevel starts from the part's
// own level, finds the nearest connection and hands its 1-based number, less one, to
// DuctCore_GetConnectPointDuctSize. That function picks the port's record, evaluates the offset
// against the part's attributes and formats the sum as text. The level text travels along as the
// default, so a port without a usable record reports the level itself.
constexpr wchar_t kDecimalsKey[] = L"実数精度桁数";
constexpr int kDefaultDecimals = 8;
constexpr std::size_t kOldLayoutFields = 6;
constexpr std::size_t kNewLayoutFields = 7;

int HeightDecimals()
{
    std::wstring text;
    (void)KxComn_readEnvConfig(text, kDecimalsKey);
    // Only an empty setting gives the default; a text that is not a number reads as 0 and so
    // selects whole-number output.
    return text.empty() ? kDefaultDecimals : host::WtoI(text);
}

std::wstring PortHeightText(double height)
{
    const int decimals = HeightDecimals();
    if (decimals <= 0)
        return host::Format(L"%d", static_cast<int>(height));
    return KxComn_RealFormat(height, decimals, 1);
}

// The port's record: "SPP<n>" of the 1-based number, else "SPPX".
std::wstring PortRecord(const host::StringList& attributes, int number)
{
    std::wstring record =
        AttributeValue(attributes, host::Format(L"SPP%d", number)).value_or(L"");
    // An "SPP<n>" item that exists but is empty also falls back to "SPPX".
    if (record.empty())
        record = AttributeValue(attributes, L"SPPX").value_or(L"");
    return record;
}

}  // namespace

double PortHeightOffset(const std::wstring& text, const host::StringList& attributes)
{
    // The first operator found in this order ends the evaluation, so one operation is done per
    // text: "S122/2" with S122 at 300 gives 150.
    for (const wchar_t op : std::array{L'*', L'+', L'-', L'/'}) {
        const std::size_t at = text.find(op);
        if (at == std::wstring::npos)
            continue;
        const std::wstring id = text.substr(0, at);
        // The left side is looked up as an attribute id even when it looks like a number. A
        // leading operator leaves it empty and counts as 0, so "-50" gives -50.
        const double left = id.empty() ? 0.0 : host::WtoF(AttributeValue(attributes, id).value_or(L""));
        const double right = host::WtoF(text.substr(at + 1));
        switch (op) {
        case L'*': return left * right;
        case L'+': return left + right;
        case L'-': return left - right;
        default: return right == 0 ? 0.0 : left / right;
        }
    }
    // Only texts without an operator get here; a lone attribute id such as "S122" does not begin
    // with a digit and gives 0.
    if (!text.empty() && (std::iswdigit(text[0]) != 0))
        return host::WtoF(text);
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_GetConnectPointDuctSize(host::ObjectId id, int index, std::wstring defaultText,
                                     std::wstring& out)
{
    // The default is taken by value, which lets DuctCore_GetPortLevel pass one string as both
    // default and output.
    out = defaultText;
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, attributes) !=
        hostutil::XDataRead::Found)
        return -1;
    const std::wstring record = tarvo::duct::PortRecord(attributes, index + 1);
    if (record.empty() || record[0] != L'D')
        return -1;
    // Fields are counted after the first comma: "D,a,b,c,d,50,x" has six, the offset is "50", and
    // a level of 2700 gives 2750.
    const std::size_t comma = record.find(L',');
    const host::StringList fields =
        comma == std::wstring::npos ? host::StringList{}
                                    : host::Split(std::wstring_view(record).substr(comma + 1), L",");
    if (fields.size() < 2)
        return -1;
    if (fields.size() != tarvo::duct::kOldLayoutFields &&
        fields.size() != tarvo::duct::kNewLayoutFields)
        return 0;
    // The height offset is the field before the connection code in both layouts.
    const std::wstring& offset = fields[fields.size() - 2];
    if (offset == L"-")
        return 0;
    const double level =
        host::WtoF(tarvo::AttributeValue(attributes, kxcomn::kHeightId).value_or(L""));
    out = tarvo::duct::PortHeightText(level + tarvo::duct::PortHeightOffset(offset, attributes));
    return 0;
}

double DuctCore_GetPortLevel(host::ObjectId id, const host::Point3d& point, std::wstring* text)
{
    std::wstring level;
    (void)DuctCore_GetLevelS401(id, &level);
    if (const auto port = tarvo::NearestConnection(id, point))
        (void)DuctCore_GetConnectPointDuctSize(id, port->number - 1, level, level);
    if (text != nullptr)
        *text = level;
    return host::WtoF(level);
}
