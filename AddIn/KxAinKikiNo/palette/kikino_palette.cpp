/*
 * Runs the equipment-number palette as a modeless dialog and keeps its plug-in-wide state in one
 * KikiNoState object. OnInit reads the tables, fills the combos and builds the shape list; after
 * that OnMessage steers clicks, typed symbols and drag messages to the methods that refill or
 * select. A symbol is looked up in state.currentList, which holds the category's spec rows and
 * then the imported rows, and the row found supplies the spec and the work item. Control texts and
 * members are kept in step through TransferData: true reads the controls into the members, false
 * writes them back. The window can go before its object does, so code outside reaches the palette
 * through KikiNoPalette, which checks that.
 */
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"

#include "AddIn/KxAinKikiNo/attributes/number_reading.h"
#include "AddIn/KxAinKikiNo/import/list_import.h"
#include "AddIn/KxAinKikiNo/palette/palette_lists.h"
#include "AddIn/KxAinKikiNo/symbols/symbol_placement.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dib.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/messages.h"

namespace kikino {

namespace {

namespace ids = palette_ids;

// In pixels, unlike the template's dialog units, because MakeShapeList creates this combo itself.
// For a drop-down combo the height takes in the opened list, hence the tall rectangle.
constexpr host::RectPx kShapeListPx = {263, 24, 333, 405};
constexpr int kIconPx = 32;
constexpr int kPreviewDisplayMode = 1;  // the drawing's lines in black, fitted
constexpr wchar_t kCustomerWithListImport[] = L"オルムンド";
// The work-item list's one item before the attribute table replaces it.
constexpr wchar_t kTemplateWorkItem[] = L"換気設備工事";

std::wstring Trimmed(const std::wstring& text)
{
    return host::Trim(text, L" \t");
}

// Returns an empty text for an index the combo does not know, since the length query then answers
// with a negative value.
std::wstring ComboText(host::WindowHandle combo, int index)
{
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (length < 0)
        return {};
    // The combo writes a terminating null after the text, so the buffer needs one character more
    // than the length; the resize below drops it again, or comparisons with == would fail.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void AddItem(host::WindowHandle combo, const std::wstring& text)
{
    (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
}

// The combo's own search: the first item that begins with text, any case; -1 when none does.
int SelectByPrefix(host::WindowHandle combo, const std::wstring& text)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboSelectString,
                                       static_cast<host::WParam>(-1),
                                       host::LParamFromPointer(text.c_str())));
}

// Gives an empty path when the key is missing or has no value. The table reader turns that into
// one "cannot be read" message for each table of the folder, so callers need no check of their
// own.
std::filesystem::path MainFolder(const wchar_t* key)
{
    std::wstring folder;
    if (!kxaddin::MainConfigData(L"環境設定", key, folder) || folder.empty())
        return {};
    return host::ToPath(folder);
}

}  // namespace

KikiNoState& KikiNoState::Get()
{
    static KikiNoState state;  // main thread only
    return state;
}

CAinKikiNo::CAinKikiNo() : host::Dialog(KikiNoPaletteTemplate(), nullptr) {}

// The shape list only borrows the icons, so they are destroyed here. Both KikiNoPalette and
// DestroyKikiNoPalette delete the object when its window is already gone, so the list no longer
// draws with them.
CAinKikiNo::~CAinKikiNo()
{
    for (host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
}

// Radio treats the buttons from kElectrical on as one group and stores the position of the checked
// one: 0 for 電気, 1 for 機械. That relies on the group style and the order of the two buttons in the
// template.
void CAinKikiNo::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(ids::kSpec, m_spec);
    exchange.Text(ids::kSymbol, m_symbol);
    exchange.Text(ids::kNumber, m_number);
    exchange.Radio(ids::kElectrical, m_category);
}

