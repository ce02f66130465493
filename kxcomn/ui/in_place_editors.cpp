// The in-place editors of the property list: the edit box, and the drop-down with its text field,
// its hidden store of choices and the list or pop-up menu that offers them.
#include "kxcomn/ui/in_place_editors.h"

#include "kxcomn/ui/property_list_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_object.h"
#include "host/ui/input_messages.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/windows.h"

#include <algorithm>

// The system's horizontal scroll-bar arrow width, which the host's scroll bars are drawn with.
int inPlaceButtonWidth = host::kScrollBarPx;

namespace kxcomn {

host::FontSpec FontOfWindow(host::WindowHandle window)
{
    const host::FontSpec* font = host::FontObjectSpec(host::WindowFont(window));
    return font != nullptr ? *font : host::FontSpec{};
}

void TakeParentFont(host::WindowHandle window)
{
    host::SetWindowFont(window, host::WindowFont(window.Parent()));
}

}  // namespace kxcomn

namespace {

using kxcomn::kKeyEnter;
using kxcomn::kKeyEscape;
using kxcomn::kKeyTab;

// The window a part reports to: its owner when it has one, else its parent.
host::WindowHandle OwnerOrParent(host::WindowHandle window)
{
    const host::WindowHandle owner = window.Owner();
    return owner.IsNull() ? window.Parent() : owner;
}

bool IsKeyDownOf(const host::Message& m, host::WindowHandle window)
{
    return m.id == host::msg::kKeyDown && m.window == window;
}

int VirtualKeyOf(const host::Message& m)
{
    return static_cast<int>(m.wParam);
}

// A rectangle one pixel shorter at top and bottom: the edit box sits inside the row's lines.
host::RectPx InsideRowLines(host::RectPx rect)
{
    rect.Inflate(0, -1);
    return rect;
}

// The choose message for the selected row of a choice list; nothing when none is selected.
void SendChoiceOf(host::ListBox& list, host::WindowHandle owner)
{
    const int selected = list.Selection();
    host::Send(owner, kxcomn::kDropDownChooseMessage, static_cast<host::WParam>(selected),
               list.ItemData(selected));
}

// Tab and Esc close the choices, Enter chooses the selected one; all three are consumed.
bool TakeChoiceKey(host::ListBox& list, host::WindowHandle owner, const host::Message& m)
{
    if (!IsKeyDownOf(m, list.Handle()))
        return false;
    switch (VirtualKeyOf(m)) {
        case kKeyTab:
        case kKeyEscape:
            host::Send(owner, kxcomn::kDropDownCloseMessage);
            return true;
        case kKeyEnter:
            SendChoiceOf(list, owner);
            return true;
        default:
            return false;
    }
}

bool ReleasedInside(const host::ListBox& list, const host::Message& m)
{
    return list.Handle().ClientRect().Contains(host::PointFromLParam(m.lParam));
}

}  // namespace

// ---- CInPlaceEditImp

CInPlaceEditImp::CInPlaceEditImp(std::wstring initialText) : m_initialText(std::move(initialText))
{
}

CInPlaceEditImp::~CInPlaceEditImp() = default;

bool CInPlaceEditImp::CreateOver(host::WindowHandle parent, const host::RectPx& rect,
                                 unsigned extraStyles)
{
    return Create({.className = std::wstring(host::kEditClass),
                   .style = host::style::kChild | host::style::kVisible |
                            host::style::kEditAutoHScroll | extraStyles,
                   .rect = InsideRowLines(rect),
                   .parent = parent,
                   .id = kxcomn::kEditorControlId});
}

void CInPlaceEditImp::MoveValueEdit(const host::RectPx& rect)
{
    Handle().Place(InsideRowLines(rect), false);
}

void CInPlaceEditImp::SetValueText(std::wstring_view text)
{
    m_initialText = std::wstring(text);
    Handle().SetText(text);
    SetSel(0, -1);
}

void CInPlaceEditImp::OnEditDone() {}

host::LResult CInPlaceEditImp::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            if (result == -1)
                return result;
            kxcomn::TakeParentFont(Handle());
            Handle().SetText(m_initialText);
            return result;
        }
        case host::msg::kEraseBackground:
            return 1;
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            OnEditDone();
            return result;
        }
        default:
            return Default(m);
    }
}

