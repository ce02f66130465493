// The flexible-duct palette's part tables: the names, materials, sizes and level of the chosen
// kind, name and material, read below "<standard parts>\経路\vez配管", and the line style and
// layer that follow the chosen part.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/flex_take_over.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"

#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/ui/controls.h"

#include <optional>
#include <vector>

namespace {

namespace ids = tarvo::flexduct::palette_ids;
namespace ctl = tarvo::duct::controls;

// Keeps the palette's lists, fields and drawing style in step with the part folders. A choice
// works downwards: a new kind refills names and materials, a new name refills materials, and a new
// material only rereads its table; RefreshRouteStyle then copies the controls into the record and
// sets the current weight, linetype, colour and layer. Other code enters through the functions
// handed out by ListLoaders, which act only when the view they get is the open window. Folder
// names are checked before a path is built from them.
constexpr std::size_t kFlexCodeWidth = 4;

// The sub-folders of a folder below the standard-parts folder, in display order.
host::StringList FlexSubFolders(const std::wstring& folderBelowParts)
{
    host::StringList names;
    // Needed only for the call; callers take the first name from the list itself.
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(folderBelowParts.c_str(), names, first);
    return names;
}

// "<route folder>\a\b..." when every name is safe; nullopt otherwise.
std::optional<std::wstring> FlexBelowRoute(std::initializer_list<std::wstring_view> names)
{
    std::wstring path = tarvo::duct::flex::ReloadFlexRouteFolder();
    if (!tarvo::duct::IsSafeRouteFolder(path))
        return std::nullopt;
    for (const std::wstring_view name : names) {
        // An empty name stops the path here. Without this, a missing selection would give a path
        // to the parent folder, whose sub-folders would then be listed at the wrong level.
        if (name.empty() || !tarvo::duct::IsSafePathComponent(name))
            return std::nullopt;
        path += L'\\';
        path += name;
    }
    // The result lies below the standard-parts folder; RefreshRouteStyle puts that folder in front
    // itself.
    return path;
}

// The field after key in a flat table; empty without one.
std::wstring FlexFieldAfter(const host::StringList& fields, std::wstring_view key)
{
    // The first match wins, and the last field is not tried as a key because nothing follows it.
    // The fields "S120", "200" give "200" for the key S120.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == key)
            return fields[i + 1];
    return {};
}

std::wstring FlexPadCode(std::wstring code)
{
    // "AB" becomes "AB" and two blanks, while a longer code is kept whole. The blanks are trimmed
    // again when the code goes into m_strUseCode.
    if (code.size() < kFlexCodeWidth)
        code.append(kFlexCodeWidth - code.size(), L' ');
    return code;
}

}  // namespace

