// The box-route palette's lists and tables: divisions and uses from the box-route folder, the
// kind's .pro file and kind table, the materials and their size table, the connect shapes and
// their pit sizes, the typed level and angles, and the line mode.
#include "tarvo/rack/box/box_view.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/material_definition.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/routines/path_components.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/routines/use_tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/conduit/denro_palette_values.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_view_parts.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_drawing_files.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cwctype>

namespace tarvo::rack::box {
namespace {

namespace ids = view_ids;
namespace ctl = duct::controls;

// Fills the palette's lists from folders and tables, and keeps the CBoxView members that the route
// drawing reads in step with the rows chosen. Choices run downhill: a division fills the uses, a
// use sets the kind folder, its line settings, connect shape and layer, then the invert level and
// materials, and a material gives the diameters with their outer diameter and route mark.
// Selecting a row from code raises no notification, so a step either calls the next one itself or
// sends the selection change a user would cause. State passes through the palette's members, so a
// member has to be set before the step that reads it.
constexpr int kBoxShapePictureMode = 1;

std::wstring BoxPartsFolder()
{
    return ReadSetting(L"環境設定", L"標準部品");
}

// An empty folder stays empty, so that an unset setting does not turn into the root "\". "C:\sys"
// becomes "C:\sys\", while "C:\sys\" and "C:\sys/" come back unchanged.
std::wstring WithBackslash(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder;
}

// "D:\parts\VP.v2\pipe.a.csv" gives "pipe.a": the folder goes first and then the text from the
// last dot on. A name without a dot is returned whole.
std::wstring BoxStemOf(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
    // Searched in the name alone, since a dot in a folder name would otherwise cut a path whose
    // file has no extension.
    if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    // Equal lengths are what keep b[i] in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

// The command is sent, not posted, so the palette's whole answer has run when this returns. It
// goes through the window's message map, which means that the main bar and a running drag's
// preview follow as they do for a user's choice.
void SendBoxSelectionChange(CBoxView& palette, int controlId)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(controlId).AsLParam());
}

// The level text selected in 358, added first (as a whole number, in value order) when missing.
void SelectBoxLevel(CBoxView& palette, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(ids::kLevelList);
    const int found = ctl::FindExact(list, text);
    // The search comes first so that a level already listed is not added a second time.
    const int row = found >= 0 ? found : ctl::AddNumber(list, text, 0);
    if (row >= 0)
        ctl::Select(list, row);
    // Set here because the selection made above raises no notification that would store it, and
    // set even when no row could be selected.
    palette.level = text;
}

// A row holds the product name in column 0 and the file stem in column 1. SelectedUse reads column
// 1, so the two must change together. The first use is selected without a notification; the caller
// goes on to apply it.
void FillBoxUses(CBoxView& palette)
{
    CJComboBox* list = palette.UseList();
    if (list == nullptr)
        return;
    list->ResetContent(2, 0, 0, 61440, 1);
    const std::wstring division = palette.SelectedDivision();
    const std::wstring parts = BoxPartsFolder();
    // The division becomes part of a path, so only a plain name is joined to the parts folder.
    if (!parts.empty() && project::IsPlainName(division)) {
        const std::wstring folder = parts + L"\\経路\\桝\\" + division;
        for (const std::wstring& file : ListedUseTables(folder)) {
            const std::wstring name = BoxStemOf(file);
            const std::wstring fileFolder = file.substr(0, file.find_last_of(L"\\/"));
            host::StringList fields;
            // Stays empty when the product file cannot be read or parsed; the use is still listed,
            // with a blank first column.
            std::wstring product;
            if (duct::ReadProductProfile(BoxProductPath(fileFolder), fields))
                if (const auto read = BoxProductOf(fields))
                    product = UseColumnText(read->name);
            (void)list->AddItem(product, 0);
            (void)list->AddItem(name, 1);
        }
    }
    (void)host::Send(list->Handle(), ids::kComboSetItemHeight, ids::kSelectionField,
                     ids::kListRowPx);
    if (host::Send(list->Handle(), host::msg::kComboGetCount) > 0)
        (void)list->SetCurSel(0);
}

// The fields of a table in file order, empty ones left out when dropEmpty. Empty, said once with
// the table and left (what the palette then goes without), when it is not found or gives no
// field (noneSaid: what it lacks; one that cannot be read its reader has said); a last row
// without its line end is said and passed over.
host::StringList TableFieldsSaid(const std::wstring& table, const wchar_t* noneSaid,
                                 const wchar_t* left, bool dropEmpty)
{
    auto rows = kxcomn::ReadNumberedTable(table, 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(table + L": not found" + left);
        return {};
    }
    // A row that breaks off may hold half a value, so it is dropped whole. If it was the only row,
    // the empty result is reported below like a table without fields.
    if (kxcomn::SayIfCutShort({table, L"; its last row is passed over"}, *rows))
        rows->pop_back();
    host::StringList fields;
    // Rows are flattened into one list, so a value is found by its place after its ID. With a row
    // ending "S401|" and an empty value, dropping the empty field would move the next row's first
    // field into the value's place; the kind table is therefore read with dropEmpty off.
    for (const kxcomn::NumberedRow& row : *rows)
        for (const std::wstring& field : row.fields)
            if (!dropEmpty || !field.empty())
                fields.push_back(field);
    if (fields.empty())
        kxcomn::WarnDataOnce(table + noneSaid + left);
    return fields;
}

// The pit sizes of a connect shape's size table, every field that is not empty in file order.
host::StringList PitSizesOf(const std::wstring& table)
{
    // Empty fields are dropped here because each field becomes a row of the pit size list and its
    // position carries no meaning.
    return TableFieldsSaid(table, L": names no pit size", L"; the connect shape lists no pit size",
                           true);
}

// The fields of a use's kind table in file order (rows of name, division, ID, value, ...).
host::StringList KindTableFields(const std::wstring& table)
{
    return TableFieldsSaid(table, L": no row", L"; the use lists no materials", false);
}

// Says once why the connect shape a use's product file gives is not in the shape list: its
// drawing in the system folder's pits folder is not found or is a folder (said by the drawing's
// look-up), or the shape is no file name.
void SayShapeNotListed(const std::wstring& product, const std::wstring& shape)
{
    const std::wstring left =
        L"; the connect shape " + shape + L" that " + product + L" gives is not listed";
    const std::wstring system = SystemFolder();
    if (system.empty())
        return;
    // Tested before the shape is joined to a path, so a shape containing folders is reported as
    // such and not looked up outside the pits folder.
    if (!IsSafePathComponent(shape)) {
        kxcomn::WarnDataOnce(product + L": field 4 (shape): \"" + shape +
                             L"\" is no file name; the connect shape is not listed");
        return;
    }
    kxcomn::SayMissingPartDrawing(WithBackslash(system) + L"桝\\" + shape + L".dxf", left);
}

// Works from palette.shapeText and not from the list, so the caller stores the chosen shape first.
// Shape "A" reads "<system>\桝\A.siz". The list is emptied before the checks, so an unusable shape
// does not keep the sizes of the one before it.
void FillPitSizes(CBoxView& palette)
{
    const host::WindowHandle sizes = palette.Item(ids::kPitSizeList);
    ctl::Reset(sizes);
    const std::wstring system = SystemFolder();
    if (system.empty() || !project::IsPlainName(palette.shapeText))
        return;
    const std::wstring table = WithBackslash(system) + L"桝\\" + palette.shapeText + L".siz";
    for (const std::wstring& size : PitSizesOf(table))
        (void)ctl::Add(sizes, size);
    ctl::Select(sizes, 0);
}

}  // namespace

