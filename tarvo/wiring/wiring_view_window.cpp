// The wiring palette window: its creation with the kind and end-part lists, the start state, the
// data exchange, keys that never close it, painting and its message map.
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/equipment_wiring_command.h"
#include "tarvo/wiring/wiring_view.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/line_types.h"
#include "tarvo/common/routines/other_part.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/wiring/cast_in_drag.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_part_icons.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/wiring/wiring_view_template.h"
#include "tarvo/ui/palette_tooltip.h"

#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/ui/foo_button.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dib.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/paint_scope.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <iterator>
#include <utility>

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;

constexpr int kEndPartIconPx = 32;
constexpr int kButtonIconPx = 16;
constexpr int kRBranchWidthPx = 60;
// Pixels by which the cast-in and replace buttons give way to the left for the end-mark button.
constexpr int kEndMarkShiftPx = 26;
constexpr int kArcShiftPx = 32;
constexpr host::WParam kKeyEnter = 0x0D;
constexpr host::WParam kKeyEscape = 0x1B;
constexpr wchar_t kEndPartFolder[] = L"経路\\配線端部\\";

// The icon buttons and their images in bitmap 514.
constexpr std::pair<int, int> kButtonImages[] = {{ids::kDraw, 0},
                                                 {ids::kStandardWiring, 1},
                                                 {ids::kRiser, 2},
                                                 {ids::kDetail, 3},
                                                 {ids::kWorkDivision, 4}};
// The picture after the five in the table above; the arc button is made later and gets its icon
// separately.
constexpr int kArcImage = 5;
constexpr int kDirChangeImage = 2;  // of bitmap 513

// The kind lists and the end-part list are not in the template but are made on creation, before
// the tips are added. The optional buttons have no entry here and get their tips when they are
// made.
constexpr tarvo::ui::PaletteTip kWiringTips[] = {
    {ids::kDraw, L"経路作図"},           {ids::kRiser, L"立上げ下げ"},
    {ids::kStandardWiring, L"定型配線"}, {ids::kDetail, L"詳細設定"},
    {ids::kWorkDivision, L"機器工事区分"}, {ids::kReplace, L"配線一括置換"},
    {ids::kCastIn, L"打込配管"},         {ids::kRadiusEdit, L"R個別編集"},
    {ids::kBendSize, L"配線曲がり"},     {ids::kRadius, L"半径"},
    {ids::kHeight, L"高さ"},             {ids::kBendShape, L"定型"},
    {ids::kRowAngle, L"定型角度"},       {ids::kAngle, L"任意角"},
    {ids::kOffset, L"ｵﾌｾｯﾄ"},            {ids::kNote, L"注記"},
    {ids::kEndMarkCheck, L"端部記号の有無"}, {ids::kEqualConnect, L"自動均等接続の有無"},
    {ids::kEqualWidth, L"均等幅"},       {ids::kKeepLineType, L"線種(用途)保持の有無"},
    {ids::kCategory, L"設備"},           {ids::kDivision, L"区分"},
    {ids::kUse, L"用途"},                {ids::kEndPart, L"端部"},
};

// The controls that move right when the arc button takes the detail button's place beside the
// branch-direction button.
constexpr int kArcShifted[] = {ids::kDirChange,   ids::kWorkDivision, ids::kBendShape,
                               ids::kAngle,       ids::kOffset,       ids::kEndMarkCheck,
                               ids::kCastIn,      ids::kReplace,      ids::kEndMark,
                               ids::kEndPart};

// Returns a reference so that the same function serves to read, set and clear the pointer. OnInit
// sets it and the destructor clears it.
CWiringView*& WiringSlot()
{
    static CWiringView* palette = nullptr;  // main thread only; not owned
    return palette;
}

