// The pipe palette's start state: the lists filled, the controls each option and the customer
// variant make, move, show or hide, the cascade run from the classification and the section row
// folded away.
#include "hostutil/palette_dialog.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_template.h"
#include "tarvo/pipe/palette/pipe_view_tips.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/windows.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;
using tarvo::BeginsWith;
using tarvo::Contains;
using tarvo::ReadOption;

// The texts go into the height list in this order, so their positions matter: kStartHeightRow
// picks one by row.
constexpr const wchar_t* kHeights[] = {
    L"-2000", L"-1500", L"-1400", L"-1350", L"-1300", L"-1250", L"-1200", L"-1100", L"-1000",
    L"-900",  L"-850",  L"-800",  L"-750",  L"-700",  L"-650",  L"-600",  L"-550",  L"-500",
    L"-450",  L"-425",  L"-400",  L"-350",  L"-300",  L"0",     L"100",   L"200",   L"300",
    L"350",   L"400",   L"450",   L"500",   L"550",   L"600",   L"650",   L"700",   L"750",
    L"800",   L"850",   L"900",   L"950",   L"1000",  L"1100",  L"1200",  L"1500",  L"2000",
    L"2100",  L"2200",  L"2300",  L"2450",  L"2500",  L"2600",  L"2700",  L"2850",  L"3000",
    L"3100",  L"3200",  L"3300",  L"3400",  L"3500",  L"3800",  L"4000",  L"4250"};
// Row 2 of kHeights is "-1400", counted from 0; a text put in before it changes the start height.
constexpr int kStartHeightRow = 2;
constexpr int kStartRiserRow = 1;
constexpr int kButtonIconPx = 16;
// The cells of bitmap 513 the buttons show.
constexpr std::pair<int, int> kButtonCells[] = {{362, 0}, {363, 1}, {364, 3}, {365, 2}, {366, 4},
                                                {367, 6}, {368, 5}, {369, 7}, {352, 9}};
constexpr const wchar_t* kDirections[] = {L"↑", L"←", L"↓", L"→"};
constexpr const wchar_t* kHeightReferences[] = {L"TOP", L"COP", L"BOP"};
// The index of "COP" in kHeightReferences. OnHeightReferenceChanged uses the same numbering, 0 for
// top and 1 for centre, so the two orders must agree.
constexpr int kCentreReference = 1;
constexpr wchar_t kCustomerFile[] = L"\\Custom\\mv.ini";
constexpr wchar_t kSingleDoubleDrawing[] = L"単複";
constexpr wchar_t kLineNumberFile[] = L"\\プロジェクト定義データ\\ライン番号データ.dat";
constexpr int kLineNumberShift = 85;  // the palette and the shape controls move right by this
constexpr int kLineNumberGap = 3;
constexpr int kLineNumberWidth = 162;
constexpr wchar_t kDefaultSpacing[] = L"500";
constexpr int kSpecTextPx = 20;
// EL routing's row, in pixels.
constexpr int kElRowGap = 4;
constexpr int kElDropPx = 200;
constexpr int kElRowShift = 25;
constexpr int kElSizeWiden = 38;
constexpr host::RectPx kBSizeListPx{19, 65, 156, 245};
// The section row with the free section angle, in pixels.
constexpr int kRowGap = 3;
constexpr int kDirectionListPx = 50;
constexpr int kAxisCheckPx = 36;
constexpr int kAngleEditPx = 36;
constexpr int kAngleButtonPx = 24;
constexpr int kSpacingLabelPx = 76;
constexpr int kSpacingEditPx = 40;
constexpr int kRebuildButtonPx = 72;

// Shifts a control by dx and dy; dWidth moves the right edge alone, so Move(c, 0, 0, 38) widens it
// in place.
void Move(host::WindowHandle control, int dx, int dy, int dWidth = 0)
{
    // A null handle is passed over, so a control that is not on the palette needs no test at the
    // call.
    if (control.IsNull())
        return;
    host::RectPx r = control.PlacedRect();
    (void)control.Place({r.left + dx, r.top + dy, r.right + dx + dWidth, r.bottom + dy});
}