void FillDivisions(CBoxView& palette)
{
    CJComboBox* list = palette.DivisionList();
    if (list == nullptr)
        return;
    host::StringList divisions;
    std::wstring firstPath;
    (void)RootComn_DivisionComboboxDataSetting(L"\\経路\\桝", divisions, firstPath);
    list->ResetContent(1, 0, 0, 61440, 0);
    for (const std::wstring& division : divisions)
        (void)list->AddItem(division, 0);
    (void)host::Send(list->Handle(), ids::kComboSetItemHeight, ids::kSelectionField,
                     ids::kListRowPx);
    // No selection change is sent from here; OnInit announces 353 once the template's controls are
    // filled, and that fills the uses.
    if (!divisions.empty())
        (void)list->SetCurSel(0);
}

// The icons are appended to the caller's vector, which then owns them and must destroy them. They
// are separate copies, so they outlive the local image list.
int FillShapeIcons(CIconComboBox& combo, std::vector<std::uintptr_t>& icons)
{
    const std::wstring system = SystemFolder();
    if (system.empty())
        return 0;
    const std::wstring folder = WithBackslash(system) + L"桝\\";
    host::ImageList images;
    (void)images.Create(ids::kShapeIconPx, ids::kShapeIconPx,
                        host::image_list::kColor24 | host::image_list::kMask);
    int added = 0;
    for (const std::wstring& file : host::ListFiles(folder, L"*.*")) {
        // "A.dxf" yields ".dxf", while a file named just ".dxf" has no part name, yields an empty
        // text and is skipped.
        const std::wstring extension =
            file.size() > 4 ? file.substr(file.size() - 4) : std::wstring();
        if (!SameTextIgnoringCase(extension, L".dxf") && !SameTextIgnoringCase(extension, L".kxf"))
            continue;
        host::DeviceBitmap bitmap;
        const std::wstring drawing = folder + file;
        KxComn_CreateImageBitMap(bitmap, drawing.c_str(), host::WindowHandle{},
                                 {0, 0, ids::kShapeIconPx, ids::kShapeIconPx},
                                 kBoxShapePictureMode);
        // White is the mask colour, so the drawing's background becomes transparent in the list.
        const int index = images.Add(bitmap.image, host::Rgb{255, 255, 255});
        // A picture that could not be added gets no row and is not counted, so the result 1 means
        // at least one shape was listed.
        if (index < 0)
            continue;
        icons.push_back(images.ExtractIcon(index));
        (void)combo.AddIcon(icons.back(), kxcomn::PartDrawingNamesOf(drawing).name);
        ++added;
    }
    return added > 0 ? 1 : 0;
}