host::WindowHandle MakeWiringControl(host::WindowHandle parent, std::wstring_view className,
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

// Makes the combo box window and binds the list object to it. If either step fails the result is
// null, which is why the kind lists are tested before use. The owner-drawn style keeps its
// strings, so the chosen text can still be read from the window.
std::unique_ptr<CJComboBox> MakeWiringKindList(host::WindowHandle parent, int id, host::RectPx rect)
{
    const host::WindowHandle window =
        MakeWiringControl(parent, host::kComboBoxClass, L"",
                    host::style::kComboDropList | host::style::kVScroll |
                        host::style::kComboOwnerDrawFixed | host::style::kComboHasStrings,
                    rect, id);
    auto list = std::make_unique<CJComboBox>();
    if (window.IsNull() || !list->Bind(window))
        return nullptr;
    list->FormatList(1, 0, 0, 0, 0);
    (void)host::Send(window, ids::kComboSetItemHeight, ids::kSelectionField, ids::kListRowPx);
    return list;
}

host::RectPx ShiftedWiringRect(host::RectPx rect, int dx)
{
    return {rect.left + dx, rect.top, rect.right + dx, rect.bottom};
}

// A missing control is skipped, so callers may pass ids of controls that exist only under some
// options.
void ShiftWiringControl(host::WindowHandle control, int dx)
{
    if (!control.IsNull())
        (void)control.Place(ShiftedWiringRect(control.PlacedRect(), dx));
}

}  // namespace

