// The small windows the property list lays over a row's value cell: an edit box for free text and
// a drop-down for a value chosen from a list (a text field, a hidden store of the choices and a
// list that drops down on demand). They tell the list and its parent by private messages when a
// value is to be taken over.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/edit_box.h"
#include "host/ui/framework.h"
#include "host/ui/list_box.h"
#include "host/ui/painting.h"

#include <memory>
#include <string>
#include <string_view>

// The drop-down's button width and the row height of its choice list: the system's horizontal
// scroll-bar arrow width, as the library found it when it was loaded.
KXCOMN_API extern int inPlaceButtonWidth;

namespace kxcomn {

// Private messages of the property list's editors (their numbers are what the views compare).
// Commit: take the editor's value into the current item (to the list). Close, choose (wParam the
// choice index, lParam its item data) and step (wParam the arrow key): inside the drop-down. Value
// confirmed: the user confirmed a value with Enter or a choice (to the list's parent).
inline constexpr host::MessageId kEditorCommitMessage = 0x0403;
inline constexpr host::MessageId kDropDownCloseMessage = 0x0404;
inline constexpr host::MessageId kDropDownChooseMessage = 0x0405;
inline constexpr host::MessageId kDropDownStepMessage = 0x0406;
inline constexpr host::MessageId kValueConfirmedMessage = 0x3401;

// Control ids of the editors and of the drop-down's parts.
inline constexpr int kEditorControlId = 1;
inline constexpr int kDropDownTextFieldId = 2;
inline constexpr int kDropDownStoreId = 3;
inline constexpr int kDroppedListId = 4;

// The platform's virtual-key codes the editors and the list react to.
inline constexpr int kKeyTab = 0x09;
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyNumpadPlus = 0x6B;
inline constexpr int kKeyNumpadMinus = 0x6D;

// The logical font of the font object a window was given (kSetFont); the default font when it
// has none.
KXCOMN_API host::FontSpec FontOfWindow(host::WindowHandle window);
// Gives a window its parent's font object, as in-place editors show their list's font.
KXCOMN_API void TakeParentFont(host::WindowHandle window);

}  // namespace kxcomn

// An edit box laid over a value cell: takes its parent's font, does not erase its background, and
// hands the focus back to its parent on Tab, Enter or Esc (Enter also tells the parent's parent
// that the value was confirmed). Esc and Tab do not cancel: the value is still committed when
// the box loses the focus.
class KXCOMN_API CInPlaceEditImp : public host::EditBox {
public:
    explicit CInPlaceEditImp(std::wstring initialText);
    ~CInPlaceEditImp() override;

    // Moves the box over rect (the value cell, shrunk by one pixel at top and bottom) without
    // repainting.
    void MoveValueEdit(const host::RectPx& rect);
    // Shows text with all of it selected and the caret scrolled into view.
    void SetValueText(std::wstring_view text);
    // Called when the box has lost the focus. Does nothing here.
    virtual void OnEditDone();

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

protected:
    // Creates the window over rect shrunk by one pixel at top and bottom: child, visible,
    // horizontal auto-scroll and extraStyles, control id 1. False when it cannot be created.
    bool CreateOver(host::WindowHandle parent, const host::RectPx& rect, unsigned extraStyles);

private:
    std::wstring m_initialText;
};

// The edit box of a free-text property: losing the focus asks the list to commit the value.
class KXCOMN_API CInPlaceEditPropItemString : public CInPlaceEditImp {
public:
    explicit CInPlaceEditPropItemString(std::wstring initialText);
    ~CInPlaceEditPropItemString() override;

    // A new box holding text over rect of parent; null when the window cannot be created.
    static std::unique_ptr<CInPlaceEditPropItemString> CreateValueEdit(std::wstring text,
                                                                       host::WindowHandle parent,
                                                                       const host::RectPx& rect,
                                                                       unsigned extraStyles = 0);
    // Sends the commit message to the parent (the property list).
    void OnEditDone() override;
};

// The drop-down's text field: disabled, shows the chosen text; Tab, Enter and Esc give the focus
// back to the list, the arrow keys step through the choices.
class KXCOMN_API CInPlaceCBEditImp : public host::EditBox {
public:
    explicit CInPlaceCBEditImp(host::WindowHandle owner) : m_owner(owner) {}
    ~CInPlaceCBEditImp() override;
    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

private:
    host::WindowHandle m_owner;
};

// The hidden list box that stores the drop-down's choices (text and item data each). It answers
// the keys and the button release as the dropped list does.
class KXCOMN_API CInPlaceCBListBoxImp : public host::ListBox {
public:
    explicit CInPlaceCBListBoxImp(host::WindowHandle owner) : m_owner(owner) {}
    ~CInPlaceCBListBoxImp() override;
    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

private:
    host::WindowHandle m_owner;
};

// The list that drops down when the drop-down's button is pressed. It takes the focus when made,
// closes (and deletes itself) when it loses it, and reports a choice to the drop-down.
class KXCOMN_API CInPlaceCBListImp : public host::ListBox {
public:
    explicit CInPlaceCBListImp(host::WindowHandle owner) : m_owner(owner) {}
    ~CInPlaceCBListImp() override;
    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // The window is gone: the object deletes itself.
    void OnFinalDestroy() override;

private:
    host::WindowHandle m_owner;
};

// A drop-down laid over a value cell: a disabled text field, a button, the hidden store of the
// choices (a child of the parent's parent) and, on a press of the button, a dropped list or, over
// a property list that hides its categories, a pop-up menu of the choices.
class KXCOMN_API CInPlaceComboBoxImp : public host::Window {
public:
    CInPlaceComboBoxImp();
    ~CInPlaceComboBoxImp() override;

    // A new drop-down over rect of parent (child, visible, empty title, control id 1); null when
    // the window cannot be created.
    static std::unique_ptr<CInPlaceComboBoxImp> CreateDropDown(host::WindowHandle parent,
                                                               const host::RectPx& rect);

    // Moves to rect (the parent's client coordinates) without repainting, with the store and a
    // dropped list below it.
    void MoveDropDown(const host::RectPx& rect);
    // Empties the store; the current index becomes -1.
    void ResetChoices();
    void AddChoice(std::wstring_view text, host::LParam itemData);
    // The dropped list's height: the number of choices times the button width, at most 128
    // (128 when there are none); the store takes it.
    void FitChoiceHeight();
    // Selects choice index and shows its text; with notify the parent is asked to commit. The
    // store's answer, or -1 (nothing changed) for an index outside the choices.
    int SelectChoice(int index, bool notify);

    int CurrentIndex() const { return m_current; }
    int StoreHeight() const { return m_storeHeight; }
    // Null until the window is created (or when creating the parts failed).
    CInPlaceCBEditImp* TextField() const { return m_textField.get(); }
    CInPlaceCBListBoxImp* ChoiceStore() const { return m_store.get(); }
    // The client area's rightmost button-width pixels.
    host::RectPx ButtonRect() const;

    host::LResult OnMessage(host::Message& m) override;

private:
    int OnCreate(const host::Message& m);
    void Paint(const host::Message& m);
    void PressButton();
    // The close, choose and step messages.
    void Close();
    void Choose(int index);
    void Step(int key);

    int m_current = -1;
    int m_storeHeight = 0;
    std::unique_ptr<CInPlaceCBEditImp> m_textField;
    std::unique_ptr<CInPlaceCBListBoxImp> m_store;
};
