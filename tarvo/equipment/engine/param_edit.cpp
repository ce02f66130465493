// The preparation of the parametric equipment editor.
#include "tarvo/equipment/engine/param_edit.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/equipment/tower_link.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <string>
#include <string_view>

std::wstring paramPatternCsv;
std::wstring paramPatternExtra;
std::wstring paramPartDrawing;
host::ObjectId paramEditObject;
int paramPatternNumber = 0;

namespace {

// The part's attribute item of that id (its KX_ATTR record, as the placement writes it); a block
// without the item is read from its reference attribute of that tag.
std::wstring AttributeOf(host::ObjectId id, std::wstring_view tag)
{
    if (auto item = tarvo::AttributeValue(tarvo::AttributesOf(id), std::wstring(tag)))
        return *item;
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return {};
    return hostutil::AttributeTextOf(*entity, tag).value_or(L"");
}

// Every occurrence of each suffix removed, as the pattern and drawing names are cleaned.
std::wstring Without(std::wstring text, std::initializer_list<std::wstring_view> parts)
{
    for (const std::wstring_view part : parts)
        for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part))
            text.erase(at, part.size());
    return text;
}

bool IsPathSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The standard-parts folder and a link's pattern path joined with exactly one separator, whether
// the folder setting ends with one, the pattern path begins with one, both or neither.
std::wstring JoinPartsFolderPath(std::wstring_view folder, std::wstring_view pattern)
{
    if (folder.empty())
        return std::wstring(pattern);
    while (!folder.empty() && IsPathSeparator(folder.back()))
        folder.remove_suffix(1);
    while (!pattern.empty() && IsPathSeparator(pattern.front()))
        pattern.remove_prefix(1);
    return std::wstring(folder) + L'\\' + std::wstring(pattern);
}

// A link's part folder: kept when it is a full path, else below the standard-parts folder (the
// placement cuts that folder out of the link).
std::wstring PartFolderOf(std::wstring_view partsFolder, std::wstring_view linkFolder)
{
    std::wstring folder = linkFolder.size() > 1 && linkFolder[1] == L':'
                              ? std::wstring(linkFolder)
                              : JoinPartsFolderPath(partsFolder, linkFolder);
    while (!folder.empty() && IsPathSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

}  // namespace

int PrepareParamKikiEdit(host::ObjectId id)
{
    if (const host::ObjectId linked = GetTowerLinkedId(id, 0); !linked.IsNull() && linked != id) {
        id = linked;
        paramEditObject = {};
    }
    const int kind = GetLinkKindById(id);
    const std::wstring symbol =
        kind == 0 ? AttributeOf(id, L"SSNM") : kind == 1 ? AttributeOf(id, L"SDNM") : L"";
    if (symbol.empty() || symbol.front() != L'P')
        return -1;

    const std::wstring partsFolder =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey);
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    const host::StringList fields = tarvo::routeedit::SplitLinkRecord(link->front());
    if (fields.size() <= 3)
        return -1;

    const std::wstring part = Without(AttributeOf(id, L"SPNM"), {L".dxf", L".DXF"});
    std::wstring folder, model;
    if (!fields[1].empty()) {
        const std::wstring patternPath = JoinPartsFolderPath(partsFolder, fields[1]);
        const auto slash = patternPath.rfind(L'\\');
        folder = slash == std::wstring::npos ? L"" : patternPath.substr(0, slash);
        const std::wstring file =
            slash == std::wstring::npos ? patternPath : patternPath.substr(slash + 1);
        model = Without(file, {L".pat", L".PAT", L"\\"});
    } else {
        // A part placed from the variable-part pane names no pattern: its table is the one of its
        // own name in its part folder.
        if (fields.size() <= 4 || fields[4].empty() || part.empty())
            return -1;
        folder = PartFolderOf(partsFolder, fields[4]);
        model = part;
    }

    paramPatternCsv = host::Format(L"%s.csv", host::Format(L"%s\\%s", folder, model));
    paramPatternExtra.clear();
    paramPartDrawing =
        host::Format(L"%s-%s.dxf", host::Format(L"%s\\%s", folder, part), fields[3]);
    paramEditObject = id;
    paramPatternNumber = host::WtoI(fields[3]);
    return 0;
}
