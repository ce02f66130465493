// The material editor's start, its list and combo boxes, and the enabling of its controls.
#include "kxspec/dialogs/modify_material_dlg.h"

#include "kxspec/tables/folder_files.h"
#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_readers.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/header_bar.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

namespace materialIds = kxspec::material_dialog;

namespace {

// These texts also act as data: SetRowTexts writes them into the boss flag column, and
// OnListItemChanged compares that column with the first one to set the check box again.
constexpr wchar_t kListBossInUse[] = L"有効";
constexpr wchar_t kListBossNotInUse[] = L"無効";

struct ListColumnSpec {
    const wchar_t* title;
    int widthPx;
};
// The position in this table becomes the column index, so the order must agree with the column ids
// used for the item texts. The two columns of width 0 are storage: their texts are never seen but
// are read back when a row is selected.
constexpr ListColumnSpec kListColumns[] = {
    {L"カテゴリ", 130}, {L"材質", 150}, {L"ボス境界", 0}, {L"ボス境界口径", 0}, {L"KX要素", 415},
};

// Adds text unless the box holds it already (the box's own caseless exact search).
void AddOnce(host::ComboBox& combo, const std::wstring& text)
{
    if (!text.empty() && combo.FindStringExact(-1, text) < 0)
        combo.AddString(text);
}

}  // namespace

// The first record of the category decides, and the comparison is case-sensitive. A category
// without a record gives -1; as that also differs from 0, a caller that must leave unknown
// categories out has to test for it separately.
int MaterialKindOf(const std::wstring& category)
{
    for (const MaterialRecord& record : kxspec::State().materials)
        if (record.category == category)
            return record.kind;
    return -1;
}

CModifyMaterialDlg::CModifyMaterialDlg(host::Window* parent)
    : host::Dialog(ModifyMaterialDialogTemplate(), parent)
{
}

CModifyMaterialDlg::~CModifyMaterialDlg() = default;

std::wstring CModifyMaterialDlg::TextOf(int id) const
{
    return Item(id).Text();
}

bool CModifyMaterialDlg::BossChecked() const
{
    return m_bossCheck.Check() == host::kChecked;
}

void CModifyMaterialDlg::Enable(int id, bool enable) const
{
    Item(id).Enable(enable);
}

// The focus moves only after the box has been closed; a focusId of 0 leaves it alone.
void CModifyMaterialDlg::Warn(const std::wstring& text, int focusId)
{
    (void)host::ShowMessageBox(Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
    if (focusId != 0)
        (void)Item(focusId).TakeFocus();
}

void CModifyMaterialDlg::Inform(const std::wstring& text)
{
    (void)host::ShowMessageBox(Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

// The data files are checked before any control is bound or filled. A failed check ends the dialog
// with its own negative code, -1 for the attribute defaults and -2 for the pipe files, and returns
// before the controls are touched.
bool CModifyMaterialDlg::OnInit()
{
    host::Dialog::OnInit();
    m_changed = false;
    kxspec::SpecState& state = kxspec::State();
    state.attrDefaults.clear();
    if (!SpecTable_ReadTriples(state.folders.info + L"AttrDef.csv", state.attrDefaults) ||
        state.attrDefaults.empty()) {
        End(-1);
        return true;
    }
    // Looks for PIPE-RB.csv and then PIPE-RT.csv; the first one missing ends the dialog, so only
    // one is reported per opening.
    for (const wchar_t* suffix : {L"-RB.csv", L"-RT.csv"})
        if (const std::wstring pipes = state.folders.info + L"PIPE" + suffix;
            !host::PathExists(host::PathArg(pipes))) {
            // The editor writes a new material's pipe rows beside these: without them it stays shut.
            kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(pipes)) +
                                 L": not found or not readable; the material editor does not open");
            End(-2);
            return true;
        }
    // Binding comes before everything below, because the fill methods work through these members.
    m_list.Bind(Item(materialIds::kList));
    m_category.Bind(Item(materialIds::kCategory));
    m_material.Bind(Item(materialIds::kMaterial));
    m_element.Bind(Item(materialIds::kElement));
    m_bossSize.Bind(Item(materialIds::kBossSize));
    m_boss.Bind(Item(materialIds::kBoss));
    m_bossCheck.Bind(Item(materialIds::kBossCheck));
    // The boss controls are hidden but still in use: a selected row puts its values into them, and
    // BossChecked reads the hidden check box.
    for (const int hidden :
         {materialIds::kBossCheck, materialIds::kBossSizeLabel, materialIds::kBossSize,
          materialIds::kBossLabel, materialIds::kBoss, materialIds::kBossBrowse})
        Item(hidden).Show(host::ShowCommand::Hide);
    m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                            host::style::kListViewExGridLines);
    int index = 0;
    // The columns have to exist before FillMaterialList sets texts in them.
    for (const ListColumnSpec& column : kListColumns)
        m_list.InsertColumn(index++, column.title, host::kListColumnLeft, column.widthPx);
    FillMaterialList();
    FillCategoryCombo();
    // Nothing is selected yet, so these start disabled; ApplyEnabling and the change handlers
    // enable them as a category and a material are chosen.
    for (const int id : {materialIds::kBrowseElement, materialIds::kBossCheck,
                         materialIds::kBossSize, materialIds::kBoss, materialIds::kBossBrowse})
        Enable(id, false);
    return true;
}

