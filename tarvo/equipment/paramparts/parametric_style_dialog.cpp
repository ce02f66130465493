// The model-number editor of variable parts, dialog 606: its template, the list of models and
// the add, modify, delete, up, down and OK handlers.
#include "tarvo/equipment/paramparts/parametric_style_dialog.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/paramparts/metric_dialog.h"

#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

namespace editor_ids = tarvo::paramparts::parametric_style;
using namespace host::style;

// Values put into parametricEquipmentEditing for one run of the dimension dialog: OnAdd passes
// this one, OnModify the next.
constexpr int kAddingMode = 2;
constexpr int kModifyingMode = 3;
// Used both as the state and as the mask of SetItemState: with the state set to it a row is
// selected and focused, with state 0 both flags are cleared.
constexpr unsigned kSelectedFocused = host::kListStateSelected | host::kListStateFocused;

// The parametric-editing mode and the air-outlet flag as the dimension dialog reads them while
// the editor runs it; both come back on every way out.
class DimensionDialogModes {
public:
    // The initialisers save both globals before the body overwrites them, so an object must be
    // constructed before the dialog runs and must outlive the run.
    explicit DimensionDialogModes(int mode)
        : m_editing(tarvo::duct::DuctOptions().parametricEquipmentEditing),
          m_outlets(gblKiki_seikikoMode)
    {
        tarvo::duct::DuctOptions().parametricEquipmentEditing = mode;
        gblKiki_seikikoMode = 0;
    }
    // Runs on the early return after a cancelled dialog too, and when an exception leaves the
    // handler, so neither global keeps its temporary value.
    ~DimensionDialogModes()
    {
        tarvo::duct::DuctOptions().parametricEquipmentEditing = m_editing;
        gblKiki_seikikoMode = m_outlets;
    }
    // A copy would write the saved values back a second time, at a moment of its own.
    DimensionDialogModes(const DimensionDialogModes&) = delete;
    DimensionDialogModes& operator=(const DimensionDialogModes&) = delete;

private:
    int m_editing;
    int m_outlets;
};

// A part name is a plain file name: the set files are made of it inside the working folder.
bool IsPlainName(const std::wstring& name)
{
    // "fan1" passes; "", "..", "sub\fan" and "C:fan" do not, since joined to the working folder
    // they could name something outside it or no file of their own.
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring::npos;
}

// The folder of a path without its trailing separator ("C:\A\B\x.pat" gives "C:\A\B").
std::wstring FolderAbove(std::wstring_view path)
{
    // Trailing separators go first, so "C:\A\B\" gives "C:\A" and not "C:\A\B". A path with no
    // separator left gives an empty string, which DeleteCachedList takes as a reason to stop.
    std::wstring_view trimmed = path;
    while (!trimmed.empty() && (trimmed.back() == L'\\' || trimmed.back() == L'/'))
        trimmed.remove_suffix(1);
    const std::size_t slash = trimmed.find_last_of(L"\\/");
    return slash == std::wstring_view::npos ? std::wstring()
                                            : std::wstring(trimmed.substr(0, slash));
}

// The part after the last separator: "C:\A\B" gives "B", and a text without a separator comes back
// whole. A trailing separator would give an empty name, so the caller passes a result of
// FolderAbove.
std::wstring LastNameOf(std::wstring_view folder)
{
    const std::size_t slash = folder.find_last_of(L"\\/");
    return std::wstring(slash == std::wstring_view::npos ? folder : folder.substr(slash + 1));
}

// Copies the length, width and height held in the model line into its set file, so that the two
// agree. The results are dropped: a failed patch does not stop the handler that called.
void PatchSizes(const std::wstring& setFile, const std::wstring& line)
{
    const tarvo::paramparts::ModelSizes sizes = tarvo::paramparts::GetModelSizes(line);
    (void)tarvo::paramparts::PatchSetFile(setFile, L"SSL0", sizes.length);
    (void)tarvo::paramparts::PatchSetFile(setFile, L"SSW0", sizes.width);
    (void)tarvo::paramparts::PatchSetFile(setFile, L"SSH0", sizes.height);
}

}  // namespace

