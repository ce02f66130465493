// The pipe option dialog: its template, its set-up from the pipe palette's controls, the conduit
// layout, the insulation thickness list, the values taken on OK and the action codes of its
// buttons.
#include "tarvo/pipe/palette/pipe_option_dialog.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace ctl = tarvo::duct::controls;

// Controls of template 11104.
constexpr int kFrame = 11118;  // "配管ｵﾌﾟｼｮﾝ"
constexpr int kDirectionButton = 11117;
constexpr int kDetailsButton = 11119;
constexpr int kReplaceButton = 11120;
constexpr int kFloorLabel = 11121;
constexpr int kFloorList = 11122;
constexpr int kRiserLabel = 11123;
constexpr int kRiserList = 11127;
constexpr int kSwing45Button = 11130;
constexpr int kRadiusCheck = 638;
constexpr int kRadiusList = 11125;
constexpr int kSingleDoubleCheck = 637;
constexpr int kAttributeButton = 660;
// Position i pairs with position i of kPaletteLevelButtons: U90, D90, U45, D45. Both arrays must
// keep this order, or a button takes its enabled state from the wrong palette control.
constexpr int kLevelButtons[4] = {643, 644, 645, 646};
constexpr int kHeightJoinButton = 648;
constexpr int kHeightJoinList = 11161;
constexpr int kLineNumberLabel = 11124;
constexpr int kLineNumberList = 11129;
constexpr int kImportButton = 11126;
constexpr int kClearButton = 11128;
constexpr int kSpecCheck = 639;
constexpr int kSpecPartsButton = 647;
constexpr int kThicknessLabel = 11131;
constexpr int kThicknessList = 11132;
constexpr int kInsulationButton = 649;
// The conduit layout hides the first two lines and moves the third to just above OK.
constexpr int kSeparators[3] = {635, 636, 661};
constexpr int kKindList = 11133;

// Palette controls the dialog mirrors.
constexpr int kPaletteFloors = 395;
constexpr int kPaletteRiser = 355;
constexpr int kPaletteSingleDouble = 352;
constexpr int kPaletteRadiusCheck = 351;
constexpr int kPaletteRadius = 392;
constexpr int kPaletteLineNumber = 282;
constexpr int kPaletteSpec = 289;
constexpr int kPaletteSpecParts = 242;
constexpr int kPaletteHeightJoin = 281;
constexpr int kPaletteKinds = 356;
constexpr int kPaletteLevelButtons[4] = {366, 367, 368, 369};
constexpr int kPaletteAttribute = 240;

// The conduit layout's group caption and sizes, in pixels.
constexpr wchar_t kConduitFrameCaption[] = L"電線管ｵﾌﾟｼｮﾝ";
// The widths are used as they stand, while the heights are lower bounds: the layout takes the
// larger of these and what its placed rows need.
constexpr int kConduitFrameSize[2] = {293, 123};
constexpr int kConduitDialogSize[2] = {320, 168};
// The pipe layout grows by these to show the insulation row.
constexpr int kInsulationDialogGrowPx = 38;
constexpr int kInsulationFrameGrowPx = 43;
// Begins with a separator because it is appended directly to the system folder.
constexpr wchar_t kThicknessTable[] = L"\\干渉チェック\\配管スリーブサイズ.csv";

struct PipeOptionAction {
    int controlId;
    int code;
};

// Code 112 has no row here: the height-join button must store its list's values before the dialog
// ends, so OnControlCommand handles it separately.
constexpr PipeOptionAction kActions[] = {
    {kDirectionButton, 101}, {kDetailsButton, 102},   {kReplaceButton, 103},
    {kImportButton, 104},    {kClearButton, 105},     {kSwing45Button, 106},
    {kLevelButtons[0], 107}, {kLevelButtons[1], 108}, {kLevelButtons[2], 109},
    {kLevelButtons[3], 110}, {kSpecPartsButton, 111}, {kAttributeButton, 113},
};

host::WindowHandle PaletteWindow()
{
    return tarvo::PaletteWindow(tarvo::PaletteKind::Pipe);
}

// A null palette gives a null handle, which the helpers below test with Exists, so callers need no
// check of their own.
host::WindowHandle PaletteControl(host::WindowHandle palette, int id)
{
    return palette.IsNull() ? host::WindowHandle{} : palette.Child(id);
}