// The last column is shared: a record of kind 0 shows its boss there, any other its current
// element. OnListItemChanged reads it back by the kind of the category, so the records of one
// category must have the same kind.
void CModifyMaterialDlg::SetRowTexts(int row, const MaterialRecord& record)
{
    const bool materialCategory = record.kind == 0;
    m_list.SetItemText(row, materialIds::kCategoryColumn, record.category);
    m_list.SetItemText(row, materialIds::kMaterialColumn, record.material);
    m_list.SetItemText(row, materialIds::kBossFlagColumn,
                       !materialCategory       ? L""
                       : record.bossInUse != 0 ? kListBossInUse
                                               : kListBossNotInUse);
    m_list.SetItemText(row, materialIds::kBossSizeColumn, record.bossSize);
    m_list.SetItemText(row, materialIds::kElementColumn,
                       materialCategory ? record.boss : record.currentElement);
}

void CModifyMaterialDlg::FillMaterialList()
{
    m_list.DeleteAllItems();
    const auto& materials = kxspec::State().materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const int row = m_list.InsertItem(static_cast<int>(i), materials[i].category);
        // The texts go to the row InsertItem returned, which is where the item really is.
        SetRowTexts(row, materials[i]);
    }
}

// Materials and elements depend on the category, so both boxes are emptied with it. Several
// records may share a category, hence AddOnce.
void CModifyMaterialDlg::FillCategoryCombo()
{
    m_category.ResetContent();
    m_material.ResetContent();
    m_element.ResetContent();
    for (const MaterialRecord& record : kxspec::State().materials)
        AddOnce(m_category, record.category);
}

void CModifyMaterialDlg::FillMaterialCombo(const std::wstring& category)
{
    m_material.ResetContent();
    m_element.ResetContent();
    const int kind = MaterialKindOf(category);
    // An unknown category leaves both boxes empty.
    if (kind == -1)
        return;
    if (kind == 0) {
        // A material category offers the materials that have route tables "<name>-RB…".
        host::StringList files;
        SpecTable_ListFiles(kxspec::State().folders.material(), L"csv", files);
        for (const std::wstring& path : files) {
            const std::size_t slash = path.find_last_of(L'\\');
            if (slash == std::wstring::npos)
                continue;
            const std::wstring name = path.substr(slash + 1);
            // "SGP-RB1.csv" gives "SGP". One material can have several such files, which AddOnce
            // reduces to one entry; a name that begins with "-RB" gives an empty text, which
            // AddOnce drops.
            if (const std::size_t mark = name.find(L"-RB"); mark != std::wstring::npos)
                AddOnce(m_material, name.substr(0, mark));
        }
        return;
    }
    for (const MaterialRecord& record : kxspec::State().materials)
        if (record.category == category)
            AddOnce(m_material, record.material);
}