host::DialogTemplate ParametricStyleTemplate()
{
    // The rectangles are left, top, right, bottom in dialog units.
    host::DialogTemplate t{.id = editor_ids::kResource,
                           .caption = L"可変部品型番編集",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 332, 190}};
    t.items.push_back({editor_ids::kPartNameLabel, L"Static", L"部品名：", {7, 8, 40, 18}, 0});
    t.items.push_back({editor_ids::kPartName, L"Static", L"", {42, 8, 280, 18}, 0});
    // No single-selection style is given, so several rows can be selected. Up and Down move such a
    // block together, while Add, Modify and Delete work on its first row.
    t.items.push_back(
        {editor_ids::kList,
         std::wstring(host::kListViewClass),
         L"",
         {7, 22, 278, 182},
         host::style::kListViewReport | host::style::kListViewShowSelAlways | kBorder | kTabStop});
    // The buttons differ only in id, text and top edge; the loop gives each the same column and a
    // height of 14, so the one at 22 ends at 36 and the next starts at 40.
    const struct {
        int id;
        const wchar_t* text;
        int top;
    } buttons[] = {{editor_ids::kAdd, L"追加", 22},      {editor_ids::kModify, L"修正", 40},
                   {editor_ids::kDelete, L"削除", 58},   {editor_ids::kUp, L"↑", 84},
                   {editor_ids::kDown, L"↓", 102},       {host::kIdOk, L"OK", 150},
                   {host::kIdCancel, L"キャンセル", 168}};
    for (const auto& b : buttons)
        t.items.push_back({b.id,
                           L"Button",
                           b.text,
                           {284, b.top, 326, b.top + 14},
                           (b.id == host::kIdOk ? kButtonDefaultPush : kButtonPush) | kTabStop});
    return t;
}

CParametricStyleDlg::CParametricStyleDlg(host::Window* parent)
    : host::Dialog(ParametricStyleTemplate(), parent)
{
}

CParametricStyleDlg::~CParametricStyleDlg() = default;

// Returns Cancel without showing the dialog when the name is not a plain file name or there is no
// working folder, because every set file path is built from these two.
int CParametricStyleDlg::DoModal(const std::wstring& partName, const std::wstring& listPath,
                                 const std::wstring& workFolder)
{
    if (!IsPlainName(partName) || workFolder.empty())
        return host::kIdCancel;
    // Stored before RunModal because OnInit reads all three to fill the dialog.
    m_partName = partName;
    m_listPath = listPath;
    m_workFolder = workFolder;
    return RunModal();
}

std::wstring CParametricStyleDlg::SetFile(int setNumber) const
{
    // Part "fan" with set number 3 gives "fan3.csw" in the working folder. The number comes from
    // the model line, so moving a row in the list does not change which file it uses.
    return tarvo::JoinPath(m_workFolder, m_partName + std::to_wstring(setNumber) + L".csw");
}

std::wstring CParametricStyleDlg::ChoiceTable() const
{
    return tarvo::JoinPath(
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey),
        tarvo::LoadText(tarvo::res::kAttributeParameterFile));
}

bool CParametricStyleDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    Item(editor_ids::kPartName).SetText(m_partName);
    (void)m_list.Bind(Item(editor_ids::kList));
    // A list file that is absent is treated like one that cannot be read: no columns and no rows
    // are made.
    const auto list =
        host::PathExists(m_listPath) ? tarvo::paramparts::ReadModelList(m_listPath) : std::nullopt;
    if (list) {
        // The comments and the encoding are not shown; they are kept so that OnAccept can write
        // them back with the models.
        m_models = list->models;
        m_comments = list->comments;
        m_encoding = list->encoding;
        (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                      host::style::kListViewExGridLines);
        (void)m_list.InsertColumn(0, tarvo::LoadText(tarvo::res::kModelColumnTitle), 0, 200);
        // The column titles come from the first model alone. Later rows fill their cells by
        // position, so a model's parameters are expected in the same order.
        if (!m_models.empty()) {
            // Column 0 holds the model name, so parameters start at 1.
            int column = 1;
            for (const auto& parameter : tarvo::paramparts::ModelParameters(m_models.front()))
                (void)m_list.InsertColumn(column++, parameter.title, 1, 50);
        }
        // Each set file is read once for the whole fill.
        tarvo::paramparts::ParameterCellTexts texts(ChoiceTable());
        // Counts inserted rows, not lines: a line without fields stays in m_models but gets no
        // row. Row numbers then no longer match model indexes, which is why the add, modify, up
        // and down handlers compare the two counts before using a row as an index.
        int row = 0;
        for (const std::wstring& line : m_models)
            if (!tarvo::paramparts::SplitModelFields(line).empty())
                InsertRowCells(row++, line, SetFile(tarvo::paramparts::SetNumberOf(line)), texts);
        if (m_list.Count() > 0)
            SelectRow(0);
    }
    EnableRowButtons();
    return false;
}

