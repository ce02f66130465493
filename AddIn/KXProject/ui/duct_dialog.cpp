/*
 * Lets the user build the duct rows of a project from dependent combo boxes and keeps them in an
 * editable table. OnInit first decides between the standard and the RVM form; that choice, held in
 * m_rvm, sets a row at 8 or 11 cells and governs the layout, the duplicate key and the colour
 * handling. The folder names picked for kind, use and type lead step by step to the materials, so
 * a change in one combo rebuilds those after it. Rows travel from the inputs to the table through
 * ReadRow, and back through OnDoubleClick. In the RVM form a colour that has no name is kept as
 * the background of its cell, so colour entries must follow their rows.
 */
#include "AddIn/KXProject/ui/duct_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_definitions.h"
#include "AddIn/KXProject/project/project_lists.h"
#include "AddIn/KXProject/project/project_paths.h"
#include "AddIn/KXProject/ui/color_button.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/KXProject/ui/shared.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace ids = kxproject::system_ids;
namespace dids = kxproject::duct_ids;
namespace text = kxproject::text;
using kxproject::ProjectText;

constexpr host::Rgb kWindowText{0, 0, 0};
constexpr host::Rgb kWindowBack{255, 255, 255};
constexpr int kColourColumn = kxproject::kDuctColourColumn;

