// The box-route palette window: its creation with the division, use and connect-shape lists, the
// start state of its controls, keys that never close it, its buttons and its message map.
#include "tarvo/rack/box/box_view.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/rack/box/box_details_dialog.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_route_drag.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/conduit/denro_palette_values.h"
#include "tarvo/rack/palette/route_palette_frame.h"
#include "tarvo/ui/palette_tooltip.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <cwctype>
#include <utility>

namespace {

namespace box_ids = tarvo::rack::box::view_ids;
namespace box_ctl = tarvo::duct::controls;
namespace box = tarvo::rack::box;

// Runs the palette window: it builds the lists, sets the start state and passes messages on to the
// list code, the drag and the main bar. Creation makes the division, use and shape lists, OnInit
// fills the other controls and then announces the first shape and division, and that loads the
// first kind through the same path as a user's choice. A command is handled here first, then by
// the base dialog, then mirrored to the main bar, and last used to rebuild a running drag's
// preview. The button handlers start drawing commands, which find their input in the palette's
// members or in the shared chosen part.
constexpr int kBoxIconPx = 16;
// The pipe references of list 390, the last one chosen at start.
constexpr const wchar_t* kBoxReferences[] = {L"COP", L"TOP", L"BOP"};
// Counted from zero: the third level of BoxLevels. The first kind applied at the end of OnInit
// normally replaces it with its own level.
constexpr int kBoxStartLevelRow = 2;

constexpr tarvo::ui::PaletteTip kBoxTips[] = {{box_ids::kDivisionList, L"区分"},
                               {box_ids::kUseList, L"用途"},
                               {box_ids::kShapeList, L"ｺﾈｸﾄ形状"},
                               {box_ids::kDrawButton, L"経路作図"},
                               {box_ids::kPitPartsButton, L"桝配置"},
                               {box_ids::kStandButton, L"竪管配置"},
                               {box_ids::kRouteAngleButton, L"経路角度"},
                               {box_ids::kPitAngleButton, L"桝角度"},
                               {box_ids::kLineSwitch, L"単複切替"},
                               {box_ids::kPitSizeList, L"桝ｻｲｽﾞ"},
                               {box_ids::kDiameterList, L"口径"},
                               {box_ids::kReferenceList, L"管底区分"},
                               {box_ids::kLevelList, L"管底"},
                               {box_ids::kSlopeList, L"勾配"},
                               {box_ids::kMaterialList, L"管材"}};

// Returns null when the window cannot be made or bound. The palette then goes on without that
// list, so code that uses DivisionList or UseList has to test it.
std::unique_ptr<CJComboBox> MakeBoxKindList(host::WindowHandle parent, int id, host::RectPx rect,
                                            int columns, int shownColumn)
{
    host::WindowSpec comboWindow;
    comboWindow.className = std::wstring(host::kComboBoxClass);
    // Owner drawing lets the list paint its own columns, and the has-strings style makes the combo
    // box keep the text of its rows.
    comboWindow.style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                        host::style::kComboDropList | host::style::kVScroll |
                        host::style::kComboOwnerDrawFixed | host::style::kComboHasStrings;
    comboWindow.rect = rect;
    comboWindow.parent = parent;
    comboWindow.id = id;
    const host::WindowHandle window = host::NewWindow(comboWindow);
    auto list = std::make_unique<CJComboBox>();
    if (window.IsNull() || !list->Bind(window))
        return nullptr;
    // The columns are set up before any row is added.
    list->FormatList(columns, 0, 0, 61440, shownColumn);
    (void)host::Send(window, box_ids::kComboSetItemHeight, box_ids::kSelectionField,
                     box_ids::kListRowPx);
    return list;
}

// Gives an empty text for a missing list or no selection, which is how callers see that nothing is
// chosen. The column asked for need not be the one shown.
std::wstring BoxColumnText(const CJComboBox* list, int column)
{
    if (list == nullptr)
        return {};
    const int row = static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCurSel));
    if (row < 0)
        return {};
    return list->GetItemDataString(row, column);
}

// Sent and not posted, so the answer is complete on return and OnInit can rely on the order of its
// announcements.
void SendBoxCommand(const CBoxView& palette, int controlId, int notification)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(notification)),
                     palette.Item(controlId).AsLParam());
}

