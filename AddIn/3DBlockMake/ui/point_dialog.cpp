// The connection points' dialog: its copy of the store, the number list, the control states of
// the kind and division, and the list changes that run the attribute cascade.
#include "AddIn/3DBlockMake/ui/point_dialog.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <array>

namespace {

namespace point_ids = point_dialog;
namespace field = block3d::point_field;
namespace level = block3d::cascade_level;

// Each attribute list: its control, the field it shows and the level a change rebuilds from
// (-1: none).
struct AttributeList {
    int id;
    std::size_t field;
    int refill;
};
// One row ties a control to its column in both the list entries and the current values, so
// ShowLists and ListChanged need no code per list. A change of the division, for example, stores
// its text in kDivision and refills from kUsage. The point height is missing here because it is an
// edit box, not a list.
constexpr std::array<AttributeList, 10> kLists = {{
    {point_ids::kKind, field::kKind, level::kDivision},
    {point_ids::kDivision, field::kDivision, level::kUsage},
    {point_ids::kUsage, field::kUsage, level::kType},
    {point_ids::kType, field::kType, level::kMaterial},
    {point_ids::kMaterial, field::kMaterial, level::kSizes},
    {point_ids::kWidth, field::kWidth, level::kSizes},
    {point_ids::kHeight, field::kHeight, level::kSizes},
    {point_ids::kDiameter, field::kDiameter, level::kSizes},
    {point_ids::kRiser, field::kRiser, -1},
    {point_ids::kNozzle, field::kNozzle, level::kNozzle},
}};

// The buttons and the end code each gives.
constexpr std::array<std::pair<int, int>, 4> kEndButtons = {{{point_ids::kCreate, 5},
                                                             {point_ids::kDelete, 6},
                                                             {point_ids::kCheck, 7},
                                                             {point_ids::kRegister, 8}}};

// Greyed controls stay visible but take no input; hidden ones are disabled as well.
enum class Look { Shown, Greyed, Hidden };

void SetLook(host::WindowHandle control, Look look)
{
    (void)control.Show(look == Look::Hidden ? host::ShowCommand::Hide : host::ShowCommand::Show);
    (void)control.Enable(look == Look::Shown);
}

// Replaces the whole content of a list and selects the entry for the value. A value that is not
// found selects the first entry, but only on screen: the caller's value stays as it was. An empty
// list is left without a selection.
void FillList(host::WindowHandle box, const host::StringList& entries, const std::wstring& value)
{
    (void)host::Send(box, host::msg::kComboResetContent);
    for (const std::wstring& entry : entries)
        (void)host::Send(box, host::msg::kComboInsertString, static_cast<host::WParam>(-1),
                         host::LParamFromPointer(entry.c_str()));
    if (entries.empty())
        return;
    const auto found =
        static_cast<int>(host::Send(box, host::msg::kComboFindString, static_cast<host::WParam>(-1),
                                    host::LParamFromPointer(value.c_str())));
    (void)host::Send(box, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(found >= 0 ? found : 0));
}

std::wstring SelectedText(host::WindowHandle box)
{
    // A negative index means that nothing is selected, which the callers receive as an empty text.
    const auto selected = static_cast<int>(host::Send(box, host::msg::kComboGetCurSel));
    if (selected < 0)
        return {};
    const auto length = static_cast<int>(
        host::Send(box, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(selected)));
    if (length <= 0)
        return {};
    // The buffer has one character more than the text for the terminating null, and the resize
    // afterwards cuts it off: a text of 4 characters is read into 5 and returned as 4.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(selected),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

CPointCreateDlg::CPointCreateDlg() : host::Dialog(PointDialogTemplate()) {}

CPointCreateDlg::~CPointCreateDlg() = default;

void CPointCreateDlg::SetPointData(const block3d::PointStore& store)
{
    // Starting from an empty store keeps values of an earlier call from surviving when the new
    // store has no points.
    m_store = block3d::PointStore{};
    m_store.count = store.count;
    m_store.current = store.current;
    m_store.reopenMode = store.reopenMode;
    m_numberText = L"1";
    if (store.ids.empty())
        return;
    // The index counts from 0 and the number shown from 1, so current 2 is shown as "3".
    m_numberText = host::Format(L"%d", store.current + 1);
    m_store.currentValues = store.currentValues;
    m_store.ids = store.ids;
    m_store.positions = store.positions;
    m_store.working = store.working;
}

// Without points only the count, the index and the reopen mode go back; the caller's values, ids,
// positions and working rows are left untouched.
void CPointCreateDlg::GetPointData(block3d::PointStore& store) const
{
    store.count = m_store.count;
    store.current = m_store.current;
    store.reopenMode = m_store.reopenMode;
    if (m_store.ids.empty())
        return;
    store.currentValues = m_store.currentValues;
    store.ids = m_store.ids;
    store.positions = m_store.positions;
    store.working = m_store.working;
}

int CPointCreateDlg::DoModal(int mode)
{
    m_mode = mode;
    return RunModal();
}

bool CPointCreateDlg::Electrical() const
{
    return block3d::State().electrical;
}

// Rebuilds the lists from the given cascade level on and then shows lists and control states
// again. Callers set the current values first, since the cascade works from them, and call
// StoreCurrent afterwards, so that the row receives the values as the cascade left them. For
// electrical equipment it does nothing.
void CPointCreateDlg::Refill(int from)
{
    if (Electrical())
        return;
    // A copy is completed for this call, so the project and sizes given by the caller stay as set.
    block3d::CascadeInput input = m_input;
    input.holdsPoints = HasPoints();
    // A negative index turns into a very large unsigned one and fails the bounds test below, so no
    // stored height is passed.
    const auto index = static_cast<std::size_t>(m_store.current);
    const std::size_t heightColumn = field::kPointHeight;
    if (index < m_store.working.size())
        input.storedHeight = m_store.working[index][heightColumn];
    block3d::RefillFrom(from, m_store.currentValues, m_lists, input);
    ShowLists();
    ShowStates();
}

void CPointCreateDlg::ShowLists()
{
    for (const AttributeList& list : kLists)
        FillList(Item(list.id), m_lists.entries[list.field], m_store.currentValues[list.field]);
    (void)Item(point_ids::kPointHeight).SetText(m_store.currentValues[field::kPointHeight]);
}

// Derives every state from the points, the electrical flag and the current kind and division, so
// it can be called again after any change of these. Create and check are usable throughout, delete
// needs a point, and the attributes need a point and equipment that is not electrical.
void CPointCreateDlg::ShowStates()
{
    const bool points = HasPoints();
    const bool electrical = Electrical();
    const bool usable = points && !electrical;
    const Look attribute = usable ? Look::Shown : Look::Greyed;
    SetLook(Item(point_ids::kCreate), Look::Shown);
    SetLook(Item(point_ids::kCheck), Look::Shown);
    SetLook(Item(point_ids::kDelete), points ? Look::Shown : Look::Greyed);
    for (int id : {point_ids::kRegister, point_ids::kHeading, point_ids::kNumberLabel, 121, 122,
                   123, point_ids::kNumber, point_ids::kKind, point_ids::kDivision,
                   point_ids::kUsage, point_ids::kMaterialLabel, point_ids::kMaterial,
                   point_ids::kSizeLabel, point_ids::kRiserLabel, point_ids::kRiser})
        SetLook(Item(id), attribute);
    // The kind and division decide which attributes apply. A duct enables the type and a pipe the
    // nozzle. A square duct shows width and height and hides the diameter; every other usable case
    // does the reverse. The division is looked at only for a duct, so a leftover square division
    // on a pipe has no effect.
    const std::wstring& kind = m_store.currentValues[field::kKind];
    namespace text = block3d::text;
    const bool duct = host::EqualCaseless(kind, block3d::BlockText(text::kDuctKind));
    const bool pipe = host::EqualCaseless(kind, block3d::BlockText(text::kPipeKind));
    const bool square = duct && host::EqualCaseless(m_store.currentValues[field::kDivision],
                                                    block3d::BlockText(text::kSquareDuct));
    const auto when = [&](bool shown) { return usable && shown ? Look::Shown : Look::Greyed; };
    for (int id : {point_ids::kTypeLabel, point_ids::kType})
        SetLook(Item(id), when(duct));
    for (int id : {point_ids::kNozzleLabel, point_ids::kNozzle})
        SetLook(Item(id), when(pipe));
    for (int id :
         {point_ids::kWidthLabel, point_ids::kWidth, point_ids::kHeightLabel, point_ids::kHeight})
        SetLook(Item(id), !usable ? Look::Greyed : square ? Look::Shown : Look::Hidden);
    for (int id : {point_ids::kDiameterLabel, point_ids::kDiameter})
        SetLook(Item(id), !usable ? Look::Greyed : square ? Look::Hidden : Look::Shown);
    // Visible but greyed for electrical equipment, hidden otherwise.
    SetLook(Item(point_ids::kUsageFetch), electrical ? Look::Greyed : Look::Hidden);
    for (int id : {host::kIdOk, point_ids::kPointHeightLabel, point_ids::kPointHeight})
        SetLook(Item(id), Look::Hidden);
}

// Makes a point current by its index from 0. The index and number change even when there is no
// such row; the current values are then kept.
void CPointCreateDlg::LoadPoint(int index)
{
    m_store.current = index;
    m_numberText = host::Format(L"%d", index + 1);
    const auto at = static_cast<std::size_t>(index);
    if (at < m_store.working.size())
        m_store.currentValues = m_store.working[at];
}

// Writes the current values into the row of the current point. An index outside the rows is
// ignored.
void CPointCreateDlg::StoreCurrent()
{
    const auto at = static_cast<std::size_t>(m_store.current);
    if (m_store.current >= 0 && at < m_store.working.size())
        m_store.working[at] = m_store.currentValues;
}

bool CPointCreateDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // Needed before any refill, because Refill is not reached without points and returns early for
    // electrical equipment.
    ShowStates();
    host::StringList numbers;
    for (std::size_t i = 0; i < m_store.working.size(); ++i)
        numbers.push_back(host::Format(L"%d", static_cast<int>(i + 1)));
    // Without rows the number stays blank. A number that is not in the list becomes "0", which
    // selects the first entry here and, limited to index 0 below, also loads the first point.
    if (numbers.empty())
        m_numberText.clear();
    else if (std::find(numbers.begin(), numbers.end(), m_numberText) == numbers.end())
        m_numberText = L"0";
    FillList(Item(point_ids::kNumber), numbers, m_numberText);
    if (HasPoints()) {
        // The point the user was on stays current, also when a refused close brought the dialog
        // back: the user finishes that point before going on.
        LoadPoint(std::max(0, static_cast<int>(host::WtoI(m_numberText)) - 1));
        Refill(level::kKind);
        StoreCurrent();
    }
    // Cleared once the dialog has opened; GetPointData then hands the 0 back to the caller's
    // store.
    m_store.reopenMode = 0;
    return true;
}

void CPointCreateDlg::OnAccept()
{
    End(host::kIdOk);
}

void CPointCreateDlg::OnDismiss()
{
    End(host::kIdCancel);
}

// Takes a new choice into the values. When PartsFolder gives nothing, the values stay unchanged
// although the list already shows the choice.
void CPointCreateDlg::ListChanged(int listId)
{
    if (!block3d::PartsFolder())
        return;
    const std::wstring chosen = SelectedText(Item(listId));
    if (listId == point_ids::kNumber) {
        if (Electrical())
            return;
        // Number "3" loads index 2, and an empty text ends at index 0. The point being left needs
        // no saving here, since each attribute change has already stored it.
        LoadPoint(std::max(0, static_cast<int>(host::WtoI(chosen)) - 1));
        Refill(level::kKind);
        StoreCurrent();
        return;
    }
    for (const AttributeList& list : kLists) {
        if (list.id != listId)
            continue;
        // Set before the refill, which builds the dependent lists from it. The riser has level -1,
        // so its choice is stored without rebuilding anything.
        m_store.currentValues[list.field] = chosen;
        if (list.refill >= 0)
            Refill(list.refill);
        StoreCurrent();
        return;
    }
}

host::LResult CPointCreateDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        // The low word holds the control's id and the high word its notification code. Clicks on
        // buttons outside the end table, such as OK and close, go on to the base class.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if (code == static_cast<unsigned>(host::notify::kButtonClicked))
            for (const auto& [button, endCode] : kEndButtons)
                if (button == id) {
                    End(endCode);
                    return 0;
                }
        // The id range also covers the riser's label, 141; ListChanged finds no row for such an id
        // and does nothing.
        if (code == static_cast<unsigned>(host::notify::kComboSelChange) &&
            id >= point_ids::kNumber && id <= point_ids::kNozzle) {
            ListChanged(id);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
