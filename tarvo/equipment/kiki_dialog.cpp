// The equipment placement palette: construction, its messages, the exchange of its fields and
// the turn, grip and view buttons.
#include "tarvo/equipment/kiki_dialog.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/kiki_color_button.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_linetype_list.h"
#include "tarvo/equipment/palette/kiki_linetype_sample.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_scale_factor.h"
#include "tarvo/equipment/palette/kiki_seams.h"
#include "tarvo/equipment/palette/kiki_snap_dialog.h"
#include "tarvo/equipment/palette/kiki_template.h"
#include "tarvo/equipment/palette/kiki_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/redraw.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using tarvo::equipment::KikiPlacement;

using tarvo::equipment::kPlacementMethods;
// The notification code, in the high word of a command's wParam, that an edit field sends when it
// loses the focus.
constexpr unsigned kEditNotifyKillFocus = 512;

}  // namespace

// A palette without a part or parent window, in mode 0.
CKikiDlg::CKikiDlg() : CKikiDlg(KikiPartRecord{}, nullptr, 0, 0) {}

// Both double-line members start from the choice shared through ChosenPart. m_doubleLine then
// follows the check box, while m_doubleLineAtStart isn't bound to a control here. The colour
// button object is made now but gets its window only in ExchangeData.
CKikiDlg::CKikiDlg(const KikiPartRecord& part, host::Window* parent, int mode, int compact)
    : host::Dialog(tarvo::equipment::KikiDlgTemplate(), parent),
      m_colourButton(std::make_unique<CKikiColorButton>())
{
    const int shared = tarvo::ChosenPart().ChosenDoubleLine ? 1 : 0;
    m_doubleLine = shared;
    m_doubleLineAtStart = shared;
    m_partRecord = part;
    m_mode = mode;
    m_compact = compact;
}

CKikiDlg::~CKikiDlg()
{
    // The window goes before the members its controls are bound to (the colour swatch).
    if (Handle().Exists())
        (void)Handle().Destroy();
    // Cleared only when it still points here, so destroying an old palette doesn't unregister a
    // newer one.
    if (KikiPlacement().currentPalette == this)
        KikiPlacement().currentPalette = nullptr;
}

// Entries go in by list order, because DrawLinetypeItem uses an entry's position as its index into
// the patterns. m_linetype is set to the first name to match the selected entry; with an empty
// list it keeps its former value.
void CKikiDlg::FillLinetypeCombo()
{
    const host::WindowHandle combo = Item(ids::kLinetypeCombo);
    if (combo.IsNull())
        return;
    ctl::Reset(combo);
    const tarvo::equipment::KikiLinetypes& list = tarvo::equipment::KikiLinetypeList();
    for (const std::wstring& name : list.names)
        (void)ctl::Add(combo, name);
    ctl::Select(combo, 0);
    if (!list.names.empty())
        m_linetype = list.names.front();
}

bool CKikiDlg::DrawLinetypeItem(host::DrawItemRecord& record) const
{
    const tarvo::equipment::KikiLinetypes& list = tarvo::equipment::KikiLinetypeList();
    // A combo box without entries can ask for item -1 to be drawn, so the index is tested for both
    // ends. False leaves the message to the base dialog.
    if (record.canvas == nullptr || record.itemId < 0 ||
        static_cast<std::size_t>(record.itemId) >= list.patterns.size())
        return false;
    DrawLinetypeSample(record.rect, *record.canvas,
                       list.patterns[static_cast<std::size_t>(record.itemId)]);
    return true;
}

// Moves the fields into the members when the exchange is saving and the members into the fields
// otherwise. Every control is looked up first, so a template without some of them works and the
// members concerned stay as they are.
void CKikiDlg::ExchangeData(host::DataExchange& exchange)
{
    // The button is attached once: later exchanges find its handle set and skip it.
    if (!Item(ids::kColourButton).IsNull() && m_colourButton->Handle().IsNull())
        exchange.Control(ids::kColourButton, *m_colourButton);
    if (!Item(ids::kOperationList).IsNull())
        exchange.ComboIndex(ids::kOperationList, m_operationIndex);
    if (!Item(ids::kDoubleLineCheck).IsNull())
        exchange.Check(ids::kDoubleLineCheck, m_doubleLine);
    if (!Item(ids::kCentreLineCheck).IsNull())
        exchange.Check(ids::kCentreLineCheck, m_centreLine);
    ExchangeAngle(exchange, ids::kAngleEdit, m_angle);
    ExchangeScale(exchange, ids::kScaleEdit, m_scale);
    ExchangeAngle(exchange, ids::kPickedAngleEdit, m_pickedAngle);
    ExchangeCount(exchange, ids::kCountFrontEdit, m_countFront);
    ExchangeReal(exchange, ids::kPitchFrontEdit, m_pitchFront);
    ExchangeCount(exchange, ids::kCountDepthEdit, m_countDepth);
    ExchangeReal(exchange, ids::kPitchDepthEdit, m_pitchDepth);
    ExchangeHeight(exchange, ids::kHeightEdit, m_height);
    ExchangeReal(exchange, ids::kOffsetEdit, m_offset);
}

