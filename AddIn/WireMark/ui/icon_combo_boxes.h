// The pattern palette's linetype drop-downs: owner-drawn combo boxes whose entries show a picture
// and no text. CSmallIconComboBox holds what the two share (the entry record, the 18-pixel
// entries, the clean-up of entries); CLargeIconComboBox paints the entry, its picture stretched to
// 94 by 16 pixels on silver when selected. Each entry owns its record and the record's icon.
// Main thread only.
#pragma once

#include "kxcomn/ui/icon_combo_box.h"

#include "host/ui/icon.h"
#include "host/ui/window_handle.h"

class CSmallIconComboBox : public CIconComboBox {
public:
    CSmallIconComboBox();
    // Destroys every entry's icon and frees its record.
    ~CSmallIconComboBox() override;

    // Binds the owner-drawn drop-down id of dialog and makes its selection field 18 pixels high;
    // false when there is no such control or it is bound already.
    bool PreSubclassWindow(host::WindowHandle dialog, int id);

    // Appends an entry with an empty text owning icon and its position: 0, or -1 (no entry, the
    // icon not taken) for a null icon.
    int AddIconEntry(host::IconHandle icon);
    // Removes the entry at row with its icon and record: the count left, or the box's error.
    int DeleteString(int row);

    static constexpr int kItemHeightPx = 18;

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

protected:
    // Paints one entry; the base draws nothing of its own.
    virtual void DrawEntry(const host::DrawItemRecord& item);
    // Destroys the icon and frees the record of the entry at position row.
    void DeleteItem(int row);

private:
    void DeleteAllItems();
};

class CLargeIconComboBox : public CSmallIconComboBox {
public:
    ~CLargeIconComboBox() override;

    static constexpr int kIconWidthPx = 94;
    static constexpr int kIconHeightPx = 16;

protected:
    void DrawEntry(const host::DrawItemRecord& item) override;
};
