/*
 * Builds the dialog window, fills its boxes and turns button clicks into commands sent to the
 * host. The entries read at start stay in m_lists, and Fields() lays the boxes' current selection
 * and text over a copy of them. The number rules work on that copy and need no window;
 * ShowFields() puts their result back. Messages of a running drag also arrive here and go on to
 * the drag handlers. Closing depends on the drag: without one the window ends at once, during one
 * it is only hidden.
 */
#include "AddIn/KXOKikiNo/ui/main_dialog.h"

#include "AddIn/KXOKikiNo/numbers/panel_lists.h"
#include "AddIn/KXOKikiNo/ui/detail_dialog.h"
#include "AddIn/KXOKikiNo/ui/panel_dialog_state.h"
#include "AddIn/shared/dialog_item_at.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"

#include "host/base/numbers.h"
#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dib.h"
#include "host/ui/edit_box.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace {

namespace mid = okikino::main_ids;

// The image list, the bitmaps drawn for it and the shape list all take this size, so they must
// change together.
constexpr int kIconPx = 32;

constexpr auto Control = kxaddin::DialogItemAt;

// Positions are x, y, width and height in dialog units. A combo box's height of 246 includes its
// opened list, so it may exceed the dialog's own 111. The shape list is missing here because
// MakeShapeList creates it at run time.
host::DialogTemplate MainTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = mid::kResource,
                           .caption = L"盤番号設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 159, 111}};
    const unsigned push = kButtonPush | kTabStop;
    const unsigned editable = kComboDropDown | kVScroll | kTabStop;
    t.items = {
        Control(-1, host::kStaticClass, L"工事細目", 6, 6, 30, 9, 0),
        Control(mid::kItem, host::kComboBoxClass, L"", 39, 3, 114, 246,
                kComboDropList | kVScroll | kTabStop),
        Control(-1, host::kStaticClass, L"負荷名称", 6, 24, 30, 9, 0),
        Control(mid::kLoadName, host::kComboBoxClass, L"", 39, 21, 69, 246,
                editable),
        Control(-1, host::kStaticClass, L"番号", 6, 42, 15, 9, 0),
        Control(mid::kNumber, host::kComboBoxClass, L"", 22, 39, 42, 246, editable),
        Control(-1, host::kStaticClass, L"追番", 68, 42, 15, 9, 0),
        Control(mid::kSubNumber, host::kComboBoxClass, L"", 84, 39, 27, 246, editable),
        Control(host::kIdCancel, host::kButtonClass, L"ｷｬﾝｾﾙ", 129, 39, 15, 12, kButtonPush),
        Control(mid::kCountUp, host::kButtonClass, L"記入（設定）後に自動ｶｳﾝﾄｱｯﾌﾟする。", 9, 60,
                126, 9, kButtonAutoCheckBox | kTabStop),
        Control(mid::kWrite, host::kButtonClass, L"記入", 9, 85, 33, 15, push),
        Control(mid::kDetail, host::kButtonClass, L"詳", 45, 85, 15, 15, push),
        Control(mid::kGet, host::kButtonClass, L"取得", 75, 85, 33, 15, push),
        Control(mid::kSet, host::kButtonClass, L"設定", 114, 85, 33, 15, push),
        // The frames last, below the buttons they hold.
        Control(-1, host::kButtonClass, L"番号", 3, 75, 63, 30, kButtonGroupBox),
        Control(-1, host::kButtonClass, L"情報", 69, 75, 84, 30, kButtonGroupBox),
    };
    return t;
}

// Gives -1 when no entry is selected, which is also the state after free text was typed into an
// editable box.
int Selection(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

// Entries are appended in order and no box has a sorting style, so a position in the box is also
// the index in the entries vector.
void AddEntries(host::WindowHandle combo, const host::StringList& entries)
{
    for (const std::wstring& entry : entries)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(entry.c_str()));
}

// Typed text arrives as selection -1 with the text filled in; the entries come unchanged from
// lists.
okikino::ComboField ReadField(host::WindowHandle combo, const okikino::ComboField& lists)
{
    okikino::ComboField field = lists;
    field.selection = Selection(combo);
    field.text = combo.Text();
    return field;
}

// Selection -1 clears the box, so the free text has to be set after it. With a real selection the
// box shows that entry and field.text is not used.
void ShowField(host::WindowHandle combo, const okikino::ComboField& field)
{
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(field.selection));
    if (field.selection < 0)
        (void)combo.SetText(field.text);
}

void SendCommand(const wchar_t* name)
{
    (void)ApiComn_sendCommand(name, true, false, true);
}

// The message is posted, so the view handles it only once its message loop gets there. Without a
// current document nothing happens.
void ActivateDrawing()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

}  // namespace

CMainDlg::CMainDlg(host::Window* parent) : host::Dialog(MainTemplate(), parent) {}