bool CAinKikiNo::OnInit()
{
    KikiNoState& state = KikiNoState::Get();
    // The state outlives the palette, so rows left from an earlier palette are dropped and the
    // tables are read afresh each time one is made.
    state.currentList.clear();
    state.tables = ReadPaletteTables(MainFolder(L"標準部品"), MainFolder(L"ｼｽﾃﾑ"));
    const host::WindowHandle numbers = Item(ids::kNumber);
    for (int n = 1; n <= 10; ++n)
        AddItem(numbers, std::to_wstring(n));
    (void)host::Send(numbers, host::msg::kComboSetCurSel, 0);
    m_number = L"1";
    (void)Item(ids::kElectrical).Enable(true);
    (void)Item(ids::kMechanical).Enable(true);
    // The radio buttons and the number combo must show their start values before FillSymbolList
    // runs: it reaches SelectSymbol, whose TransferData(true) overwrites m_category and m_number
    // with what the controls hold.
    m_category = 1;
    (void)host::Send(Item(ids::kElectrical), host::msg::kButtonSetCheck, 0);
    (void)host::Send(Item(ids::kMechanical), host::msg::kButtonSetCheck, 1);
    // The table messages in reading order; the work items stay the template's without a table.
    for (const std::wstring& message : state.tables.messages)
        host::Print(message);
    if (!state.tables.attributes.empty()) {
        FillWorkItems(m_category);
    } else {
        const host::WindowHandle workItems = Item(ids::kWorkItem);
        (void)host::Send(workItems, host::msg::kComboResetContent);
        AddItem(workItems, kTemplateWorkItem);
        (void)host::Send(workItems, host::msg::kComboSetCurSel, 0);
    }
    // 機械 is the starting category, so its spec table decides. When that table is empty,
    // currentList stays empty and no symbol is preselected.
    if (!state.tables.SpecsOf(Category::Mechanical).empty())
        FillSymbolList(m_category);
    MakeShapeList();
    // Stays empty when the setting is missing; the comparison below then fails and the import
    // button is hidden.
    std::wstring customer;
    (void)kxaddin::MainConfigData(L"Custom", L"CustomName", customer);
    (void)Item(ids::kListImport)
        .Show(customer == kCustomerWithListImport ? host::ShowCommand::Normal
                                                  : host::ShowCommand::Hide);
    (void)TransferData(false);
    return true;
}

// Builds the drop list so that item i stands for shapes row i; SelectedShape hands the combo index
// on as a row index. When the combo cannot be created, SelectedShape later finds no window and
// reports no shape.
void CAinKikiNo::MakeShapeList()
{
    using namespace host::style;
    const TableRows& shapes = KikiNoState::Get().tables.shapes;
    if (!m_shapeList.Create(kChild | kVisible | kVScroll | kTabStop | kComboOwnerDrawVariable |
                                kComboHasStrings | kComboDropList,
                            kShapeListPx, Handle(), ids::kShape, {kIconPx, kIconPx}))
        return;
    (void)host::Send(m_shapeList.Handle(), host::msg::kComboSetItemHeight,
                     static_cast<host::WParam>(-1), kIconPx + 15);
    // Without a system folder this path is empty, but then the shape table could not be read
    // either, so the loops below have no rows to work on.
    const std::filesystem::path folder = NumberTablesFolder(MainFolder(L"ｼｽﾃﾑ"));
    host::ImageList images;
    (void)images.Create(kIconPx, kIconPx, host::image_list::kColor | host::image_list::kMask);
    std::vector<std::wstring> paths;
    for (const auto& row : shapes) {
        paths.push_back(host::PathToText(folder / host::ToPath(row[0])));
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, paths.back().c_str(), Handle(), {0, 0, kIconPx, kIconPx},
                                 kPreviewDisplayMode);
        (void)images.Add(bitmap.image, host::Rgb{255, 255, 255});
    }
    // The second pass runs once the image list is filled. An item is added even when no icon could
    // be extracted, because leaving one out would shift the later items against their shape rows.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::wstring name;
        KxComn_GetPartsInfo(paths[i], &name, nullptr, nullptr, nullptr, nullptr);
        const host::IconHandle icon = images.ExtractIcon(static_cast<int>(i));
        if (icon != host::kNoIcon)
            m_icons.push_back(icon);
        (void)m_shapeList.AddIcon(icon, name);
    }
    (void)host::Send(m_shapeList.Handle(), host::msg::kComboSetCurSel, 0);
}

// Category 0 means 電気 and other values count as 機械. The first item becomes the selection; with no
// items nothing is selected and SelectedWorkItem returns an empty text.
void CAinKikiNo::FillWorkItems(int category)
{
    const host::WindowHandle combo = Item(ids::kWorkItem);
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& item :
         WorkItemsOf(KikiNoState::Get().tables.attributes,
                     category == 0 ? Category::Electrical : Category::Mechanical))
        AddItem(combo, item);
    (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
}

// Makes the category's spec rows the current list and preselects the first row. In a row, field
// index 0 is the symbol, 2 the spec and 3 the work-item code.
void CAinKikiNo::FillSymbolList(int category)
{
    KikiNoState& state = KikiNoState::Get();
    const TableRows& specs =
        state.tables.SpecsOf(category == 0 ? Category::Electrical : Category::Mechanical);
    state.currentList = specs;  // the imported rows go with the old list
    if (specs.empty())
        return;
    const host::WindowHandle combo = Item(ids::kSymbol);
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& symbol : SymbolsOf(specs))
        AddItem(combo, symbol);
    const auto& first = specs.front();
    const std::wstring symbol = first.empty() ? std::wstring() : Trimmed(first[0]);
    if (!symbol.empty()) {
        m_symbol = symbol;
        // currentList must already hold the new rows here, since SelectSymbol searches it and not
        // the combo.
        SelectSymbol(symbol);
    }
    // Done apart from the symbol, so a first row with a spec but a blank symbol still shows its
    // spec.
    if (first.size() > 2 && !Trimmed(first[2]).empty()) {
        m_spec = Trimmed(first[2]);
        (void)Item(ids::kSpec).SetText(m_spec);
    }
}