// Child, visible and tab stop are set here for each control, so callers pass in style just what
// the class itself needs. A control that must start hidden or disabled is changed after this call.
host::WindowHandle MakeChild(host::WindowHandle parent, std::wstring_view className,
                             const std::wstring& text, unsigned style, host::RectPx rect, int id)
{
    host::WindowSpec spec;
    spec.className = std::wstring(className);
    spec.text = text;
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop | style;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return host::NewWindow(spec);
}

// A plain list in place of another control, with its items copied and its selection repeated.
host::WindowHandle MakeListLike(host::WindowHandle parent, host::WindowHandle model, int id,
                                bool editable, host::RectPx rect)
{
    // An editable copy takes typed text as well as the listed items; the other kind takes listed
    // items alone.
    const unsigned kind = editable ? host::style::kComboDropDown : host::style::kComboDropList;
    const host::WindowHandle list =
        MakeChild(parent, host::kComboBoxClass, L"", kind | host::style::kVScroll, rect, id);
    // Items are added in the model's order, so a row number of the model means the same row here
    // and its selection can be repeated. Item texts are copied, item data is not.
    for (int i = 0; i < ctl::Count(model); ++i)
        (void)ctl::Add(list, ctl::ItemText(model, i));
    ctl::Select(list, ctl::Selection(model));
    return list;
}

}  // namespace

// The order counts: the fixed lists are filled and selected first, then the options change or move
// controls, then the classification is announced, and folding comes last because it measures the
// final layout.
bool CPipeView::OnInit()
{
    using namespace tarvo;
    if (!host::Dialog::OnInit())
        return false;
    // The route attributes are loaded under this option alone, before any list or control is
    // touched.
    if (ReadOption(L"ATTRTRANSFER") == L"ON")
        DuctCore_LoadRouteAttrIni(1);
    pipe::AddPipeViewTips(*this);
    for (const int hidden : pipe::kHiddenTemplateControls)
        ctl::Show(Item(hidden), false);

    const host::WindowHandle riser = Item(ids::kRiserList);
    (void)ctl::Add(riser, L"無");
    (void)ctl::Add(riser, L"有");
    // The height list must be filled before ApplyLayoutOptions, which may copy its items and
    // selection into the mirrored list.
    const host::WindowHandle height = Item(ids::kHeightList);
    for (const wchar_t* value : kHeights)
        (void)ctl::Add(height, value);
    SetButtonIcons();

    // The rows are selected before the members are read, as the members take their start values
    // from the selected texts.
    ctl::Select(height, kStartHeightRow);
    ctl::Select(riser, kStartRiserRow);
    // m_strHeight becomes "-1400" here. Both members are set before TransferData(false), the same
    // order OnHeightReferenceChanged keeps after it computes a new height.
    m_strHeight = ctl::SelectedText(height);
    m_strRiser = ctl::SelectedText(riser);
    (void)TransferData(false);
    SelectHeightItem();
    EnablePartButtons(false);
    // This is only the start value: ApplyOptions may clear the check for PIPE_DEF_SINGLE or set
    // and lock it for the customer variant.
    ctl::SetCheck(Item(ids::kSingleDoubleCheck), true);

    // States come before layout: PlaceElRouting asks whether the size list is enabled and whether
    // the B size list exists, and ApplyOptions settles both.
    ApplyOptions();
    ApplyLayoutOptions();

    ApplySystemMode();
    // Needs the directions that ApplyOptions adds; row 0 is "↑".
    ctl::Select(Item(ids::kSectionDirectionList), 0);
    (void)Item(ids::kSpacingEdit).SetText(kDefaultSpacing);
    // Selecting a row in code is followed by an explicit announcement here, which starts the
    // cascade from the classification once the options and the system mode are in place.
    ctl::AnnounceSelection(Handle(), ids::kClassificationList, Item(ids::kClassificationList));
    // Must follow ApplyLayoutOptions: EL routing moves the section row down by 25 pixels, and the
    // fold line is taken from where that row stands now.
    FoldSectionRow();
    return true;
}