// The set file is passed apart from the line because a newly added model is shown with its
// source's file, not with the one its own number names.
void CParametricStyleDlg::InsertRowCells(int row, const std::wstring& line,
                                         const std::wstring& setFile,
                                         tarvo::paramparts::ParameterCellTexts& texts)
{
    const std::vector<std::wstring> fields = tarvo::paramparts::SplitModelFields(line);
    (void)m_list.AddItem(row, 0, fields.empty() ? L"" : fields[0]);
    int column = 1;
    for (const auto& parameter : tarvo::paramparts::ModelParameters(line))
        (void)m_list.AddItem(row, column++, texts.CellText(parameter, setFile));
}

void CParametricStyleDlg::InsertModelRow(int row, const std::wstring& line)
{
    // The new model's own set file does not exist yet: the types come from its source's.
    tarvo::paramparts::ParameterCellTexts texts(ChoiceTable());
    // m_sourceSet must already hold the set number of the model copied from; OnAdd stores it just
    // before this call.
    InsertRowCells(row, line, SetFile(m_sourceSet), texts);
}

// The row is removed and inserted afresh rather than edited cell by cell. Its selection goes with
// the old row, hence the SelectRow at the end.
void CParametricStyleDlg::UpdateModelRow(int row, const std::wstring& line)
{
    (void)m_list.DeleteItem(row);
    tarvo::paramparts::ParameterCellTexts texts(ChoiceTable());
    InsertRowCells(row, line, SetFile(tarvo::paramparts::SetNumberOf(line)), texts);
    SelectRow(row);
}

// Adds to the selection and does not clear other rows; a caller that moves the selection, such as
// OnAdd, must deselect the old row itself.
void CParametricStyleDlg::SelectRow(int row)
{
    (void)m_list.SetItemState(row, kSelectedFocused, kSelectedFocused);
    (void)m_list.SetSelectionMark(row);
    (void)m_list.EnsureVisible(row);
    (void)m_list.Handle().TakeFocus();
}

int CParametricStyleDlg::FirstSelectedRow() const
{
    // Searching from -1 includes row 0; a negative result means that nothing is selected.
    return m_list.GetNextItem(-1, host::kListNextSelected);
}

std::vector<int> CParametricStyleDlg::SelectedRows() const
{
    // The rows come out in ascending order, which IsOneBlock and the move loops of OnUp and OnDown
    // rely on.
    std::vector<int> rows;
    for (int row = FirstSelectedRow(); row >= 0;
         row = m_list.GetNextItem(row, host::kListNextSelected))
        rows.push_back(row);
    return rows;
}

void CParametricStyleDlg::EnableRowButtons()
{
    // With a single row there is nowhere to move it, and Delete is disabled as well, so the button
    // cannot empty the list. Must be called again after each change in the number of rows.
    const bool two = m_list.Count() >= 2;
    for (int id : {editor_ids::kDelete, editor_ids::kUp, editor_ids::kDown})
        Item(id).Enable(two);
}