// A missing box reads as 0, the same as an unchecked one.
int CheckState(host::WindowHandle box)
{
    return box.Exists() ? static_cast<int>(host::Send(box, host::msg::kButtonGetCheck)) : 0;
}

void SetCheckState(host::WindowHandle box, int state)
{
    if (box.Exists())
        (void)host::Send(box, host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
}

// Used to carry the palette's enabled state over to the dialog; a control the palette lacks counts
// as disabled.
bool Usable(host::WindowHandle control)
{
    return control.Exists() && control.IsEnabled();
}

// The palette list's entries in order, its selection, or its text when nothing is selected.
void CopyList(host::WindowHandle from, host::WindowHandle to)
{
    // The old entries go first and the selection is set last, since an index can be chosen only
    // once its entry is in the list.
    ctl::Reset(to);
    for (int i = 0; i < ctl::Count(from); ++i)
        (void)ctl::Add(to, ctl::ItemText(from, i));
    const int chosen = ctl::Selection(from);
    if (chosen >= 0)
        ctl::Select(to, chosen);
    else if (from.Exists())
        (void)to.SetText(from.Text());
}

// Moves a window and keeps its size.
void PlaceAt(host::WindowHandle window, int left, int top)
{
    const host::RectPx r = window.PlacedRect();
    (void)window.Place({left, top, left + r.Width(), top + r.Height()});
}

// Changes a window's size and keeps its top left corner.
void Resize(host::WindowHandle window, int width, int height)
{
    const host::RectPx r = window.PlacedRect();
    (void)window.Place({r.left, r.top, r.left + width, r.top + height});
}

// Uses the dialog's current size, so it must run after the layout has resized it. With an owner at
// left 100, 800 wide, and a dialog 300 wide, the left edge becomes 100 + (800 - 300) / 2 = 350.
void CentreOn(host::WindowHandle dialog, host::WindowHandle owner)
{
    if (!owner.Exists())
        return;
    const host::RectPx area = owner.ScreenRect();
    const host::RectPx r = dialog.PlacedRect();
    const int left = area.left + (area.Width() - r.Width()) / 2;
    const int top = area.top + (area.Height() - r.Height()) / 2;
    (void)dialog.Place({left, top, left + r.Width(), top + r.Height()});
}

}  // namespace

// The parent is also kept in m_owner, where OnInit finds the window to centre on; it may be null.
CPipeOption::CPipeOption(host::Window* parent)
    : host::Dialog(tarvo::pipe::PipeOptionTemplate(), parent), m_owner(parent)
{
}

CPipeOption::~CPipeOption() = default;

int CPipeOption::DoModal(int mode)
{
    // Stored before the dialog runs, because OnInit picks the layout from it.
    m_mode = mode;
    // Every value of the dialog comes from the palette: without it there is nothing to offer.
    if (!PaletteWindow().Exists())
        return host::kIdCancel;
    return RunModal();
}

// The order matters: the palette's states are copied first, the layout then overrides some of them
// and sets the final size, and the centring relies on that size. The window is shown last, so the
// rearranging is not seen.
bool CPipeOption::OnInit()
{
    (void)host::Dialog::OnInit();
    ctl::Show(Item(host::kIdCancel), false);
    CopyPaletteControls(PaletteWindow());
    // Any mode other than 1 gets the pipe layout with its insulation row.
    if (m_mode == 1)
        SetUpConduitLayout();
    else
        FillInsulationThicknesses();
    // Without a parent the dialog is centred on the main frame.
    CentreOn(Handle(), m_owner != nullptr ? m_owner->Handle() : host::MainFrame().Handle());
    (void)Handle().Show(host::ShowCommand::Show);
    return true;
}

