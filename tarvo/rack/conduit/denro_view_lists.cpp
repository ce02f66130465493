// The conduit palette's lists and tables: divisions and usages from the conduit route folder,
// the usage table's defaults, the materials and their size and joint tables, the drawing's
// current settings for the chosen usage, and the system mode.
#include "tarvo/rack/conduit/denro_view.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/material_definition.h"
#include "tarvo/common/routines/material_joint_table.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/routines/use_tables.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_view_parts.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::rack::conduit {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

std::wstring PartsFolder()
{
    return ReadSetting(L"環境設定", L"標準部品");
}

// The file name of a path without its folder and extension.
std::wstring StemOf(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
    if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

void FillRows(CJComboBox* list, const host::StringList& rows)
{
    if (list == nullptr)
        return;
    list->ResetContent(1, 0, 0, 61440, 0);
    for (const std::wstring& row : rows)
        (void)list->AddItem(row, 0);
    (void)host::Send(list->Handle(), ids::kComboSetItemHeight, ids::kSelectionField,
                     ids::kListRowPx);
    if (!rows.empty())
        (void)list->SetCurSel(0);
}

// The height text selected in 282, added in the list's order first when it is missing.
void SelectHeight(CDenroView& palette, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    const int found = ctl::FindExact(list, text);
    if (found >= 0) {
        ctl::Select(list, found);
        return;
    }
    const int added = ctl::AddNumber(list, text, 0);
    if (added >= 0)
        ctl::Select(list, added);
}

void FillUsages(CDenroView& palette, const std::wstring& partsFolder)
{
    const std::wstring division = palette.SelectedDivision();
    host::StringList usages;
    if (project::IsPlainName(division)) {
        const std::wstring folder = partsFolder + L"\\経路\\電路\\" + division;
        for (const std::wstring& file : ListedUseTables(folder))
            usages.push_back(StemOf(file));
    }
    FillRows(palette.UsageList(), usages);
}

}  // namespace

void FillDivisions(CDenroView& palette)
{
    host::StringList divisions;
    std::wstring firstPath;
    (void)RootComn_DivisionComboboxDataSetting(L"\\経路\\電路", divisions, firstPath);
    FillRows(palette.DivisionList(), divisions);
}

void OnDenroComboChange(CDenroView& palette, int controlId)
{
    const std::wstring parts = PartsFolder();
    if (parts.empty())
        return;
    switch (controlId) {
        case ids::kDivisionList:
            FillUsages(palette, parts);
            [[fallthrough]];
        case ids::kUsageList:
            (void)host::Send(palette.Handle(), ids::kDrawingSettings, 0, 0);
            LoadUsageDefaults(palette);
            return;
        case ids::kHeightList: {
            const host::WindowHandle list = palette.Item(ids::kHeightList);
            const int row = ctl::Selection(list);
            const std::wstring text = row >= 0 ? ctl::ItemText(list, row) : list.Text();
            SelectHeight(palette, WholeHeightText(text));
            return;
        }
        case ids::kMaterialList:
            LoadMaterialTables(palette);
            return;
        default:
            return;
    }
}

void ApplyDenroDrawingSettings(CDenroView& palette)
{
    const std::wstring folder =
        UsageFolder(PartsFolder(), palette.SelectedDivision(), palette.SelectedUsage());
    if (folder.empty())
        return;
    palette.usageTablePath = UsageTablePath(folder);
    const std::wstring product =
        palette.usageTablePath.substr(0, palette.usageTablePath.size() - 4) + L".pro";
    host::StringList fields;
    if (duct::ReadProductProfile(product, fields)) {
        KxComn_SetCurLineWeight(fields[1].c_str(), 0);
        KxComn_SetCurCeltype(fields[2].c_str(), 0);
    }
    if (const auto choice = FindRouteLayerOfFolder(RouteLayerTableRows(), folder)) {
        KxComn_SetCurColor(choice->colourIndex, 0);
        KxComn_SetCurLayer(choice->layer.c_str(), 0);
    }
}