bool SameBoxText(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

// Button 364: the line mode and the vertical-pipe drawing of it, handed to the placement command
// when the drawing or its figure file exists.
void PlaceBoxVerticalPipe(CBoxView& palette)
{
    // The placement palette starts in the palette's line mode.
    tarvo::ChosenPart().ChosenDoubleLine = palette.DoubleLine();
    // Stays empty when no drawing can be named; that is the sign to stop below.
    std::wstring drawing;
    if (palette.DoubleLine()) {
        const std::wstring system = tarvo::SystemFolder();
        // The size row of the chosen diameter names the drawing in field 6, so the row's length is
        // tested before that field is read. A field 6 of "VP\100" gives "<system>\立管\VP\100.dxf";
        // a name that leads out of that folder is not used.
        for (const host::StringList& row : palette.sizeRows)
            if (!row.empty() && SameBoxText(row.front(), palette.diameter) && row.size() > 6 &&
                tarvo::rack::conduit::IsRelativeBelow(row[6]) && !system.empty())
                drawing = host::Format(L"%s\\立管\\%s.dxf", system, row[6]);
    } else if (const std::wstring routeParts = tarvo::ReadSetting(L"環境設定", L"経路部品索引");
               !routeParts.empty()) {
        // Single line uses one drawing for all diameters, so no size row is needed.
        drawing = host::Format(L"%s\\その他部品\\単線立管-01.dxf", routeParts);
    }
    // The line mode set above stays in the chosen part, but no command is started.
    if (drawing.empty())
        return;
    std::wstring figure;
    // The figure file's name is derived from the drawing's, and either of the two files is enough
    // to go on.
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    if (KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str()) == 0)
        return;
    // Stored before the command is sent, because the command takes its drawing from the chosen
    // part.
    tarvo::ChosenPart().ChosenPartDrawing = drawing;
    (void)ApiComn_sendCommand(L"KX_BPIPE_STAND", true, true, false);
}

}  // namespace

