/*
 * Shows the taken-off items as a filtered list and starts the work done on them: numbering,
 * attribute editing, marking and file output. The filter combos reach the list in two steps:
 * CaptureFilterTexts copies them to the shared TakeOffWork() record, and FillTakeOffList builds
 * m_rows from the record. ShowRows then fills the list and the record's itemHandles and
 * listNumbers in the same order, so a list row number also finds its handle. When the window is
 * destroyed, marks and serial numbers are erased unless ClosingWithDocument() holds.
 */
#include "AddIn/KxAinReport/ui/takeoff_dialog.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/check/info_settings.h"
#include "AddIn/KxAinReport/numbering/check_layer_erasers.h"
#include "AddIn/KxAinReport/numbering/item_marker.h"
#include "AddIn/KxAinReport/numbering/number_position.h"
#include "AddIn/KxAinReport/numbering/serial_numbers.h"
#include "AddIn/KxAinReport/numbering/symbol_serial.h"
#include "AddIn/KxAinReport/output/report_output.h"
#include "AddIn/KxAinReport/takeoff/takeoff_run.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "AddIn/KxAinReport/ui/file_select_dialog.h"
#include "AddIn/KxAinReport/ui/takeoff_palette.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "hostutil/commands_core.h"

namespace kxreport {

namespace takeoff_dialog_local {

namespace ids = takeoff_dialog;
constexpr wchar_t kSettingsSection[] = L"REPORTOUT";
constexpr wchar_t kDefaultTextSize[] = L"2.50";
// These are compared as text: a stored 2.5 does not match 2.50 and is added as an entry of its
// own.
constexpr const wchar_t* kTextSizePresets[] = {L"1.00", L"1.25", L"1.50", L"1.75",
                                               L"2.00", L"2.25", L"2.50"};
// Titles and widths go by column index and must stay in step with each other and with the cells of
// a TakeOffListRow, where cell 0 is the number.
constexpr unsigned kColumnTitles[kListColumns] = {
    res::kColumnNumber,     res::kColumnName,       res::kColumnAttribute1,
    res::kColumnAttribute2, res::kColumnAttribute3, res::kColumnAttribute4,
    res::kColumnAttribute5, res::kColumnHeight,     res::kColumnQuantity,
    res::kColumnUnit,       res::kColumnMark};
constexpr int kColumnWidths[kListColumns] = {40, 95, 75, 75, 75, 75, 75, 70, 70, 40, 55};
constexpr double kFrameMargin = 0.5;
constexpr double kNumberClearance = 1.0;

bool LeadersOffered()
{
    const std::wstring option =
        MainConfigValue(LoadText(res::kOptionSection), L"REPORT_SERIALNO_LEADER").value_or(L"");
    // Accepts on in any case but nothing longer, and a missing option means no.
    return host::CompareCaseless(option, L"ON") == 0;
}

// Differs from LeadersOffered in its test: the value must begin with capital ON, so ON1 counts and
// on does not.
bool SortOffered()
{
    return MainConfigValue(LoadText(res::kOptionSection), L"EXREPORT")
        .value_or(L"")
        .starts_with(L"ON");
}

// The take-off document made current (not activated) and locked for writing for a scope.
class TakeOffDocumentWork {
public:
    TakeOffDocumentWork() : m_document(TakeOffDocument())
    {
        if (m_document == nullptr)
            return;
        (void)host::DocumentManager::Get().SetCurrent(*m_document, false);
        // The result is kept so that the destructor unlocks only what was locked here.
        m_locked = host::DocumentManager::Get().Lock(*m_document) == host::Status::Ok;
    }
    // Only the lock is undone. The take-off document stays current, so a caller that needs the
    // former one back must restore it, as OnDestroyed does.
    ~TakeOffDocumentWork()
    {
        if (m_locked)
            (void)host::DocumentManager::Get().Unlock(*m_document);
    }
    // A copy would unlock the document a second time.
    TakeOffDocumentWork(const TakeOffDocumentWork&) = delete;
    TakeOffDocumentWork& operator=(const TakeOffDocumentWork&) = delete;
    bool Ready() const { return m_document != nullptr; }

private:
    host::Document* m_document;
    bool m_locked = false;
};

// The file name the save dialog proposes: the current drawing's name without its extension, with
// "_CI-NETコード" for the code output.
std::wstring DefaultReportName(bool codeOutput)
{
    std::wstring name;
    if (const host::Document* current = host::DocumentManager::Get().Current())
        name = current->FileName();
    const std::size_t dot = name.rfind(L'.');
    // Only a dot followed by exactly three characters counts as an extension: plan.dwg gives plan,
    // while plan.v2 and .dwg stay whole.
    if (dot != std::wstring::npos && dot > 0 && dot + 4 == name.size())
        name.erase(dot);
    return codeOutput ? name + LoadText(res::kCiNetCodeSuffix) : name;
}

// The whole handle of a decimal handle text; 0 for empty text.
std::uint64_t HandleOf(const std::wstring& text)
{
    // Base 10, so 255 is read as 255 and not as a hexadecimal handle; reading stops at the first
    // character that is no digit.
    return text.empty() ? 0 : std::wcstoull(text.c_str(), nullptr, 10);
}

}  // namespace takeoff_dialog_local

CAinReport::CAinReport(host::Window* parent) : host::Dialog(TakeOffDialogTemplate(), parent) {}

void CAinReport::ExchangeData(host::DataExchange& exchange)
{
    namespace ids = takeoff_dialog;
    for (int i = 0; i < kFilterCount; ++i)
        exchange.Control(ids::kFilterIds[i], m_filters[static_cast<std::size_t>(i)]);
    exchange.Control(ids::kTextSize, m_textSizes);
    exchange.Control(ids::kList, m_list);
    exchange.Text(ids::kTextSize, m_textSize);
    exchange.Text(ids::kTitle, m_title);
    exchange.Check(ids::kLeaders, m_leaders);
}

bool CAinReport::OnInit()
{
    using namespace takeoff_dialog_local;
    (void)host::Dialog::OnInit();
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect);
    for (int i = 0; i < kListColumns; ++i) {
        (void)m_list.InsertColumn(i, LoadText(kColumnTitles[i]), kColumnWidths[i]);
    }
    // The first fill at level 0 selects the entry for all in each combo, and the capture records
    // those texts, which FillTakeOffList needs as its filters.
    FillFilterCombos(0);
    CaptureFilterTexts();
    for (const wchar_t* preset : kTextSizePresets)
        (void)m_textSizes.AddString(preset);
    std::wstring textSize = kDefaultTextSize;
    m_leaders = 0;
    if (const auto file = TakeOffSettingsFile()) {
        textSize = host::ReadProfileString(*file, kSettingsSection, L"TEXTSIZE", kDefaultTextSize);
        m_leaders = host::ReadProfileInt(*file, kSettingsSection, L"LEADER", 0) != 0 ? 1 : 0;
    }
    int preset = m_textSizes.FindStringExact(-1, textSize);
    if (preset < 0)
        preset = m_textSizes.AddString(textSize);
    (void)m_textSizes.SetSelection(preset);
    m_textSize = m_textSizes.ItemText(preset);
    (void)TransferData(false);
    TakeOffWorkRecord& work = TakeOffWork();
    work.frameMargin = kFrameMargin;
    work.numberClearance = kNumberClearance;
    // FillTakeOffList begins by reading the controls back into the members, so the size had to be
    // shown before it and the title is set after it. The last transfer shows the title and the
    // leader box's state.
    FillTakeOffList();
    ShowTitle();
    ReadTakeOffSettings();
    HideLeaderBoxUnlessOffered();
    (void)TransferData(false);
    return true;
}