// The template is the customer form; the standard form hides its three inputs and moves the rest.
host::DialogTemplate DuctTemplate()
{
    host::DialogTemplate t{
        .id = dids::kDialog, .caption = L"ダクトの設定", .style = kPopup | kCaption | kSysMenu};
    kxproject::PixelTemplate px(t);
    px.Size(853, 380);
    // The first four inputs accept listed entries only, and three of them become parts of folder
    // paths. The typed ones also take values that are not in their lists.
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    const unsigned typed = kComboDropDown | kVScroll | kTabStop;
    px.Add(-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", 10, 13, 84, 16, 0);
    px.Add(ids::kName, L"Edit", L"", 96, 10, 747, 22, kBorder | kEditReadOnly);
    px.Add(281, L"Static", L"", 10, 36, 833, 2, kBorder);
    struct Input {
        int id;
        int caption;
        const wchar_t* label;
        int x;
        int w;
        unsigned style;
    };
    const Input inputs[] = {
        {dids::kKind, 289, L"ダクト種別", 10, 90, list},
        {dids::kUse, 290, L"用途", 104, 90, list},
        {dids::kType, 291, L"タイプ", 198, 94, list},
        {dids::kMaterial, 292, L"材質", 296, 96, list},
        {dids::kSystemName, 286, L"系統名", 396, 80, typed},
        {dids::kLayer, 288, L"レイヤ", 524, 90, typed},
        {ids::kFitting, 282, L"取付高さ", 618, 54, typed},
        {dids::kFromCeiling, 283, L"天井から", 676, 54, typed},
        {dids::kFromUpper, 284, L"上階から", 734, 54, typed},
        {ids::kBase, 285, L"基準", 792, 51, typed},
    };
    // A caption sits 14 pixels above its combo box. The height of 200 includes the dropped list,
    // not just the closed box.
    for (const Input& input : inputs) {
        px.Add(input.caption, L"Static", input.label, input.x, 40, input.w, 14, 0);
        px.Add(input.id, L"ComboBox", L"", input.x, 54, input.w, 200, input.style);
    }
    px.Add(287, L"Static", L"色", 480, 40, 40, 14, 0);
    px.Add(dids::kColour, L"Button", L"", 480, 54, 40, 22, kButtonOwnerDraw | kTabStop);
    px.Add(ids::kAbove, L"Button", L"上へ", 10, 90, 50, 18, kButtonAutoRadio | kTabStop);
    px.Add(ids::kBelow, L"Button", L"下へ", 64, 90, 50, 18, kButtonAutoRadio);
    px.Add(ids::kAdd, L"Button", L"追加", 594, 86, 60, 24, kTabStop);
    px.Add(ids::kReplace, L"Button", L"置換", 657, 86, 60, 24, kTabStop);
    px.Add(ids::kDelete, L"Button", L"削除", 720, 86, 60, 24, kTabStop);
    px.Add(ids::kDeleteAll, L"Button", L"全削除", 783, 86, 60, 24, kTabStop);
    px.Add(ids::kList, L"ListView", L"", 10, 134, 833, 172,
           kListViewReport | kListViewShowSelAlways | kBorder | kTabStop);
    px.Add(ids::kUp, L"Button", L"↑", 20, 332, 32, 24, kTabStop);
    px.Add(ids::kDown, L"Button", L"↓", 58, 332, 32, 24, kTabStop);
    px.Add(294, L"Static", L"全て", 120, 338, 28, 14, 0);
    px.Add(ids::kAllBases, L"ComboBox", L"", 150, 334, 60, 200, typed);
    px.Add(295, L"Static", L"に", 214, 338, 14, 14, 0);
    px.Add(ids::kChangeAll, L"Button", L"変更", 230, 332, 44, 24, kTabStop);
    px.Add(296, L"Static", L"選択を", 282, 338, 40, 14, 0);
    px.Add(ids::kSelectedBases, L"ComboBox", L"", 324, 334, 60, 200, typed);
    px.Add(297, L"Static", L"に", 388, 338, 14, 14, 0);
    px.Add(ids::kChangeSelected, L"Button", L"変更", 404, 332, 44, 24, kTabStop);
    px.Add(ids::kSave, L"Button", L"保存", 706, 342, 64, 24, kTabStop);
    px.Add(host::kIdCancel, L"Button", L"終了", 779, 342, 64, 24, kTabStop);
    // The group boxes come last: the controls they frame are drawn over them.
    px.Add(-1, L"Button", L"移動", 10, 312, 90, 56, kButtonGroupBox);
    px.Add(293, L"Button", L"高さ基準一括変更", 110, 312, 370, 56, kButtonGroupBox);
    return t;
}

// The display names of the material tables of a type folder.
host::StringList MaterialsOf(const std::wstring& folder)
{
    // The first call collects the table files, the second turns them into the names shown; the
    // selection the first one offers is not needed.
    host::StringList files;
    host::StringList names;
    std::wstring unused;
    RootComn_MaterialComboboxDataSetting(folder.c_str(), files, unused);
    RootComn_MaterialComboboxDataChange(files, names);
    return names;
}

host::StringList DivisionsOf(const std::wstring& folder)
{
    host::StringList names;
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(folder.c_str(), names, first);
    return names;
}

}  // namespace

// The colour button is created here, white, but gets its control in OnInit, when the dialog's
// window exists.
CDuctDlg::CDuctDlg(std::wstring store, std::wstring project, host::Window* parent)
    : kxproject::SystemDialog(DuctTemplate(), kxproject::SectionKind::Ducts, std::move(store),
                              std::move(project), parent),
      m_colour(std::make_unique<CColorButton>(kWindowBack))
{
}

CDuctDlg::~CDuctDlg() = default;

