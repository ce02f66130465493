// Route attribute records, the RootAttr.dat file, part attribute lists and the route layer.
#include "tarvo/duct/palette/route_attr_records.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_numbers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/color.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRouteAttrFields = 7;
constexpr wchar_t kRouteAttrFile[] = L"RootAttr.dat";
constexpr const wchar_t* kPartNameIds[] = {L"SPNM", L"SBNM", L"SNAM", L"SANM"};

// "<system folder>\経路属性"; empty without the system folder setting.
std::wstring RouteAttrFolder()
{
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey))
        return {};
    return host::Format(L"%s\\%s", tarvo::SystemFolder(),
                        tarvo::LoadText(tarvo::res::kRouteAttrFolder));
}

std::wstring RouteWord(int routeKind)
{
    if (routeKind == 1)
        return L"配管";
    if (routeKind == 2)
        return L"ダクト";
    return {};
}

// The scale of a route attribute list: the third field of its header (count, part name, scale).
std::optional<double> HeaderScale(const host::StringList& routeAttrs)
{
    if (routeAttrs.empty())
        return std::nullopt;
    host::StringList fields;
    kxcomn::AppendFields(routeAttrs.front(), L'|', kxcomn::ColumnSelection(), fields);
    if (fields.size() <= 3)
        return std::nullopt;
    return host::WtoF(fields[2]);
}

}  // namespace

void DuctView_BuildRouteAttrRecords(const host::StringList& rows, host::StringList& records)
{
    DuctView_LoadAttributeTitles();
    records.clear();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        host::StringList fields;
        kxcomn::AppendFields(rows[i], L'|', kxcomn::ColumnSelection(), fields);
        if (fields.size() != kRouteAttrFields)
            continue;
        std::wstring record = L"00000000|0000|";
        for (std::size_t f = 0; f + 1 < kRouteAttrFields; ++f)
            record += fields[f] + L"|";
        std::wstring title;
        DuctView_LookupAttributeTitle(fields[0], title);
        record += L"1|" + fields[6] + title;
        records.push_back(std::move(record));
    }
}

std::wstring DuctView_RouteAttrFilePath()
{
    const std::wstring folder = RouteAttrFolder();
    return folder.empty() ? folder : host::Format(L"%s\\%s", folder, kRouteAttrFile);
}

void DuctView_OpenRouteAttrPane(int routeKind, const host::StringList& rows)
{
    host::StringList records;
    DuctView_BuildRouteAttrRecords(rows, records);
    const std::wstring word = RouteWord(routeKind);
    RootAttrView_ShowRecords(records, DuctView_RouteAttrFilePath(), word + L"経路",
                             word + L"経路属性編集");
}

void RootAttrView_ShowRecords(const host::StringList& records, const std::wstring& path,
                              const std::wstring& title, const std::wstring& caption)
{
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    values.routeAttrPaneRecords = records;
    values.routeAttrPanePath = path;
    values.routeAttrPaneTitle = title;
    values.routeAttrPaneCaption = caption;
    ShowRouteAttrPane(records, path, title, caption);
}

bool DuctView_DeleteRouteAttrFile()
{
    const std::wstring folderText = RouteAttrFolder();
    if (folderText.empty())
        return false;
    const fs::path folder = host::NormalizePath(folderText);
    std::error_code error;
    // The file is deleted in the route attribute folder itself: a folder that is a link would
    // make the delete reach a file elsewhere.
    if (fs::is_symlink(fs::symlink_status(folder, error)) || !fs::is_directory(folder, error))
        return false;
    const fs::path file = host::NormalizePath(folderText + L"\\" + kRouteAttrFile);
    if (file.parent_path() != folder)
        return false;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || fs::is_directory(status))
        return false;
    // remove takes a link itself away, never its target.
    return fs::remove(file, error);
}

host::StringList DuctView_PartAttrFilter()
{
    // RTPARTS as the route engine loaded it from DuctRootAttr.Ini.
    host::StringList ids = tarvo::duct::DuctEngine().routeAttrLists.rtParts;
    for (const wchar_t* id : kPartNameIds)
        ids.push_back(id);
    return ids;
}

void DuctView_BuildPartAttrList(const std::wstring& partAttrFile,
                                const host::StringList& routeAttrs, host::StringList& out)
{
    const double scale = HeaderScale(routeAttrs).value_or(1.0);
    if (!partAttrFile.empty())
        out = tarvo::duct::FirstAttrTableRecord(partAttrFile, scale);
    tarvo::duct::CopyListedAttrValues(out, routeAttrs, DuctView_PartAttrFilter());
}

int DuctView_GetRouteLayer(const CDuctView* palette, const std::wstring& key, std::wstring& layer,
                           host::Color& color)
{
    if (palette != nullptr && tarvo::duct::DuctOptions().rvmVariant &&
        !palette->m_systemNames.empty() && !palette->m_strSystem.empty()) {
        std::wstring recordLayer;
        std::wstring recordColor;
        std::wstring recordHeight;
        (void)palette->FindSystemRecord(palette->m_strDivision, palette->m_strUse,
                                        palette->m_strType, palette->m_strMaterial,
                                        palette->m_strSystem, palette->m_systemKeys,
                                        palette->m_systemNames, palette->m_systemLayers,
                                        palette->m_systemColors, palette->m_systemHeights,
                                        recordLayer, recordColor, recordHeight);
        if (!recordLayer.empty() && !recordColor.empty()) {
            color = host::Color::FromIndex(host::WtoI(recordColor));
            layer = recordLayer;
            return 0;
        }
    }
    if (LookUpRouteLayer(key, layer, color) == 0)
        return 0;
    layer.clear();
    return -1;
}
