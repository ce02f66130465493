// The route-layer table and the layer and colour of a kind path.
#include "tarvo/common/routines/route_layer_table.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarvo {
namespace {

constexpr std::size_t kRouteLayerColumns = 7;
constexpr wchar_t kRouteLayerSection[] = L"環境設定";
constexpr wchar_t kRouteLayerKey[] = L"経路画層";
constexpr wchar_t kRouteLayerLeft[] = L"; routes keep the current layer";
constexpr wchar_t kEquipmentLayerKey[] = L"機器画層";
constexpr wchar_t kEquipmentLayerLeft[] = L"; equipment keeps the current layer";

// The route-layer table, nullopt (said) when it cannot be named.
std::optional<std::wstring> RouteLayerTablePath()
{
    return LayerTablePathOf(kRouteLayerKey, kRouteLayerLeft);
}

// A layer name the drawing can hold: not empty, none of <>/\":;?*|,=` and no control character.
bool IsDrawableLayerName(const std::wstring& name)
{
    if (name.empty())
        return false;
    for (const wchar_t c : name)
        if (c < 0x20 || std::wstring_view(L"<>/\\\":;?*|,=`").find(c) != std::wstring_view::npos)
            return false;
    return true;
}

// Whether a kind folder of the route-layer table stays below the host root.
bool IsRouteKindFolder(std::wstring_view folder)
{
    return host::StaysBelowRoot(folder);
}

// Whether a kind folder of the equipment-layer table stays below the host root: one that begins
// with a single "\" names a folder below the standard-parts folder ("\機器\", the table's own
// form), and what follows it must stay below the root itself.
bool IsEquipmentKindFolder(std::wstring_view folder)
{
    if (folder.starts_with(L'\\'))
        folder.remove_prefix(1);
    return host::StaysBelowRoot(folder);
}

// The layer-table rows with their line numbers; a table that is missing or holds no row is said
// once (one that does not read its reader has said), and so is each row that is cut short, names
// no layer or a kind folder outside the host root (by isKindFolder) or has a colour that is no
// colour index, which is passed over. Past the first rows said, the others are counted in one
// line: a table grown by copies of a bad row does not flood the command line. The table is
// parsed once while its file is unchanged: a palette reads it for every part it makes.
std::vector<kxcomn::NumberedRow> LayerRows(const std::wstring& table, std::wstring_view left,
                                           bool (*isKindFolder)(std::wstring_view))
{
    constexpr int kRowsSaid = 10;
    const auto rows = kxcomn::ReadSharedTable(table, 2, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(table + L": not found" + std::wstring(left));
        return {};
    }
    if ((*rows)->empty())
        kxcomn::WarnDataOnce(table + L": no layer row" + std::wstring(left));
    const kxcomn::TableSite site{table, L"; the row is passed over"};
    kxcomn::SayIfCutShort(site, **rows);
    int faults = 0;
    const auto say = [&](const kxcomn::NumberedRow& row, const std::wstring& why) {
        if (faults++ < kRowsSaid)
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: ", table, row.line) + why);
    };
    std::vector<kxcomn::NumberedRow> kept;
    for (const kxcomn::NumberedRow& row : **rows) {
        if (row.fields.size() < kRouteLayerColumns) {
            say(row, host::Format(L"%d fields, %d are needed (layer|colour|red|green|blue||kind "
                                  L"folder)",
                                  static_cast<int>(row.fields.size()),
                                  static_cast<int>(kRouteLayerColumns)));
        } else if (!IsDrawableLayerName(row.fields[0])) {
            say(row, L"field 1 (layer): \"" + row.fields[0] + L"\" is no layer name");
        } else if (!isKindFolder(row.fields[6])) {
            say(row, L"field 7 (kind folder): \"" + row.fields[6] + L"\" leaves the host root");
        } else if (faults >= kRowsSaid ? !kxcomn::WholeIn(row.fields[1], 0, 256)
                                       : !kxcomn::WholeField(site, row, 2, L"colour", 0, 256)) {
            ++faults;
        } else {
            kept.push_back(row);
        }
    }
    if (faults > kRowsSaid)
        kxcomn::WarnDataOnce(host::Format(L"%s: %d more rows cannot be used; they are passed over",
                                          table, faults - kRowsSaid));
    return kept;
}

}  // namespace

std::optional<std::wstring> LayerTablePathOf(std::wstring_view key, std::wstring_view left)
{
    const std::wstring name = KxComn_readConfig(nullptr, kRouteLayerSection, std::wstring(key).c_str());
    const std::wstring where = kxcomn::ConfigFilePath() + L": [" + kRouteLayerSection + L"] " +
                               std::wstring(key) + L": ";
    if (name.empty()) {
        kxcomn::WarnDataOnce(where + L"missing or empty" + std::wstring(left));
        return std::nullopt;
    }
    if (!host::StaysBelowRoot(name)) {
        kxcomn::WarnDataOnce(where + L"\"" + name + L"\" leaves the host root" + std::wstring(left));
        return std::nullopt;
    }
    if (name.find_first_of(L"\\/") != std::wstring::npos)
        return name;
    return JoinPath(SystemFolder(), name);
}

std::vector<kxcomn::NumberedRow> RouteLayerTableRows()
{
    const auto table = RouteLayerTablePath();
    return table ? LayerRows(*table, kRouteLayerLeft, &IsRouteKindFolder)
                 : std::vector<kxcomn::NumberedRow>{};
}

std::vector<kxcomn::NumberedRow> EquipmentLayerTableRows()
{
    const auto table = LayerTablePathOf(kEquipmentLayerKey, kEquipmentLayerLeft);
    return table ? LayerRows(*table, kEquipmentLayerLeft, &IsEquipmentKindFolder)
                 : std::vector<kxcomn::NumberedRow>{};
}

}  // namespace tarvo

int LookUpRouteLayer(const std::wstring& kindPath, std::wstring& layer, host::Color& color)
{
    const std::vector<kxcomn::NumberedRow> numbered = tarvo::RouteLayerTableRows();
    for (std::size_t c = kindPath.size(); c >= 1; --c) {
        // A row's key names a folder: it matches only where a folder of the path ends.
        const bool folderEnds =
            c == kindPath.size() || kindPath[c] == L'\\' || kindPath[c - 1] == L'\\';
        if (!folderEnds)
            continue;
        const std::wstring prefix = kindPath.substr(0, c);
        for (const kxcomn::NumberedRow& numberedRow : numbered) {
            const host::StringList& row = numberedRow.fields;
            if (!host::EqualCaseless(prefix, row[6]))
                continue;
            layer = row[0];
            color = host::Color::FromRgb(static_cast<std::uint8_t>(host::WtoI(row[2])),
                                         static_cast<std::uint8_t>(host::WtoI(row[3])),
                                         static_cast<std::uint8_t>(host::WtoI(row[4])));
            color = host::Color::FromIndex(host::WtoI(row[1]));
            return 0;
        }
    }
    return -1;
}