// Merges the elements of all records with this category and material, whereas OnMaterialChange
// stops at the first such record.
void CModifyMaterialDlg::FillElementCombo(const std::wstring& category,
                                          const std::wstring& material)
{
    m_element.ResetContent();
    for (const MaterialRecord& record : kxspec::State().materials)
        if (record.category == category && record.material == material)
            for (const std::wstring& element : record.elements)
                AddOnce(m_element, element);
}

// Kind 0 enables the boss check box, and the three boss fields only while it is ticked; any other
// kind enables the element controls. With browseByMaterialText set, browsing also needs a material
// text, so the texts and the check box must be set before this call.
void CModifyMaterialDlg::ApplyEnabling(int kind, bool browseByMaterialText)
{
    const bool elements = kind != 0;
    Enable(materialIds::kElement, elements);
    Enable(materialIds::kBrowseElement,
           elements && (!browseByMaterialText || !TextOf(materialIds::kMaterial).empty()));
    Enable(materialIds::kSetCurrent, elements);
    Enable(materialIds::kBossCheck, !elements);
    const bool boss = !elements && BossChecked();
    for (const int id : {materialIds::kBossSize, materialIds::kBoss, materialIds::kBossBrowse})
        Enable(id, boss);
}

void CModifyMaterialDlg::OnCategoryChange()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    const int kind = MaterialKindOf(category);
    // An unknown category leaves the other boxes and their enabling as they were.
    if (category.empty() || kind == -1)
        return;
    if (kind == 0) {
        FillMaterialCombo(category);
    } else {
        m_material.ResetContent();
        m_element.ResetContent();
        for (const MaterialRecord& record : kxspec::State().materials)
            if (record.category == category)
                m_material.AddString(record.material);
    }
    // Emptied before ApplyEnabling reads it, so the browse button stays disabled until a material
    // is given for the new category.
    Item(materialIds::kMaterial).SetText(L"");
    ApplyEnabling(kind, true);
}

void CModifyMaterialDlg::OnMaterialChange()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    // The text of the picked item is preferred, because the edit field may still hold the old text
    // while a selection change is being reported.
    const int selected = m_material.Selection();
    const std::wstring material =
        selected < 0 ? TextOf(materialIds::kMaterial) : m_material.ItemText(selected);
    if (category.empty() || material.empty())
        return;
    // A material without a record leaves this box empty. That can happen for kind 0, where the
    // names come from files and not from the records.
    m_element.ResetContent();
    for (const MaterialRecord& record : kxspec::State().materials)
        if (record.category == category && record.material == material) {
            for (const std::wstring& element : record.elements)
                m_element.AddString(element);
            break;
        }
    Enable(materialIds::kBrowseElement, MaterialKindOf(category) != 0);
}

// Typing a material causes no selection change, so the browse button is brought up to date when
// the field loses the focus.
void CModifyMaterialDlg::OnMaterialKillFocus()
{
    const std::wstring category = TextOf(materialIds::kCategory);
    if (category.empty())
        return;
    Enable(materialIds::kBrowseElement,
           !TextOf(materialIds::kMaterial).empty() && MaterialKindOf(category) != 0);
}

// Only the three fields that depend on the tick change here; whether the check box itself is
// enabled depends on the kind, in ApplyEnabling.
void CModifyMaterialDlg::OnBossBoundaryCheck()
{
    for (const int id : {materialIds::kBossSize, materialIds::kBoss, materialIds::kBossBrowse})
        Enable(id, BossChecked());
}

