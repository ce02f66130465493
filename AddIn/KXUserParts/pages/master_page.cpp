/*
 * Shows the five-level choice in combo boxes and leaves the rules to MasterChoice. The caller sets
 * the level positions before DoModal, OnInit hands them to the choice, and each selection change
 * goes through Select and back into the boxes by FillCombos. FillCombos also copies the positions
 * back, so GetLevelIndexes gives the state last shown. The end code tells the caller how the page
 * was left, and MasterPageStepResult turns it into a wizard step.
 */
#include "AddIn/KXUserParts/pages/master_page.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace master_ids = kxup::master_page;

namespace {

// Looked for anywhere in the entry's text, so an entry with a number in front of it matches too.
constexpr wchar_t kElectrical[] = L"電気設備";

}  // namespace

host::DialogTemplate MasterPageTemplate()
{
    using namespace host::style;
    const wchar_t* const labels[] = {L"分野", L"大分類", L"中分類", L"小分類", L"細分類"};
    host::DialogTemplate t{.id = master_ids::kResource,
                           .caption = L"マスタ属性選択",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 220, 140}};
    for (int i = 0; i < kxup::kMasterLevels; ++i) {
        // The combo's height of 120 includes its dropped list; closed it takes one line, so rows
        // 20 units apart do not collide.
        const int y = 10 + i * 20;
        t.items.push_back({-1, L"Static", labels[i], {10, y + 2, 50, y + 11}, kLabelLeft});
        t.items.push_back({master_ids::kFirstCombo + i,
                           L"ComboBox",
                           L"",
                           {54, y, 210, y + 120},
                           kComboDropList | kVScroll | kTabStop});
    }
    t.items.push_back(
        {host::kIdOk, L"Button", L"次へ", {30, 116, 80, 130}, kButtonDefaultPush | kTabStop});
    t.items.push_back({master_ids::kBack, L"Button", L"戻る", {86, 116, 136, 130}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {142, 116, 192, 130}, kTabStop});
    return t;
}

// The two number sets differ: end code 2 is cancel, but step result 2 is back.
int kxup::MasterPageStepResult(int endCode)
{
    switch (endCode) {
        case host::kIdOk:
            return 0;
        case 3:
            return 2;
        case host::kIdCancel:
        case master_ids::kNoSystemFolder:
            return -1;
        // An unknown end code shows the page again rather than moving the wizard on.
        default:
            return 1;
    }
}

CUserPartsdlg4::CUserPartsdlg4() : host::Dialog(MasterPageTemplate()) {}

CUserPartsdlg4::~CUserPartsdlg4() = default;

void CUserPartsdlg4::SetLevelIndexes(int field, int major, int middle, int minor, int detail)
{
    // Has to run before DoModal, since OnInit reads these positions; without it all five are 0.
    m_indexes = {field, major, middle, minor, detail};
}

void CUserPartsdlg4::GetLevelIndexes(int& field, int& major, int& middle, int& minor,
                                     int& detail) const
{
    // Selection changes are stored as they happen, so after a cancel these can differ from the
    // positions set before; the end code tells whether they count.
    field = m_indexes[0];
    major = m_indexes[1];
    middle = m_indexes[2];
    minor = m_indexes[3];
    detail = m_indexes[4];
}

void CUserPartsdlg4::ExchangeData(host::DataExchange& exchange)
{
    for (int i = 0; i < kxup::kMasterLevels; ++i)
        exchange.Control(master_ids::kFirstCombo + i, m_combos[static_cast<std::size_t>(i)]);
}

int CUserPartsdlg4::DoModal()
{
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

void CUserPartsdlg4::FillCombos()
{
    // All five boxes are refilled after any change, because a choice at one level replaces what
    // the levels below it show.
    for (int level = 1; level <= kxup::kMasterLevels; ++level) {
        host::ComboBox& combo = m_combos[static_cast<std::size_t>(level - 1)];
        const kxup::MasterLevel& at = m_choice.Level(level);
        combo.ResetContent();
        // Added in list order, and the template asks for no sorting, so a position in the box is
        // also the index that Select expects.
        for (const std::wstring& entry : at.shown)
            (void)combo.AddString(entry);
        // Selecting from code sends no change notification, so filling the boxes does not call
        // Select again.
        if (!at.shownChoice.empty())
            (void)combo.SelectString(-1, at.shownChoice);
    }
    // Taken back from the choice because it may have replaced a position outside its list by 0.
    m_indexes = m_choice.Indexes();
}

bool CUserPartsdlg4::OnInit()
{
    host::Dialog::OnInit();  // binds the combo boxes
    if (!m_choice.Show(m_indexes)) {
        // Ends the page before anything is filled; the caller gets -1 from DoModal.
        End(master_ids::kNoSystemFolder);
        return true;
    }
    FillCombos();
    return true;
}

void CUserPartsdlg4::OnAccept()
{
    const host::ComboBox& field = m_combos[0];
    // With nothing selected the switch keeps its value; with an entry selected it is set to 1 or
    // 0, so another field also clears it.
    if (const int selected = field.Selection(); selected >= 0)
        kxup::ModuleState().electricalEquipment =
            field.ItemText(selected).find(kElectrical) != std::wstring::npos ? 1 : 0;
    End(host::kIdOk);
}

host::LResult CUserPartsdlg4::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if (code == host::notify::kButtonClicked && id == master_ids::kBack) {
            // Leaves without OnAccept, so the electrical-equipment switch stays as it was.
            End(3);
            return 0;
        }
        if (code == host::notify::kComboSelChange && id >= master_ids::kFirstCombo &&
            id < master_ids::kFirstCombo + kxup::kMasterLevels) {
            // Levels count from 1 and the boxes from 0: id 20309 is level 3, held in m_combos[2].
            const int level = id - master_ids::kFirstCombo + 1;
            const int position = m_combos[static_cast<std::size_t>(level - 1)].Selection();
            // False here means that the system folder setting has gone since the page opened, so
            // it ends as it would have in OnInit.
            if (!m_choice.Select(level, position)) {
                End(master_ids::kNoSystemFolder);
                return 0;
            }
            FillCombos();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