namespace tarvo::wiring {

// The object can outlive its window, so a registered palette whose window is gone counts as none.
// Callers must expect null.
CWiringView* WiringPalette()
{
    CWiringView* palette = WiringSlot();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

}  // namespace tarvo::wiring

CWiringView::CWiringView(host::Window* parent)
    : host::Dialog(tarvo::wiring::WiringViewTemplate(), parent)
{
}

// The lists go before the icons, because the end-part list was filled with icons from m_partIcons.
// Both icon vectors own their handles and each handle is destroyed here.
CWiringView::~CWiringView()
{
    m_partList.reset();
    m_cmbEndPart.reset();
    m_btnConduit.reset();
    for (const std::uintptr_t icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
    for (const std::uintptr_t icon : m_partIcons)
        (void)host::DestroyIcon(icon);
    // The slot is cleared just when it still names this palette, so destroying an older one does
    // not unregister its successor.
    if (WiringSlot() == this)
        WiringSlot() = nullptr;
}

// Ids other than the three kind lists give null, and so does a kind list that could not be made.
CJComboBox* CWiringView::KindList(int controlId) const
{
    switch (controlId) {
        case ids::kCategory:
            return m_cmbCategory.get();
        case ids::kDivision:
            return m_cmbDivision.get();
        case ids::kUse:
            return m_cmbType.get();
        default:
            return nullptr;
    }
}

// Makes the controls that the template leaves out. The base handling comes first, and its -1 is
// passed on because it aborts the creation. Rectangles here are in pixels, unlike the template's
// units; a combo box's bottom edge also covers its dropped list, hence the 400.
host::LResult CWiringView::OnCreateWindow(host::Message& m)
{
    if (Default(m) == -1)
        return -1;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());
    m_cmbCategory = MakeWiringKindList(Handle(), ids::kCategory, {5, 3, 115, 400});
    m_cmbDivision = MakeWiringKindList(Handle(), ids::kDivision, {120, 3, 270, 400});
    m_cmbType = MakeWiringKindList(Handle(), ids::kUse, {275, 3, 385, 400});

    // When the window cannot be created the list stays empty. Otherwise it is filled from the
    // end-part folder, its selection field is made 32 + 6 = 38 pixels high to hold an icon, and
    // the first part is chosen.
    m_cmbEndPart = std::make_unique<CIconComboBox>();
    if (m_cmbEndPart->Create(host::style::kChild | host::style::kVisible | host::style::kVScroll |
                                 host::style::kComboDropList | host::style::kTabStop,
                             {450, 42, 518, 412}, Handle(), ids::kEndPart,
                             {kEndPartIconPx, kEndPartIconPx})) {
        (void)tarvo::wiring::FillPartIconCombo(*m_cmbEndPart, kEndPartFolder, m_endPartFiles,
                                                   m_partIcons);
        (void)host::Send(m_cmbEndPart->Handle(), ids::kComboSetItemHeight, ids::kSelectionField,
                         kEndPartIconPx + 6);
        (void)m_cmbEndPart->SelectIcon(0);
    }
    // The riser and cast-in parts' pop-up list: a hidden child until 238 or 240 shows it.
    m_partList = std::make_unique<CMyListCtrl>();
    (void)m_partList->CreateList(Handle(), ids::kPartList, {0, 0, 330, 200});
    // A starting value; OpenPartPopup sets the id of the button that really opens the list.
    m_partList->SetNotifyId(ids::kRiser);
    // The template's controls come after this: the set-up notifies the choice once they exist.
    FillCategories();
    return 0;
}

// Sets the start state in an order that matters: the lists are filled before the first category
// change runs through them, and the optional controls come late because they take their places
// from controls already laid out.
bool CWiringView::OnInit()
{
    using namespace tarvo;
    // Among the template's rows with a positive id this concerns the hidden list 444, the one
    // without kVisible.
    for (const host::DialogItem& item : Template().items)
        if (item.id > 0 && (item.style & host::style::kVisible) == 0)
            ctl::Show(Item(item.id), false);
    (void)host::Dialog::OnInit();
    AddTips();
    // 240: the split button whose drop-down part opens the cast-in pop-up; shown only when the
    // cast-in conduit part's table resolves.
    m_btnConduit = std::make_unique<CFooButton>();
    // If binding fails the wrapper is dropped, and the cast-in button then works as a plain
    // button: a click starts the command and a right click offers the change of shape.
    if (m_btnConduit->Bind(Item(ids::kCastIn))) {
        m_btnConduit->setTextStyle(CFooButton::TextNone);
        m_btnConduit->setFocusStyle(CFooButton::FocusNone);
        m_btnConduit->setType(CFooButton::BtnSplit);
    } else {
        m_btnConduit.reset();
    }
    UpdateCastInConduitButton();
    SetButtonIcons();

    const host::WindowHandle shapes = Item(ids::kBendShape);
    for (const wchar_t* text : {L"直結", L"2曲がり45", L"2曲がり60", L"2曲がり90"})
        (void)ctl::Add(shapes, text);
    ctl::Select(shapes, 3);
    const host::WindowHandle sizes = Item(ids::kBendSize);
    for (const wchar_t* text : {L"大", L"中", L"小", L"角"})
        (void)ctl::Add(sizes, text);
    // Item 2 is 小. Selecting it by program sends no change notification, so its radius of 150 is
    // set by hand to agree with the list.
    ctl::Select(sizes, 2);
    m_dRadius = 150;
    const host::WindowHandle rowAngles = Item(ids::kRowAngle);
    for (const wchar_t* text : {L"0", L"45", L"90", L"135"})
        (void)ctl::Add(rowAngles, text);
    ctl::Select(rowAngles, 0);
    const host::WindowHandle heights = Item(ids::kHeight);
    for (const wchar_t* text : {L"0", L"1000", L"2000", L"2500", L"3000", L"3200", L"3500",
                                L"4000", L"4500", L"5000"})
        (void)ctl::Add(heights, text);
    ctl::Select(heights, 0);

    // These belong to standard wiring; its button shows the shape, angle and offset again.
    for (const int id : {ids::kBendShape, ids::kRowAngle, ids::kAngle, ids::kOffset})
        ctl::Show(Item(id), false);
    // This option must read exactly "ON", while the one for the keep box below also accepts "on".
    ctl::Show(Item(ids::kRadiusEdit), ReadOption(L"RSIZE_MODIFY") == L"ON");
    ctl::SetCheck(Item(ids::kKeepLineType), false);
    ctl::Show(Item(ids::kKeepLineType),
              host::EqualCaseless(ReadOption(L"NOCHANGE_WIREVARIOUS"), L"ON"));

    (void)TransferData(false);
    ctl::SetCheck(Item(ids::kWorkDivision), false);
    // Registered before the first change goes out, so code reached from it can already find this
    // palette.
    WiringSlot() = this;
    // Starts the whole chain by a direct call: the divisions are filled, and the division change
    // sent from there fills the uses, refreshes the kind and sets the height. The category list
    // itself was filled on creation.
    OnCommandMessage(ids::kCategory, host::notify::kComboSelChange);
    LoadLineTypeTable();

    // Hiding the detail button also frees its rectangle, which AddOptionControls gives to the
    // branch-direction or arc button.
    for (const int id : {ids::kNote, ids::kDetail}) {
        ctl::Enable(Item(id), false);
        ctl::Show(Item(id), false);
    }
    ctl::SetCheck(Item(ids::kEqualConnect), true);
    ctl::Select(Item(ids::kHiddenList), 0);
    Item(ids::kEqualWidth).SetText(L"100");
    // Reset before the options are read, since AddOptionControls may set it to 1.
    m_bHasRBranch = 0;
    AddOptionControls();
    EnableWiringHeightField();
    return true;
}

void CWiringView::AddTips()
{
    if (m_toolTip)
        tarvo::ui::AddPaletteTips(*m_toolTip, *this, kWiringTips);
}

// Cuts the bitmap into icons on the first call and sends them to the buttons; a later call reuses
// them. White is passed as the mask colour.
void CWiringView::SetButtonIcons()
{
    if (m_buttonIcons.empty()) {
        tarvo::bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(),
                                                    tarvo::bar::kWiringBitmap, kButtonIconPx,
                                                    host::Rgb{255, 255, 255});
        for (int index = 0; index < count; ++index)
            m_buttonIcons.push_back(strip.ExtractIcon(index));
    }
    for (const auto& [id, index] : kButtonImages) {
        const host::WindowHandle button = Item(id);
        // A bitmap with fewer pictures than expected leaves the remaining buttons without one
        // instead of reading past the vector.
        if (static_cast<std::size_t>(index) < m_buttonIcons.size() && !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons[static_cast<std::size_t>(index)]));
    }
}

