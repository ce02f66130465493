// The route palettes' part list with its popup events (the riser-fitting popup list 2600) and
// the filler of a list with the part pictures of a folder. The part pictures of the flexible
// routes are not drawn yet: the popup list stays empty and the filler finds nothing. Main thread
// only.
#pragma once

#include "host/base/text.h"

#include <string>

class CKDuctView;

// A part list that reports its popup events to a handler: the chosen row (0x4800) and the
// closing of the list (0x4801).
class CMyListCtrl {
public:
    using PopupHandler = void (*)(void* owner, unsigned event, int row);

    CMyListCtrl() = default;
    virtual ~CMyListCtrl();

    void SetPopupHandler(PopupHandler handler, void* owner);
    // Shows the list as a popup; false when it has no rows to offer (nothing is reported then).
    virtual bool ShowPopup();
    int RowCount() const { return static_cast<int>(m_rows.size()); }

private:
    host::StringList m_rows;
    PopupHandler m_handler = nullptr;
    void* m_owner = nullptr;
};

// Fills list with the part pictures of folder in the order of its sort-order file. 0: nothing was
// found (the list is left empty).
int FillPartImageList(CMyListCtrl& list, CKDuctView& palette, const std::wstring& folder, int mode);