bool CInPlaceEditImp::PreTranslate(host::Message& m)
{
    if (!IsKeyDownOf(m, Handle()))
        return false;
    const int key = VirtualKeyOf(m);
    if (key != kKeyTab && key != kKeyEnter && key != kKeyEscape)
        return false;
    host::RemoveCharOfKeyDown(m);
    // The list commits on its own when the box loses the focus, whichever key it was.
    const host::WindowHandle list = Handle().Parent();
    list.TakeFocus();
    if (key == kKeyEnter)
        host::Send(list.Parent(), kxcomn::kValueConfirmedMessage);
    return true;
}

// ---- CInPlaceEditPropItemString

CInPlaceEditPropItemString::CInPlaceEditPropItemString(std::wstring initialText)
    : CInPlaceEditImp(std::move(initialText))
{
}

CInPlaceEditPropItemString::~CInPlaceEditPropItemString() = default;

std::unique_ptr<CInPlaceEditPropItemString> CInPlaceEditPropItemString::CreateValueEdit(
    std::wstring text, host::WindowHandle parent, const host::RectPx& rect, unsigned extraStyles)
{
    auto edit = std::make_unique<CInPlaceEditPropItemString>(std::move(text));
    if (!edit->CreateOver(parent, rect, extraStyles))
        return nullptr;
    return edit;
}

void CInPlaceEditPropItemString::OnEditDone()
{
    host::Send(OwnerOrParent(Handle()), kxcomn::kEditorCommitMessage);
}

// ---- CInPlaceCBEditImp

CInPlaceCBEditImp::~CInPlaceCBEditImp() = default;

host::LResult CInPlaceCBEditImp::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kEraseBackground)
        return 1;
    return Default(m);
}

bool CInPlaceCBEditImp::PreTranslate(host::Message& m)
{
    if (!IsKeyDownOf(m, Handle()))
        return false;
    switch (VirtualKeyOf(m)) {
        case kKeyTab:
        case kKeyEnter:
        case kKeyEscape:
            host::RemoveCharOfKeyDown(m);
            m_owner.Parent().TakeFocus();
            return true;
        case kxcomn::kKeyUp:
        case kxcomn::kKeyDown:
            host::Send(m_owner, kxcomn::kDropDownStepMessage, m.wParam);
            return true;
        default:
            return false;
    }
}

// ---- CInPlaceCBListBoxImp

CInPlaceCBListBoxImp::~CInPlaceCBListBoxImp() = default;

host::LResult CInPlaceCBListBoxImp::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kLeftButtonUp && ReleasedInside(*this, m)) {
        host::ReleaseMouse();
        const host::LResult result = Default(m);
        SendChoiceOf(*this, m_owner);
        return result;
    }
    return Default(m);
}

bool CInPlaceCBListBoxImp::PreTranslate(host::Message& m)
{
    return TakeChoiceKey(*this, m_owner, m);
}

// ---- CInPlaceCBListImp

CInPlaceCBListImp::~CInPlaceCBListImp() = default;

host::LResult CInPlaceCBListImp::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            if (result != -1)
                Handle().TakeFocus();
            return result;
        }
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            // Posted, so the list goes once the focus change it is part of is over.
            host::Post(Handle(), host::msg::kClose);
            return result;
        }
        case host::msg::kLeftButtonUp: {
            const host::LResult result = Default(m);
            if (ReleasedInside(*this, m))
                SendChoiceOf(*this, m_owner);
            return result;
        }
        default:
            return Default(m);
    }
}

bool CInPlaceCBListImp::PreTranslate(host::Message& m)
{
    return TakeChoiceKey(*this, m_owner, m);
}

bool CInPlaceCBListImp::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kCommand ||
        static_cast<int>(host::HighWord(m.wParam)) != host::notify::kComboCloseUp)
        return false;
    host::Send(m_owner, kxcomn::kDropDownCloseMessage);
    Handle().Parent().TakeFocus();
    result = 0;
    return true;
}

void CInPlaceCBListImp::OnFinalDestroy()
{
    // Made with new when the button was pressed; nobody else holds it.
    delete this;
}

// ---- CInPlaceComboBoxImp

CInPlaceComboBoxImp::CInPlaceComboBoxImp() = default;

CInPlaceComboBoxImp::~CInPlaceComboBoxImp()
{
    // The store is a child of another window: it goes with this drop-down, before it.
    m_store.reset();
    m_textField.reset();
}

std::unique_ptr<CInPlaceComboBoxImp> CInPlaceComboBoxImp::CreateDropDown(host::WindowHandle parent,
                                                                         const host::RectPx& rect)
{
    auto dropDown = std::make_unique<CInPlaceComboBoxImp>();
    if (!dropDown->Create({.style = host::style::kChild | host::style::kVisible,
                           .rect = rect,
                           .parent = parent,
                           .id = kxcomn::kEditorControlId}))
        return nullptr;
    return dropDown;
}