// The shape list only borrows the icons; MakeShapeList collected their handles so that they can be
// destroyed here.
CMainDlg::~CMainDlg()
{
    for (host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
}

bool CMainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The cancel button is there for Esc only.
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    const okikino::SymbolTextSize size = okikino::ReadSymbolTextSize(okikino::ConfigPath());
    m_textHeight = size.height;
    m_widthFactor = size.widthFactor;
    const okikino::PanelLists lists = okikino::ReadPanelLists(okikino::ListFolder());
    std::vector<std::wstring> paths;
    // Both vectors grow together, so the shape at list position i has its value in
    // m_shapeValues[i].
    for (const okikino::ShapeEntry& shape : lists.shapes) {
        paths.push_back(shape.path);
        m_shapeValues.push_back(shape.value);
    }
    MakeShapeList(paths);
    m_lists.item.entries = lists.itemNames;
    // The codes have no box of their own; Fields() hands them on together with the boxes' state.
    m_lists.itemCodes = lists.itemCodes;
    m_lists.loadName.entries = lists.loadNames;
    m_lists.number.entries = lists.numbers;
    // A blank first entry lets the user pick "no number". It must go in before FillLists, so that
    // box and vector count alike: numbers {"1", "2"} become {"", "1", "2"}, and selecting "2"
    // gives 2 in both.
    m_lists.number.entries.insert(m_lists.number.entries.begin(), L"");
    m_lists.subNumber.entries = lists.subNumbers;
    m_lists.subNumber.entries.insert(m_lists.subNumber.entries.begin(), L"");
    FillLists();
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

// Works in two passes: the pictures go into a temporary image list, then each is taken out as an
// icon and added with its caption. The icons are separate objects and outlive the image list.
void CMainDlg::MakeShapeList(const std::vector<std::wstring>& paths)
{
    using namespace host::style;
    // These are corners, not a size: left 114 leaves 6 units after the load name box (39 + 69 =
    // 108), and right 153 is in line with the item box's end (39 + 114). The height again includes
    // the opened list.
    const host::RectPx rect = host::DialogUnitsToPixels({114, 21, 153, 132},
                                                        host::DialogBaseUnits(Template()));
    // If creation fails the dialog still opens, but SelectedShape() then gives -1 and OnWrite
    // refuses to start.
    if (!m_cbShape.Create(kChild | kVisible | kVScroll | kTabStop | kComboOwnerDrawVariable |
                              kComboHasStrings | kComboDropList,
                          rect, Handle(), mid::kShape, {kIconPx, kIconPx}))
        return;
    // The selection field shows the whole picture with its caption.
    (void)host::Send(m_cbShape.Handle(), host::msg::kComboSetItemHeight,
                     static_cast<host::WParam>(-1), kIconPx + 10);
    host::ImageList images;
    (void)images.Create(kIconPx, kIconPx, host::image_list::kColor | host::image_list::kMask);
    for (const std::wstring& path : paths) {
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, path.c_str(), Handle(), {0, 0, kIconPx, kIconPx}, 0);
        (void)images.Add(bitmap.image, host::Rgb{255, 255, 255});
    }
    // A shape without an icon is still added with its caption; leaving it out would shift the
    // later positions against m_shapeValues.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::wstring caption;
        KxComn_GetPartsInfo(paths[i], &caption, nullptr, nullptr, nullptr, nullptr);
        const host::IconHandle icon = images.ExtractIcon(static_cast<int>(i));
        if (icon != host::kNoIcon)
            m_icons.push_back(icon);
        (void)m_cbShape.AddIcon(icon, caption);
    }
    (void)host::Send(m_cbShape.Handle(), host::msg::kComboSetCurSel, 0);
}

// Only the item box gets a first selection, since it takes no typed text; the other three start
// empty. With no item entries its selection stays -1.
void CMainDlg::FillLists()
{
    AddEntries(Item(mid::kItem), m_lists.item.entries);
    if (!m_lists.item.entries.empty())
        (void)host::Send(Item(mid::kItem), host::msg::kComboSetCurSel, 0);
    AddEntries(Item(mid::kLoadName), m_lists.loadName.entries);
    AddEntries(Item(mid::kNumber), m_lists.number.entries);
    AddEntries(Item(mid::kSubNumber), m_lists.subNumber.entries);
}

okikino::PanelFields CMainDlg::Fields() const
{
    okikino::PanelFields fields;
    fields.item = ReadField(Item(mid::kItem), m_lists.item);
    fields.itemCodes = m_lists.itemCodes;
    fields.loadName = ReadField(Item(mid::kLoadName), m_lists.loadName);
    fields.number = ReadField(Item(mid::kNumber), m_lists.number);
    fields.subNumber = ReadField(Item(mid::kSubNumber), m_lists.subNumber);
    return fields;
}