void CParametricStyleDlg::OnAdd()
{
    const int row = FirstSelectedRow();
    // The row is about to index m_models, which is valid only while list and vector have the same
    // length.
    if (row < 0 || static_cast<std::size_t>(m_list.Count()) != m_models.size() ||
        static_cast<std::size_t>(row) >= m_models.size())
        return;
    const DimensionDialogModes modes(kAddingMode);
    // A number free in the list may still have a file on disk, for instance from a deleted model,
    // as OnDelete leaves set files alone. If 4 is proposed and the files for 4 and 5 exist, 6 is
    // used.
    int next = tarvo::paramparts::GetNextSetNumber(m_models);
    while (host::PathExists(SetFile(next)))
        ++next;
    // Read as a number before the insertion below, which shifts the lines and may reallocate the
    // vector.
    const int source = tarvo::paramparts::SetNumberOf(m_models[static_cast<std::size_t>(row)]);
    tarvo::paramparts::MetricDialogRequest request{
        .partPath = tarvo::ChosenPart().ParamPartTable,
        .modelLine = m_models[static_cast<std::size_t>(row)],
        .nextSetNumber = next,
        .modelNames = {},
        .adding = true};
    // One name per model, blank for a line without fields, so positions in the request match
    // m_models.
    for (const std::wstring& line : m_models) {
        const auto fields = tarvo::paramparts::SplitModelFields(line);
        request.modelNames.push_back(fields.empty() ? L"" : fields[0]);
    }
    const auto answer = tarvo::paramparts::RunMetricDialog(request);
    if (answer.result != host::kIdOk) {
        (void)m_list.EnsureVisible(row);
        (void)m_list.Handle().TakeFocus();
        return;
    }
    const std::wstring& added = answer.modelLine;
    if (!added.empty()) {
        m_sourceSet = source;
        // The new model goes directly below its source: with row 2 selected it becomes index 3, in
        // the vector and in the list alike.
        m_models.insert(m_models.begin() + row + 1, added);
        InsertModelRow(row + 1, added);
        (void)m_list.SetItemState(row, 0, kSelectedFocused);
        SelectRow(row + 1);
    }
    (void)host::CopyFileTo(SetFile(source), SetFile(next), true);
    // The copied file still carries the source's sizes, so the copy has to come first and the new
    // model's sizes are written over it.
    PatchSizes(SetFile(next), added);
    EnableRowButtons();
}

void CParametricStyleDlg::OnModify()
{
    const int row = FirstSelectedRow();
    if (row < 0 || static_cast<std::size_t>(m_list.Count()) != m_models.size() ||
        static_cast<std::size_t>(row) >= m_models.size())
        return;
    const DimensionDialogModes modes(kModifyingMode);
    const std::wstring& line = m_models[static_cast<std::size_t>(row)];
    // line refers into m_models and changes when the answer is stored there, so the set number is
    // taken beforehand.
    const int own = tarvo::paramparts::SetNumberOf(line);
    const auto answer = tarvo::paramparts::RunMetricDialog(
        {.partPath = tarvo::ChosenPart().ParamPartTable,
         .modelLine = line,
         .nextSetNumber = tarvo::paramparts::GetNextSetNumber(m_models),
         .modelNames = {}});
    // A confirmed answer with an empty line is handled like Cancel: the model and its set file
    // stay as they were.
    if (answer.result == host::kIdOk && !answer.modelLine.empty()) {
        m_models[static_cast<std::size_t>(row)] = answer.modelLine;
        UpdateModelRow(row, answer.modelLine);
        PatchSizes(SetFile(own), answer.modelLine);
        return;
    }
    (void)m_list.EnsureVisible(row);
    (void)m_list.Handle().TakeFocus();
}

void CParametricStyleDlg::OnDelete()
{
    // Only the first selected row is deleted, even when several are selected.
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    const int answer =
        host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kModelDeleteQuestion),
                             tarvo::LoadText(tarvo::res::kCaption),
                             host::MessageBoxButtons::OkCancel, host::MessageBoxIcon::Question);
    if (answer == host::kIdOk) {
        if (static_cast<std::size_t>(row) < m_models.size())
            m_models.erase(m_models.begin() + row);
        (void)m_list.DeleteItem(row);
        // The selection stays at the same position, now held by the next model. After the last of
        // four rows, row 3, is deleted, three remain and min(3, 2) selects row 2.
        if (m_list.Count() > 0)
            SelectRow(std::min(row, m_list.Count() - 1));
    }
    EnableRowButtons();
}

