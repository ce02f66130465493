#include "AddIn/KXOStdInfo/ui/info_dialog.h"

#include "AddIn/KXOStdInfo/info/size_data.h"
#include "AddIn/KXOStdInfo/takeoff/code_tables.h"
#include "AddIn/KXOStdInfo/ui/takeoff_check_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/view_corner.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxostd {

namespace {

namespace iids = info_ids;

constexpr std::array<int, 11> kInfoComboIds = {
    iids::kWorkItem,    iids::kAMaterial,  iids::kMember,       iids::kDimension1,
    iids::kDimension2,  iids::kDimension3, iids::kMaterial,     iids::kQuantity,
    iids::kDesignation, iids::kRemark,     iids::kGrade};
constexpr std::array<int, 4> kInfoEditIds = {iids::kDrawingSymbol, iids::kAfterDimension1,
                                             iids::kAfterDimension2, iids::kAfterDimension3};
// The fields an edit opens, each with its label; an addition opens the three texts after the
// dimensions too.
struct InfoFieldLabel {
    int field;
    int label;
};
constexpr InfoFieldLabel kInfoEditedFields[] = {
    {iids::kWorkItem, 1012},      {iids::kAMaterial, 1013},  {iids::kDrawingSymbol, 1014},
    {iids::kMember, 1015},        {iids::kRemark, 1023},     {iids::kDimension1, 1016},
    {iids::kDimension2, 1017},    {iids::kDimension3, 1018}, {iids::kMaterial, 1019},
    {iids::kGrade, 1020}, {iids::kQuantity, 1021},   {iids::kDesignation, 1022}};
constexpr int kInfoAddedOnly[] = {iids::kAfterDimension1, iids::kAfterDimension2,
                                  iids::kAfterDimension3};
constexpr int kInfoViewingButtons[] = {iids::kSymbol, iids::kEdit, iids::kAdd, iids::kDelete,
                                       iids::kUp,     iids::kDown, host::kIdOk};

constexpr int kInfoWorkItemColumn = 2;
constexpr int kInfoAMaterialColumn = 3;
constexpr int kInfoFirstFieldColumn = 2;

struct InfoColumnSpec {
    const wchar_t* title;
    int widthPx;
    int format;
};
constexpr InfoColumnSpec kInfoColumns[kInfoColumnCount] = {
    {L"記号/台数", 50, host::kListColumnLeft}, {L"機器名称", 80, host::kListColumnLeft},
    {L"工事項目", 80, host::kListColumnLeft},  {L"A材/別途", 50, host::kListColumnCenter},
    {L"図記号", 30, host::kListColumnCenter},  {L"部材", 100, host::kListColumnLeft},
    {L"寸法1", 30, host::kListColumnRight},    {L" ", 30, host::kListColumnLeft},
    {L"寸法2", 30, host::kListColumnRight},    {L"", 30, host::kListColumnLeft},
    {L"寸法3", 30, host::kListColumnRight},    {L"", 30, host::kListColumnLeft},
    {L"材質", 20, host::kListColumnLeft},      {L"仕様", 20, host::kListColumnLeft},
    {L"数量", 20, host::kListColumnRight},     {L"呼称", 20, host::kListColumnLeft},
    {L"備考", 100, host::kListColumnLeft}};

bool InfoBlankWorkItem(const std::wstring& text)
{
    return text.empty() || text == L" ";
}

bool InfoIsOn(const host::Dialog& dialog, int id)
{
    return host::Send(dialog.Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

}  // namespace

}  // namespace kxostd

using namespace kxostd;

CAttrInfJob::CAttrInfJob() : host::Dialog(InfoDialogTemplate(), nullptr) {}

CAttrInfJob::~CAttrInfJob() = default;

int CAttrInfJob::DoModal(host::ObjectId sheetNoText)
{
    m_sheetNoText = sheetNoText;
    return RunModal();
}

bool CAttrInfJob::OnInit()
{
    (void)host::Dialog::OnInit();
    kxaddin::MoveToViewCorner(Handle());
    (void)m_list.Bind(Item(iids::kList));
    for (std::size_t i = 0; i < m_combos.size(); ++i)
        (void)m_combos[i].Bind(Item(kInfoComboIds[i]));
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        (void)m_edits[i].Bind(Item(kInfoEditIds[i]));
    (void)m_symbols.Bind(Item(iids::kSymbol));

    m_mode = Mode::Viewing;
    m_folders = InfoFoldersOf(kxaddin::State().settingsFile);
    m_bMaterialSettings =
        ReadCodeTable(InInfoFolder(m_folders.addinFolder, L"標準図用B材設定.csv"));
    m_attributes = ReadAttributeLists(m_folders.partsFolder);
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    for (int c = 0; c < kInfoColumnCount; ++c) {
        const host::ListViewColumn column{kInfoColumns[c].title, kInfoColumns[c].widthPx,
                                          kInfoColumns[c].format};
        (void)host::Send(m_list.Handle(), host::msg::kListViewInsertColumn,
                         static_cast<host::WParam>(c), host::LParamFromPointer(&column));
    }

    m_groups = ReadInfoGroupSet(m_sheetNoText, m_attributes);
    if (m_groups.empty()) {
        (void)host::ShowMessageBox(Handle(), kNoInformationMessage, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        End(0);
        return true;
    }
    ShowInfoGroup(0);
    SelectLine(0);
    for (const InfoGroup& group : m_groups) {
        const bool named = group.records.size() > kHeaderRecordCount &&
                           !group.records[kHeaderRecordCount][0].empty();
        (void)m_symbols.AddString(named ? group.records[kHeaderRecordCount][0] : L" ");
    }
    (void)m_symbols.SetSelection(0);

    LoadWorkItems();
    LoadMaterialLists(m_list.Count() > 0 ? m_list.ItemText(0, kInfoAMaterialColumn) : L"", false);
    LoadSizeLists();
    LoadTextList(iids::kQuantity, L"数量.txt");
    LoadTextList(iids::kDesignation, L"呼称.txt");
    LoadTextList(iids::kRemark, L"備考.txt");

    (void)host::Send(Item(iids::kAbove), host::msg::kButtonSetCheck, host::kChecked);
    (void)host::Send(Item(iids::kBelow), host::msg::kButtonSetCheck, host::kUnchecked);
    m_addBelow = false;
    EnterMode(Mode::Viewing);
    return true;
}

void CAttrInfJob::EnterMode(Mode mode)
{
    m_mode = mode;
    for (const InfoFieldLabel& field : kInfoEditedFields) {
        (void)Item(field.field).Enable(mode != Mode::Viewing);
        (void)Item(field.label).Enable(mode != Mode::Viewing);
    }
    for (int id : kInfoAddedOnly)
        (void)Item(id).Enable(mode == Mode::Adding);
    for (int id : kInfoViewingButtons)
        (void)Item(id).Enable(mode == Mode::Viewing);
    (void)Item(iids::kEdit).Enable(mode != Mode::Adding);
    (void)Item(iids::kAdd).Enable(mode != Mode::Editing);
    (void)Item(iids::kBack).Enable(mode != Mode::Viewing);
    (void)Item(iids::kAbove).Enable(mode == Mode::Adding);
    (void)Item(iids::kBelow).Enable(mode == Mode::Adding);
    (void)Item(iids::kEdit).SetText(mode == Mode::Editing ? L"保存" : L"編集");
    (void)Item(iids::kAdd).SetText(mode == Mode::Adding ? L"保存" : L"追加");
}

void CAttrInfJob::ShowInfoGroup(int group)
{
    if (group < 0 || group >= static_cast<int>(m_groups.size()))
        return;
    m_shownGroup = group;
    m_filling = true;
    (void)m_list.DeleteAllItems();
    const std::vector<InfoListLine> lines = ListLinesOf(m_groups[group]);
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        (void)m_list.InsertItem(k, lines[k][0]);
        for (int c = 1; c < kInfoColumnCount; ++c)
            (void)m_list.SetItemText(k, c, lines[k][c]);
    }
    m_filling = false;
    m_selected = -1;
}

void CAttrInfJob::SelectLine(int line)
{
    m_filling = true;
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    if (line >= 0 && line < m_list.Count())
        (void)m_list.SetItemState(line, host::kListStateSelected, host::kListStateSelected);
    m_filling = false;
    m_selected = m_list.GetNextItem(-1, host::kListNextSelected);
}

InfoListLine CAttrInfJob::LineOfList(int line) const
{
    InfoListLine texts;
    for (int c = 0; c < kInfoColumnCount; ++c)
        texts[c] = m_list.ItemText(line, c);
    return texts;
}

std::vector<InfoListLine> CAttrInfJob::ListLines() const
{
    std::vector<InfoListLine> lines;
    for (int k = 0; k < m_list.Count(); ++k)
        lines.push_back(LineOfList(k));
    return lines;
}

std::wstring CAttrInfJob::FieldText(int id) const
{
    return Item(id).Text();
}

void CAttrInfJob::LinesIntoFields(int line)
{
    for (std::size_t i = 0; i < kInfoFieldIds.size(); ++i)
        (void)Item(kInfoFieldIds[i])
            .SetText(line >= 0 ? m_list.ItemText(line, kInfoFirstFieldColumn + static_cast<int>(i))
                               : std::wstring());
}

void CAttrInfJob::FieldsIntoLine(int line)
{
    for (std::size_t i = 0; i < kInfoFieldIds.size(); ++i)
        (void)m_list.SetItemText(line, kInfoFirstFieldColumn + static_cast<int>(i),
                                 FieldText(kInfoFieldIds[i]));
}

host::ComboBox* CAttrInfJob::Combo(int id)
{
    for (std::size_t i = 0; i < kInfoComboIds.size(); ++i)
        if (kInfoComboIds[i] == id)
            return &m_combos[i];
    return nullptr;
}

void CAttrInfJob::LoadTextList(int id, const std::wstring& file)
{
    host::ComboBox* combo = Combo(id);
    const auto entries = ReadTextList(InInfoFolder(m_folders.addinFolder, file));
    if (combo == nullptr || !entries)
        return;
    combo->ResetContent();
    for (const std::wstring& entry : *entries)
        (void)combo->AddString(entry);
    (void)combo->SetSelection(0);
    (void)combo->Handle().SetText(entries->front());
}

void CAttrInfJob::LoadMaterialLists(const std::wstring& aMaterialValue, bool keepTexts)
{
    constexpr int kIds[] = {iids::kMember, iids::kMaterial, iids::kGrade};
    std::array<std::wstring, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = FieldText(kIds[i]);
    const std::array<std::wstring, 3> files = MaterialListFiles(aMaterialValue);
    for (std::size_t i = 0; i < files.size(); ++i)
        LoadTextList(kIds[i], files[i]);
    if (keepTexts)
        for (std::size_t i = 0; i < texts.size(); ++i)
            (void)Item(kIds[i]).SetText(texts[i]);
}

void CAttrInfJob::LoadWorkItems()
{
    host::ComboBox* combo = Combo(iids::kWorkItem);
    combo->ResetContent();
    for (const std::wstring& item : m_attributes.workItems)
        (void)combo->AddString(item);
}

void CAttrInfJob::LoadSizeLists()
{
    if (m_folders.dataFolder.empty())
        return;
    const SymbolSizeData data = ReadSymbolSizeData(m_folders.dataFolder);
    const int defaultSize = data.Default(SizeDataList::Sizes);
    for (int id : {iids::kDimension1, iids::kDimension2, iids::kDimension3}) {
        host::ComboBox* combo = Combo(id);
        combo->ResetContent();
        for (const std::wstring& size : data.List(SizeDataList::Sizes))
            (void)combo->AddString(size);
        if (defaultSize >= 0) {
            (void)combo->SetSelection(defaultSize);
            (void)combo->Handle().SetText(data.List(SizeDataList::Sizes)[defaultSize]);
        }
    }
}

void CAttrInfJob::UpdateBMaterialCode(int changedId, const std::wstring& changedText)
{
    if (m_selected < 0)
        return;
    InfoGroup& group = m_groups[m_shownGroup];
    const std::size_t r = static_cast<std::size_t>(m_selected) + kHeaderRecordCount;
    if (r >= group.records.size())
        return;
    const std::wstring member = changedId == iids::kMember ? changedText : FieldText(iids::kMember);
    const std::wstring material =
        changedId == iids::kMaterial ? changedText : FieldText(iids::kMaterial);
    if (auto code =
            UpdatedBMaterialCode(m_bMaterialSettings, FieldText(iids::kAMaterial),
                                 group.records[r][kCinetField], member, material,
                                 {FieldText(iids::kDimension1), FieldText(iids::kDimension2),
                                  FieldText(iids::kDimension3)}))
        group.records[r][kCinetField] = *code;
}

void CAttrInfJob::OnListSelection(bool clicked)
{
    if (m_filling)
        return;
    const int selected = m_list.GetNextItem(-1, host::kListNextSelected);
    if (!clicked && selected == m_selected)
        return;
    m_selected = selected;
    if (m_mode != Mode::Editing)
        return;
    if (selected >= 0)
        LoadMaterialLists(m_list.ItemText(selected, kInfoAMaterialColumn), false);
    LinesIntoFields(selected);
}

void CAttrInfJob::OnEditButton()
{
    InfoGroup& group = m_groups[m_shownGroup];
    if (m_mode == Mode::Viewing) {
        if (m_selected < 0)
            SelectLine(0);
        EnterMode(Mode::Editing);
        LinesIntoFields(m_selected);
        return;
    }
    if (m_selected >= 0)
        FieldsIntoLine(m_selected);
    else
        SelectLine(0);
    StoreListLines(group, ListLines(), m_selected);
    EnterMode(Mode::Viewing);
}

void CAttrInfJob::OnAddButton()
{
    if (m_mode == Mode::Adding) {
        SaveAddition();
        return;
    }
    m_linesAtAdd = m_list.Count();
    EnterMode(Mode::Adding);
    LoadTextList(iids::kAMaterial, L"A材別途.txt");
    LoadTextList(iids::kQuantity, L"数量.txt");
    LoadTextList(iids::kDesignation, L"呼称.txt");
    LoadTextList(iids::kRemark, L"備考.txt");
    LoadMaterialLists(FieldText(iids::kAMaterial), true);
    for (int id : {iids::kDrawingSymbol, iids::kDimension1, iids::kDimension2, iids::kDimension3,
                   iids::kAfterDimension1, iids::kAfterDimension2, iids::kAfterDimension3})
        (void)Item(id).SetText(L"");
}

void CAttrInfJob::SaveAddition()
{
    if (InfoBlankWorkItem(FieldText(iids::kWorkItem))) {
        (void)host::ShowMessageBox(Handle(), kWorkItemMissingMessage, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    // The trailing lines without a work item: the topmost of them takes the new line.
    int target = m_list.Count();
    while (target > 0 && InfoBlankWorkItem(m_list.ItemText(target - 1, kInfoWorkItemColumn)))
        --target;
    const bool appended = target == m_list.Count();
    if (appended) {
        m_filling = true;
        (void)m_list.InsertItem(target, L"");
        m_filling = false;
    }
    FieldsIntoLine(target);
    InfoGroup& group = m_groups[m_shownGroup];
    const std::vector<InfoListLine> lines = ListLines();
    StoreListLines(group, lines, m_linesAtAdd - 1);
    if (appended)
        InsertItemRecord(group, lines[target],
                         m_selected >= 0 ? std::optional<int>(m_selected) : std::nullopt,
                         m_addBelow);
    EnterMode(Mode::Viewing);
    ShowInfoGroup(m_shownGroup);
}

void CAttrInfJob::OnDelete()
{
    if (m_selected < 0) {
        (void)host::ShowMessageBox(Handle(), kSelectLineToDeleteMessage, L"");
        return;
    }
    if (host::ShowMessageBox(Handle(), kDeleteLineQuestion, L"", host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::None, 1) != host::kIdOk)
        return;
    const int line = m_selected;
    (void)DeleteItemLine(m_groups[m_shownGroup], line);
    ShowInfoGroup(m_shownGroup);
    SelectLine(std::min(line, m_list.Count() - 1));
}

void CAttrInfJob::OnMove(bool up)
{
    if (m_selected < 0)
        return;
    const int line = m_selected;
    if (up && line == 0) {
        (void)host::ShowMessageBox(Handle(), kCannotMoveUpMessage, L"");
        return;
    }
    if (!up && line == m_list.Count() - 1) {
        (void)host::ShowMessageBox(Handle(), kCannotMoveDownMessage, L"");
        return;
    }
    InfoGroup& group = m_groups[m_shownGroup];
    if (!(up ? MoveItemUp(group, line) : MoveItemDown(group, line)))
        return;
    ShowInfoGroup(m_shownGroup);
    SelectLine(up ? line - 1 : line + 1);
}

void CAttrInfJob::OnAccept()
{
    if (m_mode != Mode::Viewing)
        return;
    if (const auto refusal = WriteInfoGroups(m_sheetNoText, m_groups))
        (void)host::ShowMessageBox(Handle(), *refusal, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
    m_groups.clear();
    End(host::kIdOk);
}

void CAttrInfJob::OnDismiss()
{
    if (host::ShowMessageBox(Handle(), kDiscardQuestion, L"", host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::None, 1) != host::kIdOk)
        return;
    m_groups.clear();
    End(host::kIdCancel);
}

void CAttrInfJob::OnCommand(int id, int code)
{
    if (code == host::notify::kButtonClicked) {
        switch (id) {
            case iids::kEdit:
                OnEditButton();
                return;
            case iids::kAdd:
                OnAddButton();
                return;
            case iids::kDelete:
                OnDelete();
                return;
            case iids::kUp:
            case iids::kDown:
                OnMove(id == iids::kUp);
                return;
            case iids::kBack:
                EnterMode(Mode::Viewing);
                return;
            case iids::kAbove:
            case iids::kBelow:
                m_addBelow = InfoIsOn(*this, iids::kBelow);
                return;
            default:
                return;
        }
    }
    const bool picked = code == host::notify::kComboSelChange;
    if (!picked && code != host::notify::kComboEditChange)
        return;
    host::ComboBox* combo = id == iids::kSymbol ? &m_symbols : Combo(id);
    if (combo == nullptr)
        return;
    const std::wstring text = picked ? combo->ItemText(combo->Selection()) : combo->Handle().Text();
    if (id == iids::kSymbol && picked)
        ShowInfoGroup(combo->Selection());
    else if (id == iids::kAMaterial && picked)
        LoadMaterialLists(text, true);
    else if (id == iids::kMember || id == iids::kMaterial)
        UpdateBMaterialCode(id, text);
}

host::LResult CAttrInfJob::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->id == iids::kList &&
            (header->code == host::notify::kClick ||
             header->code == host::notify::kListItemChanged))
            OnListSelection(header->code == host::notify::kClick);
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (id != host::kIdOk && id != host::kIdCancel)
            OnCommand(id, code);
    }
    return host::Dialog::OnMessage(m);
}