// Fills the controls and records most of the opening states in m_values at the same time. The
// recording matters when an action button ends the dialog: OnAccept does not run then, and the
// caller receives what was stored here. The radius text and the height-join values are not stored
// here.
void CPipeOption::CopyPaletteControls(host::WindowHandle palette)
{
    const auto from = [&palette](int id) { return PaletteControl(palette, id); };
    tarvo::bar::PipeOptionValues& v = m_values;
    CopyList(from(kPaletteFloors), Item(kFloorList));
    v.combo395 = ctl::Selection(Item(kFloorList));
    // Without a current project the floor list can't be changed, but the selection copied from the
    // palette stays in it and in the values.
    if (tarvo::CurrentProjectName().empty()) {
        ctl::Enable(Item(kFloorList), false);
        ctl::Enable(Item(kFloorLabel), false);
    }
    CopyList(from(kPaletteRiser), Item(kRiserList));
    v.combo355 = ctl::Selection(Item(kRiserList));
    v.check352 = CheckState(from(kPaletteSingleDouble));
    SetCheckState(Item(kSingleDoubleCheck), v.check352);
    v.check351 = CheckState(from(kPaletteRadiusCheck));
    SetCheckState(Item(kRadiusCheck), v.check351);
    // The box accepts typed text that need not be one of its entries, so the palette's text is set
    // again after the list is copied. The line-number and height-join boxes are treated the same
    // way.
    CopyList(from(kPaletteRadius), Item(kRadiusList));
    (void)Item(kRadiusList)
        .SetText(from(kPaletteRadius).Exists() ? from(kPaletteRadius).Text() : std::wstring());
    // Radius drawing and the kind list exclude each other: the radius list is enabled while the
    // box is checked, and the kind list below needs it unchecked.
    ctl::Enable(Item(kRadiusList), v.check351 != 0);
    CopyList(from(kPaletteLineNumber), Item(kLineNumberList));
    v.text282 = from(kPaletteLineNumber).Exists() ? from(kPaletteLineNumber).Text() : L"";
    (void)Item(kLineNumberList).SetText(v.text282);
    v.check289 = CheckState(from(kPaletteSpec));
    SetCheckState(Item(kSpecCheck), v.check289);
    ctl::Enable(Item(kSpecCheck), Usable(from(kPaletteSpec)));
    // Needs both palette controls: the spec parts button is off as well when the palette's spec
    // box is disabled.
    ctl::Enable(Item(kSpecPartsButton),
                Usable(from(kPaletteSpecParts)) && Usable(from(kPaletteSpec)));
    CopyList(from(kPaletteHeightJoin), Item(kHeightJoinList));
    // Here the text is left as CopyList set it when the palette has no such control, whereas the
    // radius and line-number boxes are emptied.
    if (from(kPaletteHeightJoin).Exists())
        (void)Item(kHeightJoinList).SetText(from(kPaletteHeightJoin).Text());
    for (int i = 0; i < 4; ++i)
        ctl::Enable(Item(kLevelButtons[i]), Usable(from(kPaletteLevelButtons[i])));
    CopyList(from(kPaletteKinds), Item(kKindList));
    v.combo356 = ctl::Selection(Item(kKindList));
    ctl::Enable(Item(kKindList), Usable(from(kPaletteKinds)) && v.check351 == 0);
    ctl::Enable(Item(kAttributeButton), Usable(from(kPaletteAttribute)));
}