bool CDuctDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // The variant has to be known first: the columns, the layout, the lists and the default colour
    // below depend on it.
    m_rvm = kxproject::CurrentVariant() == kxproject::Variant::Rvm;
    Prepare({dids::kKind, dids::kUse, ids::kFitting, dids::kFromCeiling, dids::kFromUpper,
             ids::kBase, ids::kAllBases, ids::kSelectedBases, dids::kSystemName, dids::kLayer},
            {dids::kType, dids::kMaterial});
    (void)m_colour->Bind(Item(dids::kColour));
    struct Column {
        unsigned title;
        int width;
    };
    // Wider than the platform's 94, 66, 98, 120, 56, 54, 54 where our font needs it for
    // the titles to show whole; the table's width is kept.
    const std::vector<Column> standard = {
        {text::kUseColumn, 90},       {text::kDuctKindColumn, 80}, {text::kTypeColumn, 88},
        {text::kMaterialColumn, 110}, {text::kFittingColumn, 56},  {text::kFromCeilingColumn, 64},
        {text::kFromUpperColumn, 64}, {text::kBaseColumn, 200}};
    std::vector<Column> columns = standard;
    // The three RVM columns go in after the material, at 4, 5 and 6. The heights thereby move from
    // 4 to 6 up to 7 to 9, and the base from 7 to 10. ReadRow and OnDoubleClick rely on these
    // positions.
    if (m_rvm)
        columns.insert(
            columns.begin() + 4,
            {{text::kSystemNameColumn, 55}, {text::kColourColumn, 60}, {text::kLayerColumn, 85}});
    CComboListCtrl& list = List();
    for (std::size_t c = 0; c < columns.size(); ++c)
        (void)list.InsertColumn(static_cast<int>(c), ProjectText(columns[c].title),
                                host::kListColumnLeft, columns[c].width);
    // The columns before the base are read-only, so a click in the table opens an editor for the
    // base alone. Other values change through the inputs above it.
    for (int c = 0; c < BaseColumn(); ++c)
        list.SetReadOnlyColumn(c, true);
    // With the base at 60 the standard columns add up to 612, within the 614 of the narrowed
    // table; the RVM columns come to 812 of 833.
    list.SetComboColumn(BaseColumn(), true);
    (void)list.SetColumnWidth(BaseColumn(), 60);
    if (!m_rvm)
        ApplyStandardLayout();
    for (int id : {ids::kBase, ids::kAllBases, ids::kSelectedBases})
        for (const std::wstring& base : kxproject::BaseChoices())
            (void)Combo(id).AddString(base);
    FillLists();
    (void)kxproject::PrjFile_LoadList(ProjectFile(), list,
                                      static_cast<int>(kxproject::SectionKind::Ducts));
    (void)host::Send(Item(ids::kAbove), host::msg::kButtonSetCheck, 1);
    if (m_rvm)
        m_colour->SetColor(host::RgbFromValue(
            kxproject::PrjDef_ReadDefaultColour(kxproject::JoinPath(m_store, L"RVM.ini"))));
    return result;
}

// Turns the RVM form into the narrower standard one. The material box ends at 296 + 96 = 392, so
// the heights move left to 404, into the space of the three inputs hidden at the end.
void CDuctDlg::ApplyStandardLayout()
{
    const host::RectPx frame = Handle().ScreenRect();
    (void)Handle().Place({frame.left, frame.top, frame.left + 641, frame.top + 412});
    auto widen = [this](int id, int width) {
        const host::RectPx r = Item(id).PlacedRect();
        (void)Item(id).Place({r.left, r.top, r.left + width, r.bottom});
    };
    widen(ids::kName, 609);
    widen(281, 618);
    widen(ids::kList, 614);
    const struct {
        int id;
        int x;
        int y;
    } moves[] = {{ids::kFitting, 404, 50},
                 {dids::kFromCeiling, 462, 50},
                 {dids::kFromUpper, 520, 50},
                 {282, 404, 36},
                 {283, 462, 36},
                 {284, 520, 36},
                 {ids::kBase, 578, 50},
                 {285, 578, 36},
                 {ids::kAdd, 378, 81},
                 {ids::kReplace, 441, 81},
                 {ids::kDelete, 504, 81},
                 {ids::kDeleteAll, 567, 81},
                 {ids::kSave, 494, 342},
                 {host::kIdCancel, 562, 342}};
    // Only the position changes; the size is taken from the present rectangle. The 60 by 24 add
    // button, for example, goes to {378, 81, 438, 105}.
    for (const auto& move : moves) {
        const host::RectPx r = Item(move.id).PlacedRect();
        (void)Item(move.id).Place(
            {move.x, move.y, move.x + r.right - r.left, move.y + r.bottom - r.top});
    }
    for (int id : {dids::kSystemName, dids::kColour, dids::kLayer, 286, 287, 288})
        (void)Item(id).Show(host::ShowCommand::Hide);
}