// In both directions the angle is normalised and written back, so the field shows the value that
// is kept even when something else was typed.
void CKikiDlg::ExchangeAngle(host::DataExchange& exchange, int id, double& value)
{
    const host::WindowHandle edit = Item(id);
    if (edit.IsNull())
        return;
    if (exchange.Saving())
        value = tarvo::equipment::NormalisedAngle(host::WtoF(edit.Text()));
    else
        value = tarvo::equipment::NormalisedAngle(value);
    (void)edit.SetText(tarvo::equipment::ShownReal(value));
}

void CKikiDlg::ExchangeCount(host::DataExchange& exchange, int id, int& value)
{
    const host::WindowHandle edit = Item(id);
    if (edit.IsNull())
        return;
    if (exchange.Saving())
        value = tarvo::equipment::KeptCount(host::WtoI(edit.Text()));
    else
        value = tarvo::equipment::KeptCount(value);
    const std::wstring shown = host::Format(L"%d", value);
    // While saving, the field is rewritten only if its text differs from the kept count: with 3
    // kept, "03" becomes "3" but "3" is left untouched.
    if (!exchange.Saving() || edit.Text() != shown)
        (void)edit.SetText(shown);
}

// Takes the number as typed, without a range. Saving doesn't rewrite the field, so the user's own
// spelling of the number stays.
void CKikiDlg::ExchangeReal(host::DataExchange& exchange, int id, double& value)
{
    const host::WindowHandle edit = Item(id);
    if (edit.IsNull())
        return;
    if (exchange.Saving())
        value = host::WtoF(edit.Text());
    else
        (void)edit.SetText(tarvo::equipment::ShownReal(value));
}

void CKikiDlg::ExchangeLength(host::DataExchange& exchange, int id, double& value)
{
    ExchangeReal(exchange, id, value);
}

void CKikiDlg::ExchangeScale(host::DataExchange& exchange, int id, double& value)
{
    const host::WindowHandle edit = Item(id);
    if (edit.IsNull())
        return;
    if (exchange.Saving()) {
        const double read = host::WtoF(edit.Text());
        value = tarvo::equipment::KeptScale(read);
        // While saving, only a scale of zero or less has its text replaced by the kept value; a
        // positive one stays as it was typed.
        if (read <= 0.0)
            (void)edit.SetText(tarvo::equipment::ShownReal(value));
    } else {
        value = tarvo::equipment::KeptScale(value);
        (void)edit.SetText(tarvo::equipment::ShownReal(value));
    }
}

void CKikiDlg::ExchangeHeight(host::DataExchange& exchange, int id, double& value)
{
    const host::WindowHandle edit = Item(id);
    if (edit.IsNull())
        return;
    // The field and the member are both noted before either is overwritten, because their
    // difference decides below whether the floor level must follow. With "1200" in the field and
    // 1000 in the member, saving keeps 1200 and syncs; filling the field from the member would
    // show 1000 and sync too. Equal values, a set m_elLock, an absent m_elEdit or no current
    // project leave the level alone.
    const double fieldBefore = host::WtoF(edit.Text());
    const double memberBefore = value;
    if (exchange.Saving())
        value = fieldBefore;
    (void)edit.SetText(tarvo::equipment::ShownHeight(value));
    if (!m_elEdit.IsNull() && fieldBefore != memberBefore && !m_elLock &&
        tarvo::equipment::IsProjectCurrent())
        SyncFloorLevel(0);
}

// A missing control reads as 0, which the caller can't tell from a field holding zero.
double CKikiDlg::ControlValue(int id) const
{
    const host::WindowHandle control = Item(id);
    return control.IsNull() ? 0.0 : host::WtoF(control.Text());
}

host::LResult CKikiDlg::OnMessage(host::Message& m)
{
    // The pointer has this meaning only for the drag messages, so nothing reads it before the
    // message is known. Drag messages that need the data get a fixed answer when it is null: 0 for
    // accept, free and window messages, 1 for the others.
    auto* data = reinterpret_cast<dragdata*>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            return data != nullptr ? OnDragUpdate(m.wParam, *data) : 1;
        case DRAGMSG_CANCEL:
            return data != nullptr ? OnDragCancel(*data) : 1;
        case DRAGMSG_ACCEPT:
            return data != nullptr ? OnDragAccept(*data) : 0;
        case DRAGMSG_LOCATE:
            return data != nullptr ? OnDragLocate(*data) : 1;
        case DRAGMSG_FOCUS:
            return OnDragEnterDrawing();
        case DRAGMSG_UNDO:
            return OnDragUndo();
        case DRAGMSG_START:
            return data != nullptr ? OnDragStart(*data) : 1;
        case DRAGMSG_FREE:
            return data != nullptr ? OnDragFree(*data) : 0;
        case DRAGMSG_OPTION:
            return data != nullptr ? OnDragOption(*data) : 1;
        case DRAGMSG_WINMSG:
            return data != nullptr ? OnDragFilter(*data) : 0;
        case kKikiDocumentActivated:
            return OnDocActivated(m.wParam);
        case kKikiLeaveDocument:
            return OnLeaveDocument(m.lParam);
        case kKikiKeepFocus:
            return 1;
        default:
            break;
    }
    // Only the line-type combo is drawn here. An item that can't be drawn falls through to the
    // base dialog at the end.
    if (m.id == host::msg::kDrawItem && static_cast<int>(m.wParam) == ids::kLinetypeCombo) {
        auto* record = reinterpret_cast<host::DrawItemRecord*>(m.lParam);
        if (record != nullptr && DrawLinetypeItem(*record))
            return 1;
    }
    if (m.id == host::msg::kCommand) {
        // The palette handles the command before the bar hears of it, so the bar finds the members
        // and fields already updated. The bar is told whichever branch took the command, and the
        // palette's own result is what goes back.
        const host::LResult result = OnPaletteCommand(m);
        // The main dialog bar's equipment page follows the palette's choices and edits.
        if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
            bar->OnPaletteCommand(tarvo::bar::MirroredPalette::Equipment, m.wParam);
        return result;
    }
    return host::Dialog::OnMessage(m);
}

// Offers a command to one handler after another: the turn, grip and view buttons, then
// HandleOwnControl, then the loss of focus, then combo boxes, and last the base dialog. The order
// matters, because the first to take it ends the search: a loss of focus claimed by
// HandleOwnControl never reaches OnEditKillFocus.
host::LResult CKikiDlg::OnPaletteCommand(host::Message& m)
{
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kButtonClicked &&
        (id == ids::kTurnLeftButton || id == ids::kTurnRightButton || id == ids::kGripButton ||
         id == ids::kViewButton))
        return HandlePaletteButton(id);
    if (HandleOwnControl(id, code))
        return 0;
    if (code == static_cast<int>(kEditNotifyKillFocus))
        return OnEditKillFocus(m.wParam);
    // Other kinds of control use the same small notification numbers with other meanings, so the
    // window class is checked before the code is read as a combo box's.
    const host::WindowHandle control = Item(id);
    if (!control.IsNull() && control.ClassName() == host::kComboBoxClass &&
        (code == host::notify::kComboSelChange || code == host::notify::kComboEditChange))
        return DispatchComboNotify(m.wParam);
    return host::Dialog::OnMessage(m);
}

void CKikiDlg::OnAccept()
{
    // Enter never closes the palette; on the colour swatch it opens the colour dialog.
    if (host::FocusedWindow() == Item(ids::kColourButton))
        ChooseColour();
}

void CKikiDlg::OnDismiss()
{
    // The running command and its drag end with the palette.
    (void)ApiComn_sendCommand(L"CANCELCMD", false, true, false);
    (void)DestroyWindow();
}

// Takes the highlight off the marked entities before the window goes. The list is emptied, so a
// second call redraws nothing, and false comes back when there is no window to destroy or
// destroying it fails.
bool CKikiDlg::DestroyWindow()
{
    for (const host::ObjectId id : m_highlighted)
        (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    m_highlighted.clear();
    return Handle().Exists() && Handle().Destroy();
}

// Changes only the palette's members and shared settings, and answers 1 for every id.
int CKikiDlg::HandlePaletteButton(int id)
{
    using tarvo::equipment::TurnedAngle;
    switch (id) {
        case ids::kTurnLeftButton:
            m_turnAngle = TurnedAngle(m_turnAngle, true, !m_baseEntity.IsNull());
            break;
        case ids::kTurnRightButton:
            m_turnAngle = TurnedAngle(m_turnAngle, false, !m_baseEntity.IsNull());
            break;
        case ids::kGripButton:
            // With previews at hand the user picks the grip point in a dialog; without them each
            // click just moves on to the next number.
            if (!KikiPlacement().previewList.empty())
                OpenGripDialog();
            else
                ++m_gripNo;
            break;
        case ids::kViewButton:
            // An empty list means BuildViewList found no views for the part, and the button then
            // does nothing.
            if (m_viewNext.empty())
                break;
            // Both are saved before the step, because ChooseNextView gets m_turnAngle by reference
            // and can change it.
            m_prevTurnAngle = m_turnAngle;
            m_prevView = m_view;
            m_view = ChooseNextView(m_view, m_turnAngle);
            KikiPlacement().currentViewNumber = m_view;
            break;
        default:
            break;
    }
    return 1;
}

void KikiDlg_ChooseGripPoint(CKikiDlg& palette)
{
    CKikiSnapNoDlg dialog(KikiPlacement().previewList, &palette);
    // The dialog opens on the present grip number and text. Any result but 1 leaves the palette's
    // number, count and text as they were.
    if (dialog.DoModal(palette.m_gripNo, palette.m_gripText) != 1)
        return;
    palette.m_gripNo = dialog.GripNo();
    palette.m_gripCount = dialog.GripCount();
    palette.m_gripText = dialog.Text();
}

void CKikiDlg::OpenGripDialog()
{
    KikiDlg_ChooseGripPoint(*this);
}

// Wraps the palette's state for the shared view step, which works on the two lists made by
// BuildViewList. The step may alter the turn angle, which is the caller's own variable, and the
// drawing path.
int CKikiDlg::ChooseNextView(int view, double& turnDeg)
{
    tarvo::equipment::ViewStepPart part;
    part.drawingPath = m_partRecord.drawing;
    part.mode = m_mode;
    // The part's table is looked into only in mode 1; in other modes the symbol never counts as
    // parametric.
    part.parametricSymbol =
        m_mode == 1 && tarvo::equipment::HasParametricSymbol(
                           KikiPlacement().currentPart.tablePaths[0], m_doubleLine);
    // The step is given a file test, so it can find out whether a drawing exists without knowing
    // how files are searched for.
    const int next = tarvo::equipment::ChooseNextView(
        view, part, turnDeg, m_viewNext, m_viewTurn,
        [](const std::wstring& path) { return KxComn_findFile(path.c_str()) != 0; });
    // The drawing path is taken back so that the part record names the drawing that belongs to the
    // view returned.
    m_partRecord.drawing = part.drawingPath;
    return next;
}

int CKikiDlg::DispatchComboNotify(host::WParam commandWord)
{
    const int id = static_cast<int>(host::LowWord(commandWord));
    const int code = static_cast<int>(host::HighWord(commandWord));
    if (code == host::notify::kComboSelChange)
        tarvo::equipment::OnComboSelChange(*this, id);
    else if (code == host::notify::kComboEditChange)
        tarvo::equipment::OnComboEditChange(*this, id);
    return 1;
}

// Checks a field when the user leaves it and takes it over. For the numeric fields the order is
// fixed: CheckNumericText first puts the default in place of an unacceptable text, and only then
// does TransferData(true) read the fields. The other way round, the rejected text would be read
// into the member. TransferData moves all the palette's fields, not just the one left.
int CKikiDlg::OnEditKillFocus(host::WParam wParam)
{
    if (static_cast<unsigned>(host::HighWord(wParam)) != kEditNotifyKillFocus)
        return 1;
    const int id = static_cast<int>(host::LowWord(wParam));
    const host::WindowHandle control = Item(id);
    if (control.IsNull())
        return 1;
    // The text as it was on leaving the field. The later cases judge this copy, and the line-type
    // combo has no text to be judged.
    const std::wstring text = id == ids::kLinetypeCombo ? std::wstring() : control.Text();
    using tarvo::equipment::NumericKind;
    switch (id) {
        case ids::kElEdit:
            if (tarvo::equipment::IsProjectCurrent())
                SyncFloorLevel(1);
            break;
        case ids::kAngleEdit:
        case ids::kPickedAngleEdit: {
            CheckNumericText(static_cast<int>(NumericKind::Real), text, id, L"0");
            (void)TransferData(true);
            double& angle = id == ids::kAngleEdit ? m_angle : m_pickedAngle;
            // Brings the angle into the range from 0 up to but not including 360: -90 becomes 270,
            // and 725 goes over 365 to 5. The limit of 100 steps ends the loop even for a number
            // so large that 360 no longer changes it. The transfer after the loops shows the
            // result.
            for (int step = 0; step < 100 && angle < 0.0; ++step)
                angle += 360.0;
            for (int step = 0; step < 100 && angle >= 360.0; ++step)
                angle -= 360.0;
            (void)TransferData(false);
            break;
        }
        case ids::kScaleEdit: {
            CheckNumericText(static_cast<int>(NumericKind::Scale), text, id, L"1");
            (void)TransferData(true);
            // The text as it stands after the check: a rejected scale is remembered as the "1" the
            // field now shows.
            const std::wstring kept = control.Text();
            // Scales are remembered by kind of part and by line: the first index is 0 for mode 1
            // and 1 for modes 2 and 6, the second is 1 for double line. Other modes remember
            // nothing.
            const int line = m_doubleLine != 0 ? 1 : 0;
            if (m_mode == 1)
                KikiPlacement().rememberedScales[0][line] = kept;
            else if (m_mode == 2 || m_mode == 6)
                KikiPlacement().rememberedScales[1][line] = kept;
            break;
        }
        case ids::kCountFrontEdit:
        case ids::kCountDepthEdit:
            // A rejected count falls back to "1", where pitches, offset and height fall back to
            // "0".
            CheckNumericText(static_cast<int>(NumericKind::Count), text, id, L"1");
            (void)TransferData(true);
            break;
        case ids::kPitchFrontEdit:
        case ids::kPitchDepthEdit:
        case ids::kOffsetEdit:
            CheckNumericText(static_cast<int>(NumericKind::Real), text, id, L"0");
            (void)TransferData(true);
            break;
        case ids::kHeightEdit:
            CheckNumericText(static_cast<int>(NumericKind::Real), text, id, L"0");
            // Set before the transfer, so that whatever the transfer sets off, such as the
            // floor-level sync in ExchangeHeight, already finds it. It is set whenever the field
            // is left, even with its text unchanged.
            if (KikiPlacement().keepHeightMode)
                KikiPlacement().heightTyped = true;
            (void)TransferData(true);
            break;
        default:
            break;
    }
    return 1;
}

// Judges the text handed in, not the control's present one, and writes to the control only when
// that text is unacceptable. The members aren't touched; the caller transfers them afterwards.
void CKikiDlg::CheckNumericText(int kind, const std::wstring& text, int controlId,
                                const std::wstring& defaultText)
{
    const host::WindowHandle control = Item(controlId);
    if (control.IsNull())
        return;
    if (!tarvo::equipment::IsAcceptableNumericText(kind, text))
        (void)control.SetText(defaultText);
}

int CKikiDlg::GetColorIndex() const
{
    return m_colourButton->ColorIndex();
}

// An index below 256 is returned as it stands and its text is kept. From 256 on, the nearest index
// to rgb is returned and also written into indexText: "7" gives 7, while "300" is replaced by the
// match for the colour.
int CKikiDlg::ResolveLayerColor(host::Rgb rgb, std::wstring& indexText) const
{
    const int index = host::WtoI(indexText);
    if (index < 256)
        return index;
    return RgbToColourIndex(rgb, &indexText);
}

// Adds the layer once and leaves the selection alone. An empty name is ignored.
void CKikiDlg::AddLayerChoice(const std::wstring& layer)
{
    const host::WindowHandle combo = Item(ids::kLayerCombo);
    if (combo.IsNull() || layer.empty())
        return;
    if (ctl::FindExact(combo, layer) < 0)
        (void)ctl::Add(combo, layer);
}

void CKikiDlg::SetPlacementMethod(int index)
{
    // An index outside the table is taken as the first method instead of being refused.
    if (index < 0 || index >= static_cast<int>(std::size(kPlacementMethods)))
        index = 0;
    // Remembered before the control is looked for, so the choice is kept even when the list isn't
    // there.
    KikiPlacement().rememberedMethod = kPlacementMethods[index];
    const host::WindowHandle list = Item(ids::kOperationList);
    if (list.IsNull())
        return;
    ctl::Select(list, index);
    m_operationIndex = index;
    // The operation number leaves out 1: indexes 0, 1 and 2 give 0, 2 and 3. Selecting an entry
    // from code doesn't notify the dialog, so the command a user's choice would send is sent by
    // hand. It runs at once, through OnMessage and on to the main bar, and needs the members above
    // already set.
    m_operation = index == 0 ? 0 : index + 1;
    (void)host::Send(Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kOperationList, host::notify::kComboSelChange),
                     list.AsLParam());
}

// Gathers the palette's state for the shared calculation. The factor is returned and also kept in
// m_work.effectiveScale, so that member is only as fresh as the last call.
double CKikiDlg::ComputeScaleFactor()
{
    tarvo::equipment::ScaleFactorInputs in;
    in.kind = m_mode;
    in.dragType = m_work.placementType;
    in.scale = m_scale;
    in.scaleBase = m_scaleBase;
    in.drawingScale = m_drawingScale;
    in.doubleLine = m_doubleLine != 0;
    in.fixedScale = m_work.fixedScale;
    in.ductSymbolScaled = tarvo::duct::DuctOptions().ductSymbol;
    in.ductDisplayFactor = tarvo::duct::DuctEngine().route.DisplayFactor;
    // The copy source is looked up only in modes 4 and 7; in the others the input keeps its
    // default.
    if (m_mode == 4 || m_mode == 7)
        in.sourceLinkFlagSet = GetLinkKindById(CopySourceId()) != 0;
    in.routeFactor = m_routeFactor;
    const tarvo::equipment::ScaleFactorResult result = tarvo::equipment::ComputePartScaleFactor(in);
    // The calculation can ask for the scale to go back to 1. Member and field are then changed
    // together, or the next transfer would read the old scale back from the field. Without a
    // window only the member changes.
    if (result.magnificationReset && m_scale != 1.0) {
        m_scale = 1.0;
        if (Handle().Exists())
            (void)Item(ids::kScaleEdit).SetText(L"1");
    }
    m_work.effectiveScale = result.factor;
    return result.factor;
}