// Rearranges the finished pipe layout in pixels at run time, working downwards: the level row
// hangs on the riser row, the OK row on the level row, and the frame and dialog heights on the OK
// row. Each step reads positions set by the one before, so the steps can't be reordered.
void CPipeOption::SetUpConduitLayout()
{
    // Hidden controls keep the contents copied from the palette, and OnAccept still reads them;
    // the line-number text, for example, is handed back unchanged.
    for (const int id :
         {kImportButton, kClearButton, kLineNumberLabel, kSeparators[0], kLineNumberList,
          kRadiusCheck, kRadiusList, kSwing45Button, kHeightJoinButton, kHeightJoinList,
          kInsulationButton, kThicknessList, kSeparators[1], kThicknessLabel, kAttributeButton})
        ctl::Show(Item(id), false);
    // The rows left are placed below the riser row of this template, at the columns the
    // conduit layout gives them: the level buttons with 単複 beside them, then the piping-spec row with
    // OK.
    const host::RectPx riser = Item(kRiserList).PlacedRect();
    // With the riser list at top 80 and its label 16 high, the level row starts at 80 + 16 + 16 =
    // 112.
    const int levelsTop = riser.top + Item(kRiserLabel).PlacedRect().Height() + 16;
    // The left edges are 30, 65, 100 and 135; the box placed next at 170 continues the same step
    // of 35.
    for (int i = 0; i < 4; ++i)
        PlaceAt(Item(kLevelButtons[i]), 30 + 35 * i, levelsTop);
    PlaceAt(Item(kSingleDoubleCheck), 170, levelsTop + 4);
    // With the level row at 112 and buttons 23 high, this gives 112 + 23 + 8 = 143.
    const int okTop = levelsTop + Item(kLevelButtons[0]).PlacedRect().Height() + 8;
    PlaceAt(Item(host::kIdOk), 208, okTop);
    PlaceAt(Item(kSeparators[2]), 208, okTop - 4);
    PlaceAt(Item(kSpecCheck), 17, okTop + 4);
    PlaceAt(Item(kSpecPartsButton), 80, okTop);
    (void)Item(kFrame).SetText(kConduitFrameCaption);
    const host::RectPx frame = Item(kFrame).PlacedRect();
    // Continuing with OK at 143 and 20 high, the bottom is 143 + 20 + 10 = 173. A frame whose top
    // is at 5 then needs 168, which exceeds the minimum of 123 and is used.
    const int frameBottom = okTop + Item(host::kIdOk).PlacedRect().Height() + 10;
    Resize(Item(kFrame), kConduitFrameSize[0], std::max(kConduitFrameSize[1], frameBottom - frame.top));
    const host::RectPx outer = Handle().PlacedRect();
    const host::RectPx inner = Handle().ClientRect();
    // Outer minus client height is what the caption and borders take, and it must be added because
    // Resize sets the outer size. With a bottom of 173 and 30 for caption and borders, the height
    // is 173 + 10 + 30 = 213, above the minimum of 168.
    Resize(Handle(), kConduitDialogSize[0],
           std::max(kConduitDialogSize[1], frameBottom + 10 + outer.Height() - inner.Height()));
    // The radius box is hidden here, so a check copied from the palette could not be undone by the
    // user. Both the control and the value are cleared: OnAccept reads the control again, while an
    // action button hands back the stored value.
    SetCheckState(Item(kRadiusCheck), 0);
    m_values.check351 = 0;
    PlaceAt(Item(kKindList), 225, Item(kFloorList).PlacedRect().top);
    // Overrides the state set by CopyPaletteControls, which may have disabled the list because of
    // the radius check just cleared.
    ctl::Enable(Item(kKindList), true);
}

// Lists the thicknesses for the palette's current size, then makes room for the insulation row.
// The growth is added to the present size, so this must run once per opening; a second call would
// enlarge the dialog again.
void CPipeOption::FillInsulationThicknesses()
{
    const CPipeView* palette = tarvo::pipe::PipePalette();
    const std::wstring size = palette != nullptr ? palette->m_strSize : std::wstring();
    const host::WindowHandle list = Item(kThicknessList);
    ctl::Reset(list);
    for (const std::wstring& thickness :
         tarvo::pipe::PipeOptionThicknesses(tarvo::SystemFolder() + kThicknessTable, size))
        (void)ctl::Add(list, thickness);
    // The first entry exists even without a table, because PipeOptionThicknesses answers with at
    // least one.
    ctl::Select(list, 0);
    const host::RectPx d = Handle().PlacedRect();
    Resize(Handle(), d.Width(), d.Height() + kInsulationDialogGrowPx);
    const host::RectPx f = Item(kFrame).PlacedRect();
    Resize(Item(kFrame), f.Width(), f.Height() + kInsulationFrameGrowPx);
}

// Keeps the two lists exclusive as the user toggles the box, by the same rule as at opening.
void CPipeOption::OnRadiusDrawingClicked()
{
    const bool radius = CheckState(Item(kRadiusCheck)) != 0;
    ctl::Enable(Item(kRadiusList), radius);
    ctl::Enable(Item(kKindList), !radius);
}

void CPipeOption::OnDrawInsulation()
{
    // Reads the text and not the selection, since a thickness missing from the list may be typed
    // in.
    const std::optional<double> thickness = host::ParseRealStrict(Item(kThicknessList).Text());
    // A thickness of 0 or one that is not a number leaves the dialog open.
    if (!thickness || *thickness <= 0.0)
        return;
    // The thickness is stored before the command is sent, so it is in place whenever the command
    // runs.
    if (CPipeView* palette = tarvo::pipe::PipePalette(); palette != nullptr)
        palette->m_dInsulationThickness = *thickness;
    (void)hostutil::SendCommandLine(L"KX_MAKE_INSULATION", true, true, false);
    End(tarvo::pipe::kPipeOptionInsulationSent);
}

