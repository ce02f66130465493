// CGridEdit: the virtual grid's in-place editor. An edit box laid over the grid's edit cell that
// can carry a small button at its right end (an ellipsis, or the arrow of a drop-down pick list).
// The grid supplies the texts, styles and choices and decides when the editor shows; the editor
// only shows, collects keys and hands values back (Return and modified arrows move the grid's
// focus, Escape goes to the grid's cancel, losing the focus ends the edit).
#pragma once

#include "kxcomn/export.h"

#include "host/ui/edit_box.h"
#include "host/ui/framework.h"
#include "host/ui/list_box.h"

#include <memory>
#include <string>

class CVirtualGridCtrl;
class CGridEdit;

// The grid posts it to its editor after a click on a pick-list cell: select all the text.
inline constexpr host::MessageId kGridEditSelectAllMessage = 0x806F;
// Edit styles.
inline constexpr int kGridEditPlain = 0;
inline constexpr int kGridEditEllipsis = 1;
inline constexpr int kGridEditPickList = 2;
inline constexpr int kGridEditPickListFree = 3;

// The button at the editor's right end, drawn by itself: three dots or a down arrow.
class KXCOMN_API CGridButton : public host::Window {
public:
    explicit CGridButton(CGridEdit* editor) : m_editor(editor) {}
    bool IsPressed() const { return m_pressed; }
    host::LResult OnMessage(host::Message& m) override;

private:
    void Paint(const host::Message& m);
    CGridEdit* m_editor;
    bool m_pressed = false;
};

// The pick list that drops down under the cell: a pop-up list owned by the grid.
class KXCOMN_API CGridListBox : public host::ListBox {
public:
    explicit CGridListBox(CGridEdit* editor) : m_editor(editor) {}
    host::LResult OnMessage(host::Message& m) override;
    // Where the next drop-down goes (screen pixels).
    host::RectPx m_bounds{};

private:
    CGridEdit* m_editor;
};

class KXCOMN_API CGridEdit : public host::EditBox {
public:
    CGridEdit();
    ~CGridEdit() override;

    void SetGrid(CVirtualGridCtrl* grid) { m_grid = grid; }
    CVirtualGridCtrl* GetGrid() const { return m_grid; }
    int GetEditStyle() const { return m_editStyle; }
    bool IsListVisible() const { return m_listVisible; }
    int GetDropDownRows() const { return m_dropDownRows; }
    void SetDropDownRows(int rows) { m_dropDownRows = rows; }
    int GetButtonWidth() const { return m_buttonWidth; }
    CGridButton& GetButton() { return m_button; }
    // Null until the first drop-down.
    CGridListBox* GetListBox() const { return m_pickList.get(); }

    // Shows the editor on the grid's edit cell; HideEdit hides it and hands the focus back.
    void ShowEdit();
    void HideEdit();
    // Drops the pick list down under the cell (styles 2 and 3 only).
    void DropDown();
    void SetDropListVisible(bool visible);
    // Sets the text from the grid; the user has not changed it then.
    void SetText(const std::wstring& text);
    bool IsModified() const { return m_modified; }

    virtual bool CanAcceptKey(unsigned key);
    // Closes a dropped list; with accept its selection becomes the text.
    virtual void CloseUp(bool accept);
    virtual void UpdateListBounds();
    // Fills the list with the cell's choices; the index of the entry equal to the text, or -1.
    virtual int UpdateListItems();
    virtual void UpdateStyle();
    virtual void UpdateListValue(bool accept);
    virtual void UpdateContents();
    virtual void UpdateColors() {}
    virtual void UpdateBounds();
    virtual void UpdateButton();
    virtual CGridListBox* GetDropList();

    host::LResult OnMessage(host::Message& m) override;

private:
    friend class CGridButton;
    friend class CGridListBox;
    void OnEditKeyDown(host::Message& m, host::LResult& result, bool& handled);
    // True when focus goes to the editor's own button or list.
    bool IsOwnPart(host::WindowHandle window) const;
    void SelectAllText();
    void ButtonPressed();
    void ButtonReleased();

    CVirtualGridCtrl* m_grid = nullptr;
    CGridButton m_button;
    std::unique_ptr<CGridListBox> m_pickList;
    int m_editStyle = kGridEditPlain;
    int m_dropDownRows = 14;
    bool m_listVisible = false;
    int m_buttonWidth;
    bool m_defocusing = false;
    bool m_modified = false;  // typed into since the text was last set
    int m_alignment = 0;
};