host::RectPx CInPlaceComboBoxImp::ButtonRect() const
{
    const host::RectPx client = Handle().ClientRect();
    return {client.right - inPlaceButtonWidth, client.top, client.right, client.bottom};
}

int CInPlaceComboBoxImp::OnCreate(const host::Message& m)
{
    if (Default(m) == -1)
        return -1;
    const host::WindowHandle parent = Handle().Parent();
    const host::WindowHandle grandParent = parent.Parent();
    const host::FontHandle font = host::WindowFont(parent);

    host::RectPx field = InsideRowLines(Handle().ClientRect());
    field.right -= inPlaceButtonWidth;
    auto textField = std::make_unique<CInPlaceCBEditImp>(Handle());
    if (!textField->Create({.className = std::wstring(host::kEditClass),
                            .style = host::style::kChild | host::style::kVisible |
                                     host::style::kDisabled | host::style::kEditAutoHScroll,
                            .rect = field,
                            .parent = Handle(),
                            .id = kxcomn::kDropDownTextFieldId}))
        return 0;
    host::SetWindowFont(textField->Handle(), font);
    m_textField = std::move(textField);

    // The store lies below the field, in the client coordinates of the parent's parent.
    const host::RectPx below{field.left, field.bottom + 2, field.right + inPlaceButtonWidth - 1,
                             field.bottom + 100};
    auto store = std::make_unique<CInPlaceCBListBoxImp>(Handle());
    if (!store->Create({.className = std::wstring(host::kListBoxClass),
                        .style = host::style::kChild | host::style::kBorder | host::style::kVScroll,
                        .rect = host::MapRect(Handle(), grandParent, below),
                        .parent = grandParent,
                        .id = kxcomn::kDropDownStoreId}))
        return 0;
    m_store = std::move(store);
    return 0;
}

void CInPlaceComboBoxImp::Paint(const host::Message& m)
{
    host::PaintScope scope(m);
    const bool dropped = m_store != nullptr && m_store->Handle().IsVisible();
    scope.Target().DrawControlPart(ButtonRect(), host::part::kScroll,
                                   host::part::kScrollDown | (dropped ? host::part::kPushed : 0u));
}

host::LResult CInPlaceComboBoxImp::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate:
            return OnCreate(m);
        case host::msg::kPaint:
            Paint(m);
            return 0;
        case host::msg::kEraseBackground:
            return 1;
        case host::msg::kSize: {
            const host::LResult result = Default(m);
            if (m_textField) {
                const host::RectPx client = Handle().ClientRect();
                m_textField->Handle().PlaceEx(
                    {}, {0, 0, client.Width() - inPlaceButtonWidth, client.Height()},
                    host::place::kNoMove | host::place::kNoZOrder | host::place::kNoActivate);
            }
            return result;
        }
        case host::msg::kLeftButtonDown: {
            const host::LResult result = Default(m);
            if (ButtonRect().Contains(host::PointFromLParam(m.lParam)))
                PressButton();
            return result;
        }
        case host::msg::kUserClick:
            // A click on the drop-down, as a window action makes it, opens its list.
            PressButton();
            return 1;
        case kxcomn::kDropDownCloseMessage:
            Close();
            return 1;
        case kxcomn::kDropDownChooseMessage:
            Choose(static_cast<int>(static_cast<host::LParam>(m.wParam)));
            return 1;
        case kxcomn::kDropDownStepMessage:
            Step(static_cast<int>(m.wParam));
            return 1;
        default:
            return Default(m);
    }
}