void CAinReport::ShowTitle()
{
    const TakeOffWorkRecord& work = TakeOffWork();
    std::wstring drawing;
    if (const host::Document* document = TakeOffDocument())
        drawing = document->FileName();
    // A saved drawing shows by its file name; the host writes its paths with either separator.
    std::wstring name = drawing;
    // C:\plans\plan.dwg shows as plan.dwg, the part after the last separator. DWGTITLED is 0 for a
    // drawing that has not been saved under a name, and the whole text then stands.
    const std::size_t cut = drawing.find_last_of(L"\\/");
    if (host::GetVarInt(L"DWGTITLED") != 0 && cut != std::wstring::npos)
        name = drawing.substr(cut + 1);
    m_title = LoadText(res::kTitleDrawing) + name + LoadText(res::kTitleFloor) + work.floorName +
              LoadText(res::kTitleHeight) +
              host::Format(L"%.1lf", host::WtoF(work.floorHeightText));
}

// 拾い設定.csv of the take-off folder: the quantity columns and the two colours.
void CAinReport::ReadTakeOffSettings()
{
    const auto system = SystemFolder();
    if (!system || system->empty())
        return;
    const std::wstring table = *system + LoadText(res::kTakeOffSettingsTable);
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        TakeOffWorkRecord& work = TakeOffWork();
        const std::pair<unsigned, int TakeOffWorkRecord::*> keys[] = {
            {res::kQuantityColumnsKey, &TakeOffWorkRecord::quantityColumns},
            {res::kSerialColourKey, &TakeOffWorkRecord::serialColour},
            {res::kMarkColourKey, &TakeOffWorkRecord::markColour},
        };
        for (const host::StringList* row : rows) {
            if (row == nullptr || row->size() < 2 || (*row)[0].empty() || (*row)[1].empty())
                continue;
            const std::wstring key = host::Trim((*row)[0]);
            // The value is cut to a whole number, so 3.7 gives 3. When a key occurs twice, the
            // later row wins.
            for (const auto& [text, member] : keys)
                if (key == LoadText(text))
                    work.*member = static_cast<int>(host::WtoF((*row)[1]));
        }
    }
    KxComn_RemoveAllFree(rows);
}