// Cuts the bitmap strip into icons once, keeps them in m_buttonIcons and gives each button the
// icon of its cell.
void CPipeView::SetButtonIcons()
{
    // A later call uses the icons already cut. If the strip gave none, the vector stays empty and
    // the next call tries again.
    if (m_buttonIcons.empty()) {
        tarvo::bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count =
            host::LoadModuleImageList(strip, host::ThisModule(), tarvo::bar::kPipeRouteBitmap,
                                      kButtonIconPx, host::Rgb{255, 255, 255});
        // The position in m_buttonIcons is the cell number, which kButtonCells relies on.
        for (int index = 0; index < count; ++index)
            m_buttonIcons.push_back(strip.ExtractIcon(index));
    }
    for (const auto& [id, cell] : kButtonCells) {
        const host::WindowHandle button = Item(id);
        // A cell beyond the loaded strip or a button that is not there is skipped, so a short or
        // failed load leaves a button without an icon instead of reading past the vector.
        if (static_cast<std::size_t>(cell) < m_buttonIcons.size() && !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons[cell]));
    }
}

// Steps of the settings table that choose states: section row button, height reference,
// single/double line, size lists, attribute button, real-size check.
void CPipeView::ApplyOptions()
{
    using namespace tarvo;
    // For conduits this may be undone below, where the button is enabled again unless keitouMode
    // is set.
    if (ReadOption(L"MDI") == L"OFF")
        ctl::Enable(Item(ids::kSectionRowButton), false);
    m_bClickLinking = ReadOption(L"断面連動") == L"CLICK";

    const host::WindowHandle reference = Item(ids::kHeightReferenceList);
    for (const wchar_t* text : kHeightReferences)
        (void)ctl::Add(reference, text);
    // The list row and m_nHeightReference are set together, because OnHeightReferenceChanged takes
    // the member as the old mode and the list as the new one.
    ctl::Select(reference, kCentreReference);
    m_nHeightReference = kCentreReference;
    m_strTcbOption = ReadOption(L"TCB");
    // Without "ON" in the option the user has no list to choose from and the reference stays at
    // the centre. The whole text is kept because OnHeightReferenceChanged also looks for ",EN" in
    // it; "ON,EN" meets both tests.
    if (!Contains(m_strTcbOption, L"ON")) {
        m_nHeightLock = 2;
        ctl::Enable(reference, false);
        ctl::Show(reference, false);
    }
    // Three steps write this check, and the last one that applies wins: conduits set it,
    // PIPE_DEF_SINGLE clears it, and the customer variant may set it again and lock it.
    const host::WindowHandle singleDouble = Item(ids::kSingleDoubleCheck);
    if (m_strKind == ids::kConduitKind) {
        ctl::SetCheck(singleDouble, true);
        if (!Settings().keitouMode)
            ctl::Enable(Item(ids::kSectionRowButton), true);
    }
    if (ReadOption(L"PIPE_DEF_SINGLE") == L"ON")
        ctl::SetCheck(singleDouble, false);
    // "↑" gets row 0, which OnInit selects; the free angle's "F" is added after these four.
    const host::WindowHandle directions = Item(ids::kSectionDirectionList);
    for (const wchar_t* text : kDirections)
        (void)ctl::Add(directions, text);

    // The size lists: the customer variant always shows the B sizes; PBSIZE offers them.
    m_bCustomerVariant = ReadSetting(L"CUSTOM", L"CUSTOMNAME") == ids::kCustomerName;
    // Only the start of the text is compared, so a value such as "ON,1" also switches the option
    // on, unlike the options compared with == here.
    m_bBSizeOption = BeginsWith(ReadOption(L"PBSIZE"), L"ON");
    if (m_bCustomerVariant || m_bBSizeOption) {
        // The B size list exists only in these two cases, so other code has to ask HasControl or
        // test the handle for null.
        const host::WindowHandle bSizes = MakeChild(
            Handle(), host::kComboBoxClass, L"",
            host::style::kComboDropList | host::style::kVScroll, kBSizeListPx, ids::kBSizeList);
        // Exactly one of the two size lists is enabled and shown. With PBSIZE alone the annotation
        // switch decides; the customer variant shows B sizes whatever the switch says.
        const bool showB = m_bCustomerVariant || BSizeAnnotationSwitch();
        ctl::Enable(Item(ids::kSizeList), !showB);
        ctl::Show(Item(ids::kSizeList), !showB);
        ctl::Enable(bSizes, showB);
        ctl::Show(bSizes, showB);
    }
    if (m_bCustomerVariant) {
        // A missing key gives an empty text, which differs from "単複", so the check is then set and
        // locked just as for any other value.
        const std::wstring drawing =
            ReadKey(SystemFolder() + kCustomerFile, L"環境設定", L"作図").value_or(L"");
        if (drawing != kSingleDoubleDrawing) {
            ctl::SetCheck(singleDouble, true);
            ctl::Enable(singleDouble, false);
        }
        m_nRiserConnection = 1;
        (void)Item(ids::kRiserPositionButton).SetText(L"上");
    }

    // The button is shown but starts disabled; this option only makes it visible.
    if (ReadOption(L"ATTRINTERRUPTEDIT") == L"ON") {
        ctl::Show(Item(ids::kAttributeButton), true);
        ctl::Enable(Item(ids::kAttributeButton), false);
    }
    const host::WindowHandle realSize = Item(ids::kRealSizeCheck);
    if (ReadOption(L"PIPE_SDETAIL") == L"ON") {
        ctl::Enable(realSize, true);
        ctl::Show(realSize, true);
        (void)Item(ids::kJointDirectionCheck).SetText(L"方向");
        // A missing key does not equal "ON", so the check starts cleared.
        ctl::SetCheck(realSize, ReadKey(ConfigFile(), L"ROUTE", L"SDETAIL") == L"ON");
    } else {
        ctl::Enable(realSize, false);
        ctl::Show(realSize, false);
    }
}

