// The pipe calculator's dialog: its template, the lists from the calculation tables, the checks
// of the inputs with their messages, 計算実行, 再計算, 設定 and the direct run.
#include "AddIn/KxKXCAL/dialogs/pipe_calc_dialog.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/ui/value_choices.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <vector>

namespace {

namespace pipe = kxcal::pipe_ids;

// Serves as the dialog's title and as the title of its message boxes.
constexpr wchar_t kPipeCalcCaption[] = L"流量計算";
constexpr wchar_t kPipeKindMissing[] = L"管種が未選択です";
constexpr wchar_t kNoSizeFound[] = L"指定条件を満たす径が検索できません";
// Units are appended with no space, so a loss of 12.5 is shown as "12.5[Pa/m]".
constexpr wchar_t kUnitLossUnit[] = L"[Pa/m]";
constexpr wchar_t kVelocityUnit[] = L"[m/s]";

// A number field's checks: its messages when empty and when not above 0.
struct NumberField {
    int id;
    const wchar_t* missing;
    const wchar_t* bad;
};
// The first three fields go through the shared check in ReadInputs. kSizeField is read apart by
// ReadSize, because 計算実行 works out the size and has to run while that field is still empty.
constexpr NumberField kFlowField{pipe::kFlow, L"流量が未設定です", L"流量が不正です"};
constexpr NumberField kUnitLossField{pipe::kUnitLoss, L"単位圧損が未設定です",
                                     L"単位圧損が不正です"};
constexpr NumberField kVelocityField{pipe::kVelocity, L"許容流速が未設定です",
                                     L"許容流速が不正です"};
constexpr NumberField kSizeField{pipe::kSize, L"サイズが未設定です", L"サイズが不正です"};

// The list's table in the calculation folder.
struct ListTable {
    int id;
    const wchar_t* file;
};
// The order matters: FillLists pairs the entry at index i with the combo at index i, so a row
// moved here has to move there too.
constexpr ListTable kListTables[] = {
    {pipe::kPipeKind, L"配管管種.csv"},
    {pipe::kFlow, L"配管流量.csv"},
    {pipe::kUnitLoss, L"配管単位圧損.csv"},
    {pipe::kVelocity, L"配管許容流速.csv"},
};

// Builds the template in memory. Rectangles are left, top, right, bottom in dialog units, and the
// input rows are 18 units apart (tops 7, 25, 43, 61). A combo's rectangle includes its dropped
// list, which is why the first one reaches from 7 to 90 across the rows below it.
host::DialogTemplate PipeCalcTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = pipe::kResource,
                           .caption = kPipeCalcCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 196, 162}};
    const unsigned label = 0;
    // The drop-list style limits the pipe kind to the entries of its table, while the drop-down
    // style lets the user type a flow or a limit that no table lists.
    const unsigned list = kTabStop | kComboDropList | kVScroll;
    const unsigned combo = kTabStop | kComboDropDown | kVScroll;
    t.items = {
        {-1, L"Static", L"管種", {8, 9, 62, 19}, label},
        {pipe::kPipeKind, L"ComboBox", L"", {64, 7, 140, 90}, list},
        {-1, L"Static", L"流量", {8, 27, 62, 37}, label},
        {pipe::kFlow, L"ComboBox", L"", {64, 25, 140, 108}, combo},
        {-1, L"Static", L"[L/min]", {144, 27, 190, 37}, label},
        {-1, L"Static", L"許容単位圧損", {8, 45, 62, 55}, label},
        {pipe::kUnitLoss, L"ComboBox", L"", {64, 43, 140, 126}, combo},
        {-1, L"Static", L"[Pa/m]", {144, 45, 190, 55}, label},
        {-1, L"Static", L"許容流速", {8, 63, 62, 73}, label},
        {pipe::kVelocity, L"ComboBox", L"", {64, 61, 140, 144}, combo},
        {-1, L"Static", L"[m/s]", {144, 63, 190, 73}, label},
        {-1, L"Static", L"ｻｲｽﾞ", {14, 94, 44, 104}, label},
        {pipe::kSize, L"Edit", L"", {46, 92, 96, 105}, kBorder | kTabStop | kEditAutoHScroll},
        {-1, L"Static", L"A", {100, 94, 110, 104}, label},
        {pipe::kRecalculate, L"Button", L"再計算", {130, 91, 182, 105}, kTabStop | kButtonPush},
        {pipe::kResultLoss, L"Static", L"", {14, 110, 182, 120}, label},
        {pipe::kResultVelocity, L"Static", L"", {14, 122, 182, 132}, label},
        // After the controls it holds, so that it is drawn behind them.
        {-1, L"Button", L"計算結果", {6, 80, 190, 136}, kButtonGroupBox},
        {host::kIdOk, L"Button", L"設定", {8, 142, 60, 156}, kTabStop | kButtonDefaultPush},
        {pipe::kCalculate, L"Button", L"計算実行", {72, 142, 124, 156}, kTabStop | kButtonPush},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {136, 142, 188, 156}, kTabStop | kButtonPush},
    };
    return t;
}