// Without the leader option the numbers never get leaders: 236 goes and 209 takes 210's size.
void CAinReport::HideLeaderBoxUnlessOffered()
{
    namespace ids = takeoff_dialog;
    if (takeoff_dialog_local::LeadersOffered())
        return;
    const host::RectPx model = Item(ids::kAttributeEdit).PlacedRect();
    // Keeps its left and top and takes only the other button's width and height.
    host::RectPx own = Item(ids::kSerialNumbers).PlacedRect();
    own.right = own.left + model.Width();
    own.bottom = own.top + model.Height();
    (void)Item(ids::kSerialNumbers).Place(own);
    (void)Item(ids::kLeaders).Show(host::ShowCommand::Hide);
    // The hidden box must not pass on a stored LEADER value of 1.
    m_leaders = 0;
}

// Refills the combos from level on and leaves those before it alone. Each refilled combo goes back
// to the entry for all, because its former choice may not exist under the new one above it.
void CAinReport::FillFilterCombos(int level)
{
    if (level < 0 || level > 6)
        return;
    (void)TransferData(true);
    // The selections are collected before any combo is reset, since CollectFilterTitles receives
    // the whole set.
    FilterTexts selections;
    for (std::size_t i = 0; i < kFilterCount; ++i) {
        const int chosen = m_filters[i].Selection();
        selections[i] = chosen >= 0 ? m_filters[i].ItemText(chosen) : std::wstring();
    }
    const std::wstring all = LoadText(res::kAllTitles);
    const auto titles = CollectFilterTitles(TakeOffWork().root, level, selections, all);
    for (std::size_t i = static_cast<std::size_t>(level); i < kFilterCount; ++i) {
        host::ComboBox& combo = m_filters[i];
        combo.ResetContent();
        (void)combo.AddString(all);
        for (const std::wstring& title : titles[i])
            (void)combo.AddString(title);
        (void)combo.SetSelection(0);
    }
    (void)TransferData(false);
}

void CAinReport::CaptureFilterTexts()
{
    std::vector<std::wstring>& filters = TakeOffWork().filters;
    // An entry is added below even when nothing is selected, so the position in filters remains
    // the filter level.
    filters.clear();
    for (host::ComboBox& combo : m_filters) {
        const int chosen = combo.Selection();
        filters.push_back(chosen >= 0 ? combo.ItemText(chosen) : std::wstring());
    }
}