// Steps of the settings table that make or move controls: the mirrored height list, the
// connection of two heights, the piping spec, the manual joints, the line numbers, the partition
// and the free section angle.
void CPipeView::ApplyLayoutOptions()
{
    using namespace tarvo;
    // The flag is read first but acted on at the end of this method, after the other options have
    // measured the size list that EL routing widens.
    m_bElRouting = ReadOption(L"EL_ROUTE") == L"ON";
    const host::WindowHandle height = Item(ids::kHeightList);
    m_bPlusMinusOption = ReadOption(L"PLUSMINUS") == L"ON";
    // The mirrored list takes the exact place of the height list and starts with its items and
    // selection. The original is only hidden and disabled, so PlaceElRouting can still read its
    // width.
    if (m_bPlusMinusOption) {
        (void)MakeListLike(Handle(), height, ids::kMirrorHeightList, true, height.PlacedRect());
        ctl::Enable(height, false);
        ctl::Show(height, false);
    }
    const host::RectPx size = Item(ids::kSizeList).PlacedRect();
    // Without a radius list there is nothing to copy, so neither the second list nor its button is
    // made, even with the option on.
    if (BeginsWith(ReadOption(L"RCONNECT"), L"ON") && m_radiusList) {
        // The copy is as wide as the radius list and starts 5 pixels below the size list; the 100
        // pixels of height are for the list with its dropped part.
        const host::RectPx radius = m_radiusList->Handle().PlacedRect();
        const host::WindowHandle copy = MakeListLike(
            Handle(), m_radiusList->Handle(), ids::kRConnectRadiusList, true,
            {size.left, size.bottom + 5, size.left + radius.Width(), size.bottom + 5 + 100});
        (void)copy;
        // The button runs from 40 pixels left of the annotation button's left edge to 42 right of
        // it: 82 pixels wide and 21 high.
        const host::RectPx note = Item(ids::kAnnotationButton).PlacedRect();
        (void)MakeChild(Handle(), host::kButtonClass, L"高さ違い接続", 0,
                        {note.left - 40, size.bottom + 5, note.left + 42, size.bottom + 26},
                        ids::kRConnectButton);
    }
    const host::RectPx linked = Item(ids::kLinkedSectionButton).PlacedRect();
    if (BeginsWith(ReadOption(L"PLANT_SPEC"), L"ON")) {
        (void)MakeChild(Handle(), host::kButtonClass, L"スペック", host::style::kButtonAutoCheckBox,
                        {linked.left + 10, linked.bottom + 2, linked.left + 70, linked.bottom + 27},
                        ids::kSpecCheck);
        (void)MakeChild(
            Handle(), host::kButtonClass, L"スペック部品配置", 0,
            {linked.left + 80, linked.bottom + 2, linked.left + 172, linked.bottom + 23},
            ids::kSpecPartsButton);
        const host::RectPx material = Item(ids::kMaterialList).PlacedRect();
        // The text field lies over the top 20 pixels of the material list and starts hidden. It
        // has id 0, so m_specMaterialText is the way to reach it.
        m_specMaterialText = MakeChild(Handle(), host::kStaticClass, L"",
                                       host::style::kLabelCenter | host::style::kLabelSunken,
                                       {material.left, material.top, material.right,
                                        material.top + kSpecTextPx},
                                       0);
        ctl::Enable(m_specMaterialText, false);
        ctl::Show(m_specMaterialText, false);
    }
    // Made before the partition step below, which moves this check along with the rest of the row
    // if it exists.
    if (BeginsWith(ReadOption(L"QMTOOL132"), L"ON")) {
        const host::RectPx fold = Item(ids::kSectionRowButton).PlacedRect();
        (void)MakeChild(Handle(), host::kButtonClass, L"", host::style::kButtonAutoCheckBox,
                        {fold.right + 2, fold.top, fold.right + 18, fold.bottom},
                        ids::kManualJointCheck);
    }
    if (BeginsWith(ReadOption(L"LINE_NUMBER"), L"ON"))
        PlaceLineNumberList();
    if (BeginsWith(ReadOption(L"PIPE_PARTITION"), L"ON")) {
        // The partition button takes the place after the riser button; the rest of the row
        // moves right by its width so that no button covers another. A shift of 15 pixels is
        // too little here: the button, as wide as the riser button, would cover 13 pixels of the
        // direction button.
        const host::RectPx riser = Item(ids::kRiserButton).PlacedRect();
        // HasControl is asked because some of these depend on options: the manual joint check, for
        // one, is made only under QMTOOL132.
        for (const int id : {ids::kDirectionButton, ids::kRiserPositionButton,
                             ids::kLevelButtons[0], ids::kLevelButtons[1], ids::kLevelButtons[2],
                             ids::kLevelButtons[3], ids::kSingleDoubleCheck, ids::kDetailButton,
                             ids::kReplaceButton, ids::kAnnotationButton, ids::kSectionRowButton,
                             ids::kAttributeButton, ids::kManualJointCheck})
            if (HasControl(id))
                Move(Item(id), riser.Width(), 0);
        (void)MakeChild(Handle(), host::kButtonClass, L"割", 0,
                        {riser.right, riser.top, riser.right + riser.Width(), riser.bottom},
                        ids::kPartitionButton);
    }
    if (BeginsWith(ReadOption(L"ARBITRARYCORNERSECTION"), L"ON"))
        PlaceFreeSectionAngle();
    if (m_bElRouting)
        PlaceElRouting();
}