// Makes the controls that depend on options. An option counts as on when its text begins with
// "ON", so additions may follow. The blocks build on each other: the arc block at the end tests
// whether the branch-direction button was made.
void CWiringView::AddOptionControls()
{
    using tarvo::BeginsWith;
    using tarvo::ReadOption;
    const host::WindowHandle self = Handle();
    auto addTip = [this](host::WindowHandle control, const wchar_t* text) {
        if (m_toolTip && m_toolTip->Handle().Exists() && !control.IsNull())
            (void)m_toolTip->AddTool(
                {host::kToolIdIsWindow, control, control.Value(), control.ClientRect(), text});
    };
    auto setIcon = [this](host::WindowHandle button, int index) {
        if (static_cast<std::size_t>(index) < m_buttonIcons.size() && !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons[static_cast<std::size_t>(index)]));
    };
    // Read once, before anything moves; both the branch-direction and the arc button are made in
    // this place.
    const host::RectPx detail = Item(ids::kDetail).PlacedRect();

    const std::wstring tees = ReadOption(L"WIRE_CONNECT_TEES");
    if (BeginsWith(tees, L"ON")) {
        // The box ends where the equal-connection box begins: with that at 300 it spans 240 to
        // 300.
        const host::RectPx equal = Item(ids::kEqualConnect).PlacedRect();
        const host::WindowHandle box = MakeWiringControl(
            self, host::kButtonClass, L"Ｒ分岐", host::style::kButtonAutoCheckBox,
            {equal.left - kRBranchWidthPx, equal.top, equal.left, equal.bottom}, ids::kRBranch);
        addTip(box, L"ON:Ｒ分岐/OFF:黒丸");
        ctl::SetCheck(box, true);
        // "ON,FL" gives 1, plain "ON" gives 0; the check box is made and ticked in both cases.
        m_bHasRBranch = tarvo::Contains(tees, L",FL") ? 1 : 0;
    }
    if (BeginsWith(ReadOption(L"WIRE_DIR_CHANGE"), L"ON")) {
        const host::WindowHandle button = MakeWiringControl(
            self, host::kButtonClass, L"", host::style::kButtonIcon, detail, ids::kDirChange);
        addTip(button, L"Ｒ分岐の方向変更");
        host::ImageList strip;
        if (host::LoadModuleImageList(strip, host::ThisModule(), tarvo::bar::kPipeRouteBitmap,
                                      kButtonIconPx, host::Rgb{255, 255, 255}) > kDirChangeImage) {
            // The picture has index 2, so the strip must hold at least three. The icon joins
            // m_buttonIcons, whose handles the destructor frees.
            m_buttonIcons.push_back(strip.ExtractIcon(kDirChangeImage));
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons.back()));
        }
    }
    if (BeginsWith(ReadOption(L"WIRE_ENDMARK_DRAW"), L"ON")) {
        // The replace button's place is taken before it is shifted. With it at 200 to 224 the new
        // button spans 208 to 227, and the replace button then moves to 174 to 198, clear of it.
        const host::RectPx replace = Item(ids::kReplace).PlacedRect();
        const int width = replace.right - replace.left;
        const int left = replace.left + 8;
        const host::WindowHandle button =
            MakeWiringControl(self, host::kButtonClass, L"矢", host::style::kButtonPush,
                        {left, replace.top, left + width - 5, replace.bottom}, ids::kEndMark);
        addTip(button, L"配線端部記号記入");
        ShiftWiringControl(Item(ids::kCastIn), -kEndMarkShiftPx);
        ShiftWiringControl(Item(ids::kReplace), -kEndMarkShiftPx);
    }
    if (BeginsWith(ReadOption(L"WIRE_ARC_DRAW"), L"ON")) {
        const host::WindowHandle button =
            MakeWiringControl(self, host::kButtonClass, L"", host::style::kButtonIcon, detail, ids::kArc);
        addTip(button, L"円弧配線");
        setIcon(button, kArcImage);
        // With both options on, the two buttons would lie on top of each other. The arc button
        // keeps the place, the controls to its right move by 32 pixels, and the window grows by as
        // much so that they still fit.
        if (!Item(ids::kDirChange).IsNull()) {
            for (const int id : kArcShifted)
                ShiftWiringControl(Item(id), kArcShiftPx);
            const host::RectPx frame = Handle().PlacedRect();
            (void)Handle().Place({frame.left, frame.top, frame.right + kArcShiftPx, frame.bottom});
        }
    }
}