void CAinReport::FillTakeOffList()
{
    using namespace takeoff_dialog_local;
    (void)TransferData(true);
    TakeOffWorkRecord& work = TakeOffWork();
    FilterTexts filters;
    for (std::size_t i = 0; i < kFilterCount && i < work.filters.size(); ++i)
        filters[i] = work.filters[i];
    // Asks TakeOff_FindSymbolSerial for an item's number, passing the rows it is given as two
    // parallel vectors: entry i of numbers belongs to entry i of handles.
    const KeptNumber kept = [](const TakeOffItem& item, const std::vector<TakeOffListRow>& rows) {
        std::vector<std::wstring> handles, numbers;
        for (const TakeOffListRow& row : rows) {
            handles.push_back(row.handle);
            numbers.push_back(row.number);
        }
        return TakeOff_FindSymbolSerial(item.externalDrawing, HandleOf(ItemHandleText(item)),
                                        handles, numbers);
    };
    m_rows = BuildTakeOffRows(work.root, filters, LoadText(res::kAllTitles), kept);
    ShowRows();
    (void)TransferData(false);
}

// Rebuilds the list and the two record vectors together. Anything that reorders or replaces m_rows
// must come through here, or SelectedHandle would return the handle of another row.
void CAinReport::ShowRows()
{
    TakeOffWorkRecord& work = TakeOffWork();
    work.itemHandles.clear();
    work.listNumbers.clear();
    (void)m_list.DeleteAllItems();
    for (const TakeOffListRow& row : m_rows) {
        work.itemHandles.push_back(row.handle);
        work.listNumbers.push_back(row.number);
        const int at = m_list.InsertItem(m_list.Count(), row.cells[0]);
        for (int column = 1; column < kListColumns; ++column)
            (void)m_list.SetItemText(at, column, row.cells[static_cast<std::size_t>(column)]);
    }
}

void CAinReport::SortByColumn(int column)
{
    if (!takeoff_dialog_local::SortOffered() || column < 0 || column >= kListColumns)
        return;
    m_sortDirection = -m_sortDirection;
    m_sortColumn = column;
    SortTakeOffRows(m_rows, m_sortColumn, m_sortDirection);
    // The new order also reaches work.itemHandles, which OnSerialNumbers passes to the drawing of
    // the numbers.
    ShowRows();
    (void)m_list.SetSortArrow(column, m_sortDirection < 0 ? host::kListSortDescending
                                                          : host::kListSortAscending);
}

std::wstring CAinReport::SelectedHandle() const
{
    const int row = m_list.GetNextItem(-1, host::kListNextSelected);
    const std::vector<std::wstring>& handles = TakeOffWork().itemHandles;
    // A row of -1 means no selection; the empty text then stands for no handle.
    if (row < 0 || row >= static_cast<int>(handles.size()))
        return {};
    return handles[static_cast<std::size_t>(row)];
}

void CAinReport::OnSerialNumbers()
{
    using namespace takeoff_dialog_local;
    (void)TransferData(true);
    TakeOffWorkRecord& work = TakeOffWork();
    work.numberTextHeight = host::WtoF(m_textSize);
    const TakeOffDocumentWork document;
    if (!document.Ready())
        return;
    // The option picks the way of drawing: with it DrawNumberGroups runs, with or without leaders;
    // without it DrawFramedNumbers.
    const bool offered = LeadersOffered();
    const int leaders = offered && m_leaders != 0 ? 1 : 0;
    // Taken after the text height is in the record and the take-off document has been made
    // current.
    const NumberingInput input = CurrentNumberingInput();
    if (offered)
        (void)DrawNumberGroups(work.itemHandles, input, leaders != 0);
    else
        (void)DrawFramedNumbers(work.itemHandles, input);
    if (const auto file = TakeOffSettingsFile()) {
        const int chosen = m_textSizes.Selection();
        const std::wstring size = chosen >= 0 ? m_textSizes.ItemText(chosen) : m_textSize;
        (void)host::WriteProfileString(*file, kSettingsSection, L"TEXTSIZE", size);
        (void)host::WriteProfileString(*file, kSettingsSection, L"LEADER",
                                       host::Format(L"%d", leaders));
    }
}

void CAinReport::OnAttributeEdit()
{
    const std::wstring handle = SelectedHandle();
    const host::ObjectId element = ElementOfHandleText(handle);
    host::Document* current = host::DocumentManager::Get().Current();
    if (element.IsNull() || current == nullptr)
        return;
    // The pick-first set is in place before the command line is sent, since the command gets no
    // argument that names the element.
    current->SetPickFirst({element});
    (void)hostutil::SendCommandLine(L"KX_ATTR_EDIT", false, false, false);
}

