// Common groups of entity and table records, moved into their sections.
#include "host/dxf/common_groups.h"

#include <algorithm>
#include <string>

#include "host/db/entity.h"

namespace host::dxf {

namespace {

constexpr int kMarker = 100;

bool IsMarker(const CodedValue& group, std::wstring_view name)
{
    if (group.code != kMarker)
        return false;
    const auto* text = std::get_if<std::wstring>(&group.value);
    return text != nullptr && *text == name;
}

std::size_t FindMarker(const CodedList& fields, std::wstring_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (IsMarker(fields[i], name))
            return i;
    }
    return fields.size();
}

std::size_t SectionEnd(const CodedList& fields, std::size_t marker)
{
    std::size_t end = marker + 1;
    while (end < fields.size() && fields[end].code != kMarker)
        ++end;
    return end;
}

std::size_t FirstMarker(const CodedList& fields)
{
    std::size_t i = 0;
    while (i < fields.size() && fields[i].code != kMarker)
        ++i;
    return i;
}

}  // namespace

void GatherCommonEntityGroups(CodedList& fields)
{
    constexpr std::wstring_view kEntityMarker = L"AcDbEntity";
    std::size_t marker = FindMarker(fields, kEntityMarker);
    if (marker == fields.size()) {
        const std::size_t first = FirstMarker(fields);
        if (first == fields.size())
            return;
        // Only when something would move: most records without the marker hold no common group.
        const bool anyCommon = std::any_of(fields.begin(), fields.end(), [](const CodedValue& g) {
            return IsCommonEntityCode(g.code);
        });
        if (!anyCommon)
            return;
        fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(first),
                      CodedValue{kMarker, std::wstring(kEntityMarker)});
        marker = first;
    }
    std::size_t end = SectionEnd(fields, marker);
    auto inSection = [&](int code) {
        for (std::size_t i = marker + 1; i < end; ++i) {
            if (fields[i].code == code)
                return true;
        }
        return false;
    };
    const auto at = [&](std::size_t i) { return fields.begin() + static_cast<std::ptrdiff_t>(i); };
    // Before the marker: each moved group lands just after it, and the marker moves up by one.
    for (std::size_t i = 0; i < marker;) {
        if (IsCommonEntityCode(fields[i].code) && !inSection(fields[i].code)) {
            std::rotate(at(i), at(i + 1), at(marker + 1));
            --marker;
            continue;
        }
        ++i;
    }
    // After the section: each moved group lands at its end, which grows by one.
    for (std::size_t i = end; i < fields.size(); ++i) {
        if (IsCommonEntityCode(fields[i].code) && !inSection(fields[i].code)) {
            std::rotate(at(end), at(i), at(i + 1));
            ++end;
        }
    }
}

void GatherTableRecordGroups(CodedList& fields, std::wstring_view recordMarker)
{
    const std::size_t first = FirstMarker(fields);
    if (first == fields.size())
        return;
    const std::size_t marker = FindMarker(fields, recordMarker);
    const std::size_t end = marker < fields.size() ? SectionEnd(fields, marker) : marker;
    bool outside = false;
    for (std::size_t i = 0; i < fields.size() && !outside; ++i)
        outside = fields[i].code != kMarker && (i < marker || i >= end);
    if (!outside)
        return;
    // Table records are few: the fields are laid out again, the other markers first.
    CodedList gathered;
    gathered.reserve(fields.size() + 1);
    for (const CodedValue& g : fields) {
        if (g.code == kMarker && !IsMarker(g, recordMarker))
            gathered.push_back(g);
    }
    gathered.push_back({kMarker, std::wstring(recordMarker)});
    for (CodedValue& g : fields) {
        if (g.code != kMarker)
            gathered.push_back(std::move(g));
    }
    fields = std::move(gathered);
}

}  // namespace host::dxf
