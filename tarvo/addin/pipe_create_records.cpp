// The records of an add-in's pipe pieces and parts.
#include "tarvo/addin/pipe_create_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/addin/library_path_steps.h"
#include "tarvo/pipe/common/prog_part_block.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace tarvo::addin {
namespace {

// Changes in height of 1 or less are drawing noise, not a slope.
constexpr double kLevelTolerance = 1.0;

bool IsRooted(std::wstring_view path)
{
    return (path.size() > 1 && path[1] == L':') || (!path.empty() && IsFolderSeparator(path[0]));
}

// Sets the item's value, appending "<id>|<value>|6|0|99|1|" when the elements lack it.
void SetOrAppend(host::StringList& elements, const wchar_t* id, const std::wstring& value)
{
    const CAttributeData reader;
    if (reader.SetAtAtt(&elements, std::wstring(id) + L"|", value) != 0)
        elements.push_back(host::Format(L"%s|%s|6|0|99|1|", id, value));
}

std::wstring Field(const host::StringList& fields, std::size_t number)
{
    return number >= 1 && number <= fields.size() ? fields[number - 1] : std::wstring();
}

}  // namespace

std::optional<std::wstring> PathInsideFolder(std::wstring_view folder, std::wstring_view path)
{
    while (!folder.empty() && IsFolderSeparator(folder.back()))
        folder.remove_suffix(1);
    if (folder.empty() || path.empty())
        return std::nullopt;
    const bool inFolder = path.size() > folder.size() + 1 &&
                          host::EqualCaseless(path.substr(0, folder.size()), folder) &&
                          IsFolderSeparator(path[folder.size()]);
    if (inFolder)
        return StepsAreSafeNames(path.substr(folder.size() + 1)) ? std::optional(std::wstring(path))
                                                                 : std::nullopt;
    if (IsRooted(path) || !StepsAreSafeNames(path))
        return std::nullopt;
    return std::wstring(folder) + L"\\" + std::wstring(path);
}

std::wstring RouteLinkElement(const RouteLinkParts& parts)
{
    return host::Format(L"%s%s|%s|%s|CONTINUOUS|%d|%s|", parts.productKey, parts.material,
                        Field(parts.productFields, 3), Field(parts.productFields, 2),
                        parts.lineWidth, parts.doubleLine ? L"1" : L"0");
}

std::optional<std::wstring> SlopeText(double startHeight, double endHeight, double length3d)
{
    if (std::fabs(startHeight - endHeight) <= kLevelTolerance || length3d <= 0.0)
        return std::nullopt;
    std::wstring text = host::Format(L"%.5f", (startHeight - endHeight) / length3d);
    while (text.back() == L'0')
        text.pop_back();
    if (text.back() == L'.')
        text.pop_back();
    return text;
}

void WriteRouteAttributes(host::StringList& elements, const RouteAttributeValues& values)
{
    SetOrAppend(elements, L"S401", values.height);
    SetOrAppend(elements, L"S120", values.size);
    SetOrAppend(elements, L"S040", values.material);
    SetOrAppend(elements, L"S014", values.lineWeight);
    SetOrAppend(elements, L"S013", values.linetype);
    SetOrAppend(elements, L"S304", host::Format(L"%g", values.length3d));
    if (!values.vertical)
        if (const auto slope = SlopeText(values.startHeight, values.endHeight, values.length3d))
            SetOrAppend(elements, L"S402", *slope);
    SetOrAppend(elements, L"SELV", values.height);
    SetOrAppend(elements, L"SELD", L"0");
    SetOrAppend(elements, L"SFLN", L"1F");
    elements.push_back(L"$P01|1.0|6|0|99|0|");
    elements.push_back(L"$P02|1|6|0|99|0|");
    elements.push_back(host::Format(L"$P03|%s|6|0|99|0|", values.tableName));
    elements.push_back(host::Format(L"$P04|%.2lf|6|0|99|0|", 0.0));
    elements.push_back(host::Format(L"$P40|%.1lf|6|0|99|0|", values.diameter));
    elements.push_back(host::Format(L"$P41|%s|6|0|99|0|", values.size));
}

std::wstring PartLinkElement(const std::wstring& partCode)
{
    return host::Format(L"1|||||%s|CONTINUOUS|30|CONTINUOUS|25|1|", partCode);
}

void CompletePartAttributes(host::StringList& elements, const std::wstring& height,
                            const std::wstring& tableName)
{
    SetOrAppend(elements, L"SELV", height);
    SetOrAppend(elements, L"SELD", L"0");
    SetOrAppend(elements, L"SFLN", L"1F");
    elements.push_back(L"$P01|1.0|6|0|99|0|");
    elements.push_back(L"$P02|1|6|0|99|0|");
    elements.push_back(host::Format(L"$P03|%s|6|0|99|0|", tableName));
    elements.push_back(L"$TCB|C|6|0|99|0|");
}

std::optional<std::wstring> PartElementName(const std::wstring& partCode, const std::wstring& sscl)
{
    const int joint = tarvo::JointNumber(sscl);
    if (joint < 0)
        return std::nullopt;
    const int code = host::WtoI(partCode);
    const bool down = code == 3 || code == 6;
    const bool up = code == 4 || code == 5;
    switch (joint) {
        case 2:
            return down ? L"RBSLD-000" : up ? L"RBSLU-000" : L"RBL9-000";
        case 3:
            return L"RBL4-000";
        case 4:
            return down ? L"RBSTD-000" : up ? L"RBSTU-000" : L"RBT9-000";
        case 5:
        case 7:
            return L"RBC-000";
        case 6:
            return L"RBT-000";
        default:
            return L"RBRD-000";
    }
}

}  // namespace tarvo::addin