void OnBoxComboChange(CBoxView& palette, int controlId)
{
    switch (controlId) {
        case ids::kDivisionList:
            palette.divisionText = palette.SelectedDivision();
            FillBoxUses(palette);
            // FillBoxUses selects a use without a notification, so the use branch has to run as
            // well or the old kind would stay in force.
            [[fallthrough]];
        case ids::kUseList:
            palette.useText = palette.SelectedUse();
            (void)host::Send(palette.Handle(), ids::kApplyKind, 0, 0);
            // Needs the kind message above to have finished, because ApplyBoxKind sets the
            // kindTablePath read here. The message carries 0, so the use's own connect shape is
            // taken too.
            LoadKindDefaults(palette);
            return;
        case ids::kSlopeList:
            palette.slopeText = ctl::SelectedText(palette.Item(ids::kSlopeList));
            return;
        case ids::kShapeList:
            // Stored before FillPitSizes, which builds the table's name from it.
            palette.shapeText = ctl::SelectedText(palette.Item(ids::kShapeList));
            FillPitSizes(palette);
            return;
        case ids::kDiameterList:
            palette.diameter = ctl::SelectedText(palette.Item(ids::kDiameterList));
            (void)palette.FindMaterialRow(palette.diameter);
            return;
        case ids::kLevelList: {
            const host::WindowHandle list = palette.Item(ids::kLevelList);
            const int row = ctl::Selection(list);
            // During a selection change the edit field still shows the old text, so the chosen row
            // is read from the list. The field's text counts only when no row is selected.
            const std::wstring text = row >= 0 ? ctl::ItemText(list, row) : list.Text();
            SelectBoxLevel(palette, conduit::WholeHeightText(text));
            return;
        }
        case ids::kMaterialList:
            LoadSizeList(palette);
            return;
        default:
            return;
    }
}

void ApplyBoxKind(CBoxView& palette, bool keepShape)
{
    const std::wstring folder =
        BoxKindFolder(BoxPartsFolder(), palette.SelectedDivision(), palette.SelectedUse());
    if (folder.empty())
        return;
    // Set before the product file is read, so the kind table can still be loaded when that file
    // cannot.
    palette.kindTablePath = BoxKindTablePath(folder);
    host::StringList fields;
    const std::wstring pro = BoxProductPath(folder);
    if (duct::ReadProductProfile(pro, fields)) {
        if (const auto product = BoxProductOf(fields)) {
            palette.productName = product->name;
            palette.singleLineWeight = product->lineWeight;
            palette.singleLineType = product->lineType;
            // The product file supplies the single-line settings only; double line takes the
            // shared line weight, as whole-number text, and a continuous linetype.
            palette.doubleLineWeight =
                host::Format(L"%d", static_cast<int>(gblComn_lineWeight));
            palette.doubleLineType = L"CONTINUOUS";
            // Comes after the four line settings are stored, since it picks from them by the state
            // of switch 352.
            ApplyBoxLineMode(palette);
            if (!keepShape && palette.ShapeList() != nullptr) {
                const host::WindowHandle shapes = palette.Item(ids::kShapeList);
                // Remembered to tell a real change from a shape that was already selected.
                const int before = ctl::Selection(shapes);
                for (int row = 0; row < ctl::Count(shapes); ++row)
                    if (SameTextIgnoringCase(ctl::ItemText(shapes, row), product->shape)) {
                        ctl::Select(shapes, row);
                        break;
                    }
                // True when no row matched: the earlier selection then stays, and the reason is
                // reported.
                if (!SameTextIgnoringCase(ctl::SelectedText(shapes), product->shape))
                    SayShapeNotListed(pro, product->shape);
                // The announcement updates shapeText and refills the pit sizes. When the row is
                // unchanged nothing is sent, which keeps the pit size the user chose.
                if (ctl::Selection(shapes) != before)
                    SendBoxSelectionChange(palette, ids::kShapeList);
            }
        }
    }
    // Does not depend on the product file. A folder without an entry in the layer table leaves the
    // current colour and layer alone.
    if (const auto choice = FindRouteLayerOfFolder(RouteLayerTableRows(), folder)) {
        KxComn_SetCurColor(choice->colourIndex, 0);
        KxComn_SetCurLayer(choice->layer.c_str(), 0);
    }
}