// Fills spec and work item from the row of the given symbol. With a row {"PU", "", "3.7kW",
// "P01"}, the text " PU " is trimmed to "PU", the spec becomes "3.7kW" and the work item of code
// P01 is selected. A text that matches no row leaves the shown spec and work item alone, so
// half-typed symbols disturb nothing.
void CAinKikiNo::SelectSymbol(const std::wstring& text)
{
    (void)TransferData(true);
    const std::wstring symbol = Trimmed(text);
    if (symbol.empty())
        return;
    KikiNoState& state = KikiNoState::Get();
    const auto row = SymbolRow(state.currentList, symbol);
    if (!row)
        return;
    // A short row gives an empty spec, which clears the one shown for the previous symbol.
    m_spec = row->size() > 2 ? Trimmed((*row)[2]) : std::wstring();
    const std::wstring category = row->size() > 3 ? Trimmed((*row)[3]) : std::wstring();
    if (!category.empty())
        if (const auto workItem = WorkItemOfCode(state.tables.attributes, category))
            (void)SelectByPrefix(Item(ids::kWorkItem), Trimmed(*workItem));
    m_symbol = symbol;
    (void)SelectExactItem(Item(ids::kSymbol), m_symbol);
    (void)Item(ids::kSpec).SetText(m_spec);
}

bool CAinKikiNo::SelectExactItem(host::WindowHandle combo, const std::wstring& text)
{
    const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
    for (int i = 0; i < count; ++i)
        if (ComboText(combo, i) == text) {
            (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(i));
            return true;
        }
    return false;
}

void CAinKikiNo::ShowNumber(const ShownNumber& shown)
{
    // The work items are refilled before the item's own work item is selected below, because that
    // one belongs to the new category's list.
    if (shown.switchTo) {
        m_category = *shown.switchTo == Category::Electrical ? 0 : 1;
        (void)host::Send(Item(ids::kElectrical), host::msg::kButtonSetCheck, m_category == 0);
        (void)host::Send(Item(ids::kMechanical), host::msg::kButtonSetCheck, m_category == 1);
        FillWorkItems(m_category);
        (void)TransferData(true);
    }
    if (shown.workItem)
        (void)SelectByPrefix(Item(ids::kWorkItem), Trimmed(*shown.workItem));
    const host::WindowHandle symbols = Item(ids::kSymbol);
    m_symbol = shown.number.symbol;
    // Three cases: an empty symbol clears the edit field, a listed one is selected, and an
    // unlisted one is added and shown. Once added it is found by the exact search, so showing it
    // again adds no second entry.
    if (m_symbol.empty())
        (void)symbols.SetText(L"");
    else if (!SelectExactItem(symbols, m_symbol)) {
        AddItem(symbols, m_symbol);
        (void)symbols.SetText(m_symbol);
    }
    const host::WindowHandle numbers = Item(ids::kNumber);
    m_number = shown.number.number;
    if (m_number.empty())
        (void)numbers.SetText(L"");
    else if (SelectByPrefix(numbers, m_number) < 0) {
        AddItem(numbers, m_number);
        (void)numbers.SetText(m_number);
    }
    m_spec = shown.spec;
    (void)Item(ids::kSpec).SetText(m_spec);
}

// Imported rows go behind the category's rows, and SymbolRow returns the first match. A symbol
// present in both therefore keeps the spec and work item of the category's row.
void CAinKikiNo::AppendImportedRows(const TableRows& rows)
{
    KikiNoState& state = KikiNoState::Get();
    const host::WindowHandle symbols = Item(ids::kSymbol);
    for (const auto& row : rows) {
        AddItem(symbols, row.empty() ? std::wstring() : row[0]);
        state.currentList.push_back(row);
    }
}

// The range check makes the result valid as an index into tables.shapes, which the placement code
// uses without checking again.
std::optional<int> CAinKikiNo::SelectedShape() const
{
    if (!m_shapeList.Handle().Exists())
        return std::nullopt;
    const int index =
        static_cast<int>(host::Send(m_shapeList.Handle(), host::msg::kComboGetCurSel));
    if (index < 0 || index >= static_cast<int>(KikiNoState::Get().tables.shapes.size()))
        return std::nullopt;
    return index;
}