// Fills the combos in order of dependence, each step working with what the one before it left
// selected. A missing kind, use or type is reported and ends that chain, but the heights are still
// loaded.
void CDuctDlg::FillLists()
{
    const std::wstring duct = ProjectText(text::kDuctFolder);
    const host::StringList kinds = DivisionsOf(duct);
    Refill(dids::kKind, kinds, L"");
    if (kinds.empty())
        Fail(text::kNoDuctKinds);
    else if (RebuildUses(true) && RebuildTypes(true))
        RebuildMaterials();
    const kxproject::HeightDefinitions heights =
        kxproject::ReadHeightDefinitions(kxproject::DuctHeightFile(kxproject::DefinitionFolder()));
    const std::pair<int, const std::vector<int>*> lists[] = {{ids::kFitting, &heights.fitting},
                                                             {dids::kFromCeiling, &heights.ceiling},
                                                             {dids::kFromUpper, &heights.upper}};
    for (const auto& [id, values] : lists)
        for (int value : *values)
            (void)Combo(id).AddString(host::Format(L"%d", value));
    (void)Combo(ids::kBase).SetSelection(0);
    if (!m_rvm)
        return;
    const std::wstring rvmIni = kxproject::JoinPath(m_store, L"RVM.ini");
    const host::StringList systems = kxproject::PrjDef_ReadSystemNames(rvmIni);
    Refill(dids::kSystemName, systems, L"");
    // Without system names the method stops here, so one message appears and the layer list is not
    // filled.
    if (systems.empty())
        return Fail(text::kNoSystemNames);
    const host::StringList layers = kxproject::PrjDef_ReadLayers(rvmIni);
    Refill(dids::kLayer, layers, L"");
    if (layers.empty())
        Fail(text::kNoLayers);
}

// Reads the folder named after the chosen kind; a kind "A" gives the duct folder followed by "\A".
// The return value tells whether there are uses at all, whereas report decides just about the
// message. The present text is fetched before the list is replaced and handed to Refill.
bool CDuctDlg::RebuildUses(bool report)
{
    const std::wstring kind = Combo(dids::kKind).Handle().Text();
    const host::StringList uses =
        DivisionsOf(host::Format(L"%s\\%s", ProjectText(text::kDuctFolder), kind));
    Refill(dids::kUse, uses, Combo(dids::kUse).Handle().Text());
    if (uses.empty() && report)
        Fail(text::kNoUses);
    return !uses.empty();
}

// Goes one folder deeper than RebuildUses and reads the use from its combo, so the uses must be up
// to date before this is called.
bool CDuctDlg::RebuildTypes(bool report)
{
    const std::wstring kind = Combo(dids::kKind).Handle().Text();
    const std::wstring use = Combo(dids::kUse).Handle().Text();
    const host::StringList types =
        DivisionsOf(host::Format(L"%s\\%s\\%s", ProjectText(text::kDuctFolder), kind, use));
    Refill(dids::kType, types, Combo(dids::kType).Handle().Text());
    if (types.empty() && report)
        Fail(text::kNoTypes);
    return !types.empty();
}

// Materials come from a full path below the parts folder. The format puts no separator after that
// folder, so its name has to end with one. Without a parts folder or a type the list is emptied
// and no message appears.
void CDuctDlg::RebuildMaterials()
{
    const std::wstring previous = Combo(dids::kMaterial).Handle().Text();
    const std::wstring parts = kxproject::PartsFolder();
    host::StringList names;
    const std::wstring type = Combo(dids::kType).Handle().Text();
    if (!parts.empty() && !type.empty())
        names = MaterialsOf(host::Format(L"%s%s\\%s\\%s\\%s", parts, ProjectText(text::kDuctFolder),
                                         Combo(dids::kKind).Handle().Text(),
                                         Combo(dids::kUse).Handle().Text(), type));
    Refill(dids::kMaterial, names, previous);
}

