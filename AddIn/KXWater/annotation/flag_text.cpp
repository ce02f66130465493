/*
 * Supplies the parts of a flag mark that depend on the marked part. The kind picks the settings
 * key and decides where the arrow goes; the attribute ids listed under that key are then read in
 * order and joined.
 */
#include "AddIn/KXWater/annotation/flag_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

namespace kxwater {

namespace {

constexpr int kRoutePiece = 1;

}  // namespace

const wchar_t* FlagClassKey(int partKind)
{
    switch (partKind) {
        case 1:
        case 7:
            return L"経路";
        case 2:
        case 5:
            return L"エルボ";
        case 3:
        case 6:
            return L"チーズ";
        case 0:
            return L"機器";
        default:
            return L"その他";
    }
}

host::Point3d FlagArrowPoint(host::ObjectId part, int partKind)
{
    // Kind 7 shares the class key of kind 1 but not this branch: it gets its insertion point, as
    // does a route piece whose end points cannot be read.
    if (partKind == kRoutePiece) {
        host::Point3d start, end;
        if (RuleComn_rootPoint(part, start, end, false) == 0)
            return start + (end - start) * 0.5;
    }
    return RuleComn_getInsertPos(part);
}

std::wstring JoinFlagValues(const host::StringList& values, const std::wstring& separator)
{
    if (values.empty())
        return {};
    // Only later values are filtered: "-", "A", "" and "B" joined with "/" give "-/A/B".
    std::wstring text = values.front();
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i].empty() || values[i] == L"-")
            continue;
        text += separator;
        text += values[i];
    }
    return text;
}

std::wstring FlagSeparator(const std::wstring& setting)
{
    return setting.empty() ? std::wstring(L" ") : setting;
}

std::wstring FlagText(host::ObjectId part, const host::StringList& attributeIds,
                      const std::wstring& separator)
{
    CAttributeData attributes;
    host::StringList values;
    for (const std::wstring& id : attributeIds)
        values.push_back(attributes.GetValueAttID(part, id));
    return JoinFlagValues(values, separator);
}

}  // namespace kxwater