// The entry with exactly the text selected, added at the end first when missing.
void SelectOrAddEntry(host::ComboBox& combo, const std::wstring& text)
{
    // A start of -1 searches from the first entry, and a negative answer means that no entry
    // matches.
    int found = combo.FindStringExact(-1, text);
    if (found < 0)
        found = combo.AddString(text);
    (void)combo.SetSelection(found);
}

}  // namespace

cKCcl_Cal::cKCcl_Cal(host::Window* parent) : host::Dialog(PipeCalcTemplate(), parent) {}

cKCcl_Cal::~cKCcl_Cal() = default;

bool cKCcl_Cal::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_pipeKind.Bind(Item(pipe::kPipeKind));
    (void)m_flow.Bind(Item(pipe::kFlow));
    (void)m_unitLoss.Bind(Item(pipe::kUnitLoss));
    (void)m_velocity.Bind(Item(pipe::kVelocity));
    (void)m_sizeField.Bind(Item(pipe::kSize));
    // The controls are bound by now, which FillLists and RestoreTexts rely on, as both work
    // through the bound combo members.
    CalComn_PlaceAtViewCorner(Handle());
    FillLists();
    (void)Item(pipe::kSize).SetText(m_size != 0.0 ? host::Format(L"%g", m_size) : L"");
    (void)Item(pipe::kResultLoss).SetText(L"");
    (void)Item(pipe::kResultVelocity).SetText(L"");
    // Comes after the lists are filled and the result lines blanked, so that kept texts replace
    // the default first entries and the size formatted from m_size. It also has to precede the
    // enabling below, which looks at the size text.
    RestoreTexts();
    // 設定 and 再計算 wait for a size.
    const bool hasSize = !Item(pipe::kSize).Text().empty();
    (void)Item(host::kIdOk).Enable(hasSize);
    (void)Item(pipe::kRecalculate).Enable(hasSize);
    // Handled at the end because the direct run reads its inputs from the controls, which must
    // already hold their entries and kept texts.
    kxcal::CalModuleState& state = kxcal::ModuleState();
    if (state.directRun) {
        // The guard was raised by an earlier dialog that calculated and closed itself. This one
        // clears the direct-run state and stays open; without that it would close itself again on
        // each opening, since directRun is still set after a successful run.
        if (state.directRepeatGuard) {
            state.directRun = false;
            state.prePicked = {};
            state.directRepeatGuard = false;
        } else {
            (void)RunDirectly();
        }
    }
    return true;
}

void cKCcl_Cal::FillLists()
{
    // Same order as kListTables.
    host::ComboBox* lists[] = {&m_pipeKind, &m_flow, &m_unitLoss, &m_velocity};
    for (std::size_t i = 0; i < std::size(kListTables); ++i) {
        host::ComboBox& combo = *lists[i];
        kxcal::FillTableColumn(m_calc, combo, kListTables[i].file);
        // An empty list gets no selection. ReadInputs then reports the pipe kind as not chosen, or
        // the number as not set.
        if (combo.Count() > 0)
            (void)combo.SetSelection(0);
    }
}