void LoadKindDefaults(CBoxView& palette)
{
    // A reference to the palette's member, so no call made before its last use may change
    // kindTablePath.
    const std::wstring& table = palette.kindTablePath;
    if (table.empty())
        return;
    const host::StringList fields = KindTableFields(table);
    if (fields.empty())
        return;
    palette.kindCode = KindTableValue(fields, L"S501");
    const std::wstring level = KindTableValue(fields, L"S401");
    // The ID itself is searched for, to tell a missing row from an empty value: both give level 0,
    // but only the missing row is reported.
    if (std::find(fields.begin(), fields.end(), L"S401") == fields.end())
        kxcomn::WarnDataOnce(table + L": no S401 (level) row; the use's level is 0");
    SelectBoxLevel(palette, level.empty() ? std::wstring(L"0") : conduit::WholeHeightText(level));

    // The + 1 keeps the trailing separator, which the format below relies on: "...\VP\VP.csv"
    // gives "...\VP\" and then "...\VP\材質定義.mtl".
    const std::wstring folder = table.substr(0, table.find_last_of(L"\\/") + 1);
    const std::wstring materials = host::Format(L"%s材質定義.mtl", folder);
    const host::WindowHandle list = palette.Item(ids::kMaterialList);
    ctl::Reset(list);
    for (const std::wstring& name : MaterialDefinitionFields(materials))
        if (!name.empty())
            (void)ctl::Add(list, name);
    ctl::Select(list, 0);
    // Called directly because selecting the first material raises no notification.
    LoadSizeList(palette);
}

void LoadSizeList(CBoxView& palette)
{
    palette.material = ctl::SelectedText(palette.Item(ids::kMaterialList));
    const std::wstring system = SystemFolder();
    // A material that is no plain name would lead the table out of the system folder.
    palette.sizeTablePath = system.empty() || !project::IsPlainName(palette.material)
                                ? std::wstring()
                                : host::Format(L"%s\\材質\\%s-RM.csv", system, palette.material);
    const host::WindowHandle sizes = palette.Item(ids::kDiameterList);
    // Taken before the list is rebuilt. If it was "100" and the new rows are 75, 100 and 125, then
    // 100 is chosen again; with rows 50 and 75 the choice falls to the first row.
    const std::wstring previous = palette.diameter;
    ctl::Reset(sizes);
    // Cleared apart from the load, so that a material without a table path leaves no rows of the
    // previous one for FindMaterialRow.
    palette.sizeRows.clear();
    if (!palette.sizeTablePath.empty())
        palette.sizeRows = ListedSizeRows(palette.sizeTablePath);
    int chosen = -1;
    for (const host::StringList& row : palette.sizeRows) {
        if (row.empty())
            continue;
        const int index = ctl::Add(sizes, row.front());
        if (chosen < 0 && row.front() == previous)
            chosen = index;
    }
    if (ctl::Count(sizes) > 0)
        ctl::Select(sizes, chosen >= 0 ? chosen : 0);
    // Read back from the list, since the earlier diameter may have given way to the first row.
    palette.diameter = ctl::SelectedText(sizes);
    (void)palette.FindMaterialRow(palette.diameter);
}

// While the user types, palette.level holds the raw text; leaving the field replaces it with the
// whole number and makes sure the list has a row for it.
void SettleBoxLevelText(CBoxView& palette)
{
    const host::WindowHandle list = palette.Item(ids::kLevelList);
    const std::wstring whole = conduit::WholeHeightText(list.Text());
    list.SetText(whole);
    SelectBoxLevel(palette, whole);
}

void SettleBoxAngleText(CBoxView& palette, int editId)
{
    const host::WindowHandle edit = palette.Item(editId);
    edit.SetText(conduit::WholeHeightText(edit.Text()));
}

// Runs on a click of the switch and whenever a kind is applied. An empty weight or type, as before
// any product file has been read, leaves the drawing's current one in force.
void ApplyBoxLineMode(CBoxView& palette)
{
    const bool doubleLine = palette.DoubleLine();
    const std::wstring& weight = doubleLine ? palette.doubleLineWeight : palette.singleLineWeight;
    const std::wstring& type = doubleLine ? palette.doubleLineType : palette.singleLineType;
    if (!weight.empty())
        KxComn_SetCurLineWeight(weight.c_str(), 0);
    if (!type.empty())
        KxComn_SetCurCeltype(type.c_str(), 0);
}

}  // namespace tarvo::rack::box
