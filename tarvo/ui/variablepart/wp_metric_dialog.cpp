// The variable-part dimension dialog: construction, the modal run, loading and the message map.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "tarvo/ui/ui_texts.h"
#include "tarvo/ui/variablepart/pattern_choice.h"
#include "tarvo/ui/variablepart/variable_part_texts.h"

#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/font_metrics.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// Cancelling the modeless window goes through this pointer, and the destructor clears it so that
// it does not dangle.
CWPMetricDlg* g_pVariableDlg = nullptr;

namespace {

namespace vp = tarvo::ui::variablepart;
namespace vids = tarvo::ui::variablepart::ids;

// m_nView is exchanged as the combo's index, so the position in this array is the view's number: 0
// for 平面 up to 5 for 背面. Reordering the names changes the meaning of m_nView.
constexpr const wchar_t* kViewNames[] = {L"平面", L"底面", L"右面", L"左面", L"正面", L"背面"};
// The width of the air-outlet column, taken away for other parts.
constexpr int kOutletColumnPx = 166;
using vids::kAddingMode;
using vids::kModifyingMode;

std::wstring Caption()
{
    return tarvo::ui::UiText(vp::text::kCaption, L"Tarvo");
}

}  // namespace

CWPMetricDlg::CWPMetricDlg(host::Window* parent) : host::Dialog(WPMetricTemplate(), parent) {}

// A modal instance can be destroyed while the modeless one is still open, so the global is cleared
// only when it points to this very object.
CWPMetricDlg::~CWPMetricDlg()
{
    if (g_pVariableDlg == this)
        g_pVariableDlg = nullptr;
}

// m_nMode is reset on each call, so an earlier height run does not carry over. The formatted
// height must be in m_strHeight before RunModal, since the controls are filled while the dialog
// starts.
int CWPMetricDlg::DoModalMode(int mode, double height)
{
    m_nMode = 0;
    if (mode == vids::kHeightMode) {
        m_nMode = vids::kHeightMode;
        m_strHeight = KxComn_RealFormat(height, 2, 1);
    }
    return RunModal();
}

// Only these four items are exchanged by TransferData. Height, EL, floor and equipment number are
// read and written directly through Item(), so a handler that needs them must fetch them itself.
void CWPMetricDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.ComboIndex(vids::kView, m_nView);
    exchange.Text(vids::kPartName, m_strPartName);
    exchange.Check(vids::kArrow, m_bArrow);
    exchange.Control(vids::kGrid, m_grid);
}

// Without a selection the combo reports a negative index, which becomes 0, as does an index past
// the last pattern. The result is 0 for an empty pattern list too, so callers must make sure there
// is a pattern before indexing with it.
int CWPMetricDlg::CurrentPattern() const
{
    if (m_env.paramEditMode == kAddingMode || m_env.paramEditMode == kModifyingMode)
        return 0;
    const int chosen = static_cast<int>(host::Send(Item(vids::kModel), host::msg::kComboGetCurSel));
    return chosen >= 0 && chosen < PatternCount() ? chosen : 0;
}

bool CWPMetricDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    for (const wchar_t* name : kViewNames)
        (void)host::Send(Item(vids::kView), host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name));
    // These start hidden; LoadAll then shows the ones that the part and the editing mode call for.
    for (int id : {vids::kModelLabel, vids::kModelEdit, vids::kAdvice, vids::kModelEditing,
                   vids::kDiagonal, vids::kNozzle})
        ShowItem(id, false);
    LoadAll();
    // LoadAll can end the dialog when a file is unreadable or holds no pattern, so the window is
    // checked before it is registered. The registration carries the cancel command that closes it.
    if (!m_bModal && Handle().Exists())
        KxComn_SetCurrentWindow(Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    return true;
}

// An index out of range gives an empty path instead of reading past m_patterns.
std::wstring CWPMetricDlg::ParameterFileOf(int pattern) const
{
    if (pattern < 0 || pattern >= PatternCount())
        return {};
    return vp::ParameterFilePath(PartFolder(), m_strPartName,
                                 m_patterns[static_cast<std::size_t>(pattern)].number);
}