// Moves a row and its model line: its cells copied, the row removed and inserted again at to,
// which gets the selection, the focus and the mark.
void CParametricStyleDlg::MoveRow(int from, int to)
{
    // The cell texts are copied as shown, so a move reads no set file. The callers guarantee that
    // both positions exist and that list and m_models have equal length. Afterwards the row at
    // from is the displaced neighbour, which must not stay selected.
    std::vector<std::wstring> cells;
    for (int column = 0; column < m_list.GetColumnCount(); ++column)
        cells.push_back(m_list.ItemText(from, column));
    // A copy, since the erase below would leave a reference pointing at another line.
    const std::wstring line = m_models[static_cast<std::size_t>(from)];
    (void)m_list.DeleteItem(from);
    m_models.erase(m_models.begin() + from);
    for (int column = 0; column < static_cast<int>(cells.size()); ++column)
        (void)m_list.AddItem(to, column, cells[static_cast<std::size_t>(column)]);
    // The position to counts after the removal: moving 1 to 2 in A B C leaves A C, and inserting
    // at 2 gives A C B.
    m_models.insert(m_models.begin() + to, line);
    (void)m_list.SetItemState(from, 0, kSelectedFocused);
    (void)m_list.SetItemState(to, kSelectedFocused, kSelectedFocused);
    (void)m_list.SetSelectionMark(to);
}

namespace {

// Needs ascending rows: 2, 3, 4 is one block, 2, 4 is not. An empty selection gives false, so Up
// and Down answer it with the same warning as a gap.
bool IsOneBlock(const std::vector<int>& rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != rows[i - 1] + 1)
            return false;
    return !rows.empty();
}

}  // namespace

void CParametricStyleDlg::OnUp()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsOneBlock(rows) || static_cast<std::size_t>(m_list.Count()) != m_models.size()) {
        (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kRowSelectionWrong),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        (void)m_list.Handle().TakeFocus();
        return;
    }
    // A block already at the top stays put without a message.
    if (rows.front() == 0) {
        (void)m_list.Handle().TakeFocus();
        return;
    }
    // From the top row down, so each row steps over the one unselected neighbour. Moving rows 1
    // and 2 of A B C D gives B A C D, then B C A D.
    for (const int row : rows)
        MoveRow(row, row - 1);
    (void)m_list.EnsureVisible(rows.front() - 1);
    (void)m_list.Handle().TakeFocus();
}

void CParametricStyleDlg::OnDown()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsOneBlock(rows) || static_cast<std::size_t>(m_list.Count()) != m_models.size()) {
        (void)host::ShowMessageBox(Handle(), tarvo::LoadText(tarvo::res::kRowSelectionWrong),
                                   tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        (void)m_list.Handle().TakeFocus();
        return;
    }
    if (rows.back() == m_list.Count() - 1) {
        (void)m_list.Handle().TakeFocus();
        return;
    }
    // From the bottom row up, the reverse of OnUp. Rows 1 and 2 of A B C D give A B D C, then A D
    // B C; starting at the top would move B twice and leave C behind.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        MoveRow(*row, *row + 1);
    (void)m_list.EnsureVisible(rows.back() + 1);
    (void)m_list.Handle().TakeFocus();
}

// The dimension dialog's cached copy of the list, "<its folder>\<list folder name><part>.pat":
// removed only when it is a regular file directly in the folder above the working folder.
void CParametricStyleDlg::DeleteCachedList() const
{
    // With the working folder "C:\W\tmp", the list "C:\Parts\Fans\x.pat" and the part "x", the
    // file is "C:\W\Fansx.pat".
    const std::wstring cacheFolder = FolderAbove(m_workFolder);
    const std::wstring listFolder = LastNameOf(FolderAbove(m_listPath));
    if (cacheFolder.empty() || listFolder.empty())
        return;
    const std::wstring cached = cacheFolder + L"\\" + listFolder + m_partName + L".pat";
    if (host::IsRegularFile(cached))
        (void)host::RemoveRegularFile(cached);
}

void CParametricStyleDlg::OnAccept()
{
    // This is where the edited list reaches its file; until then adding, deleting and moving
    // change m_models only. When writing fails the caller gets Cancel and the cached copy is kept.
    if (!tarvo::paramparts::WriteModelList(m_listPath, m_models, m_comments, m_encoding)) {
        End(host::kIdCancel);
        return;
    }
    // Only after a successful write, when the cached copy no longer matches the list.
    DeleteCachedList();
    End(host::kIdOk);
}

host::LResult CParametricStyleDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        // The low word of a button's command message is the control id. Ids without a case here,
        // OK and Cancel among them, go on to the base class.
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case editor_ids::kAdd:
                OnAdd();
                return 0;
            case editor_ids::kModify:
                OnModify();
                return 0;
            case editor_ids::kDelete:
                OnDelete();
                return 0;
            case editor_ids::kUp:
                OnUp();
                return 0;
            case editor_ids::kDown:
                OnDown();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