// The floor list below the size and the EL list beside it, their labels shown and the height
// pick between them; the section row moves down to make room and the size list widens.
void CPipeView::PlaceElRouting()
{
    using namespace tarvo;
    // The labels are shown before their places are used: the new lists are fitted around them.
    ctl::Show(Item(ids::kFlLabel), false);
    const host::WindowHandle floorLabel = Item(ids::kFloorLabel);
    const host::WindowHandle elLabel = Item(ids::kElLabel);
    ctl::Show(floorLabel, true);
    ctl::Show(elLabel, true);
    // The place is read from the size list even when the B size list is the one shown.
    const host::RectPx size = Item(ids::kSizeList).PlacedRect();
    const host::RectPx floorAt = floorLabel.PlacedRect();
    const host::RectPx elAt = elLabel.PlacedRect();
    // The floor list, the EL list and the pick button share this top, 4 pixels below the size
    // list. The floor list fills the gap between the two labels, less one pixel at each side.
    const int top = size.bottom + kElRowGap;
    (void)MakeChild(Handle(), host::kComboBoxClass, L"",
                    host::style::kComboDropList | host::style::kVScroll,
                    {floorAt.right + 1, top, elAt.left - 1, top + kElDropPx}, ids::kFloorList);
    const host::RectPx height = Item(ids::kHeightList).PlacedRect();
    const host::WindowHandle levels = MakeChild(
        Handle(), host::kComboBoxClass, L"", host::style::kComboDropDown | host::style::kVScroll,
        {elAt.right + 1, top, elAt.right + 1 + height.Width(), top + kElDropPx}, ids::kElList);
    // The place is read back from the made list, and the pick button goes 2 pixels right of it,
    // keeping its own width and height.
    const host::RectPx level = levels.PlacedRect();
    const host::WindowHandle pick = Item(ids::kHeightPickButton);
    const host::RectPx pickAt = pick.PlacedRect();
    (void)pick.Place({level.right + 2, top, level.right + 2 + pickAt.Width(), top + pickAt.Height()});
    for (const int id : {ids::kLinkedSectionButton, ids::kSectionSeparator,
                         ids::kSectionDirectionList, ids::kSpacingEdit, ids::kSectionRebuildButton,
                         ids::kPlanSectionButton, ids::kSpacingLabel})
        Move(Item(id), 0, kElRowShift);
    const host::WindowHandle sizes = Item(ids::kSizeList);
    // Widens the size list in use: the normal one when it is enabled or no B size list was made,
    // else the B size list.
    Move(sizes.IsEnabled() || !HasControl(ids::kBSizeList) ? sizes : Item(ids::kBSizeList), 0, 0,
         kElSizeWiden);
    // Comes after both lists are made, so they are there for the floors that are loaded.
    LoadFloors(false);
}

