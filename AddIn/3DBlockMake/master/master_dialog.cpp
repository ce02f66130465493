/*
 * Shows five dependent drop-down lists for choosing a master entry and records whether the chosen
 * field is electrical equipment. The tree object holds the entries and positions; the dialog only
 * mirrors it. A selection change goes to the tree first, then all lists are refilled from it and
 * the positions are copied back. Starting positions must be set before the dialog opens, because
 * OnInit starts the tree from them. If the tree cannot start or change, the dialog closes with its
 * own result code.
 */
#include "AddIn/3DBlockMake/master/master_dialog.h"

#include "AddIn/3DBlockMake/app/block_state.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace master_ids = master_dialog;
constexpr wchar_t kElectricalField[] = L"電気設備";

}  // namespace

host::DialogTemplate MasterDialogTemplate()
{
    using namespace host::style;
    // Turns position and size into the left, top, right and bottom edges that the rectangle holds.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    const wchar_t* const labels[] = {L"分野", L"大分類", L"中分類", L"小分類", L"細分類"};
    host::DialogTemplate t{.id = master_ids::kResource,
                           .caption = L"マスタ属性選択",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = at(0, 0, 176, 132)};
    t.items.push_back({host::kIdOk, std::wstring(host::kButtonClass), L"OK", at(14, 111, 50, 14),
                       kVisible | kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, std::wstring(host::kButtonClass), L"キャンセル",
                       at(110, 111, 50, 14), kVisible | kTabStop});
    // labels has five entries, so kMasterLevels must not exceed five. List ids run on from
    // kFirstList without gaps, which ExchangeData and OnMessage rely on.
    for (int i = 0; i < block3d::kMasterLevels; ++i) {
        const int y = 20 + i * 17;
        t.items.push_back(
            {-1, std::wstring(host::kStaticClass), labels[i], at(14, y + 2, 26, 8), kVisible});
        // The rows are 17 units apart, so the height of 100 is room for the opened list, not for
        // the closed control.
        t.items.push_back({master_ids::kFirstList + i, std::wstring(host::kComboBoxClass), L"",
                           at(41, y, 119, 100), kVisible | kTabStop | kVScroll | kComboDropList});
    }
    // The frame last, so that it is painted around the lists.
    t.items.push_back({-1, std::wstring(host::kButtonClass), L"ﾏｽﾀ属性選択", at(7, 8, 162, 101),
                       kVisible | kButtonGroupBox});
    return t;
}

CMstKikiAttrSelDlg::CMstKikiAttrSelDlg(host::Window* parent)
    : host::Dialog(MasterDialogTemplate(), parent)
{
}

CMstKikiAttrSelDlg::~CMstKikiAttrSelDlg() = default;

void CMstKikiAttrSelDlg::SetLevelIndices(int i1, int i2, int i3, int i4, int i5)
{
    m_indices = {i1, i2, i3, i4, i5};
}

void CMstKikiAttrSelDlg::GetLevelIndices(int& i1, int& i2, int& i3, int& i4, int& i5) const
{
    // FillLists updates these indices after every change, so they also hold the latest positions
    // when the dialog was cancelled; the caller has to look at the dialog result before using
    // them.
    i1 = m_indices[0];
    i2 = m_indices[1];
    i3 = m_indices[2];
    i4 = m_indices[3];
    i5 = m_indices[4];
}

void CMstKikiAttrSelDlg::ExchangeData(host::DataExchange& exchange)
{
    for (int i = 0; i < block3d::kMasterLevels; ++i)
        exchange.Control(master_ids::kFirstList + i, m_lists[static_cast<std::size_t>(i)]);
}

void CMstKikiAttrSelDlg::FillLists()
{
    for (int level = 1; level <= block3d::kMasterLevels; ++level) {
        // Levels count from 1 in the tree, but the list array counts from 0.
        host::ComboBox& list = m_lists[static_cast<std::size_t>(level - 1)];
        const block3d::MasterLevel& at = m_tree.Level(level);
        list.ResetContent();
        // Entries are appended in the tree's order, because OnMessage hands the selected position
        // back to the tree as an index.
        for (const std::wstring& entry : at.entries)
            (void)list.InsertString(-1, entry);
        if (!at.text.empty())
            (void)list.SelectString(-1, at.text);
    }
    m_indices = m_tree.Positions();
}

bool CMstKikiAttrSelDlg::OnInit()
{
    (void)host::Dialog::OnInit();  // binds the lists
    // On failure the lists are not filled and the starting indices stay unchanged.
    if (!m_tree.Start(m_indices)) {
        End(master_ids::kNoSystemFolder);
        return true;
    }
    FillLists();
    return true;
}

void CMstKikiAttrSelDlg::OnAccept()
{
    const host::ComboBox& field = m_lists[0];
    // Without a selection the flag keeps its earlier value. A text that merely contains 電気設備
    // counts as electrical, and the flag then stops RefillFrom from rebuilding point lists.
    // Cancelling does not come through here.
    if (const int selected = field.Selection(); selected >= 0)
        block3d::State().electrical =
            field.ItemText(selected).find(kElectricalField) != std::wstring::npos;
    End(host::kIdOk);
}

host::LResult CMstKikiAttrSelDlg::OnMessage(host::Message& m)
{
    // Answered here with 1, so the base class does not see this message.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange)) {
        // For a command message the low word is the control id and the high word the notification.
        // The id kFirstList + 2 gives level 3, whose list is m_lists[2].
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= master_ids::kFirstList && id < master_ids::kFirstList + block3d::kMasterLevels) {
            const int level = id - master_ids::kFirstList + 1;
            if (!m_tree.Change(level, m_lists[static_cast<std::size_t>(level - 1)].Selection())) {
                End(master_ids::kNoSystemFolder);
                return 0;
            }
            // The tree has to take the change first; refilling before it would bring back the old
            // selection.
            FillLists();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
