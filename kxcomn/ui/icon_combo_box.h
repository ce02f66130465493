// A combo box whose items are icons: each item carries an icon handle as its item data and is
// painted as that icon, centred; its text only names it. Icons the box loads or extracts itself
// are destroyed with it; icons handed in stay the caller's.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/icon.h"

#include <string>
#include <vector>

class KXCOMN_API CIconComboBox : public host::ComboBox {
public:
    CIconComboBox();
    // Destroys the icons the box made (from resources and files).
    ~CIconComboBox() override;

    // Remembers the icon size, then creates the combo box window (owner-drawn).
    virtual bool Create(unsigned style, const host::RectPx& rect, host::WindowHandle parent, int id,
                        host::SizePx iconSize);
    // Draws the item's icon centred in rect, only while the box has a selection and items.
    virtual void OnOutputIcon(const host::DrawItemRecord& item, bool selected);

    // The text with the icon (not owned) as its data: the index, or the box's error code.
    int AddIcon(host::IconHandle icon, const std::wstring& text);
    // The module's icon group with this id (from the current resource module); -1 without it.
    int AddIcon(unsigned resourceId, const std::wstring& text);
    // The first icon of a file, with the file name as the text; -1 when it has none.
    int AddIcon(const std::wstring& fileName);
    int InsertIcon(int index, const std::wstring& fileName);
    // Items without icons cannot be added or removed this way: -1.
    int AddString(const std::wstring& text);
    int InsertString(int index, const std::wstring& text);
    int DeleteString(int index);
    // The count left, or the box's error code.
    int DeleteIcon(int index);
    int DeleteIcon(const std::wstring& text);
    int SelectIcon(int index);
    // The item with exactly this text (caseless); item 0 when none has it.
    int SelectIcon(const std::wstring& text);

    int MeasureItem() const { return m_iconSize.cy + 2; }
    void DrawItem(const host::DrawItemRecord& item);
    // As DrawItem, with the selection in the system highlight colour.
    void userDrawItem(const host::DrawItemRecord& item);

    bool OnReflected(host::Message& m, host::LResult& result) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Draw(const host::DrawItemRecord& item, host::Rgb selectedFill);
    int Own(int index, host::IconHandle icon);
    void ReleaseOwned();

    host::SizePx m_iconSize{};
    std::vector<host::IconHandle> m_owned;
};
