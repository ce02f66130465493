// CComboListCtrl: the report list of the symbol maintenance dialog whose third column holds a
// symbol's display state. A click on that cell of the focused row opens an in-place choice of
// "表示" and "非表示"; the choice comes back as an end-of-label-edit notification and is written
// into the cell.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"

class CInPlaceList;

namespace wiremark {

// The column the state choice edits, the editor's control id, and the narrowest column it opens on.
inline constexpr int kStateColumn = 2;
inline constexpr int kInPlaceListId = 373;
inline constexpr int kNarrowestEditedColumnPx = 10;

// Row and column under a point; -1 each when none.
struct ListCell {
    int row = -1;
    int column = -1;
};

}  // namespace wiremark

class CComboListCtrl : public CListCtrlEx {
public:
    CComboListCtrl();
    ~CComboListCtrl() override;

    // In the report view: the row among the visible ones (from the top row through one past a
    // page) whose bounds hold the point, and the column whose span holds its x (both ends
    // included). In other views the list's own hit test, with column 0.
    wiremark::ListCell HitCell(host::PointPx client) const;
    // Opens the choice over the cell: null when the row cannot be shown, the column is missing or
    // narrower than 10 pixels, or the editor cannot be made. The editor deletes itself.
    CInPlaceList* ShowInPlaceList(int row, int column, const host::StringList& choices,
                                  int initialIndex);

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void OnLeftButtonDown(host::PointPx at, int focusedBefore);
};