// True means the click was consumed and OnMessage stops there; false passes the message on to the
// base dialog, as happens for OK.
bool CPipeOption::OnControlCommand(int id, int code)
{
    if (code != host::notify::kButtonClicked)
        return false;
    switch (id) {
        case kRadiusCheck:
            OnRadiusDrawingClicked();
            return true;
        // Nothing to do on the click itself: the box toggles by its own style and its state is
        // read in OnAccept.
        case kSpecCheck:
            return true;
        // The values are taken now because ending with 112 bypasses OnAccept, and the opening copy
        // did not store them.
        case kHeightJoinButton:
            m_values.combo281 = ctl::Selection(Item(kHeightJoinList));
            m_values.text281 = Item(kHeightJoinList).Text();
            End(112);
            return true;
        case kInsulationButton:
            OnDrawInsulation();
            return true;
        default:
            break;
    }
    // A code of 0 means the control has no action, so it can't be used as an action code in the
    // table.
    if (const int action = tarvo::pipe::PipeOptionActionCode(id); action != 0) {
        End(action);
        return true;
    }
    return false;
}

// Reads the controls again, replacing the states recorded at opening. A new option has to be added
// both here and in CopyPaletteControls, or one of the two ways out hands back an old or default
// value.
void CPipeOption::OnAccept()
{
    tarvo::bar::PipeOptionValues& v = m_values;
    v.combo395 = ctl::Selection(Item(kFloorList));
    v.combo355 = ctl::Selection(Item(kRiserList));
    v.check352 = CheckState(Item(kSingleDoubleCheck));
    v.check351 = CheckState(Item(kRadiusCheck));
    v.text392 = Item(kRadiusList).Text();
    v.text282 = Item(kLineNumberList).Text();
    v.combo356 = ctl::Selection(Item(kKindList));
    v.check289 = CheckState(Item(kSpecCheck));
    v.combo281 = ctl::Selection(Item(kHeightJoinList));
    v.text281 = Item(kHeightJoinList).Text();
    End(host::kIdOk);
}

host::LResult CPipeOption::OnMessage(host::Message& m)
{
    // The low word of wParam is the control and the high word its notification. A click on the
    // radius box arrives as 0x0000027E: control 638, notification 0.
    if (m.id == host::msg::kCommand && OnControlCommand(static_cast<int>(host::LowWord(m.wParam)),
                                                        static_cast<int>(host::HighWord(m.wParam))))
        return 0;
    return host::Dialog::OnMessage(m);
}