void CAinReport::OnListDoubleClick()
{
    if (m_list.GetNextItem(-1, host::kListNextSelected) < 0)
        return;
    const std::wstring handle = SelectedHandle();
    const takeoff_dialog_local::TakeOffDocumentWork document;
    if (document.Ready())
        (void)MarkTakeOffElement(handle);
}

void CAinReport::OnFileOutput()
{
    CAinFileSelect choices(&host::MainFrame());
    if (choices.RunModal() != host::kIdOk)
        return;
    TakeOffWorkRecord& work = TakeOffWork();
    host::FileDialogSpec spec;
    spec.save = true;
    // Class 2 is the code output, the third radio button of its group.
    spec.file = takeoff_dialog_local::DefaultReportName(work.outputClass == 2);
    spec.extension = work.tsignOption ? L"csv" : L"txt";
    spec.filter = LoadText(res::kReportFileFilter);
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return;
    // A chosen code set takes its own tables: the take-off is made again over the elements
    // the command recorded.
    const bool again = !work.codeTablePath.empty();
    // A result other than 0 ends here, before the output path is set or anything is written.
    if (again && RunTakeOff() != 0)
        return;
    work.outputPath = chosen->front();
    CaptureFilterTexts();
    const takeoff_dialog_local::TakeOffDocumentWork document;
    if (!document.Ready())
        return;
    // The new run's items need new rows; without them the list and the record's handles would be
    // those of the former take-off.
    if (again)
        FillTakeOffList();
    (void)WriteReportFiles();
}

void CAinReport::OnDismiss()
{
    host::Dialog::OnDismiss();
    // The tree is freed before the window is destroyed below, so OnDestroyed must do without the
    // items.
    FreeItemTree();
    if (Handle().Exists())
        (void)Handle().Destroy();
}

void CAinReport::OnDestroyed()
{
    if (!ClosingWithDocument()) {
        // TakeOffDocumentWork changes the current document, so the one in use is noted first and
        // put back below.
        host::Document* remembered = host::DocumentManager::Get().Current();
        {
            // The inner block ends the lock before the current document is changed back.
            const takeoff_dialog_local::TakeOffDocumentWork document;
            if (document.Ready()) {
                std::vector<std::wstring> lockedLayers;
                EraseMarks(lockedLayers);
                EraseSerialNumbers(lockedLayers);
            }
        }
        if (remembered != nullptr && remembered != host::DocumentManager::Get().Current())
            (void)host::DocumentManager::Get().SetCurrent(*remembered, false);
    }
    ForgetTakeOffDialog();
}

host::LResult CAinReport::OnMessage(host::Message& m)
{
    namespace ids = takeoff_dialog;
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kDestroy) {
        host::ScopedResourceModule resources(ResourceModule());
        OnDestroyed();
        return host::Dialog::OnMessage(m);
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        host::ScopedResourceModule resources(ResourceModule());
        if (code == host::notify::kComboSelChange) {
            // A change in combo level - 1 refills those from level on: the first combo refills
            // from the second. The last combo has none below it and falls through to the base
            // class.
            for (int level = 1; level < kFilterCount; ++level)
                if (ids::kFilterIds[level - 1] == id) {
                    FillFilterCombos(level);
                    return 0;
                }
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                // Capture first: FillTakeOffList takes its filters from the record, not from the
                // combos, so a changed combo alone does not alter the list.
                case ids::kExecute: CaptureFilterTexts(); FillTakeOffList(); return 0;
                case ids::kSerialNumbers: OnSerialNumbers(); return 0;
                case ids::kAttributeEdit: OnAttributeEdit(); return 0;
                case ids::kFileOutput: OnFileOutput(); return 0;
                default: break;
            }
        }
    }
    if (m.id == host::msg::kNotify) {
        const auto* n = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
        // Other controls can send notifications too; only the list's are handled here.
        if (n != nullptr && n->header.from == m_list.Handle()) {
            host::ScopedResourceModule resources(ResourceModule());
            if (n->header.code == host::notify::kDoubleClick) {
                OnListDoubleClick();
                return 0;
            }
            if (n->header.code == host::notify::kListColumnClick) {
                SortByColumn(n->subItem);
                return 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxreport
