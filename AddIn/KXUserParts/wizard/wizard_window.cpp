/*
 * Builds and drives the registration wizard: a modeless dialog laid out in code and hosted in a
 * palette set, both owned by one static holder. OpenWizard tears down the old pair, makes a new
 * wizard state and then the windows. Button clicks arrive through OnMessage and OnButton, which
 * change that shared state and queue the commands that carry the job on. ShowMode switches the
 * controls between the individual and the batch job through SetLook. Closing the dialog only hides
 * it; DestroyWizardWindow is what ends the windows.
 */
#include "AddIn/KXUserParts/wizard/wizard_window.h"

#include "AddIn/KXUserParts/app/main_plugin.h"
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/lists/connection_point_lists.h"
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"
#include "AddIn/KXUserParts/prep/part_dxf_output.h"
#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/wizard_drawing.h"
#include "AddIn/shared/language_texts.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <memory>

namespace ids = kxup::wizard_ids;

namespace {

constexpr unsigned kBlackFrame = 0x7;
constexpr int kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kWizardWidthPx = 200;
constexpr int kWizardHeightPx = 330;
constexpr int kEscape = 27;
constexpr int kKeepFocus = 0x7101;
constexpr int kAllPalettes = -1;
constexpr int kStepRows = 7;

using HideDialogViewFn = void (*)(int) noexcept;
using DwgLoadFn = void (*)(int) noexcept;

// Sole owner of both objects. The palette is constructed with a plain pointer to the dialog, so
// the two are made and dropped together. Both pointers are null before the first OpenWizard and
// after DestroyWizardWindow.
struct WizardHolder {
    std::unique_ptr<CUserPartsDlg> dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

WizardHolder& WizardSlot()
{
    static WizardHolder holder;
    return holder;
}

// The result can be null, so callers test it before calling through it.
template <class Fn>
Fn MainExport(const char* name)
{
    return kxaddin::MainExportAs<Fn>(std::string_view(name));
}

void CheckRadio(host::WindowHandle button, bool checked)
{
    (void)host::Send(button, host::msg::kButtonSetCheck, checked ? host::kChecked : host::kUnchecked);
}

void HideAttributesAndWizard()
{
    kxup::HideAttributePalette();
    kxup::ShowWizard(false);
}

}  // namespace

host::DialogTemplate WizardTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"部品登録",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = {0, 0, 119, 198}};
    // Takes a position and a size but stores edges: 16, 58, 19, 12 becomes the rectangle 16, 58,
    // 35, 70. Controls added without kVisible stay unseen until SetLook shows them.
    const auto add = [&t](int id, const wchar_t* kind, const wchar_t* text, int x, int y, int w,
                          int h, unsigned style) {
        t.items.push_back({id, kind, text, {x, y, x + w, y + h}, style});
    };
    add(ids::kKindLabel, L"Static", L"部品種類", 16, 20, 28, 8, 0);
    add(ids::kIndividual, L"Button", L"個別", 16, 32, 27, 10, kButtonAutoRadio | kGroup | kTabStop);
    add(ids::kBatch, L"Button", L"一括", 46, 32, 30, 10, kButtonAutoRadio);
    add(ids::kOpenReference, L"Button", L"参照するDXFﾌｧｲﾙを開く", 16, 43, 80, 12, kTabStop);
    add(ids::kStart, L"Button", L"開始", 16, 58, 19, 12, kTabStop);
    add(host::kIdOk, L"Button", L"OK", 71, 16, 26, 12, kButtonDefaultPush);
    const int rowY[] = {72, 85, 97, 109, 121, 133, 145};
    const wchar_t* const labels[] = {L"ﾌｫﾙﾀﾞｰ選択", L"部品名入力", L"視方向選択", L"ﾏｽﾀ属性選択",
                                     L"ﾚｲﾔｰ確認",   L"点要素編集", L"属性確認"};
    // Rows count from 0 and mark slots from 1, so row 0 gets the label kFirstStepLabel and the
    // mark of slot 1, control 20015. Taking the id from StepMarkControlId keeps the template in
    // step with StepMarks::Bind.
    for (int row = 0; row < kStepRows; ++row) {
        add(ids::kFirstStepLabel + row, L"Static", labels[row], 57, rowY[row], 44, 8,
            kVisible);
        add(kxup::StepMarkControlId(row + 1), L"Button", L"", 44, rowY[row] + 1, 6, 8,
            kButtonOwnerDraw | kVisible);
    }
    add(ids::kSpareLabel, L"Static", L"設備ﾌｧｲﾙ選択", 57, 158, 44, 8, 0);
    add(ids::kSpareMark, L"Button", L"", 44, 159, 6, 8, kButtonOwnerDraw);
    add(ids::kTreeLine, L"Static", L"", 24, 69, 1, 85, kBlackFrame | kVisible);
    const int branchY[] = {76, 88, 100, 112, 123, 136, 148};
    // The branches use the seven ids straight after kTreeLine, so kTreeLine + 5 is the branch of
    // the fifth row.
    for (int i = 0; i < kStepRows; ++i)
        add(ids::kTreeLine + 1 + i, L"Static", L"", 25, branchY[i], 15, 1, kBlackFrame | kVisible);
    add(ids::kDoneLabel, L"Static", L"完了", 16, 158, 15, 8, 0);
    add(ids::kRegister, L"Button", L"登録", 16, 171, 26, 12, kTabStop);
    add(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 58, 171, 26, 12, kTabStop);
    // The group box last, drawn under the controls it frames.
    add(ids::kGroup, L"Button", L"", 7, 7, 97, 185, kButtonGroupBox);
    return t;
}

CUserPartsDlg::CUserPartsDlg() : host::Dialog(WizardTemplate(), &host::MainFrame()) {}

CUserPartsDlg::~CUserPartsDlg() = default;

// Sets visibility and enabling together, so a hidden control is also disabled and a greyed one
// remains visible. An id without a control is ignored.
void CUserPartsDlg::SetLook(int id, Look look)
{
    const host::WindowHandle item = Item(id);
    if (item.IsNull())
        return;
    using namespace host::style;
    switch (look) {
        case Look::Shown:
            (void)item.ModifyStyle(kDisabled, kVisible);
            (void)item.Enable(true);
            break;
        case Look::Hidden:
            (void)item.ModifyStyle(kVisible, kDisabled);
            (void)item.Enable(false);
            break;
        case Look::Greyed:
            (void)item.ModifyStyle(0, kVisible | kDisabled);
            (void)item.Enable(false);
            break;
    }
    // Changing style bits does not redraw a control, so it is invalidated and painted at once
    // instead of waiting for the next paint message.
    item.Invalidate();
    item.PaintNow();
}

// Changes only the controls. The caller sets jobKind itself, and the step states and mark colours
// stay as they were.
void CUserPartsDlg::ShowMode(int mode)
{
    const bool batch = mode == kxup::kJobBatch;
    SetLook(ids::kGroup, Look::Shown);
    SetLook(ids::kRegister, Look::Greyed);
    (void)Item(ids::kFirstStepLabel).SetText(kxup::LoadText(kxup::res::kStepFolder));
    for (int row = 2; row <= kStepRows; ++row) {
        // The individual job's step texts have consecutive resource ids, so row 3 loads
        // kStepFolder + 2. New texts must keep that run unbroken.
        unsigned text = kxup::res::kStepFolder + static_cast<unsigned>(row - 1);
        if (batch) {
            const unsigned batchTexts[] = {kxup::res::kStepSpecFile, kxup::res::kStepMaking,
                                           kxup::res::kStepFolder + 5, kxup::res::kStep3d};
            // Batch rows 2 to 5 take entries 0 to 3, so row 4 shows kStepFolder + 5, the text of
            // the individual job's row 6. Rows 6 and 7 get 0, which becomes a single space below.
            text = row <= 5 ? batchTexts[row - 2] : 0;
        }
        (void)Item(ids::kFirstStepLabel + row - 1).SetText(text != 0 ? kxup::LoadText(text) : L" ");
    }
    const int alwaysShown[] = {ids::kKindLabel,      ids::kDoneLabel,      ids::kIndividual,
                               ids::kBatch,          ids::kStart,          ids::kFirstStepLabel,
                               ids::kFirstStepLabel + 1, ids::kFirstStepLabel + 2,
                               ids::kFirstStepLabel + 3, ids::kFirstStepLabel + 4};
    for (int id : alwaysShown)
        SetLook(id, Look::Shown);
    for (int slot = 1; slot <= 5; ++slot)
        SetLook(kxup::StepMarkControlId(slot), Look::Shown);
    // The batch job has five rows, so labels and marks 6 and 7 are hidden for it and come back
    // when the individual job is chosen.
    for (int id : {ids::kFirstStepLabel + 5, ids::kFirstStepLabel + 6,
                   kxup::StepMarkControlId(6), kxup::StepMarkControlId(7)})
        SetLook(id, batch ? Look::Hidden : Look::Shown);
    for (int id : {ids::kOpenReference, ids::kRegister, ids::kTreeLine + 5})
        SetLook(id, batch ? Look::Greyed : Look::Shown);
    SetLook(ids::kSpareMark, Look::Hidden);
    SetLook(ids::kSpareLabel, Look::Hidden);
}

void CUserPartsDlg::PaintMarks(const kxup::UserPartsWizardState& state)
{
    m_marks.Paint(state);
}

void CUserPartsDlg::EnableRegister()
{
    SetLook(ids::kRegister, Look::Shown);
}

bool CUserPartsDlg::OnInit()
{
    host::Dialog::OnInit();
    // The template's hidden controls: the mode display shows the labels, the rest stay hidden.
    for (int id : {ids::kKindLabel, ids::kDoneLabel, host::kIdOk, ids::kSpareLabel, ids::kSpareMark})
        SetLook(id, Look::Hidden);
    CheckRadio(Item(ids::kIndividual), true);
    // 200 x 330 pixels at its place, but never smaller than the template: this host's dialog
    // units are larger than those the size was chosen for, and 登録 must stay on the page.
    const host::RectPx placed = Handle().PlacedRect();
    (void)Handle().Place({placed.left, placed.top,
                          placed.left + std::max(kWizardWidthPx, placed.right - placed.left),
                          placed.top + std::max(kWizardHeightPx, placed.bottom - placed.top)});
    // OpenWizard creates the wizard state before the dialog, so the defaults below land in the new
    // state. Without a wizard only the controls are set up.
    kxup::UserPartsWizardState* state = kxup::ActiveWizard();
    if (state != nullptr) {
        state->jobKind = kxup::kJobIndividual;
        kxup::ConnectionPointLists lists;
        lists.ReadSizeFiles();
        kxup::PointColumns defaults = lists.NewPointDefaults();
        // These columns are overwritten whatever the lists supplied; the other six keep the values
        // from NewPointDefaults. The indexes count from 0, so 9 is the last of the ten columns.
        defaults[5] = L"0";  // W
        defaults[6] = L"0";  // H
        defaults[8] = L"0";  // height
        defaults[9] = kxup::LoadText(kxup::res::kRiserYes);
        state->newPointDefaults = defaults;
    }
    ShowMode(kxup::kJobIndividual);
    return true;
}

// Joins the mark buttons to the owner-drawn controls that WizardTemplate created under the same
// ids.
void CUserPartsDlg::ExchangeData(host::DataExchange& exchange)
{
    m_marks.Bind(exchange);
}

// Sets the point size back from the 50 that OnStart uses, then hides the windows without
// destroying them. The dialog, the palette and the wizard state survive, so ShowWizard can bring
// the wizard back.
void CUserPartsDlg::OnDismiss()
{
    if (host::Document* doc = host::DocumentManager::Get().Current(); doc != nullptr)
        kxup::SetPointDisplay(3, 1.0);
    HideAttributesAndWizard();
}

void CUserPartsDlg::OnOpenReference()
{
    // The export is optional: when it is not found, the file dialog opens all the same.
    if (const auto load = MainExport<DwgLoadFn>("KXAddinDwgLoad"))
        load(0);
    host::FileDialogSpec spec{.title = kxup::LoadText(kxup::res::kChooseFile),
                              .filter = L"図面 (*.dxf;*.dwg)|*.dxf;*.dwg||",
                              .mustExist = true};
    const std::optional<host::StringList> chosen = host::RunFileDialog(spec);
    // A cancelled dialog and an empty list both end here, with no drawing opened.
    if (!chosen || chosen->empty())
        return;
    if (host::DocumentManager::Get().Open(host::ToPath((*chosen)[0])))
        (void)Handle().TakeFocus();
}

// Needs both a current document and an active wizard. The batch job asks first and then only
// queues its command; the individual job prepares the drawing here and queues KX_JOBUSER last,
// behind the zoom and the regeneration, so its first step finds the prepared drawing.
void CUserPartsDlg::OnStart()
{
    if (host::DocumentManager::Get().Current() == nullptr)
        return;
    kxup::UserPartsWizardState* state = kxup::ActiveWizard();
    if (state == nullptr)
        return;
    if (state->jobKind == kxup::kJobBatch) {
        if (host::ShowMessageBox(Handle(), kxup::LoadText(kxup::res::kClearDrawing),
                                 kxup::LoadText(kxup::res::kCaption),
                                 host::MessageBoxButtons::OkCancel) == host::kIdOk)
            (void)kxup::SendWizardCommand(L"KX_JOBMAKER");
        return;
    }
    {
        // A button of a modeless dialog is handled outside any command, so the document is locked
        // for the edits below. The block releases the lock before the commands are queued.
        const host::DocumentLock lock(*host::DocumentManager::Get().Current());
        kxup::SetPointDisplay(3, 50.0);
        CheckRadio(Item(ids::kIndividual), true);
        CheckRadio(Item(ids::kBatch), false);
        state->jobKind = kxup::kJobIndividual;
        // A reference to the shared entity list, not a copy: collecting and both erasing calls
        // work on the same list that other code gets from DrawingEntityList.
        host::ObjectIdList& list = kxup::DrawingEntityList();
        (void)kxup::CollectModelSpaceEntities(list);
        (void)kxup::EraseFrameBlock(list);
        (void)kxup::EraseBlockReferences(list);
        // ConvertMakerLayers gets its own copy, so whatever it does to its argument, the shared
        // list stays as the erasing calls left it.
        host::ObjectIdList copy = list;
        kxup::ConvertMakerLayers(copy);
        ShowMode(kxup::kJobIndividual);
    }
    (void)kxup::SendWizardCommand(L"ZOOM _E");
    (void)kxup::SendWizardCommand(L"REGEN");
    (void)kxup::SendWizardCommand(L"KX_JOBUSER");
}

// Writes the part's DXF, resets the marks and then queues the closing of the drawing. The state is
// still complete when WritePartDxf reads it; only afterwards are the step states cleared.
void CUserPartsDlg::OnRegister()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    kxup::UserPartsWizardState* state = kxup::ActiveWizard();
    if (doc == nullptr || state == nullptr)
        return;
    {
        const host::DocumentLock lock(*doc);
        kxup::SetPointDisplay(3, 1.0);
        (void)kxup::WritePartDxf(*state);
        // States 8 and 9 keep their values; they have no mark button to repaint.
        for (int step = 0; step <= 7; ++step)
            state->stepStates[static_cast<std::size_t>(step)] = kxup::kStepNotDone;
        PaintMarks(*state);
        // Stops a second press from writing the part again; EnableRegister makes the button usable
        // once more.
        SetLook(ids::kRegister, Look::Greyed);
    }
    // From here on the lock is released, so it is not held while the message box waits for the
    // user.
    kxup::HideAttributePalette();
    (void)host::ShowMessageBox(Handle(), kxup::LoadText(kxup::res::kPartSaved),
                               kxup::LoadText(kxup::res::kCaption));
    (void)kxup::SendWizardCommand(L"_close");
}

// The radio buttons work without a wizard too: the display switches, but no job kind is stored.
// OnStart later reads jobKind, not the buttons, to choose the job.
void CUserPartsDlg::OnButton(int id)
{
    kxup::UserPartsWizardState* state = kxup::ActiveWizard();
    switch (id) {
        case ids::kIndividual:
        case ids::kBatch: {
            const int kind = id == ids::kIndividual ? kxup::kJobIndividual : kxup::kJobBatch;
            // Both buttons are set explicitly, so exactly one is checked after either click.
            CheckRadio(Item(ids::kIndividual), kind == kxup::kJobIndividual);
            CheckRadio(Item(ids::kBatch), kind == kxup::kJobBatch);
            if (state != nullptr)
                state->jobKind = kind;
            ShowMode(kind);
            break;
        }
        case ids::kOpenReference:
            OnOpenReference();
            break;
        case ids::kStart:
            OnStart();
            break;
        case ids::kRegister:
            OnRegister();
            break;
        default:
            break;
    }
}

host::LResult CUserPartsDlg::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCommand:
            // For a command message the high word of wParam is the notification and the low word
            // the control id. Notifications other than a click go on to the base class.
            if (host::HighWord(m.wParam) == host::notify::kButtonClicked) {
                const int id = static_cast<int>(host::LowWord(m.wParam));
                // OK and Cancel are left to the base class and never reach OnButton.
                if (id != host::kIdCancel && id != host::kIdOk) {
                    OnButton(id);
                    return 0;
                }
            }
            break;
        case host::msg::kKeyDown:
        case host::msg::kChar:
            // 27 is the Esc key code as well as its character code, so one test serves both
            // messages. The message still goes on to the base class afterwards.
            if (m.wParam == kEscape)
                HideAttributesAndWizard();
            break;
        case kKeepFocus:
            return 1;
        case host::msg::kClose:
        case host::msg::kDestroy:
        case host::msg::kShowWindow:
            // kShowWindow comes when the dialog appears as well as when it is hidden, so the
            // attribute palette is put away in both cases.
            kxup::HideAttributePalette();
            // Closing ends here with 0. The base class does not see the message, which leaves the
            // window alive but hidden.
            if (m.id == host::msg::kClose) {
                OnDismiss();
                return 0;
            }
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

namespace kxup {

bool OpenWizard()
{
    if (const auto hide = MainExport<HideDialogViewFn>("KXAddinHideDialogView"))
        hide(kAllPalettes);
    // The old windows go first, while the wizard state they belong to still exists; CreateWizard
    // replaces that state afterwards.
    DestroyWizardWindow();
    WizardHolder& holder = WizardSlot();
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    (void)CreateWizard();  // a new wizard: the waiting job's data go with the old one
    holder.dialog = std::make_unique<CUserPartsDlg>();
    // A failure here drops the dialog object and leaves the holder empty, but the earlier wizard
    // state has already been replaced.
    if (!holder.dialog->CreateModeless(&host::MainFrame())) {
        holder.dialog.reset();
        return false;
    }
    holder.palette = std::make_unique<CPaletteDialog>(holder.dialog.get(), false);
    if (!holder.palette->Create(LoadText(res::kWizardTitle),
                                host::style::kVisible | host::style::kDialogFrame | kPaletteStyle,
                                {}, host::MainFrame(), 0)) {
        // The dialog window already exists at this point, so the full teardown is needed, not just
        // a reset of the palette.
        DestroyWizardWindow();
        return false;
    }
    KxComn_SetCurrentWindow(holder.dialog->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    holder.palette->DoModeless();
    (void)holder.dialog->Handle().Show(host::ShowCommand::Normal);
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::DocumentLock lock(*doc);
        // Drops entity ids left from an earlier run; OnStart fills the list again. Without a
        // current document the list is left alone.
        DrawingEntityList().clear();
        RefreshDisplay();
    }
    (void)SendWizardCommand(L"ZOOM _E");
    (void)SendWizardCommand(L"REGEN");
    return true;
}

// Null also when the dialog object remains but its window is gone. The holder keeps ownership and
// the next OpenWizard deletes the object, so callers should ask again instead of keeping the
// pointer.
CUserPartsDlg* WizardWindow()
{
    WizardHolder& holder = WizardSlot();
    return holder.dialog && holder.dialog->Handle().Exists() ? holder.dialog.get() : nullptr;
}

// Showing goes through the palette set when that has a window; hiding goes through the dialog's
// handle. Nothing is created here, so without a wizard window the call has no effect.
void ShowWizard(bool show)
{
    CUserPartsDlg* dialog = WizardWindow();
    if (dialog == nullptr)
        return;
    WizardHolder& holder = WizardSlot();
    // KxComn_ShowWindow never shows a hidden palette set: the set itself is shown.
    if (show && holder.palette && holder.palette->Handle().Exists())
        holder.palette->ShowBar(true);
    else
        KxComn_ShowWindow(dialog->Handle(), show ? 5 : 0);
}

// Destroys the windows before the objects, because OnMessage still handles kDestroy in the living
// dialog. The checks let it run on an empty or half-built holder. The wizard state is not touched.
void DestroyWizardWindow()
{
    WizardHolder& holder = WizardSlot();
    if (holder.dialog && holder.dialog->Handle().Exists())
        (void)holder.dialog->Handle().Destroy();
    if (holder.palette && holder.palette->Handle().Exists())
        (void)holder.palette->Handle().Destroy();
    holder.dialog.reset();
    holder.palette.reset();
}

}  // namespace kxup