void CKDuctPaletteWindow::ApplyKind()
{
    using namespace tarvo;
    // These resets come before the folder check, so they happen even for a kind whose folder
    // cannot be used.
    m_sideAlignCounter = 0;
    // Mode 1 has the label 中 in each category of the riser table, so number and caption agree
    // whichever shape follows.
    m_branchVariantCounter = m_heightMode = 1;
    m_heightModeCaption = L"中";
    Item(ids::kRiserConnect).SetText(m_heightModeCaption);
    // No shape index is set yet; the riser pop-up treats this as 0.
    m_shapeIndex = -1;
    const std::wstring kind = ctl::SelectedText(Item(ids::kKindList));
    const auto kindFolder = FlexBelowRoute({kind});
    if (!kindFolder)
        return;
    const host::StringList names = FlexSubFolders(*kindFolder);
    // The first name and first material stand for the coming selection, since both lists are set
    // to row 0 further down.
    const std::wstring firstName = names.empty() ? std::wstring() : names.front();
    host::StringList materials;
    // With no names, firstName is empty, FlexBelowRoute refuses it and the material list ends up
    // empty.
    if (const auto nameFolder = FlexBelowRoute({kind, firstName}))
        materials = FlexSubFolders(*nameFolder);
    const std::wstring firstMaterial = materials.empty() ? std::wstring() : materials.front();
    const std::wstring parts = duct::MemoStandardPartsFolder();
    // The material is given twice because the table has the same name as the folder it lies in.
    const auto table = duct::LibraryFilePath(parts, duct::flex::ReloadFlexRouteFolder(),
                                             {kind, firstName, firstMaterial, firstMaterial},
                                             L".csv");
    const host::StringList fields = table ? ReadAllFields(*table) : host::StringList{};
    // Without table fields, the shape, the reference and the applied kind stay as they were, but
    // the lists below are still refilled.
    if (!fields.empty()) {
        const std::wstring diameter = FlexFieldAfter(fields, L"S120");
        // The Ormund variant is left out here; ReadPartTable gives it the diameter "0".
        if (!diameter.empty() && !Ormund())
            SelectNumber(ids::kDiameterList, m_strSizeD, diameter);
        ctl::Select(Item(ids::kShapeList), 0);
        m_strShape = m_shapeName = L"Shape1";
        m_shapeSelection = 0;
        // Row 1 of the reference list and the text 中心 belong together and must be changed
        // together.
        ctl::Select(Item(ids::kReferenceList), 1);
        ctl::Enable(Item(ids::kReferenceList), false);
        m_strAlignment = L"中心";
        m_strAppliedKind = kind;
    }
    // The names with the codes of their name tables (four blanks without one).
    m_useRows.clear();
    const host::WindowHandle nameList = Item(ids::kNameList);
    ctl::Reset(nameList);
    for (const std::wstring& name : names) {
        std::wstring code;
        // The name's own table is looked for under the kind and name, with the name again as the
        // file name; its S303 field is the code.
        if (const auto nameTable =
                duct::LibraryFilePath(parts, duct::flex::ReloadFlexRouteFolder(),
                                      {kind, name, name}, L".csv"))
            code = FlexFieldAfter(ReadAllFields(*nameTable), L"S303");
        // Rows are added in the same order as the list entries, because ApplyName uses the list
        // selection as an index into m_useRows. A sorted list would break that.
        m_useRows.push_back({FlexPadCode(code), name});
        (void)ctl::Add(nameList, name);
    }
    ctl::Select(nameList, 0);
    // Without names there is no row to point at, so the selection is -1 and the code below is
    // empty.
    m_useSelection = names.empty() ? -1 : 0;
    m_strPartName = firstName;
    m_strUseCode = m_useRows.empty() ? std::wstring() : host::TrimRight(m_useRows.front()[0]);
    const host::WindowHandle materialList = Item(ids::kMaterialList);
    ctl::Reset(materialList);
    for (const std::wstring& material : materials)
        (void)ctl::Add(materialList, material);
    ctl::Select(materialList, 0);
    // Set before the style refresh, and later used by ApplyMaterial and LoadMaterials to build
    // their paths.
    m_strKind = kind;
    // The table is read again for the level and for the diameter defaults, which the block above
    // does not handle.
    if (table)
        ReadPartTable(*table);
    RefreshRouteStyle();
}

void CKDuctPaletteWindow::ApplyName()
{
    using namespace tarvo;
    const int row = ctl::Selection(Item(ids::kNameList));
    // Covers both no selection (negative) and a list row without a matching entry in m_useRows.
    if (row < 0 || row >= static_cast<int>(m_useRows.size()))
        return;
    m_useSelection = row;
    m_strUseCode = host::TrimRight(m_useRows[static_cast<std::size_t>(row)][0]);
    m_strPartName = m_useRows[static_cast<std::size_t>(row)][1];
    const std::wstring kind = ctl::SelectedText(Item(ids::kKindList));
    host::StringList materials;
    if (const auto nameFolder = FlexBelowRoute({kind, m_strPartName}))
        materials = FlexSubFolders(*nameFolder);
    const host::WindowHandle materialList = Item(ids::kMaterialList);
    ctl::Reset(materialList);
    for (const std::wstring& material : materials)
        (void)ctl::Add(materialList, material);
    ctl::Select(materialList, 0);
    // A name without material folders keeps the present level and diameter, yet its style is still
    // refreshed.
    if (!materials.empty())
        if (const auto table = duct::LibraryFilePath(
                duct::MemoStandardPartsFolder(), duct::flex::ReloadFlexRouteFolder(),
                {kind, m_strPartName, materials.front(), materials.front()}, L".csv"))
            ReadPartTable(*table);
    RefreshRouteStyle();
}

void CKDuctPaletteWindow::ApplyMaterial()
{
    using namespace tarvo;
    const std::wstring material = ctl::SelectedText(Item(ids::kMaterialList));
    // The path uses the stored kind and name, not the controls, so both must be up to date before
    // this runs.
    if (const auto table = duct::LibraryFilePath(duct::MemoStandardPartsFolder(),
                                                 duct::flex::ReloadFlexRouteFolder(),
                                                 {m_strKind, m_strPartName, material, material},
                                                 L".csv"))
        ReadPartTable(*table);
    RefreshRouteStyle();
}