// The customer name is read here since OnInit needs it to choose the slopes.
CBoxView::CBoxView(host::DialogTemplate dialogTemplate, host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent),
      customerName(tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME"))
{
}

// The vector holds the connect-shape pictures as well as the draw button's icon. The controls only
// show these icons, so they are destroyed here, once; copying the palette is disabled, which keeps
// a single owner.
CBoxView::~CBoxView()
{
    for (const std::uintptr_t icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
}

std::wstring CBoxView::SelectedDivision() const
{
    return BoxColumnText(m_divisionList.get(), 0);
}

// Column 1 is the file stem that FillBoxUses stores; column 0 holds the product name.
std::wstring CBoxView::SelectedUse() const
{
    return BoxColumnText(m_useList.get(), 1);
}

// Read from the control each time, so there is no stored copy to keep in step with the switch.
bool CBoxView::DoubleLine() const
{
    return box_ctl::IsChecked(Item(box_ids::kLineSwitch));
}

std::wstring CBoxView::PitSizeTable() const
{
    std::wstring pits = tarvo::ReadSetting(L"環境設定", L"桝部品");
    if (pits.empty())
        return {};
    // The setting may be written with or without a closing separator; the table path is built from
    // a folder that has one.
    if (pits.back() != L'\\' && pits.back() != L'/')
        pits += L'\\';
    return box::PitSizeTablePath(pits, box_ctl::SelectedText(Item(box_ids::kShapeList)),
                                 Item(box_ids::kPitSizeList).Text());
}

// path is written only when 0 is returned; on -1 and 1 the caller's text is untouched.
int CBoxView::GetPitDrawing(std::wstring& path) const
{
    const std::wstring table = PitSizeTable();
    if (table.empty())
        return -1;
    // The table's own faults (not found, no row, a name leading out) its reader has said.
    const wchar_t* const item = DoubleLine() ? L"SDNM" : L"SSNM";
    // No value means the table could not be used, and an empty name means it has no row for this
    // line mode. Only the second is reported here.
    const auto name = kxcomn::PartDrawingNameOf(table, item);
    if (!name)
        return -1;
    if (name->empty()) {
        kxcomn::WarnDataOnce(table + L": no " + item + L" row; the pit is not drawn");
        return -1;
    }
    // The name comes from a table, so it is checked against the pits folder before it is used as a
    // path.
    const auto drawing = box::PitDrawingOf(*name, tarvo::ReadSetting(L"環境設定", L"桝部品"));
    if (!drawing) {
        kxcomn::WarnDataOnce(table + L": " + item + L": \"" + *name +
                             L"\" is no drawing name below the pits folder; the pit is not drawn");
        return 1;
    }
    path = *drawing;
    return 0;
}

// The first row whose field 0 equals the wanted diameter wins. A row of 100, x, 114 sets
// outerDiameter to 114. When 1 is returned, outerDiameter and routeMarkDrawing keep their earlier
// values.
int CBoxView::FindMaterialRow(const std::wstring& wanted)
{
    const std::wstring system = tarvo::SystemFolder();
    for (const host::StringList& row : sizeRows) {
        if (row.empty() || !SameBoxText(row.front(), wanted))
            continue;
        // A row with fewer than three fields has no outer diameter and gives 0.
        outerDiameter = row.size() > 2 ? host::WtoF(row[2]) : 0.0;
        // The length test must stand before row[5] is read. A short row, a name leading out of the
        // folder or an unset system folder clears the route mark, so the mark of another diameter
        // does not linger.
        routeMarkDrawing = row.size() > 5 && tarvo::rack::conduit::IsRelativeBelow(row[5]) && !system.empty()
                               ? host::Format(L"%s\\材質\\%s.dwg", system, row[5])
                               : std::wstring();
        return 0;
    }
    return 1;
}

host::LResult CBoxView::OnCreateWindow(host::Message& m)
{
    // The base class handles creation first; -1 tells the system to give the window up, so nothing
    // more is made.
    if (Default(m) == -1)
        return -1;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());
    // The rectangles are left, top, right and bottom in pixels: 5 to 165, 170 to 330 and 335 to
    // 403, with 5 between the lists. The bottom of 400 makes room for the dropped-down list and
    // does not set the height of the closed field.
    m_divisionList = MakeBoxKindList(Handle(), box_ids::kDivisionList, {5, 3, 165, 400}, 1, 0);
    m_useList = MakeBoxKindList(Handle(), box_ids::kUseList, {170, 3, 330, 400}, 2, 1);
    m_shapeList = std::make_unique<CIconComboBox>();
    // On failure the pointer is cleared, so ShapeList returns null and the code that tests it
    // skips the shapes.
    if (!m_shapeList->Create(host::style::kChild | host::style::kVisible | host::style::kTabStop |
                                 host::style::kComboDropList | host::style::kVScroll,
                             {335, 3, 403, 400}, Handle(), box_ids::kShapeList,
                             {box_ids::kShapeIconPx, box_ids::kShapeIconPx}))
        m_shapeList.reset();
    // Only filled and preselected here. The selections are announced in OnInit, after the slope,
    // level and reference lists have their rows.
    box::FillDivisions(*this);
    if (m_shapeList) {
        (void)box::FillShapeIcons(*m_shapeList, m_buttonIcons);
        (void)m_shapeList->SetSelection(0);
    }
    return 0;
}

// The order matters: rows are added before they are selected, the switch is set before a kind is
// applied, and the two announcements come last because their handlers read and write the other
// controls.
bool CBoxView::OnInit()
{
    using namespace tarvo;
    if (m_toolTip)
        tarvo::ui::AddPaletteTips(*m_toolTip, *this, kBoxTips);
    // Done before the strip is loaded by its bitmap id below.
    bar::RegisterBarBitmaps();
    host::ImageList strip;
    if (host::LoadModuleImageList(strip, host::ThisModule(), bar::kPipeRouteBitmap, kBoxIconPx,
                                  host::Rgb{255, 255, 255}) > 0) {
        // Kept in the vector because the button does not take ownership of the image it is given.
        // If the strip cannot be loaded, the button stays without a picture.
        m_buttonIcons.push_back(strip.ExtractIcon(0));
        (void)host::Send(Item(box_ids::kDrawButton), host::msg::kButtonSetImage, host::kImageIcon,
                         static_cast<host::LParam>(m_buttonIcons.back()));
    }

    for (const std::wstring& slope : box::BoxSlopes(customerName))
        (void)box_ctl::Add(Item(box_ids::kSlopeList), slope);
    for (const std::wstring& level : box::BoxLevels())
        (void)box_ctl::Add(Item(box_ids::kLevelList), level);
    for (const wchar_t* reference : kBoxReferences)
        (void)box_ctl::Add(Item(box_ids::kReferenceList), reference);
    box_ctl::Select(Item(box_ids::kLevelList), kBoxStartLevelRow);
    box_ctl::Select(Item(box_ids::kSlopeList), 0);
    // The last index of the table, 3 - 1 = 2, which is "BOP".
    box_ctl::Select(Item(box_ids::kReferenceList), static_cast<int>(std::size(kBoxReferences)) - 1);
    level = box_ctl::SelectedText(Item(box_ids::kLevelList));
    slopeText = box_ctl::SelectedText(Item(box_ids::kSlopeList));
    // Double line unless the option is exactly "ON". Setting the check raises no click, so the
    // line settings take effect when the first kind is applied through the division's announcement
    // below.
    box_ctl::SetCheck(Item(box_ids::kLineSwitch), ReadOption(L"BOX_DEF_SINGLE") != L"ON");
    Item(box_ids::kRouteAngle).SetText(L"0");
    Item(box_ids::kPitAngle).SetText(L"0");
    shapeText = box_ctl::SelectedText(Item(box_ids::kShapeList));
    // The shape goes before the division. Applying the kind announces a shape only if it selects
    // another row, so the pit sizes of a shape that stays selected must already be listed.
    SendBoxCommand(*this, box_ids::kShapeList, host::notify::kComboSelChange);
    SendBoxCommand(*this, box_ids::kDivisionList, host::notify::kComboSelChange);
    return true;
}

void CBoxView::OnAccept() {}

// The window is hidden and not destroyed, so its choices are still there when it is shown again.
void CBoxView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

// The tooltip sees the message first, because it needs the mouse messages meant for the controls.
// Route keys are then delivered as ordinary keys before the base dialog can treat them as OK or
// Cancel.
bool CBoxView::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    if (tarvo::rack::PassRouteKeyToControl(m))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

void CBoxView::OnCommandMessage(int id, int notification)
{
    // There is no return after the two kill-focus rules; such a notification matches none of the
    // later tests and ends at the button check.
    if (id == box_ids::kLevelList && notification == host::notify::kComboKillFocus)
        box::SettleBoxLevelText(*this);
    if ((id == box_ids::kRouteAngle || id == box_ids::kPitAngle) &&
        notification == host::notify::kEditKillFocus)
        box::SettleBoxAngleText(*this, id);
    // Keeps the text as it is typed, without rounding or looking up a size row. In the template
    // only 358 has an edit field; its text is made a whole number when the focus leaves.
    if (notification == host::notify::kComboEditChange) {
        const std::wstring text = Item(id).Text();
        switch (id) {
            case box_ids::kDivisionList: divisionText = text; break;
            case box_ids::kUseList: useText = text; break;
            case box_ids::kSlopeList: slopeText = text; break;
            case box_ids::kShapeList: shapeText = text; break;
            case box_ids::kDiameterList: diameter = text; break;
            case box_ids::kLevelList: level = text; break;
            default: break;
        }
        return;
    }
    if (notification == host::notify::kComboSelChange) {
        box::OnBoxComboChange(*this, id);
        return;
    }
    if (notification != host::notify::kButtonClicked)
        return;
    switch (id) {
        case box_ids::kDrawButton:
            (void)ApiComn_sendCommand(L"KX_MAKE_BOX", true, true, false);
            return;
        case box_ids::kPitPartsButton:
            (void)ApiComn_sendCommand(L"KX_BOX_PARTS", true, true, false);
            return;
        case box_ids::kStandButton:
            PlaceBoxVerticalPipe(*this);
            return;
        case box_ids::kRouteAngleButton:
        case box_ids::kPitAngleButton:
            // Only a running drag can take a picked angle.
            if (m_pDrag != nullptr) {
                // Holds the id of the button pressed, 371 for the route angle or 365 for the pit
                // angle, and is set before the drag is released so that the drag can tell which
                // one is wanted.
                anglePickMode = id;
                CDrag::GoFreeFuncEx();
            }
            return;
        case box_ids::kDetailsButton:
            (void)box::RunBoxDetails();
            return;
        case box_ids::kLineSwitch:
            // The switch is an automatic check box, so it has already changed when the click
            // arrives and DoubleLine gives the new mode.
            box::ApplyBoxLineMode(*this);
            return;
        default:
            return;
    }
}

host::LResult CBoxView::OnMessage(host::Message& m)
{
    // The drag's messages are tried first; one that it handles does not reach the map below or the
    // base dialog.
    if (host::LResult dragResult = 0; box::HandleBoxDragMessage(*this, m, dragResult))
        return dragResult;
    switch (m.id) {
        case host::msg::kCreate:
            return OnCreateWindow(m);
        case box_ids::kApplyKind:
            // A wParam other than 0 keeps the connect shape, as when a route takes over an
            // existing part.
            box::ApplyBoxKind(*this, m.wParam != 0);
            return 0;
        case box_ids::kKeepPalette:
            return 1;
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int notification = static_cast<int>(host::HighWord(m.wParam));
            // Runs before the base class and the main bar, so that the bar finds the members and
            // lists already updated.
            OnCommandMessage(id, notification);
            const host::LResult result = host::Dialog::OnMessage(m);
            // The main dialog bar's box-route page follows the palette.
            if (auto* bar = tarvo::bar::ExistingMainBar())
                bar->OnPaletteCommand(tarvo::bar::MirroredPalette::BoxRoute, m.wParam);
            // Comes last so that the preview is built from the new values. Only a selection change
            // gets here, not typed text. A shape change announced while a kind is applied passes
            // through this map on its own, before the outer command reaches this point.
            if (m_pDrag != nullptr && notification == host::notify::kComboSelChange &&
                box::ChangesBoxPreview(id))
                box::RebuildBoxPreview(*this, id);
            return result;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