// In system mode the height is fixed at 0 and can be neither typed nor picked.
void CWiringView::EnableWiringHeightField()
{
    const bool systemMode = tarvo::Settings().keitouMode;
    ctl::Enable(Item(ids::kHeight), !systemMode);
    ctl::Enable(Item(ids::kHeightPick), !systemMode);
    if (systemMode) {
        // The text is set directly, so the notice of leaving the field is posted to follow it.
        // Being posted, it is handled from the message loop, after the set-up has returned.
        Item(ids::kHeight).SetText(L"0");
        (void)host::Post(Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kHeight, host::notify::kComboKillFocus),
                         Item(ids::kHeight).AsLParam());
    }
}

// Deliberately empty of any closing: accepting the dialog leaves the palette open.
void CWiringView::OnAccept() {}

// The dialog is not ended. Its window is hidden, so the choices and lists remain for the next
// time.
void CWiringView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

// The tool tip sees the message first, since it needs the mouse messages of the child controls.
// Enter and Escape are delivered as ordinary keys; the dialog's own handling would turn them into
// accept and dismiss.
bool CWiringView::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    if (m.id == host::msg::kKeyDown && (m.wParam == kKeyEnter || m.wParam == kKeyEscape))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

// One function serves both directions. TransferData(false) copies the members into the fields, so
// a member must be set before that call for its field to show it.
void CWiringView::ExchangeData(host::DataExchange& exchange)
{
    exchange.Real(ids::kRadius, m_dRadius);
    exchange.Real(ids::kAngle, m_dAngle);
    exchange.Real(ids::kOffset, m_dOffset);
}

// Draws straight onto the frame's backing canvas, and does nothing when the frame or its canvas is
// missing.
void CWiringView::PaintLineType()
{
    const host::WindowHandle frame = Item(ids::kLineTypeFrame);
    host::Canvas* canvas = frame.Exists() ? host::BackingCanvas(frame) : nullptr;
    if (canvas != nullptr)
        DrawLineTypePreview(frame.ClientRect(), *canvas, m_strLineType);
}