host::Rgb ColourIndexToRgb(const std::wstring& indexText)
{
    return host::AciToRgb(host::WtoI(indexText));
}

// The nearest index stands in for the colour, so turning it back with ColourIndexToRgb may give a
// slightly different one. The text is written only when the caller passes a place for it.
int RgbToColourIndex(host::Rgb rgb, std::wstring* indexText)
{
    const int index = host::NearestColorIndex(rgb);
    if (indexText != nullptr)
        *indexText = host::Format(L"%d", index);
    return index;
}

namespace {

// The view that follows each view number (by position) and the turn added when leaving it.
constexpr unsigned kViewNext[] = {0, 18, 7, 8, 3,  4,  11, 12, 5,  6,
                                  9, 10, 2, 1, 13, 14, 15, 16, 17, 18};
// Read side by side with the table above, so both need the same length. The steps form closed
// rings: 6 leads to 11, 10, 9 and back to 6, and leaving 9 adds 180 degrees. Likewise 13 returns
// to 1 with 180 degrees, while 2, 7 and 12 go round without a turn.
constexpr double kViewTurn[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 0, 0, 180, 0, 0, 0, 0, 0, 0};

}  // namespace

// Both lists are emptied first, so every early return below leaves a part without views and the
// view button idle.
void CKikiDlg::BuildViewList()
{
    m_viewNext.clear();
    m_viewTurn.clear();
    const std::wstring& table = KikiPlacement().currentPart.tablePaths[0];
    if (table.empty() || KxComn_findFile(table.c_str()) == 0)
        return;
    host::StringList fields;
    if (KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return;
    host::StringList views;
    // The SVSS value only decides whether the part has views at all. The order of the views comes
    // from the fixed tables, which are copied whole: a value of "1,2" still gives all 20 entries.
    const std::wstring value = CAttributeData().GetValueAtt(&fields, L"SVSS");
    if (!value.empty())
        views = host::Split(value, L",");
    if (views.empty())
        return;
    m_viewNext.assign(std::begin(kViewNext), std::end(kViewNext));
    m_viewTurn.assign(std::begin(kViewTurn), std::end(kViewTurn));
}