// 282 takes the place of the shape list; the shape list, the R controls and the joint checks of
// that row move right of it, and the palette widens.
void CPipeView::PlaceLineNumberList()
{
    using namespace tarvo;
    // Read before the shape list moves, since the new list takes its old place.
    const host::RectPx shape = Item(ids::kShapeList).PlacedRect();
    const host::WindowHandle lines = MakeChild(
        Handle(), host::kComboBoxClass, L"", host::style::kComboDropDown | host::style::kVScroll,
        {shape.left, shape.top, shape.left + kLineNumberWidth, shape.top + 200},
        ids::kLineNumberList);
    (void)lines;
    // FillLineNumbers finds the list by its id, so it can run only after the list is made.
    FillLineNumbers();
    // The rows below are the section row's: the controls stay on their row.
    const int shift = kLineNumberWidth + kLineNumberGap;
    // The shape list also grows by 10 pixels, except under PIPE_SDETAIL, where the real-size check
    // is shown.
    const int widen = ReadOption(L"PIPE_SDETAIL") == L"ON" ? 0 : 10;
    Move(Item(ids::kShapeList), shift, 0, widen);
    for (const int id :
         {ids::kRDrawingCheck, ids::kRadiusList, ids::kJointDirectionCheck, ids::kRealSizeCheck})
        Move(Item(id), shift, 0);
    // Only the right edge moves, by 85 pixels; the palette keeps its position and height.
    const host::RectPx window = Handle().PlacedRect();
    (void)Handle().Place({window.left, window.top, window.right + kLineNumberShift, window.bottom});
}

// Can be called again to reread the numbers: the items are replaced, while the text in the box is
// kept.
void CPipeView::FillLineNumbers()
{
    const host::WindowHandle lines = Item(ids::kLineNumberList);
    // The list exists only under the LINE_NUMBER option; otherwise there is nothing to fill.
    if (lines.IsNull())
        return;
    // Must be read before the reset, and is put back below.
    const std::wstring typed = lines.Text();
    ctl::Reset(lines);
    for (const std::wstring& number : tarvo::ReadAllFields(tarvo::SystemFolder() + kLineNumberFile))
        if (!number.empty())
            (void)ctl::Add(lines, number);
    // An empty box is not searched for; -1 leaves no row selected.
    const int row = typed.empty() ? -1 : ctl::FindExact(lines, typed);
    ctl::Select(lines, row);
    // A typed number that the file does not list has no row to select, so its text is written back
    // and the user's entry survives the refill.
    if (row < 0)
        (void)lines.SetText(typed);
}