std::wstring CWPMetricDlg::ChoiceTable() const
{
    std::wstring folder = m_env.standardPartsFolder;
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder + tarvo::ui::UiText(vp::text::kAttributeParameterFile, L"属性IDパラメータ.csv");
}

// The test looks for the word anywhere in the preview's path, so it depends on
// LoadPatternFileOfPart having set m_strPreviewDxf. A part without a preview name has an empty
// path and gives false.
bool CWPMetricDlg::IsEmbeddedHardware() const
{
    if (m_env.paramEditMode == kAddingMode || m_env.paramEditMode == kModifyingMode)
        return false;
    return m_strPreviewDxf.find(tarvo::ui::UiText(vp::text::kEmbeddedHardware, L"埋込金物")) !=
           std::wstring::npos;
}

bool CWPMetricDlg::IsPipeSleeve() const
{
    return m_strPartName.find(tarvo::ui::UiText(vp::text::kPipeSleeve, L"配管用貫通孔")) !=
           std::wstring::npos;
}

// The order of the steps matters: the pattern table must be read before box sizes and part kind
// are judged from it, and controls are shown by one step and hidden again by a later one. m_env is
// a copy taken here, so a change of the environment during the dialog has no effect until the next
// load.
void CWPMetricDlg::LoadAll()
{
    const vp::VariablePartHooks& hooks = vp::CurrentVariablePartHooks();
    m_env = vp::CurrentVariablePartEnvironment();
    // Withdraws a nozzle request left from an earlier run, so that cancelling this dialog does not
    // leave it standing.
    if (hooks.setNozzleRequest)
        hooks.setNozzleRequest(false, {});
    const bool airOutlet = m_env.airOutlet, sideOutlet = m_env.sideAirOutlet;
    const bool editing = !m_env.editedPart.IsNull();
    // An edited part is sized as it stands: no outlet columns while loading.
    if (editing)
        m_env.airOutlet = m_env.sideAirOutlet = false;
    SetupGrid();
    m_nPatternChoice = -1;
    // Reset before the load below, which enters this part's pattern file and working copy in the
    // same shared record.
    vp::ResetPatternChoice();
    const bool read = LoadPatternFileOfPart();
    // Restored before the result is looked at, so the real outlet flags are back in m_env after a
    // failed load too.
    m_env.airOutlet = airOutlet;
    m_env.sideAirOutlet = sideOutlet;
    if (!read)
        return;
    if (m_patterns.empty()) {
        (void)host::ShowMessageBox(Handle(), tarvo::ui::UiText(vp::text::kNoPattern, L"パターンが見つかりません。"),
                                   Caption(), host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        End(host::kIdCancel);
        return;
    }
    // LoadPartKind has to follow LoadBoxSizes: the read-only type it may set on the rows would
    // otherwise be subject to the UpdateRowTypes call made there.
    LoadBoxSizes();
    LoadPartKind();
    LoadModes();
    PlaceLevelControls();
    FillLevelFields();
    // Must come after PlaceLevelControls and LoadModes, as PlaceLevelControls shows the level
    // fields in every mode. Editing a model line uses none of them.
    if (m_env.paramEditMode == kAddingMode || m_env.paramEditMode == kModifyingMode)
        for (int id : {vids::kFloorLabel, vids::kFloor, vids::kHeightButton, vids::kHeight,
                       vids::kElLabel, vids::kEl, vids::kDiagonal, vids::kModelEditing,
                       vids::kNumberLabel, vids::kNumber, vids::kNozzle})
            ShowItem(id, false);
    (void)TransferData(false);
    // Set only at the end; each early return above leaves it false.
    m_loaded = true;
}

void CWPMetricDlg::SetupGrid()
{
    (void)m_grid.AddColumn(L"", 110, 0);
    (void)m_grid.AddColumn(L"", 75, 0);
    // Column 0 holds the titles and is skipped by the Tab key, so tabbing moves through the values
    // in column 1.
    if (CGridColumn* title = m_grid.GetColumn(0)) {
        title->SetFixedSize(true);
        title->SetTabStop(false);
    }
    m_grid.SetNavigationFlags(43);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetAllowEdit(false);
    m_grid.SetAlwaysShowFocus(false);
    m_grid.SetNotifyClick(true);
    m_grid.SetNotifyDblClick(true);
    // Rows as high as a line of the grid's font needs, so no value is cut.
    const int line = host::MeasureFont(host::Font{m_grid.GetGridFont()}).heightPx + 4;
    // The height is only ever raised: a 16-pixel font needs 20, so rows of 18 become 20 while rows
    // of 24 stay.
    if (m_grid.GetRowHeight() < line)
        m_grid.SetRowHeight(line);
}

// The part's files: its attribute file, the pattern file and its working copy, read into the
// pattern table. False when loading stops (a message has been shown).
bool CWPMetricDlg::LoadPatternFileOfPart()
{
    // The attribute file is read as fields separated by "|". An empty path is caught first and
    // treated like a file that cannot be read.
    host::StringList fields;
    if (m_strPartFile.empty() ||
        KxComn_ReadConfigFile(m_strPartFile.c_str(), fields, 0, nullptr, L"|", 0) != 0) {
        (void)host::ShowMessageBox(Handle(), tarvo::ui::UiText(vp::text::kAttributeFileUnread, L"属性ﾌｧｲﾙ読込みｴﾗｰ"),
                                   Caption(), host::MessageBoxButtons::Ok);
        End(host::kIdCancel);
        return false;
    }
    const host::PathParts parts = host::SplitPath(m_strPartFile);
    // The drive is stored with its colon whichever form the split returns: "D" becomes "D:", "D:"
    // stays, and a path without a drive leaves it empty. The folder gets a closing separator,
    // because PartFolder() is joined directly with file names.
    m_szDrive = parts.drive.empty() ? std::wstring() : parts.drive + L":";
    if (!parts.drive.empty() && parts.drive.back() == L':')
        m_szDrive = parts.drive;
    m_szDir = parts.folder;
    if (!m_szDir.empty() && m_szDir.back() != L'\\' && m_szDir.back() != L'/')
        m_szDir += L'\\';
    const CAttributeData attributes;
    // The extension in SPNM is replaced, so "PUMP1.dwg" leads to PUMP1.dxf in the part's folder.
    // Without a name the path stays empty instead of becoming a bare ".dxf".
    std::wstring previewName = attributes.GetValueAtt(&fields, L"SPNM");
    if (const std::optional<std::size_t> dot = host::FileNameDot(previewName))
        previewName.resize(*dot);
    m_strPreviewDxf = previewName.empty() ? std::wstring() : PartFolder() + previewName + L".dxf";
    // This name is the base of the pattern and parameter file names, and the part-kind tests
    // compare it too, so it must be set before any of them runs.
    m_strPartName = attributes.GetValueAtt(&fields, L"SBNM");
    m_strPatternFile = PartFolder() + m_strPartName + L".pat";
    const std::wstring workingFolder =
        host::Format(tarvo::ui::UiText(vp::text::kWorkingFolder, L"%s\\パラメトリック部品"),
                     m_env.systemFolder);
    // Existence is tested first because create_directories also returns false when the folder is
    // already there, which would be reported as a failure.
    std::error_code folderError;
    if (!host::PathExists(workingFolder) &&
        !std::filesystem::create_directories(host::NormalizePath(workingFolder), folderError)) {
        (void)host::ShowMessageBox(
            Handle(),
            host::Format(tarvo::ui::UiText(vp::text::kFolderNotMade, L"フォルダの作成に失敗しました(%s)."),
                         workingFolder),
            Caption(), host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    m_strPatternCopy = vp::WorkingCopyPath(workingFolder, m_strPatternFile);
    vp::PatternFiles().patternFile = m_strPatternFile;
    vp::PatternFiles().patternCopy = m_strPatternCopy;
    // The pattern file is copied only when there is no working copy yet; an existing copy is read
    // as it stands, with whatever was changed in it.
    if (!host::PathExists(m_strPatternCopy) &&
        host::CopyFileTo(m_strPatternFile, m_strPatternCopy, false) != host::Status::Ok) {
        (void)host::ShowMessageBox(
            Handle(),
            host::Format(tarvo::ui::UiText(vp::text::kPatternNotCopied,
                                           L"パターンファイルのコピーに失敗しました(%d)."),
                         host::LastSystemError()),
            Caption(), host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    return LoadPatterns(m_strPatternCopy);
}

void CWPMetricDlg::LoadBoxSizes()
{
    const auto has = [](const ParamPattern& pattern, std::wstring_view id) {
        for (const vp::ParamRow& row : pattern.rows)
            if (row.id == id)
                return true;
        return false;
    };
    // Width, length and height must be present in every pattern: a single one without SSH0, for
    // example, turns the diagonal drawing off for the whole part, whichever model is chosen.
    m_bAllHaveBoxSize = true;
    for (const ParamPattern& pattern : m_patterns)
        if (!has(pattern, L"SSW0") || !has(pattern, L"SSL0") || !has(pattern, L"SSH0"))
            m_bAllHaveBoxSize = false;
    if (!m_bAllHaveBoxSize)
        return;
    const std::wstring correction = KxComn_readConfig(nullptr, L"KIKI_TAIKAKU", L"XYHOSEI");
    // Without a stored correction the initial 10.0 stays. TakeDiagonal writes the value back under
    // the same key when a diagonal part is accepted.
    if (!correction.empty())
        m_dXYCorrection = host::WtoF(correction);
    SetChecked(vids::kDiagonal, false);
    // Availability depends on the parameter file of the current pattern, so it can differ from
    // model to model. The button stays hidden while a model line is edited.
    m_bDiagonalAvailable = vp::ParameterFile(ParameterFileOf(CurrentPattern())).Names(L"TAI2");
    const bool offered = m_bDiagonalAvailable && m_env.paramEditMode != kAddingMode &&
                         m_env.paramEditMode != kModifyingMode;
    ShowItem(vids::kDiagonal, offered);
    UpdateRowTypes();
}

void CWPMetricDlg::LoadPartKind()
{
    if (m_env.airOutlet) {
        ShowItem(vids::kAdvice, m_env.customerVariant);
        ShowItem(vids::kView, false);
        EnableItem(vids::kTop, !m_env.sideAirOutlet);
        EnableItem(vids::kBottom, !m_env.sideAirOutlet);
        // A side outlet has neither top nor bottom to choose. For the others bottom is
        // preselected, in the control and in m_nBottom alike.
        if (!m_env.sideAirOutlet) {
            m_nBottom = 1;
            SetChecked(vids::kBottom, true);
        }
    } else {
        // The sleeve rows are appended in modes 0 and 1 only; in modes 2 and 3 the rows stand for
        // one model line, which carries no sleeve data.
        if (m_env.sleevePart && (m_env.paramEditMode == 0 || m_env.paramEditMode == 1))
            AddSleeveRows(0, true);
    }
    const bool readOnly =
        IsEmbeddedHardware() ||
        (m_env.customerVariant && (m_strPartName == L"P360" || m_strPartName == L"P361" ||
                                   m_strPartName == L"P362" || m_strPartName == L"P363"));
    // Runs after the sleeve rows were added, so those become read-only as well.
    if (readOnly)
        for (ParamPattern& pattern : m_patterns)
            for (vp::ParamRow& row : pattern.rows)
                row.type = vp::kReadOnlyType;
    // The supply, suction and place options describe the arrow, so they can be used only while it
    // is on.
    for (int id : {vids::kSupply, vids::kSuction, vids::kFourPlaces, vids::kOnePlace})
        EnableItem(id, m_bArrow != 0);
}

// Mode 1 just offers the model editor and keeps the pattern combo usable. Modes 2 and 3 lock view
// and model, because there the dialog edits the single line in m_strModelLine.
void CWPMetricDlg::LoadModes()
{
    if (m_env.paramEditMode == 1) {
        ShowItem(vids::kModelEditing, true);
        EnableItem(vids::kModelEditing, true);
        return;
    }
    if (m_env.paramEditMode != kAddingMode && m_env.paramEditMode != kModifyingMode)
        return;
    EnableItem(vids::kView, false);
    EnableItem(vids::kModel, false);
    // The first field of the line is the model number: "A-10|200|300" shows "A-10", and
    // FillFromModelLine can use the split fields afterwards.
    m_aModelFields = host::Split(m_strModelLine, L"|");
    if (!m_aModelFields.empty()) {
        (void)Item(vids::kModelLabel).SetText(m_aModelFields[0]);
        (void)Item(vids::kModelEdit).SetText(m_aModelFields[0]);
    }
    // When modifying, the number appears as a plain label and cannot be changed; only adding
    // offers the edit field, which AcceptModelLine reads.
    ShowItem(vids::kModelLabel, m_env.paramEditMode == kModifyingMode);
    ShowItem(vids::kModelEdit, m_env.paramEditMode == kAddingMode);
    FillFromModelLine();
}

// The OK button must be moved before the window is sized, since the new height is measured from
// its bottom edge. Positions here are pixels, not dialog units.
void CWPMetricDlg::PlaceLevelControls()
{
    PlaceItem(vids::kDiagonal, 342, 296);
    PlaceItem(vids::kModelEditing, 442, 292);
    PlaceItem(host::kIdOk, 342, 316);
    PlaceItem(host::kIdCancel, 442, 316);
    const host::RectPx window = Handle().PlacedRect();
    const int narrower = m_env.airOutlet ? 0 : kOutletColumnPx;
    // The layout's 222 dialog units are taller in the host's font than the rows placed above
    // need: the window ends 15 pixels below the buttons, as the layout's own did.
    const host::RectPx client = Handle().ClientRect();
    const int frame = window.Height() - client.Height();
    const int buttonsBottom = Item(host::kIdOk).PlacedRect().bottom;
    // With a window of 500, a client area of 470 and OK ending at 339, the frame is 30 and the
    // height becomes 339 + 15 + 30 = 384. The minimum keeps the window from growing by more than
    // 15 pixels.
    const int height = std::min(window.Height() + 15, buttonsBottom + 15 + frame);
    (void)Handle().Place({window.left, window.top, window.right - narrower, window.top + height});
    const struct {
        int id, x, y;
    } places[] = {{vids::kFloorLabel, 302, 276}, {vids::kFloor, 320, 272},
                  {vids::kHeightButton, 384, 272}, {vids::kHeight, 408, 273},
                  {vids::kElLabel, 459, 276},  {vids::kEl, 480, 273},
                  {vids::kNumberLabel, 170, 320}, {vids::kNumber, 226, 316}};
    for (const auto& place : places) {
        PlaceItem(place.id, place.x, place.y);
        ShowItem(place.id, true);
    }
    // The labels' texts in the host's font are wider than the room the layout leaves them: each
    // ends just before its field, and the control before it ends before the label.
    const auto fit = [this](int labelId, int fieldId, int beforeId) {
        // A label that reaches its field is shifted left at full width: with the field at 320, a
        // label from 302 to 330 moves to 291 to 319.
        host::RectPx label = Item(labelId).PlacedRect();
        const host::RectPx field = Item(fieldId).PlacedRect();
        if (label.right >= field.left) {
            const int width = label.Width();
            label.right = field.left - 1;
            label.left = label.right - width;
            (void)Item(labelId).Place(label);
        }
        if (beforeId == 0)
            return;
        host::RectPx before = Item(beforeId).PlacedRect();
        // The control before the label is shortened, not moved: ending at 300 with the label now
        // at 291, it is cut to 290. It must begin left of the label, or the cut would turn its
        // rectangle inside out.
        if (before.right >= label.left && before.left < label.left) {
            before.right = label.left - 1;
            (void)Item(beforeId).Place(before);
        }
    };
    fit(vids::kFloorLabel, vids::kFloor, 0);
    fit(vids::kElLabel, vids::kEl, vids::kHeight);
    fit(vids::kNumberLabel, vids::kNumber, vids::kNozzle);
}

// Messages and button clicks not listed here, OK among them, go on to host::Dialog.
host::LResult CWPMetricDlg::OnMessage(host::Message& m)
{
    // The answer 1 lets the modeless window keep the keyboard focus beside the drawing; a modal
    // run has no need of it.
    if (m.id == host::msg::kKeepFocus)
        return m_bModal ? 0 : 1;
    if (m.id == host::msg::kDrawItem && static_cast<int>(m.wParam) == vids::kPreview &&
        m.lParam != 0) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        if (record->canvas != nullptr)
            DrawPreview(*record->canvas, record->rect);
        // The preview counts as drawn even without a canvas, so the base class does not handle the
        // item a second time.
        return 1;
    }
    if (m.id == host::msg::kNotify) {
        auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        // The sender is checked before the record is read as NMVIRTUALGRID, because other controls
        // send records of a different layout. The null test keeps a notification without a sender
        // from matching a grid that has no window yet.
        if (header != nullptr && header->from == m_grid.Handle() && !m_grid.Handle().IsNull())
            return OnGridNotify(*host::PointerFromParam<NMVIRTUALGRID>(m.lParam));
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // Height and EL are processed when the user leaves the field, not on each keystroke, so
        // half-typed numbers are not evaluated.
        if (code == host::notify::kEditKillFocus && id == vids::kHeight) {
            OnHeightKillFocus();
            return 0;
        }
        if (code == host::notify::kEditKillFocus && id == vids::kEl) {
            OnElKillFocus();
            return 0;
        }
        if (code == host::notify::kComboSelChange) {
            switch (id) {
            case vids::kModel: OnModelChange(); return 0;
            case vids::kView: OnViewChange(); return 0;
            case vids::kFloor: OnFloorChange(); return 0;
            default: break;
            }
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
            case vids::kArrow: OnArrowClick(); return 0;
            case vids::kAdvice: OnAdvice(); return 0;
            case vids::kModelEditing: OnModelEditing(); return 0;
            case vids::kDiagonal: OnDiagonalClick(); return 0;
            case vids::kHeightButton: OnHeightButton(); return 0;
            case host::kIdCancel: OnCancelButton(); return 0;
            default: break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

// Closing the window takes the same way as the cancel button, so the cancelEdit hook runs there
// too.
void CWPMetricDlg::OnDismiss()
{
    OnCancelButton();
}

// The hook is called while the window still exists, in modal and modeless use alike.
void CWPMetricDlg::OnCancelButton()
{
    if (const auto& cancel = vp::CurrentVariablePartHooks().cancelEdit; cancel)
        cancel();
    if (m_bModal) {
        End(host::kIdCancel);
        return;
    }
    // Only the window is destroyed; the dialog object remains with its owner, and g_pVariableDlg
    // keeps pointing to it until the destructor runs.
    if (g_pVariableDlg != nullptr && g_pVariableDlg->Handle().Exists())
        g_pVariableDlg->Handle().Destroy();
}

// The four fields are saved before End, while their controls can still be read, so the dialog can
// be opened again with the same entries after the height has been picked. The result kHeightResult
// lets the caller tell this from OK and cancel.
void CWPMetricDlg::OnHeightButton()
{
    m_strKikiNo = Item(vids::kNumber).Text();
    m_strHeight = Item(vids::kHeight).Text();
    m_strEL = Item(vids::kEl).Text();
    m_strFloor = Item(vids::kFloor).Text();
    End(vids::kHeightResult);
    (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE_HEIGHT", true, false, false);
}

void CWPMetricDlg::ShowItem(int id, bool show) const
{
    (void)Item(id).Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

void CWPMetricDlg::EnableItem(int id, bool enable) const
{
    (void)Item(id).Enable(enable);
}

// Moves the control and keeps its present size, which may differ from the layout's because of the
// host's font.
void CWPMetricDlg::PlaceItem(int id, int x, int y) const
{
    const host::WindowHandle item = Item(id);
    const host::RectPx rect = item.PlacedRect();
    (void)item.Place({x, y, x + rect.Width(), y + rect.Height()});
}

bool CWPMetricDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

void CWPMetricDlg::SetChecked(int id, bool checked) const
{
    (void)host::Send(Item(id), host::msg::kButtonSetCheck,
                     checked ? host::kChecked : host::kUnchecked);
}

// Works on a bare window handle and uses no member of the class, so the caller needs no access to
// the dialog's private helpers.
void CWPMetricDlg_HideLevelControls(host::WindowHandle dialog)
{
    for (int id : {vids::kElLabel, vids::kEl, vids::kFloorLabel, vids::kFloor, vids::kNumberLabel,
                   vids::kNumber, vids::kHeightButton, vids::kHeight, vids::kView})
        (void)dialog.Child(id).Show(host::ShowCommand::Hide);
}