// Only selections and texts are written back. Changes to the entries or item codes in fields do
// not reach the boxes or m_lists.
void CMainDlg::ShowFields(const okikino::PanelFields& fields)
{
    ShowField(Item(mid::kItem), fields.item);
    ShowField(Item(mid::kLoadName), fields.loadName);
    ShowField(Item(mid::kNumber), fields.number);
    ShowField(Item(mid::kSubNumber), fields.subNumber);
}

std::wstring CMainDlg::ComposeNumber() const
{
    // The okikino:: prefix is needed: the plain name would find this member first.
    return okikino::ComposeNumber(Fields());
}

void CMainDlg::SetFromEquipment(const std::wstring& code, const std::wstring& number)
{
    okikino::PanelFields fields = Fields();
    okikino::SetFromEquipment(fields, code, number);
    ShowFields(fields);
}

bool CMainDlg::GetItemCode(std::wstring& code) const
{
    return okikino::GetItemCode(Fields(), code);
}

// The check box state is passed on, not decided on here. The boxes are rewritten only when the
// rule reports a change, so otherwise they are not touched.
void CMainDlg::CountUp()
{
    okikino::PanelFields fields = Fields();
    const bool on = host::Send(Item(mid::kCountUp), host::msg::kButtonGetCheck) == 1;
    if (okikino::CountUp(fields, on))
        ShowFields(fields);
}

// With 3 shapes, position 2 is returned as it is; no selection passes the range test as -1 and is
// returned as -1. A list that was never created gives -1 too.
int CMainDlg::SelectedShape() const
{
    if (!m_cbShape.Handle().Exists())
        return -1;
    const int at = Selection(m_cbShape.Handle());
    return at < ShapeCount() ? at : -1;
}

int CMainDlg::ShapeCount() const
{
    return m_cbShape.Handle().Exists()
               ? static_cast<int>(host::Send(m_cbShape.Handle(), host::msg::kComboGetCount))
               : 0;
}

void CMainDlg::OnWrite()
{
    if (SelectedShape() < 0) {
        (void)host::ShowMessageBox(Handle(), L"作図形状を選択して下さい。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    // Set before the command is sent, so that the mode is already in place whenever the command
    // runs.
    okikino::FollowUp() = 1;
    ActivateDrawing();
    SendCommand(L"KX_OKIKINO_WRITE");
}

// Leaves the follow-up mode and m_number as the last 記入 or 設定 set them.
void CMainDlg::OnGet()
{
    ActivateDrawing();
    SendCommand(L"KX_OKIKINO_GET");
}

void CMainDlg::OnSet()
{
    // The number is fixed at the moment of the click; later changes in the boxes do not alter
    // m_number.
    m_number = ComposeNumber();
    okikino::FollowUp() = 2;
    ActivateDrawing();
    SendCommand(L"KX_OKIKINO_SETATT");
}

// Leaving the detail dialog by anything but OK keeps the present height and width factor.
void CMainDlg::OnDetail()
{
    CDetailDlg detail(this, Item(mid::kDetail));
    if (detail.RunModal() != host::kIdOk)
        return;
    m_textHeight = host::WtoF(detail.m_heightText);
    m_widthFactor = host::WtoF(detail.m_widthText);
}

void CMainDlg::OnAccept() {}

void CMainDlg::OnDismiss()
{
    // Comes first on both paths: MainDialog() then gives null even while the hidden window still
    // exists, and the next ShowMainDialog makes a new dialog.
    okikino::ForgetMainDialog(this);
    // The running drag still reports to this window: hidden, it answers the next move by
    // cancelling the command, and goes when the drag has ended.
    if (m_placing) {
        (void)Handle().Show(host::ShowCommand::Hide);
        m_closeAfterDrag = true;
        return;
    }
    // This ends the window only; the object stays with the add-in's state until FreeClosed runs.
    End(host::kIdCancel);
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    // Answering 1 lets this modeless dialog keep the keyboard focus, so the user can type in its
    // boxes.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // lParam carries the address of the drag's data; a message without it is answered with 0 and
    // reaches no handler.
    if (m.id == DRAGMSG_MOVE || m.id == DRAGMSG_CANCEL || m.id == DRAGMSG_ACCEPT) {
        auto* data = host::PointerFromParam<dragdata>(m.lParam);
        if (data == nullptr)
            return 0;
        if (m.id == DRAGMSG_MOVE)
            return OnDragMove(*data);
        return m.id == DRAGMSG_CANCEL ? OnDragCancel(*data) : OnDragOk(*data);
    }
    // A click packs the notification into the high word and the control's number into the low
    // word: 204 there leads to OnWrite.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case mid::kWrite:
                OnWrite();
                return 0;
            case mid::kGet:
                OnGet();
                return 0;
            case mid::kSet:
                OnSet();
                return 0;
            case mid::kDetail:
                OnDetail();
                return 0;
            // The cancel button goes on to the base class, as does the count-up box, which
            // switches its own check mark.
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