host::LResult CWiringView::OnMessage(host::Message& m)
{
    // The two drag handlers come before the palette's own cases. A message that one of them takes
    // goes no further.
    if (host::LResult handled = 0; tarvo::wiring::HandleWiringDragMessage(*this, m, handled))
        return handled;
    if (host::LResult handled = 0; tarvo::wiring::HandleEquipmentDragMessage(*this, m, handled))
        return handled;
    switch (m.id) {
        case host::msg::kCreate:
            return OnCreateWindow(m);
        case host::msg::kPaint: {
            // The base paints first; drawn earlier, the line-type sample could be painted over.
            const host::LResult result = host::Dialog::OnMessage(m);
            PaintLineType();
            return result;
        }
        case host::msg::kDrawItem: {
            // The line-type frame is owner-drawn: its own painting keeps the sample.
            const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
            if (record != nullptr && record->controlId == ids::kLineTypeFrame &&
                record->canvas != nullptr) {
                DrawLineTypePreview(record->rect, *record->canvas, m_strLineType);
                return 1;
            }
            break;
        }
        case ids::kRefreshKind:
            RefreshKind();
            return 0;
        case ids::kProjectChanged:
            // Another project may list other kinds. Reloading without refresh sends the category
            // change, so the lists, kind, height and main bar follow in turn.
            ReloadWiringCategories(false);
            return 0;
        case ids::kPartChosen:
            // The high word carries the button that owns the pop-up, the low word the index of the
            // chosen part.
            TakeChosenPart(static_cast<int>(host::HighWord(m.wParam)),
                           static_cast<int>(host::LowWord(m.wParam)));
            return 0;
        case ids::kPartListClosed:
            RestoreAutoRollup();
            return 0;
        case ids::kKeepPalette:
            return 1;
        case host::msg::kContextMenu:
            OnCastInContextMenu(host::PointFromLParam(m.lParam));
            return 0;
        case host::msg::kCommand: {
            // The palette acts first, then the base, then the main bar, so the bar finds the new
            // state. The bar is told even when OnCommandMessage returned early.
            OnCommandMessage(static_cast<int>(host::LowWord(m.wParam)),
                             static_cast<int>(host::HighWord(m.wParam)));
            const host::LResult result = host::Dialog::OnMessage(m);
            // The main dialog bar's wiring page follows what the palette did.
            if (auto* bar = tarvo::bar::ExistingMainBar()) {
                const int id = static_cast<int>(host::LowWord(m.wParam));
                // A new division or row angle also rewrites the bound fields from their members
                // before the bar is told.
                if (host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboSelChange) &&
                    (id == ids::kDivision || id == ids::kRowAngle))
                    (void)TransferData(false);
                bar->OnPaletteCommand(tarvo::bar::MirroredPalette::Wiring, m.wParam);
            }
            return result;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

// Reads the cast-in table anew and makes the button match it. Without a table the path is empty
// and the button is hidden, and OpenPartPopup refuses to open for it.
void CWiringView::UpdateCastInConduitButton()
{
    m_strConduitCsv = tarvo::wiring::CastInConduitTable().value_or(L"");
    ctl::Show(Item(ids::kCastIn), !m_strConduitCsv.empty());
    if (!m_strConduitCsv.empty() && m_btnConduit)
        tarvo::wiring::ShowCastInPicture(*m_btnConduit, Handle(), m_strConduitCsv);
    Item(ids::kCastIn).Invalidate();
}

bool CWiringView::CastInIsSplitButton() const
{
    return m_btnConduit != nullptr && m_btnConduit->getType() == CFooButton::BtnSplit;
}

// Fills and shows the part list for one button. False means that nothing was opened: the button
// has no folder, the list is missing or it could not be filled.
bool CWiringView::OpenPartPopup(int ownerButton)
{
    std::wstring folder;
    bool belowParts = true;
    if (ownerButton == ids::kRiser) {
        folder = L"経路\\配線立管\\";
    } else if (ownerButton == ids::kCastIn && !m_strConduitCsv.empty()) {
        const host::PathParts table = host::SplitPath(m_strConduitCsv);
        // For the cast-in part the folder comes from the table's full path: "D:\a\b.csv" gives
        // "D:\a\". Hence belowParts is false, while the riser folder is relative to the parts
        // folder.
        folder = table.drive + table.folder;
        belowParts = false;
    } else {
        return false;
    }
    if (!m_partList || !tarvo::wiring::FillPartIconList(*m_partList, folder, belowParts))
        return false;
    // The paths and the owner are kept on the palette because the choice arrives later as a
    // message with just a button id and an index.
    m_popupPaths = m_partList->Paths();
    m_popupOwner = ownerButton;
    m_partList->SetNotifyId(ownerButton);
    // Saved once: a pop-up replacing a shown one keeps the state from before the first.
    if (CPaletteDialog* set = m_nAutoRollup < 0 ? CPaletteDialog::HostOf(Handle()) : nullptr) {
        // -1 stands for nothing saved, 0 and 1 for the saved state. Rolling up is switched off
        // while the list is open; RestoreAutoRollup puts it back.
        m_nAutoRollup = set->GetAutoRollup() ? 1 : 0;
        set->SetAutoRollup(false);
    }
    (void)m_partList->ShowPopup(Item(ownerButton));
    return true;
}

void CWiringView::TakeChosenPart(int ownerButton, int index)
{
    // A choice for another button than the one last opened, or an index outside the kept paths, is
    // dropped.
    if (ownerButton != m_popupOwner || index < 0 ||
        index >= static_cast<int>(m_popupPaths.size()))
        return;
    const std::wstring& chosen = m_popupPaths[static_cast<std::size_t>(index)];
    if (ownerButton == ids::kRiser) {
        // The part is stored before the command goes out, since the command text itself does not
        // carry the path.
        tarvo::OtherPart() = {chosen, 0};
        (void)ApiComn_sendCommand(L"KX_WIRING_OTHER", true, false, false);
        return;
    }
    const std::wstring table =
        kxcomn::PartDrawingNamesOf(chosen).attributeFile;
    // If the table cannot be stored, the button keeps its present part and picture.
    if (!tarvo::wiring::StoreCastInConduitTable(table))
        return;
    UpdateCastInConduitButton();
    // Chosen while a cast-in part is being dragged: the drawing takes the cursor back, and the
    // drag's next move shows the new part.
    if (tarvo::wiring::CastInDragRunning())
        tarvo::PostActivateToDocument();
}

// Runs when the part list reports that it closed. The saved state is given back if there is one,
// and the marker returns to -1 so that the next pop-up saves afresh. Without a hosting palette set
// the saved state is just forgotten.
void CWiringView::RestoreAutoRollup()
{
    CPaletteDialog* set = CPaletteDialog::HostOf(Handle());
    if (set != nullptr && m_nAutoRollup >= 0)
        set->SetAutoRollup(m_nAutoRollup != 0);
    m_nAutoRollup = -1;
}

// Offers the change of shape by right click when the button is not a split button, which has its
// drop-down part for that. Clicks outside the button's rectangle are ignored; its right and bottom
// edges count as outside.
void CWiringView::OnCastInContextMenu(host::PointPx screen)
{
    const host::WindowHandle castIn = Item(ids::kCastIn);
    if (castIn.IsNull() || !castIn.IsVisible() || CastInIsSplitButton())
        return;
    const host::RectPx rect = castIn.ScreenRect();
    if (screen.x < rect.left || screen.x >= rect.right || screen.y < rect.top ||
        screen.y >= rect.bottom)
        return;
    // The table is read again before the menu opens, so a part that has gone missing since hides
    // the button and ends here.
    UpdateCastInConduitButton();
    if (m_strConduitCsv.empty())
        return;
    constexpr int kChangeShape = 1;
    host::Menu menu;
    (void)menu.AddItem(kChangeShape, L"打込配管形状変更");
    // The menu returns the chosen id instead of sending a command; closing it without a choice
    // returns 0 and opens nothing.
    if (host::TrackPopup(menu, screen, Handle(), host::kTrackReturnCommand) == kChangeShape)
        (void)OpenPartPopup(ids::kCastIn);
}