bool CDuctDlg::OnCommand(int id, int code)
{
    if (code == host::notify::kComboSelChange) {
        switch (id) {
            case dids::kKind:
                // A kind without uses or types keeps the lists after them as they were.
                if (RebuildUses(true) && RebuildTypes(true))
                    RebuildMaterials();
                return true;
            // A new use rebuilds the materials even if it has no types, and without a message,
            // unlike a new kind.
            case dids::kUse:
                (void)RebuildTypes(false);
                RebuildMaterials();
                return true;
            case dids::kType:
                RebuildMaterials();
                return true;
            default:
                return false;
        }
    }
    // The colour button reacts in the RVM form alone. False reports a command as not handled here.
    if (code == host::notify::kButtonClicked && id == dids::kColour && m_rvm) {
        ChooseColour();
        return true;
    }
    return false;
}

void CDuctDlg::ChooseColour()
{
    // Cancelling leaves number and button as they were, and the focus returns to the button either
    // way. Index 0 and 256 are names rather than colours, so the button then shows the colour of
    // index 255 while m_colourNumber keeps the real choice.
    if (const std::optional<int> index = host::PickColorIndex(host::WtoI(m_colourNumber), true)) {
        m_colourNumber = host::Format(L"%d", *index);
        const bool special = *index == 0 || *index == 256;
        m_colour->SetColor(kxproject::PrjDlg_ColourFromIndex(special ? L"255" : m_colourNumber));
    }
    (void)Item(dids::kColour).TakeFocus();
}

// Only the two named settings have a text: 0 and 256. Any other number, such as 30, gives an empty
// cell whose background carries the colour.
std::wstring CDuctDlg::ColourText() const
{
    // An unset colour number counts as ByBlock.
    const int number = host::WtoI(m_colourNumber);
    if (number == 0)
        return kxproject::kByBlock;
    return number == 256 ? kxproject::kByLayer : L"";
}

// A cell that shows a name stays white; otherwise it takes the colour of the button.
host::Rgb CDuctDlg::CellBack() const
{
    return ColourText().empty() ? m_colour->GetColor() : kWindowBack;
}

// The values must be in column order, which puts the use before the kind although the form shows
// them the other way round. The standard row has 4 + 3 + 1 = 8 cells, the RVM row three more after
// the material.
host::StringList CDuctDlg::ReadRow()
{
    auto shown = [this](int id) { return Combo(id).Handle().Text(); };
    host::StringList row = {shown(dids::kUse), shown(dids::kKind), shown(dids::kType),
                            shown(dids::kMaterial)};
    if (m_rvm) {
        row.push_back(shown(dids::kSystemName));
        row.push_back(ColourText());
        row.push_back(shown(dids::kLayer));
    }
    for (int id : {ids::kFitting, dids::kFromCeiling, dids::kFromUpper})
        row.push_back(TakeHeight(id));
    row.push_back(TakeBase(ids::kBase));
    return row;
}

// Stops at the first missing value with its own message, so nothing is returned half filled. The
// system name and layer are checked on the finished row, at their RVM positions 4 and 6.
std::optional<host::StringList> CDuctDlg::RowForAdd()
{
    const std::pair<int, unsigned> required[] = {{dids::kUse, text::kNoUse},
                                                 {dids::kKind, text::kNoKind},
                                                 {dids::kType, text::kNoType},
                                                 {dids::kMaterial, text::kNoMaterial}};
    for (const auto& [id, message] : required)
        if (Combo(id).Handle().Text().empty()) {
            Fail(message);
            return std::nullopt;
        }
    host::StringList row = ReadRow();
    if (m_rvm && row[4].empty()) {
        Fail(text::kNoSystemName);
        return std::nullopt;
    }
    if (m_rvm && row[6].empty()) {
        Fail(text::kNoLayer);
        return std::nullopt;
    }
    return row;
}