namespace tarvo::pipe {

// Describes the pipe layout without the height of the insulation row's growth, which
// FillInsulationThicknesses adds; the conduit layout is derived from the same controls. Positions
// are in dialog units, unlike the pixel values used once the window exists.
host::DialogTemplate PipeOptionTemplate()
{
    using namespace host::style;
    const unsigned push = kTabStop;
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    // This kind allows a choice from the list only, so its users are read by index; the next one
    // also takes typed text, so its users are read by text.
    const unsigned dropList = kComboDropList | kVScroll | kTabStop;
    const unsigned dropDown = kComboDropDown | kVScroll | kTabStop;
    host::DialogTemplate t;
    t.id = 11104;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    // There is no visible style, so the window stays hidden until OnInit has arranged, centred and
    // shown it.
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 220, 150};
    // Rectangles are left, top, right, bottom: {11, 14, 71, 28} is 60 wide and 14 high. For a
    // combo box the height includes the dropped list, which is why these reach over the rows
    // below.
    t.items = {
        {kDirectionButton, L"Button", L"継手向変更", {11, 14, 71, 28}, push},
        {kReplaceButton, L"Button", L"経路置換", {73, 14, 133, 28}, push},
        {kDetailsButton, L"Button", L"詳細設定", {135, 14, 195, 28}, push},
        {kFloorLabel, L"Static", L"階:", {11, 34, 52, 44}},
        {kFloorList, L"ComboBox", L"", {54, 32, 134, 120}, dropList},
        {kRiserLabel, L"Static", L"機器竪管:", {11, 50, 52, 60}},
        {kRiserList, L"ComboBox", L"", {54, 48, 134, 140}, dropList},
        {kSwing45Button, L"Button", L"45°振り", {140, 32, 195, 46}, push},
        {kRadiusCheck, L"Button", L"R作図", {11, 66, 52, 76}, check},
        {kRadiusList, L"ComboBox", L"", {54, 64, 134, 140}, dropDown},
        {kSingleDoubleCheck, L"Button", L"単複", {140, 50, 195, 60}, check},
        {kAttributeButton, L"Button", L"属", {140, 64, 164, 78}, push},
        {kLevelButtons[0], L"Button", L"U90", {11, 82, 35, 96}, push},
        {kLevelButtons[1], L"Button", L"D90", {37, 82, 61, 96}, push},
        {kLevelButtons[2], L"Button", L"U45", {63, 82, 87, 96}, push},
        {kLevelButtons[3], L"Button", L"D45", {89, 82, 113, 96}, push},
        {kHeightJoinButton, L"Button", L"高さ違い接続", {115, 82, 165, 96}, push},
        {kHeightJoinList, L"ComboBox", L"", {167, 82, 210, 140}, dropDown},
        {kSeparators[0], L"Static", L"", {11, 99, 210, 100}, kLabelSunken},
        {kLineNumberLabel, L"Static", L"ﾗｲﾝ№:", {11, 104, 40, 114}},
        {kLineNumberList, L"ComboBox", L"", {42, 102, 110, 180}, dropDown},
        {kImportButton, L"Button", L"取込", {112, 102, 134, 114}, push},
        {kClearButton, L"Button", L"削除", {136, 102, 158, 114}, push},
        {kSpecCheck, L"Button", L"スペック", {11, 117, 52, 127}, check},
        {kSpecPartsButton, L"Button", L"ｽﾍﾟｯｸ部品配置", {54, 116, 134, 128}, push},
        {kKindList,
         L"ComboBox",
         L"",
         {168, 64, 210, 120},
         kComboDropList | kComboSort | kVScroll | kTabStop},
        {kSeparators[1], L"Static", L"", {11, 131, 210, 132}, kLabelSunken},
        {kThicknessLabel, L"Static", L"保温厚：", {11, 136, 40, 146}},
        {kThicknessList, L"ComboBox", L"", {42, 134, 90, 200}, dropDown},
        {kInsulationButton, L"Button", L"保温材作図", {92, 134, 150, 146}, push},
        {kSeparators[2], L"Static", L"", {160, 116, 210, 117}, kLabelSunken},
        {host::kIdOk, L"Button", L"OK", {160, 118, 210, 130}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {160, 136, 210, 148}, push},
        // Last, so that the frame is painted behind the controls it holds, not over them.
        {kFrame, L"Button", L"配管ｵﾌﾟｼｮﾝ", {5, 3, 215, 130}, kButtonGroupBox},
    };
    return t;
}

// The table is searched from the top, so a control listed twice would get the first code.
int PipeOptionActionCode(int controlId)
{
    for (const PipeOptionAction& row : kActions) {
        if (row.controlId == controlId)
            return row.code;
    }
    return 0;
}

std::vector<std::wstring> PipeOptionThicknesses(const std::wstring& tablePath,
                                                const std::wstring& size)
{
    std::vector<std::wstring> thicknesses;
    auto rows = kxcomn::ReadTable(host::PathArg(tablePath), 0, kxcomn::ColumnSelection(), L'|');
    if (rows) {
        for (const host::StringList& row : *rows) {
            // Only the table's field is trimmed; the given size must match the rest exactly,
            // including case.
            if (row.size() < 2 || host::TrimLeft(row[0]) != size)
                continue;
            // A matching row of two or three fields yields an empty thickness, which counts as an
            // entry like any other.
            const std::wstring thickness = row.size() > 3 ? host::TrimLeft(row[3]) : L"";
            // Compared as text, so "25" and "25.0" would both be listed.
            if (std::find(thicknesses.begin(), thicknesses.end(), thickness) == thicknesses.end())
                thicknesses.push_back(thickness);
        }
    }
    // Covers a table that can't be read as well as one without the size, so callers can rely on a
    // first entry.
    if (thicknesses.empty())
        thicknesses.push_back(L"20");
    return thicknesses;
}

void InstallPipeOptionDialog()
{
    // A new dialog is built for each opening, so no state carries over from the last one. The
    // values are copied out whatever the result, since action codes need them as much as OK does;
    // after a cancel the caller has to judge by the result.
    bar::RegisterOptionDialog<bar::PipeOptionValues>([](int mode, bar::PipeOptionValues& values) {
        CPipeOption dialog;
        const int result = dialog.DoModal(mode);
        values = dialog.m_values;
        return result;
    });
}

}  // namespace tarvo::pipe