void CKDuctPaletteWindow::ReadPartTable(const std::wstring& path)
{
    const host::StringList fields = tarvo::ReadAllFields(path);
    // A table that yields no fields leaves the controls alone.
    if (fields.empty())
        return;
    const bool systemMode = tarvo::Settings().keitouMode;
    // Once the route has started its level is settled, so a change of part must no longer
    // overwrite it.
    const bool heightTaken = tarvo::duct::flex::KDuctDragSetupState().drag.routeStarted;
    // The scan runs to the end, so if a key occurs twice the later value stays, unlike in
    // FlexFieldAfter.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        if (fields[i] == L"S401" && !heightTaken) {
            // In system mode the level becomes 0 whatever the table says.
            SelectNumber(ids::kFLList, m_strFL, systemMode ? std::wstring(L"0") : fields[i + 1]);
        } else if (fields[i] == L"S120") {
            std::wstring diameter = fields[i + 1];
            // Ormund ends with "0" for any table value. Otherwise "0" becomes "150", and "200"
            // passes unchanged.
            if (Ormund() || host::WtoI(diameter.c_str()) == 0)
                diameter = Ormund() ? L"0" : L"150";
            SelectNumber(ids::kDiameterList, m_strSizeD, diameter);
        }
    }
}

void CKDuctPaletteWindow::RefreshRouteStyle()
{
    using namespace tarvo;
    // The record must hold what the controls show before the size-table path and the type and
    // material below are taken from it.
    ReadRecordFromControls();
    (void)KDuctCore_BuildSizeTablePath(*this);
    // The part folder of the choice; its part table (the type level may be empty) names the
    // attribute template the route's pieces are recorded from.
    const auto partFolder = FlexBelowRoute({ctl::SelectedText(Item(ids::kKindList)),
                                            ctl::SelectedText(Item(ids::kNameList))});
    const std::wstring type = m_type.SelectedText();
    const std::wstring material = m_material.SelectedText();
    // Leaving here keeps the previous part table, line style and layer.
    if (!partFolder || !duct::IsSafePathComponent(type) || material.empty() ||
        !duct::IsSafePathComponent(material))
        return;
    // This common stem serves two files, with ".csv" for the part table and ".pro" for the product
    // file.
    const std::wstring base = duct::MemoStandardPartsFolder() + *partFolder + L"\\" + type +
                              L"\\" + material + L"\\" + material;
    m_strPartTable = base + L".csv";
    m_previewTag = m_strPartTable;
    // Line weight and linetype of the product file (two heading lines, then code, weight,
    // linetype); a field the row lacks leaves its value.
    std::vector<host::StringList*> rows;
    // The first row after the headings is the one used, and it needs at least code and weight.
    // Otherwise weight and linetype all stay as they are.
    if (KxComn_ReadConfigFile((base + L".pro").c_str(), rows, 2, nullptr, L"|", 0) == 0 &&
        !rows.empty() && rows.front() != nullptr && rows.front()->size() >= 2) {
        const host::StringList& row = *rows.front();
        m_strSingleLineweight = row[1];
        if (row.size() >= 3 && !row[2].empty())
            m_strSingleLinetype = row[2];
        m_strDoubleLineweight = host::Format(L"%d", static_cast<int>(gblComn_ductLineWeight));
        m_strDoubleLinetype = L"CONTINUOUS";
        // Checked selects the double-line pair and unchecked the single-line pair, which comes
        // from the product file.
        const bool doubleLine = ctl::IsChecked(Item(ids::kLineToggle));
        KxComn_SetCurLineWeight(
            (doubleLine ? m_strDoubleLineweight : m_strSingleLineweight).c_str(), 1);
        KxComn_SetCurCeltype((doubleLine ? m_strDoubleLinetype : m_strSingleLinetype).c_str(), 0);
    }
    // Runs whether or not the read succeeded. The row above refers into this list, so its values
    // have to be copied out before this point.
    KxComn_RemoveAllFree(rows);
    // The route layer of the part folder and its colour in every drawing.
    std::wstring layer;
    host::Color colour;
    // A result other than 0 means no layer was found, and the current colour and layer remain.
    if (LookUpRouteLayer(duct::MemoStandardPartsFolder() + *partFolder, layer, colour) == 0) {
        KxComn_SetCurColor(colour.Index(), 1);
        KxComn_SetCurLayer(layer.c_str(), 1);
    }
}

