// The cable-rack palette's refresh (message 0x2400): the part table of the chosen category,
// division and beam representation, the mounting level and the current drawing properties.
#include "tarvo/rack/palette/rack_view_parts.h"

#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace tarvo::rack::palette {
namespace {

constexpr wchar_t kRackWiringSystem[] = L"ケーブルラック";

// A folder name taken from the data: not empty, not "." or "..", no separator, no drive.
bool IsPlainFolderName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring::npos;
}

// The mounting level the refresh takes; empty when it keeps the current one.
std::wstring RefreshedLevel(const std::wstring& category, const std::wstring& division,
                            const std::wstring& table, bool firstRefresh)
{
    if (Settings().keitouMode)
        return L"0";
    if (!CurrentProjectName().empty()) {
        std::wstring height;
        if (KxPrj_ReadWiringHeight(CurrentProjectName().c_str(), CurrentFloorName().c_str(),
                                   category.c_str(), division.c_str(), kRackWiringSystem,
                                   height) &&
            !height.empty())
            return height;
    }
    if (!firstRefresh)
        return {};
    return project::TableS401(table).value_or(std::wstring());
}

}  // namespace

std::wstring PartTableFolder(const std::wstring& partsFolder, const std::wstring& category,
                             const std::wstring& division)
{
    if (!IsPlainFolderName(category) || !IsPlainFolderName(division))
        return {};
    return host::Format(L"%s\\経路\\配線\\%s\\%s\\ｹｰﾌﾞﾙﾗｯｸ", partsFolder, category, division);
}

std::wstring PartTablePath(const std::wstring& folder, bool mainBeam)
{
    return host::Format(L"%s\\%s.csv", folder,
                        mainBeam ? L"強電用ケ－ブルラック（親桁表現）"
                                 : L"強電用ケ－ブルラック（子桁表現）");
}

std::wstring InitialPartTablePath(const std::wstring& partsFolder)
{
    return partsFolder + L"\\経路\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv";
}

void RefreshRackPalette(CCRackView& palette, bool keepLevel)
{
    (void)palette.TransferData(true);
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    const std::wstring category = SelectedCategory(palette);
    const std::wstring division = SelectedDivision(palette);
    const bool mainBeam = palette.girderStyleChoice == 0;
    const std::wstring folder = PartTableFolder(parts, category, division);
    if (!folder.empty())
        palette.partTablePath = PartTablePath(folder, mainBeam);
    // The table's level is taken once, on the palette's first refresh.
    const bool firstRefresh =
        palette.previousPartTablePath.empty() &&
        !host::EqualCaseless(palette.partTablePath, palette.previousPartTablePath);
    palette.previousPartTablePath = palette.partTablePath;
    if (!keepLevel) {
        const std::wstring level =
            RefreshedLevel(category, division, palette.partTablePath, firstRefresh);
        if (!level.empty())
            palette.currentHeightText = level;
    }
    (void)palette.TransferData(false);

    KxComn_SetCurLineWeight(L"015", 0);
    KxComn_SetCurCeltype(L"CONTINUOUS", 0);
    if (folder.empty())
        return;
    if (const auto choice = FindRouteLayerOfFolder(RouteLayerTableRows(), folder)) {
        KxComn_SetCurColor(choice->colourIndex, 0);
        KxComn_SetCurLayer(choice->layer.c_str(), 0);
    }
}

}  // namespace tarvo::rack::palette
