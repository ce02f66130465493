/*
 * Runs the stool dialog on a working copy of the caller's parameters. OnInit fills the controls
 * from the copy, the two selection handlers keep the tread depth field, the size list and the
 * sketch in step with the choices, and OnPlace reads the fields back one by one. The caller's
 * parameters are assigned in a single step once every check has passed, so a refused or cancelled
 * dialog leaves them untouched. The size lists are held by reference and must outlive the dialog.
 */
#include "AddIn/3DStep/dialog/stool_dialog.h"

#include "AddIn/3DStep/catalogue/stool_catalogue.h"
#include "AddIn/3DStep/dialog/stool_dialog_template.h"
#include "AddIn/3DStep/dialog/stool_sketch.h"

#include "host/base/numbers.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

namespace step {

namespace {

namespace ids = stool_ids;

}  // namespace

host::LResult StoolSketchFrame::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kPaint)
        return host::Window::OnMessage(m);
    // The base class handles the paint message first, so the drawing lands on top of whatever it
    // paints.
    const host::LResult result = host::Window::OnMessage(m);
    host::PaintScope paint(Handle(), m.wParam);
    DrawStoolSketch(paint.Target(), stepIndex);
    return result;
}

CStoolDlg::CStoolDlg(StoolParams& params, const host::StringList& angleSizes,
                     const host::StringList& squareTubeSizes)
    : host::Dialog(StoolDialogTemplate()),
      m_target(params),
      m_values(params),
      m_angleSizes(angleSizes),
      m_squareTubeSizes(squareTubeSizes)
{
}

CStoolDlg::~CStoolDlg() = default;

void CStoolDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kSteps, m_steps);
    exchange.Control(ids::kKind, m_kinds);
    exchange.Control(ids::kSize, m_sizes);
}

bool CStoolDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    for (const wchar_t* count : {L"1", L"2", L"3"})
        m_steps.AddString(count);
    (void)m_steps.SetSelection(m_values.stepIndex);
    (void)Item(ids::kTreadDepth).Enable(m_values.stepIndex != 0);
    (void)Item(ids::kThickness).SetText(StoolRealText(m_values.thicknessMm));
    m_kinds.AddString(kAngleKind);
    m_kinds.AddString(kSquareTubeKind);
    (void)m_kinds.SetSelection(m_values.kind);
    // With no saved kind (-1) the size list stays empty until the user picks a kind.
    if (m_values.kind != -1) {
        // Selecting an entry from code sends no change notification, so the handler is called
        // directly; -1 makes the saved kind count as new. For kind 1 it fills the list with the
        // square tube sizes and leaves the selection to the lines below.
        m_shownKind = -1;
        OnKindChanged();
        if (!m_values.size.empty()) {
            const int found = m_sizes.FindStringExact(-1, m_values.size);
            // The text is compared again after the search, so a size is selected only when spelled
            // exactly as saved. Otherwise none is selected and OnPlace asks for one.
            if (found >= 0 && m_sizes.ItemText(found) == m_values.size)
                (void)m_sizes.SetSelection(found);
        }
    }
    (void)Item(ids::kHeight).SetText(StoolRealText(m_values.heightMm));
    (void)Item(ids::kWidth).SetText(StoolRealText(m_values.widthMm));
    (void)Item(ids::kTreadDepth).SetText(StoolRealText(m_values.treadDepthMm));
    (void)Item(ids::kTopDepth).SetText(StoolRealText(m_values.topDepthMm));
    m_sketch.stepIndex = m_values.stepIndex;
    (void)m_sketch.Bind(Item(ids::kPicture));
    // From here on a change of kind selects the first size by itself; during the set-up that would
    // hide a saved size that is no longer listed.
    m_initialising = false;
    return true;
}