void LoadUsageDefaults(CDenroView& palette)
{
    const std::wstring& table = palette.usageTablePath;
    if (table.empty())
        return;
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0) {
        // A table that is missing or cannot be read is said where the usage is listed.
        if (KxComn_findFile(table.c_str()) == 1)
            kxcomn::WarnDataOnce(table + L": no row; the use lists no materials");
        return;
    }
    const auto valueOf = [&fields](std::wstring_view id) {
        for (std::size_t i = 0; i + 1 < fields.size(); ++i)
            if (fields[i] == id)
                return fields[i + 1] == L"-" ? std::wstring() : fields[i + 1];
        return std::wstring();
    };
    palette.s501Value = valueOf(L"S501");
    std::wstring height = valueOf(L"S401");
    SelectHeight(palette, height.empty() ? std::wstring(L"0") : height);
    palette.s330Value = valueOf(L"S330");

    const std::wstring folder = table.substr(0, table.find_last_of(L"\\/") + 1);
    const host::StringList names =
        MaterialDefinitionFields(host::Format(L"%s材質定義.mtl", folder));
    if (names.empty())
        return;
    const host::WindowHandle list = palette.Item(ids::kMaterialList);
    ctl::Reset(list);
    // The field after a line's closing "|" is empty: no material.
    for (const std::wstring& name : names)
        if (!name.empty())
            (void)ctl::Add(list, name);
    ctl::Select(list, 0);
    LoadMaterialTables(palette);
}

void LoadMaterialTables(CDenroView& palette)
{
    const host::WindowHandle materials = palette.Item(ids::kMaterialList);
    palette.material = ctl::SelectedText(materials);
    const std::wstring system = SystemFolder();
    // A material that is no plain name would lead the tables out of the system folder.
    if (system.empty() || !project::IsPlainName(palette.material)) {
        palette.sizeTablePath.clear();
        palette.jointTablePath.clear();
    } else {
        palette.sizeTablePath = host::Format(L"%s\\材質\\%s-RT.csv", system, palette.material);
        palette.jointTablePath = host::Format(L"%s\\材質\\%s-RB.csv", system, palette.material);
    }

    const host::WindowHandle sizes = palette.Item(ids::kSizeList);
    const std::wstring previous = sizes.Text();
    ctl::Reset(sizes);
    int chosen = -1;
    if (!palette.sizeTablePath.empty()) {
        for (const host::StringList& row : ListedSizeRows(palette.sizeTablePath)) {
            const int index = ctl::Add(sizes, row.front());
            if (row.front() == previous)
                chosen = index;
        }
    }
    if (ctl::Count(sizes) > 0)
        ctl::Select(sizes, chosen >= 0 ? chosen : 0);

    // A material whose joint table gives no row keeps no joint folder of the one before.
    const auto joint =
        palette.jointTablePath.empty() ? std::nullopt : ReadConduitJointRow(palette.jointTablePath);
    const DenroJointValues values = joint ? JointValuesOf({*joint}) : DenroJointValues{};
    palette.jointFolder = values.folder;
    palette.jointValue2 = values.value2;
}

void ApplyDenroSystemMode(CDenroView& palette)
{
    const bool systemMode = Settings().keitouMode;
    ctl::Enable(palette.Item(ids::kHeightList), !systemMode);
    ctl::Enable(palette.Item(ids::kHeightPick), !systemMode);
    if (!systemMode)
        return;
    palette.Item(ids::kHeightList).SetText(L"0");
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kHeightList),
                                      static_cast<unsigned>(host::notify::kComboKillFocus)),
                     palette.Item(ids::kHeightList).AsLParam());
}

bool PickDenroHeight(CDenroView& palette)
{
    int height = 0;
    if (!KxceComn_PickHeightInt(height, nullptr))
        return false;
    const std::wstring text = host::Format(L"%d", height);
    if (text == palette.Item(ids::kHeightList).Text())
        return true;
    SelectHeight(palette, text);
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kHeightList),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(ids::kHeightList).AsLParam());
    return true;
}

void SettleDenroHeightText(CDenroView& palette)
{
    // The whole number also becomes the list's item, so that the text and the list agree.
    const host::WindowHandle list = palette.Item(ids::kHeightList);
    const std::wstring whole = WholeHeightText(list.Text());
    list.SetText(whole);
    SelectHeight(palette, whole);
}

}  // namespace tarvo::rack::conduit