// An empty kept text means there is nothing to restore, so the table's first entry stays selected,
// as in the first dialog of a command.
void cKCcl_Cal::RestoreTexts()
{
    if (!m_texts.pipeKind.empty()) {
        const int found = m_pipeKind.FindStringExact(-1, m_texts.pipeKind);
        // Only an entry of exactly that text: a kind no longer listed is not offered.
        if (found >= 0 && m_pipeKind.ItemText(found) == m_texts.pipeKind)
            (void)m_pipeKind.SetSelection(found);
    }
    // The three number combos take typed values, so a flow of, say, 123 that the table lacks is
    // added as an entry, where an unlisted pipe kind would be dropped.
    if (!m_texts.flow.empty())
        SelectOrAddEntry(m_flow, m_texts.flow);
    if (!m_texts.unitLoss.empty())
        SelectOrAddEntry(m_unitLoss, m_texts.unitLoss);
    if (!m_texts.velocity.empty())
        SelectOrAddEntry(m_velocity, m_texts.velocity);
    // The text as typed wins over the number OnInit wrote: "50.0" comes back as "50.0", where "%g"
    // had given "50".
    if (!m_texts.size.empty())
        (void)Item(pipe::kSize).SetText(m_texts.size);
    if (!m_texts.resultLoss.empty() || !m_texts.resultVelocity.empty()) {
        (void)Item(pipe::kResultLoss).SetText(m_texts.resultLoss);
        (void)Item(pipe::kResultVelocity).SetText(m_texts.resultVelocity);
    }
}

// Does the work of both buttons from within OnInit. Success leaves directRun set and raises the
// guard for the next dialog to find; failure clears all the direct-run state, so that this dialog
// goes on as an ordinary one.
bool cKCcl_Cal::RunDirectly()
{
    kxcal::CalModuleState& state = kxcal::ModuleState();
    if (Calculate()) {
        // OnAccept reads the size back from the field that Calculate has just filled, so the two
        // calls cannot change places.
        OnAccept();
        state.directRepeatGuard = true;
        return true;
    }
    // The size could not be chosen: the user takes over in the dialog.
    state.directRun = false;
    state.prePicked = {};
    state.directRepeatGuard = false;
    return false;
}

// Checks from the top of the dialog downwards and stops at the first failure, so the user gets one
// message per attempt. The record returned holds the inputs; size and results are left to the
// caller.
std::optional<PipeCalcRecord> cKCcl_Cal::ReadInputs() const
{
    const auto number = [this](const NumberField& field) -> std::optional<double> {
        // Takes the control's text and not the list selection, so that typed values count.
        const std::wstring text = Item(field.id).Text();
        if (text.empty()) {
            (void)host::ShowMessageBox(Handle(), field.missing, kPipeCalcCaption);
            return std::nullopt;
        }
        const double value = host::WtoF(text.c_str());
        // Zero is refused together with negatives: "0" and "-5" get the bad-value message, an
        // empty field the missing-value one.
        if (value <= 0.0) {
            (void)host::ShowMessageBox(Handle(), field.bad, kPipeCalcCaption);
            return std::nullopt;
        }
        return value;
    };
    PipeCalcRecord record;
    // The selection is negative when nothing is chosen; that becomes an empty text and fails the
    // check below.
    const int kind = m_pipeKind.Selection();
    record.pipeKind = kind >= 0 ? m_pipeKind.ItemText(kind) : std::wstring();
    if (record.pipeKind.empty()) {
        (void)host::ShowMessageBox(Handle(), kPipeKindMissing, kPipeCalcCaption);
        return std::nullopt;
    }
    const auto flow = number(kFlowField);
    if (!flow)
        return std::nullopt;
    const auto unitLoss = number(kUnitLossField);
    if (!unitLoss)
        return std::nullopt;
    const auto velocity = number(kVelocityField);
    if (!velocity)
        return std::nullopt;
    record.flow = *flow;
    record.allowedUnitLoss = *unitLoss;
    record.allowedVelocity = *velocity;
    return record;
}