namespace {

// The palette window that is palette; null for a record without one.
CKDuctPaletteWindow* FlexWindowOf(CKDuctView& palette)
{
    // The window is cast to its base so that the address can be compared with that of the view.
    CKDuctPaletteWindow* window = tarvo::flexduct::FlexPaletteWindow();
    return window != nullptr && static_cast<CKDuctView*>(window) == &palette ? window : nullptr;
}

void FlexLoadMaterialList(CKDuctView& palette, const std::wstring& /*typeText*/, int flag)
{
    // The material already selected is looked up again in the refilled list, and its table is read
    // only for flag 0.
    if (CKDuctPaletteWindow* window = FlexWindowOf(palette))
        window->LoadMaterials(window->m_material.SelectedText(), flag == 0);
}

void FlexLoadSizeLists(CKDuctView& palette, const std::wstring& tablePath,
                       const std::wstring& /*width*/, const std::wstring& /*height*/,
                       const std::wstring& /*diameter*/)
{
    // The three size texts are not used; diameter and level come from the table.
    if (CKDuctPaletteWindow* window = FlexWindowOf(palette))
        window->LoadPartTable(tablePath);
}

void FlexLoadKindList(CKDuctView& palette, const std::wstring& linkName1,
                      const std::wstring& linkName2)
{
    if (CKDuctPaletteWindow* window = FlexWindowOf(palette))
        window->SelectKindAndName(linkName1, linkName2);
}

void FlexLoadMaterials(CKDuctView& palette, const std::wstring& title)
{
    // Passing false selects the material without reading its table, so the level and diameter
    // stay.
    if (CKDuctPaletteWindow* window = FlexWindowOf(palette))
        window->LoadMaterials(title, false);
}

}  // namespace

void CKDuctPaletteWindow::LoadMaterials(const std::wstring& chosen, bool readTable)
{
    using namespace tarvo;
    host::StringList materials;
    if (const auto nameFolder = FlexBelowRoute({m_strKind, m_strPartName}))
        materials = FlexSubFolders(*nameFolder);
    const host::WindowHandle list = Item(ids::kMaterialList);
    ctl::Reset(list);
    for (const std::wstring& material : materials)
        (void)ctl::Add(list, material);
    const int found = ctl::FindExact(list, chosen);
    // A material that is not in the new list falls back to the first row.
    ctl::Select(list, found >= 0 ? found : 0);
    // Done after the selection, so the record has the new material even when no table is read.
    ReadRecordFromControls();
    if (readTable)
        ApplyMaterial();
}

void CKDuctPaletteWindow::LoadPartTable(const std::wstring& path)
{
    // Reading the table changes the controls, so the record is taken from them afterwards.
    ReadPartTable(path);
    ReadRecordFromControls();
}

void CKDuctPaletteWindow::SelectKindAndName(const std::wstring& kind, const std::wstring& name)
{
    const host::WindowHandle kinds = Item(ids::kKindList);
    const int kindRow = ctl::FindExact(kinds, kind);
    // An unknown kind leaves the whole palette as it was.
    if (kindRow < 0)
        return;
    ctl::Select(kinds, kindRow);
    ReadRecordFromControls();
    // Must run before the name is looked up, because it refills the name list for this kind.
    ApplyKind();
    const int nameRow = ctl::FindExact(Item(ids::kNameList), name);
    // If the name is not in the list, the first name chosen by ApplyKind stays.
    if (nameRow >= 0) {
        ctl::Select(Item(ids::kNameList), nameRow);
        ApplyName();
    }
    ReadRecordFromControls();
}

KDuctPaletteListLoaders CKDuctPaletteWindow::ListLoaders()
{
    // These are free functions that look the window up at each call, so the loaders hold no
    // pointer to it.
    KDuctPaletteListLoaders loaders;
    loaders.loadMaterialList = &FlexLoadMaterialList;
    loaders.loadSizeLists = &FlexLoadSizeLists;
    loaders.loadKindList = &FlexLoadKindList;
    loaders.loadMaterials = &FlexLoadMaterials;
    return loaders;
}
