// Owner-drawn combo boxes that show one icon per entry and no text: CSmallIconComboBox (16 x 16
// icons) and CLargeIconComboBox (pictures as wide as the entry). Each entry owns a record, its item
// data, holding the icon (owned, destroyed with the entry) and an integer id the dialog reads back.
// Main thread only.
#pragma once

#include "kxcomn/ui/icon_combo_box.h"

#include "host/ui/icon.h"
#include "host/ui/window_handle.h"

namespace host {
class DataExchange;
}

class CSmallIconComboBox : public CIconComboBox {
public:
    CSmallIconComboBox();
    // Frees every entry's icon and record.
    ~CSmallIconComboBox() override;

    // Binds the owner-drawn list control id of dialog and makes its field and rows 18 pixels
    // high; false when there is no such control or it is bound already.
    bool Attach(host::WindowHandle dialog, int id);

    // Takes over the icon and appends an entry whose id is its row; 0, or -1 (nothing taken) for
    // no icon.
    int AddIcon(host::IconHandle icon);
    // The icon of the current resource module at the box's size, appended with the resource id as
    // its id: its row, or -1 when the module has no such icon.
    int AddIconResource(unsigned resourceId);
    // As AddIconResource, inserted at row.
    int InsertIcon(int row, unsigned resourceId);
    // The selected entry's id; 0 when nothing is selected.
    int GetSelectedId() const;
    // Selects the first entry with id: its row, or -1 (selection kept) when none has it.
    int SelectById(int id);
    // Removes the entry with its icon and record: the count left, or -1 for a bad row.
    int DeleteString(int row);
    // Loading selects the entry of id (none when no entry has it); saving stores the selected
    // entry's id.
    void Exchange(host::DataExchange& exchange, int& id);

    static constexpr int kItemHeightPx = 18;

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

protected:
    // The size icons are loaded at and drawn in; the large box draws as wide as the entry.
    virtual int IconLoadSizePx() const { return 16; }
    virtual host::Rgb SelectedFill() const;
    virtual host::RectPx IconRect(const host::RectPx& entry) const;
    void DrawEntry(const host::DrawItemRecord& item);

private:
    int Append(int row, host::IconHandle icon, int id);
    void FreeRecords();
};

class CLargeIconComboBox : public CSmallIconComboBox {
public:
    ~CLargeIconComboBox() override;

protected:
    int IconLoadSizePx() const override { return 32; }
    host::Rgb SelectedFill() const override;
    host::RectPx IconRect(const host::RectPx& entry) const override;
};
