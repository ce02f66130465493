// The palette's view-direction drop-down: owner-drawn combo boxes whose items are icons with an
// empty text. Each item owns a record of its icon and icon id; deleting the item destroys the
// icon and frees the record. CSmallIconComboBox draws 16 x 16 icons in 18-pixel rows,
// CLargeIconComboBox 32 x 32 icons in 34-pixel rows. Main thread only.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/icon.h"
#include "host/ui/window_handle.h"

class CSmallIconComboBox : public host::ComboBox {
public:
    CSmallIconComboBox();
    ~CSmallIconComboBox() override;

    // Binds the owner-drawn drop-down id of dialog and gives its list and selection field the
    // row height; false when there is no such control or it is bound already.
    bool PreSubclassWindow(host::WindowHandle dialog, int id);

    // Appends the icon of that id (the add-in's view icons): the item index, or -1 when there is
    // no such icon.
    int AddIcon(unsigned iconId);
    // The index of the item showing that icon id and selects it; -1 (selection unchanged) when
    // no item has it.
    int SelectIconId(unsigned iconId);
    // The icon id of the selected item; 0 when none is selected.
    unsigned ChosenIconId() const;

    virtual int IconSizePx() const { return 16; }
    int RowHeightPx() const { return IconSizePx() + 2; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

protected:
    void DrawEntry(const host::DrawItemRecord& item);

private:
    void DeleteItem(int row);
    void DeleteAllItems();
};

class CLargeIconComboBox : public CSmallIconComboBox {
public:
    ~CLargeIconComboBox() override;
    int IconSizePx() const override { return 32; }
};