// Only the enabled state of the tread depth field changes, not its text: going from two steps to
// one and back shows the same depth again. The sketch gets its own copy of the index because it
// repaints without access to the dialog's values.
void CStoolDlg::OnStepsChanged()
{
    const int selected = m_steps.Selection();
    if (selected == m_values.stepIndex)
        return;
    (void)Item(ids::kTreadDepth).Enable(selected != 0);
    m_values.stepIndex = selected;
    m_sketch.stepIndex = selected;
    m_sketch.Handle().Invalidate();
}

void CStoolDlg::OnKindChanged()
{
    const int selected = m_kinds.Selection();
    if (selected == m_shownKind)
        return;  // the same kind keeps its size
    m_sizes.ResetContent();
    for (const std::wstring& size : selected == 0 ? m_angleSizes : m_squareTubeSizes)
        m_sizes.AddString(size);
    // The list may be empty when no catalogue name matches the template; nothing is selected then
    // and OnPlace refuses.
    if (!m_initialising && m_sizes.Count() > 0)
        (void)m_sizes.SetSelection(0);
    m_shownKind = selected;
}

double CStoolDlg::RealOf(int controlId) const
{
    return host::WtoF(Item(controlId).Text());
}

void CStoolDlg::Refuse(int controlId, const wchar_t* message)
{
    (void)Item(controlId).TakeFocus();
    (void)host::ShowMessageBox(Handle(), message, L"ERROR", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// Each field is checked and then stored in m_values, and the first failure ends the method with
// the focus on its control. Values stored before a refusal remain in the working copy, which does
// no harm to the caller's parameters, since m_target is written last.
void CStoolDlg::OnPlace()
{
    if (m_steps.Selection() < 0)
        return Refuse(ids::kSteps, L"踏み段数を選択して下さい。");
    m_values.stepIndex = m_steps.Selection();
    // Written as a negated comparison, so that zero, negative values and a NaN are all refused.
    if (!(RealOf(ids::kThickness) > 0))
        return Refuse(ids::kThickness, L"踏み台厚が不正です。");
    m_values.thicknessMm = RealOf(ids::kThickness);
    if (m_kinds.Selection() < 0)
        return Refuse(ids::kKind, L"鋼材を選択して下さい。");
    m_values.kind = m_kinds.Selection();
    if (m_sizes.Selection() < 0)
        return Refuse(ids::kSize, L"鋼材サイズを選択して下さい。");
    m_values.size = m_sizes.ItemText(m_sizes.Selection());
    if (!(RealOf(ids::kHeight) > 0))
        return Refuse(ids::kHeight, L"踏み台高さが不正です。");
    m_values.heightMm = RealOf(ids::kHeight);
    if (!(RealOf(ids::kWidth) > 0))
        return Refuse(ids::kWidth, L"踏み台幅が不正です。");
    m_values.widthMm = RealOf(ids::kWidth);
    // The tread depth field is disabled for one step, so its text is not checked and 0 is stored
    // whatever it shows.
    if (m_values.stepIndex == 0) {
        m_values.treadDepthMm = 0;  // one step has no tread below the top board
    } else {
        if (!(RealOf(ids::kTreadDepth) > 0))
            return Refuse(ids::kTreadDepth, L"踏み段奥行きが不正です。");
        m_values.treadDepthMm = RealOf(ids::kTreadDepth);
    }
    if (!(RealOf(ids::kTopDepth) > 0))
        return Refuse(ids::kTopDepth, L"天板奥行きが不正です。");
    m_values.topDepthMm = RealOf(ids::kTopDepth);
    m_target = m_values;
    End(host::kIdOk);
}

host::LResult CStoolDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // Combo and button notifications share one message: the low word names the control, the
        // high word the event. Handled pairs return 0 at once; the rest, Cancel among them, go to
        // the base class.
        if (code == host::notify::kComboSelChange && id == ids::kSteps) {
            OnStepsChanged();
            return 0;
        }
        if (code == host::notify::kComboSelChange && id == ids::kKind) {
            OnKindChanged();
            return 0;
        }
        if (code == host::notify::kButtonClicked && id == ids::kPlace) {
            OnPlace();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace step