std::wstring CAinKikiNo::SelectedWorkItem() const
{
    const host::WindowHandle combo = Item(ids::kWorkItem);
    const int index = static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
    return index < 0 ? std::wstring() : ComboText(combo, index);
}

// The clicked radio button is read into m_category first, as both fills take the category from it.
void CAinKikiNo::OnCategoryChange()
{
    (void)TransferData(true);
    FillWorkItems(m_category);
    FillSymbolList(m_category);
}

void CAinKikiNo::OnAccept() {}

void CAinKikiNo::OnDismiss()
{
    if (KikiNoState::Get().busy)
        return;
    // The object stays until the next command finds its window gone.
    (void)Handle().Destroy();
}

host::LResult CAinKikiNo::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Drag messages arrive at this window because it is the one handed to CDrag::Dynamic. The test
    // relies on DRAGMSG_MOVE and DRAGMSG_LOCATE being the ends of the range.
    if (m.id >= DRAGMSG_MOVE && m.id <= DRAGMSG_LOCATE)
        return OnSymbolDragMessage(*this, m);
    // A command message with a non-zero lParam comes from a control; menu and accelerator commands
    // carry zero and go to the base class.
    if (m.id == host::msg::kCommand && m.lParam != 0) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(static_cast<short>(host::HighWord(m.wParam)));
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case ids::kElectrical:
                case ids::kMechanical:
                    (void)host::Dialog::OnMessage(m);
                    OnCategoryChange();
                    return 0;
                case ids::kListImport:
                    ImportSymbolList(*this);
                    return 0;
                case ids::kPlaceSymbol:
                    (void)ApiComn_sendCommand(L"KX_AIN_KIKINO_SETSYMBOL", true, false, true);
                    return 0;
                case ids::kReadItem:
                    (void)ApiComn_sendCommand(L"KX_AIN_KIKINO_GETATT", true, false, true);
                    return 0;
                case ids::kWriteItem:
                    (void)ApiComn_sendCommand(L"KX_AIN_KIKINO_SETATT", true, false, true);
                    return 0;
                default:
                    break;
            }
        }
        // Runs on every edit of the symbol text. The base class handles the message first, then
        // the new text is read into m_symbol and looked up.
        if (id == ids::kSymbol && code == host::notify::kComboEditChange) {
            const host::LResult result = host::Dialog::OnMessage(m);
            (void)TransferData(true);
            SelectSymbol(m_symbol);
            return result;
        }
        if (id == ids::kSymbol && code == host::notify::kComboSelChange) {
            const host::LResult result = host::Dialog::OnMessage(m);
            const host::WindowHandle combo = Item(ids::kSymbol);
            // At this notification the edit field can still hold the old text, so the symbol is
            // taken from the selected list item.
            const int index = static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
            if (index >= 0)
                SelectSymbol(ComboText(combo, index));
            return result;
        }
    }
    return host::Dialog::OnMessage(m);
}

// Deletes a palette whose window has been destroyed before answering, so the returned pointer
// belongs to a living window. The state keeps ownership; callers must not delete it or keep it
// across a close.
CAinKikiNo* KikiNoPalette()
{
    KikiNoState& state = KikiNoState::Get();
    if (state.palette && !state.palette->Handle().Exists())
        state.palette.reset();
    return state.palette.get();
}

bool ShowKikiNoPalette()
{
    KikiNoState& state = KikiNoState::Get();
    if (CAinKikiNo* palette = KikiNoPalette()) {
        (void)palette->Handle().TakeFocus();
    } else {
        // The plug-in's resource module stays current until this block ends, which covers the
        // making of the window and OnInit.
        host::ScopedResourceModule resources(kxaddin::ResourceModule());
        auto made = std::make_unique<CAinKikiNo>();
        if (!made->CreateModeless(&host::MainFrame()))
            return false;
        // Stored only after the window was made; on failure the local pointer deletes the object.
        // During OnInit KikiNoPalette therefore still returns null.
        state.palette = std::move(made);
    }
    KxComn_SetCurrentWindow(state.palette->Handle(), false, host::msg::kCommand, host::kIdCancel,
                            0);
    (void)state.palette->Handle().Show(host::ShowCommand::Normal);
    return true;
}

// Destroys the window before the object, whose destructor frees the icons the shape list draws
// with, then puts the rest of the state back to its starting values.
void DestroyKikiNoPalette()
{
    KikiNoState& state = KikiNoState::Get();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
    state.palette.reset();
    state.tables = {};
    state.currentList.clear();
    state.busy = false;
    state.draggedShape = -1;
}

}  // namespace kikino