// The free section angle: 265 offers "F", 340 "軸" starts checked and disabled, 244 disabled;
// the section row is laid out again from 235 on, left to right, to make room for them.
void CPipeView::PlaceFreeSectionAngle()
{
    // "F" follows the four directions of ApplyOptions and so becomes row 4.
    const host::WindowHandle directions = Item(ids::kSectionDirectionList);
    (void)ctl::Add(directions, L"F");
    const host::RectPx first = Item(ids::kLinkedSectionButton).PlacedRect();
    // x is the left edge of the next control. Both helpers below use it and advance it by the
    // width plus 3, so the order of their calls is the order on the row.
    int x = first.right + kRowGap;
    // Places an existing control at x with a new width, keeping its top and bottom. A null control
    // takes no room, as x does not advance.
    const auto next = [&](host::WindowHandle control, int width) {
        if (control.IsNull())
            return;
        const host::RectPx r = control.PlacedRect();
        (void)control.Place({x, r.top, x + width, r.bottom});
        x += width + kRowGap;
    };
    // Makes a new control at x with the top and bottom of the linked section button, the row's
    // first control.
    const auto make = [&](std::wstring_view className, const wchar_t* text, unsigned style,
                          int width, int id) {
        const host::WindowHandle made = MakeChild(Handle(), className, text, style,
                                                  {x, first.top, x + width, first.bottom}, id);
        x += width + kRowGap;
        return made;
    };
    // Measured from the right edge of the linked section button, the directions take 3 to 53, the
    // axis check 56 to 92, the angle edit 95 to 131 and its button 134 to 158.
    next(directions, kDirectionListPx);
    const host::WindowHandle axis = make(
        host::kButtonClass, L"軸", host::style::kButtonAutoCheckBox, kAxisCheckPx, ids::kAxisCheck);
    ctl::SetCheck(axis, true);
    ctl::Enable(axis, false);
    (void)make(host::kEditClass, L"", host::style::kBorder | host::style::kEditReadOnly,
               kAngleEditPx, ids::kSectionAngleEdit);
    ctl::Enable(make(host::kButtonClass, L"角", 0, kAngleButtonPx, ids::kSectionAngleButton),
                false);
    // The existing controls follow: the label takes 161 to 237, the spacing edit 240 to 280 and
    // the rebuild button 283 to 355.
    next(Item(ids::kSpacingLabel), kSpacingLabelPx);
    next(Item(ids::kSpacingEdit), kSpacingEditPx);
    next(Item(ids::kSectionRebuildButton), kRebuildButtonPx);
}

// The palette ends at the top of the section row; the sign remembers the row is hidden.
void CPipeView::FoldSectionRow()
{
    // The full height must be taken before the palette shrinks, as ToggleSectionRow restores it
    // from m_nSectionRowSign. Folding a palette that is already folded would record the short
    // height.
    const host::RectPx window = Handle().PlacedRect();
    m_nSectionRowSign = -window.Height();
    const host::RectPx row = Item(ids::kLinkedSectionButton).PlacedRect();
    const host::RectPx client = Handle().ClientRect();
    // The row's top is counted inside the client area, so the frame and caption height is added.
    // With a window of 200, a client area of 170 and the row at 120, the palette becomes 150 high
    // and the sign -200.
    const int frame = window.Height() - client.Height();
    (void)Handle().Place({window.left, window.top, window.right, window.top + row.top + frame});
    (void)Item(ids::kSectionRowButton).SetText(L"↓");
    // A palette inside a palette set has the set fitted to its new height; a palette without a set
    // skips this.
    if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
        set->FitToDialog();
}

void CPipeView::ToggleSectionRow()
{
    // Negative means folded, positive means open, and the size of the number is the full height.
    if (m_nSectionRowSign >= 0) {
        FoldSectionRow();
        return;
    }
    // The stored value is negative, so subtracting it adds the full height: -200 puts the bottom
    // 200 below the top. Left and right are the current ones, so a width changed meanwhile is
    // kept.
    const host::RectPx window = Handle().PlacedRect();
    (void)Handle().Place({window.left, window.top, window.right, window.top - m_nSectionRowSign});
    // Turned positive to mark the row open; FoldSectionRow measures the height afresh at the next
    // fold.
    m_nSectionRowSign = -m_nSectionRowSign;
    (void)Item(ids::kSectionRowButton).SetText(L"↑");
    if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
        set->FitToDialog();
}