// Applies the same two checks as ReadInputs to the size, for the callers that need a size from the
// user: Recalculate and OnAccept.
std::optional<double> cKCcl_Cal::ReadSize() const
{
    const std::wstring text = Item(kSizeField.id).Text();
    if (text.empty()) {
        (void)host::ShowMessageBox(Handle(), kSizeField.missing, kPipeCalcCaption);
        return std::nullopt;
    }
    const double size = host::WtoF(text.c_str());
    if (size <= 0.0) {
        (void)host::ShowMessageBox(Handle(), kSizeField.bad, kPipeCalcCaption);
        return std::nullopt;
    }
    return size;
}

// Prints the calculated loss and velocity, not the allowed limits held in the same record. "%g"
// drops trailing zeros, so 1.50 is shown as "1.5[m/s]".
void cKCcl_Cal::ShowResults(const PipeCalcRecord& record)
{
    (void)Item(pipe::kResultLoss).SetText(host::Format(L"%g%s", record.unitLoss, kUnitLossUnit));
    (void)Item(pipe::kResultVelocity)
        .SetText(host::Format(L"%g%s", record.velocity, kVelocityUnit));
}

// ReadInputs starts the record and ChoosePipeSize completes it in place with the size and its
// results. On failure the size field, the result lines and the buttons keep their former state.
bool cKCcl_Cal::Calculate()
{
    auto record = ReadInputs();
    // The inputs are read first, so their messages appear even when no calculation object was set.
    if (!record || m_calc == nullptr)
        return false;
    if (!m_calc->ChoosePipeSize(*record)) {
        (void)host::ShowMessageBox(Handle(), kNoSizeFound, kPipeCalcCaption);
        return false;
    }
    (void)Item(pipe::kSize).SetText(host::Format(L"%g", record->size));
    ShowResults(*record);
    (void)Item(host::kIdOk).Enable(true);
    (void)Item(pipe::kRecalculate).Enable(true);
    return true;
}

bool cKCcl_Cal::Recalculate()
{
    auto record = ReadInputs();
    if (!record || m_calc == nullptr)
        return false;
    // Read after the other inputs, so a fault in those is reported first.
    const auto size = ReadSize();
    if (!size)
        return false;
    // The size has to be in the record before LoadPipeKind gets it.
    record->size = *size;
    // The typed size is shown as it is, over the limits or not.
    if (!m_calc->LoadPipeKind(*record, Handle()))
        return false;
    ShowResults(*record);
    return true;
}

// A missing or bad size returns without ending the dialog and leaves m_size and m_texts as they
// were. The other fields are kept as plain text without a check.
void cKCcl_Cal::OnAccept()
{
    const auto size = ReadSize();
    if (!size)
        return;
    m_size = *size;
    const int kind = m_pipeKind.Selection();
    m_texts.pipeKind = kind >= 0 ? m_pipeKind.ItemText(kind) : std::wstring();
    m_texts.flow = Item(pipe::kFlow).Text();
    m_texts.unitLoss = Item(pipe::kUnitLoss).Text();
    m_texts.velocity = Item(pipe::kVelocity).Text();
    m_texts.size = Item(pipe::kSize).Text();
    m_texts.resultLoss = Item(pipe::kResultLoss).Text();
    m_texts.resultVelocity = Item(pipe::kResultVelocity).Text();
    // Ends the dialog last, after the texts have been copied out of the controls for GetSize and
    // Texts to hand over.
    End(host::kIdOk);
}

host::LResult cKCcl_Cal::OnMessage(host::Message& m)
{
    // A command message carries the control id in the low word and the notification in the high
    // word. The combos and the edit field send commands too, so clicks are singled out first.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case pipe::kCalculate:
                (void)Calculate();
                return 0;
            case pipe::kRecalculate:
                (void)Recalculate();
                return 0;
            default:
                break;
        }
    }
    // Other messages, the 設定 and ｷｬﾝｾﾙ clicks among them, go to the base class.
    return host::Dialog::OnMessage(m);
}