std::optional<host::StringList> CDuctDlg::RowForReplace()
{
    // No field is required here, unlike in RowForAdd, so the row can contain empty cells.
    return ReadRow();
}

int CDuctDlg::FindDuplicate(const host::StringList& values, int skip) const
{
    if (!m_rvm)
        return kxproject::PrjDlg_FindRowPlain(List(), values, 5, skip);
    // The RVM duct key cells: use, kind, type, material, system name, layer and mounting height,
    // handed over in the order the shared finder maps the columns to.
    host::StringList ordered(11);
    // Columns that RvmValueIndex maps to a negative index are left out of the search values, and
    // slots without a column stay empty.
    for (int column = 0; column < 8; ++column)
        if (const int index = kxproject::RvmValueIndex(column); index >= 0)
            ordered[index] = values[column];
    return kxproject::PrjDlg_FindRow(List(), ordered, 8, skip);
}

// A new row needs an added entry, which pushes the entries of the rows below down with their
// texts; a replaced row keeps its entry and gets a new background. The colour comes from the
// button, so this must run while the button still shows the row's colour.
void CDuctDlg::OnRowPlaced(int row, bool inserted)
{
    if (!m_rvm)
        return;
    if (inserted)
        List().AddCellColor(row, kColourColumn, kWindowText, CellBack());
    else
        List().SetRowBackColor(row, CellBack());
}

void CDuctDlg::OnRowsCleared()
{
    List().ClearCellColors();
}

// Colour entries are tied to row numbers, not texts, so they have to be swapped along with the
// rows.
void CDuctDlg::OnRowsSwapped(int rowA, int rowB)
{
    if (m_rvm)
        List().SwapRowColors(rowA, rowB);
}

// Loads a row back into the inputs from kind to use to type to material, because each of these
// rebuilds the lists after it. Setting them in another order would let a rebuild replace a list
// whose value had just been loaded.
void CDuctDlg::OnDoubleClick()
{
    const int row = LastSelected();
    const auto cell = [&](int column) { return List().ItemText(row, column); };
    if (LoadFound(dids::kKind, cell(1)) && RebuildUses(true) && RebuildTypes(true))
        RebuildMaterials();
    if (LoadFound(dids::kUse, cell(0))) {
        (void)RebuildTypes(false);
        RebuildMaterials();
    }
    // A type that is in the list brings its materials with it; one that is not is handed to
    // LoadAdded and the materials stay as they are.
    if (LoadFound(dids::kType, cell(2)))
        RebuildMaterials();
    else
        LoadAdded(dids::kType, cell(2), false);
    LoadAdded(dids::kMaterial, cell(3), false);
    const int heights = m_rvm ? 7 : 4;
    const int heightIds[] = {ids::kFitting, dids::kFromCeiling, dids::kFromUpper};
    for (int i = 0; i < 3; ++i)
        LoadAdded(heightIds[i], cell(heights + i), true);
    LoadBase(ids::kBase, cell(BaseColumn()));
    if (!m_rvm)
        return;
    LoadAdded(dids::kSystemName, cell(4), false);
    const std::wstring colour = cell(kColourColumn);
    // A name in the cell decides the number directly, 0 or 256, and the button turns white as the
    // cell is.
    if (colour == kxproject::kByBlock || colour == kxproject::kByLayer) {
        m_colourNumber = colour == kxproject::kByBlock ? L"0" : L"256";
        m_colour->SetColor(kWindowBack);
    } else {
        // White is set beforehand because GetCellBackColor does not touch back when the cell has
        // no entry. The colour number is then derived from the background, the one place where an
        // unnamed colour is kept.
        host::Rgb back = kWindowBack;
        List().GetCellBackColor(row, kColourColumn, back);
        (void)kxproject::PrjDlg_IndexFromColour(back, m_colourNumber);
        m_colour->SetColor(back);
    }
    LoadAdded(dids::kLayer, cell(6), false);
}
