// Checked fields of a table row, each refusal said once with its file, line and field.
#include "kxcomn/data/table_fields.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace kxcomn {
namespace {

std::wstring Place(const TableSite& site, int line)
{
    return host::Format(L"%s:%d: ", site.file, line);
}

// The field's text, or nullopt (said) when the row is too short to hold it.
const std::wstring* FieldText(const TableSite& site, const NumberedRow& row, std::size_t field,
                              std::wstring_view name)
{
    if (field >= 1 && field <= row.fields.size())
        return &row.fields[field - 1];
    WarnDataOnce(Place(site, row.line) +
                 host::Format(L"field %d (%s) missing", static_cast<int>(field),
                              std::wstring(name)) +
                 std::wstring(site.left));
    return nullptr;
}

void SayNotInRange(const TableSite& site, const NumberedRow& row, std::size_t field,
                   std::wstring_view name, const std::wstring& text, const std::wstring& range)
{
    WarnDataOnce(Place(site, row.line) +
                 host::Format(L"field %d (%s): \"%s\" is no %s", static_cast<int>(field),
                              std::wstring(name), text, range) +
                 std::wstring(site.left));
}

}  // namespace

bool HasFields(const TableSite& site, const NumberedRow& row, std::size_t needed,
               std::wstring_view layout)
{
    if (row.fields.size() >= needed)
        return true;
    WarnDataOnce(Place(site, row.line) +
                 host::Format(L"%d fields, %d are needed (%s)",
                              static_cast<int>(row.fields.size()), static_cast<int>(needed),
                              std::wstring(layout)) +
                 std::wstring(site.left));
    return false;
}

std::optional<int> WholeIn(const std::wstring& text, int low, int high)
{
    const auto value = host::ParseIntStrict(text);
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

std::optional<double> RealIn(const std::wstring& text, double low, double high)
{
    const auto value = host::ParseRealStrict(text);
    return value && std::isfinite(*value) && *value >= low && *value <= high ? value
                                                                               : std::nullopt;
}

namespace {

// The field read by readIn (a value from low to high, or nullopt); nullopt, said with range (the
// kind of number and its bounds), otherwise.
template <class Number, class ReadIn>
std::optional<Number> NumberField(const TableSite& site, const NumberedRow& row, std::size_t field,
                                  std::wstring_view name, Number low, Number high, ReadIn readIn,
                                  const std::wstring& range)
{
    const std::wstring* text = FieldText(site, row, field, name);
    if (text == nullptr)
        return std::nullopt;
    if (const std::optional<Number> value = readIn(*text, low, high))
        return value;
    SayNotInRange(site, row, field, name, *text, range);
    return std::nullopt;
}

}  // namespace

std::optional<int> WholeField(const TableSite& site, const NumberedRow& row, std::size_t field,
                              std::wstring_view name, int low, int high)
{
    return NumberField<int>(site, row, field, name, low, high, WholeIn,
                            host::Format(L"whole number from %d to %d", low, high));
}

std::optional<double> RealField(const TableSite& site, const NumberedRow& row, std::size_t field,
                                std::wstring_view name, double low, double high)
{
    return NumberField<double>(site, row, field, name, low, high, RealIn,
                               host::Format(L"number from %g to %g", low, high));
}

bool SayIfCutShort(const TableSite& site, const std::vector<NumberedRow>& rows)
{
    if (rows.empty() || !TableEndsUnfinished(host::PathArg(site.file)))
        return false;
    WarnDataOnce(Place(site, rows.back().line) +
                 L"the last row has no line end; the file looks cut short");
    return true;
}

}  // namespace kxcomn