void CModifyMaterialDlg::OnListItemChanged(int row, unsigned oldState, unsigned newState)
{
    // Moving the selection reports the row that loses it as well as the row that gains it. The
    // losing row stops here, so the fields are filled from the newly selected one.
    if (row < 0 || oldState == newState || (newState & host::kListStateSelected) == 0)
        return;
    const std::wstring category = m_list.ItemText(row, materialIds::kCategoryColumn);
    const std::wstring material = m_list.ItemText(row, materialIds::kMaterialColumn);
    const std::wstring bossFlag = m_list.ItemText(row, materialIds::kBossFlagColumn);
    const std::wstring bossSize = m_list.ItemText(row, materialIds::kBossSizeColumn);
    const std::wstring last = m_list.ItemText(row, materialIds::kElementColumn);
    const int kind = MaterialKindOf(category);
    // The boxes are refilled before their texts are set, since ResetContent would empty them
    // again.
    FillMaterialCombo(category);
    if (kind != 0)
        FillElementCombo(category, material);
    m_category.SetSelection(m_category.FindStringExact(-1, category));
    Item(materialIds::kMaterial).SetText(material);
    // Set before ApplyEnabling, which reads the tick to decide on the boss fields.
    m_bossCheck.SetCheck(bossFlag == kListBossInUse ? host::kChecked : host::kUnchecked);
    Item(materialIds::kBossSize).SetText(bossSize);
    // The last column goes to the boss or the element field according to kind, and the other field
    // is emptied so that nothing of the previous row remains.
    Item(materialIds::kBoss).SetText(kind == 0 ? last : L"");
    Item(materialIds::kElement).SetText(kind != 0 ? last : L"");
    // The row already supplies the material, so browsing is not made to depend on its text.
    ApplyEnabling(kind, false);
}

// OnMessage turns true into the answer 1, which tells the header not to start the drag, so the two
// storage columns keep their width of 0.
bool CModifyMaterialDlg::OnHeaderTrack(int column) const
{
    return column == materialIds::kBossFlagColumn || column == materialIds::kBossSizeColumn;
}

// Both columns must match, ignoring case, so "sgp" finds "SGP". except leaves one row out of the
// search, for example the row being edited; a negative value leaves none out, as rows count from
// 0.
int CModifyMaterialDlg::FindRow(const std::wstring& category, const std::wstring& material,
                                int except) const
{
    for (int row = 0; row < m_list.Count(); ++row)
        if (row != except &&
            host::EqualCaseless(m_list.ItemText(row, materialIds::kCategoryColumn), category) &&
            host::EqualCaseless(m_list.ItemText(row, materialIds::kMaterialColumn), material))
            return row;
    return -1;
}

host::LResult CModifyMaterialDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // Read as a signed 16-bit number, so that 0xFFFF becomes -1 and not 65535.
        const int code = static_cast<int>(static_cast<std::int16_t>(host::HighWord(m.wParam)));
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case materialIds::kSetCurrent:
                    OnSetCurrent();
                    return 0;
                case materialIds::kAdd:
                    OnAdd();
                    return 0;
                case materialIds::kModify:
                    OnModify();
                    return 0;
                case materialIds::kDelete:
                    OnDelete();
                    return 0;
                case materialIds::kBrowseElement:
                    OnBrowseElement();
                    return 0;
                case materialIds::kBossCheck:
                    OnBossBoundaryCheck();
                    return 0;
                // Buttons not listed here go on to the base class at the end.
                default:
                    break;
            }
        }
        if (id == materialIds::kCategory && code == host::notify::kComboSelChange) {
            OnCategoryChange();
            return 0;
        }
        if (id == materialIds::kMaterial && code == host::notify::kComboSelChange) {
            OnMaterialChange();
            return 0;
        }
        if (id == materialIds::kMaterial && code == host::notify::kComboKillFocus) {
            OnMaterialKillFocus();
            return 0;
        }
    }
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // The list and header structures begin with this common part, so the id and code are
        // checked before the pointer is read as one of the larger types.
        if (header != nullptr && static_cast<int>(header->id) == materialIds::kList) {
            if (header->code == host::notify::kListItemChanged) {
                const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
                OnListItemChanged(change->item, change->oldState, change->newState);
                return 0;
            }
            if (header->code == host::notify::kHeaderBeginTrack ||
                header->code == materialIds::kHeaderDividerDoubleClick) {
                const auto* track = host::PointerFromParam<const host::HeaderNotify>(m.lParam);
                return OnHeaderTrack(track->item) ? 1 : 0;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}