void CInPlaceComboBoxImp::PressButton()
{
    if (!m_store)
        return;
    const host::WindowHandle parent = Handle().Parent();
    const host::RectPx at =
        host::MapRect(m_store->Handle().Parent(), parent, m_store->Handle().PlacedRect());
    // The list deletes itself when its window goes.
    auto* dropped = new CInPlaceCBListImp(Handle());
    if (!dropped->Create(
            {.className = std::wstring(host::kListBoxClass),
             .style = host::style::kChild | host::style::kBorder | host::style::kVScroll,
             .rect = at,
             .parent = parent,
             .id = kxcomn::kDroppedListId}))
        return;
    for (int i = 0; i < m_store->Count(); ++i)
        dropped->AddString(m_store->ItemText(i));
    if (m_current != -1)
        dropped->SetSelection(m_current);

    const auto* list = dynamic_cast<const CPropertyListCtrl*>(host::Window::FromHandle(parent));
    if (list == nullptr || list->ShowsCategories()) {
        dropped->Handle().Show(host::ShowCommand::Show);
        return;
    }
    // A plain list (categories hidden) offers the choices as a menu at its top-right corner.
    host::Menu menu;
    for (int i = 0; i < m_store->Count(); ++i)
        menu.AddItem(i + 1, m_store->ItemText(i));
    const host::RectPx listRect = parent.ScreenRect();
    const int chosen =
        host::TrackPopup(menu, {listRect.right, listRect.top}, Handle(), host::kTrackReturnCommand);
    if (chosen > 0)
        host::Send(Handle(), kxcomn::kDropDownChooseMessage, static_cast<host::WParam>(chosen - 1),
                   m_store->ItemData(chosen - 1));
    else
        host::Send(Handle(), kxcomn::kDropDownCloseMessage);
}

void CInPlaceComboBoxImp::Close()
{
    if (m_store)
        m_store->Handle().Show(host::ShowCommand::Hide);
    const host::RectPx button = ButtonRect();
    Handle().Invalidate(&button, false);
    OwnerOrParent(Handle()).TakeFocus();
}

void CInPlaceComboBoxImp::Choose(int index)
{
    Close();
    m_current = index;
    if (m_textField && m_store) {
        m_textField->Handle().SetText(m_store->ItemText(index));
        m_textField->SetSel(0, -1);
    }
    const host::WindowHandle target = OwnerOrParent(Handle());
    host::Send(target, kxcomn::kEditorCommitMessage);
    host::Send(Handle().Parent().Parent(), kxcomn::kValueConfirmedMessage);
}

void CInPlaceComboBoxImp::Step(int key)
{
    const int count = m_store ? m_store->Count() : 0;
    if (count == 0)
        return;
    if (key == kxcomn::kKeyUp) {
        if (m_current > 0)
            SelectChoice(m_current - 1, true);
    } else if (m_current < count - 1) {
        SelectChoice(m_current + 1, true);
    }
}

void CInPlaceComboBoxImp::MoveDropDown(const host::RectPx& rect)
{
    const host::WindowHandle parent = Handle().Parent();
    const host::RectPx covered = Handle().PlacedRect();
    parent.Invalidate(&covered, true);
    Handle().Place(rect, false);
    const host::RectPx inGrandParent = host::MapRect(parent, parent.Parent(), rect);
    if (m_store) {
        const host::WindowHandle store = m_store->Handle();
        store.Place(host::MakeRectPx({inGrandParent.left, inGrandParent.bottom + 1},
                                     store.PlacedRect().Size()),
                    false);
    }
    if (const host::WindowHandle dropped = parent.Child(kxcomn::kDroppedListId); !dropped.IsNull())
        dropped.Place({rect.left, rect.bottom + 1, rect.right, rect.bottom + 1 + m_storeHeight});
}

void CInPlaceComboBoxImp::ResetChoices()
{
    if (m_store)
        m_store->ResetContent();
    m_current = -1;
}

void CInPlaceComboBoxImp::AddChoice(std::wstring_view text, host::LParam itemData)
{
    if (!m_store)
        return;
    const int at = m_store->AddString(text);
    m_store->SetItemData(at, itemData);
}

void CInPlaceComboBoxImp::FitChoiceHeight()
{
    constexpr int kMaxChoiceHeightPx = 128;
    const int count = m_store ? m_store->Count() : 0;
    m_storeHeight =
        count == 0 ? kMaxChoiceHeightPx : std::min(count * inPlaceButtonWidth, kMaxChoiceHeightPx);
    if (m_store)
        m_store->Handle().PlaceEx(
            {}, {0, 0, Handle().ClientRect().Width() - 1, m_storeHeight},
            host::place::kNoMove | host::place::kNoZOrder | host::place::kNoActivate);
}

int CInPlaceComboBoxImp::SelectChoice(int index, bool notify)
{
    if (!m_store || index >= m_store->Count())
        return -1;
    const int result = m_store->SetSelection(index);
    if (result == -1)
        return -1;
    if (m_textField) {
        m_textField->Handle().SetText(m_store->ItemText(index));
        m_textField->SetSel(0, -1);
    }
    m_current = index;
    if (notify)
        host::Send(OwnerOrParent(Handle()), kxcomn::kEditorCommitMessage);
    return result;
}
