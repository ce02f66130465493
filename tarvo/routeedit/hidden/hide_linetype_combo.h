// The linetype combo of the hidden-line detail dialogs: made inside the dialog at its opening,
// one picture item per linetype of KxHide.lin (else Kxce.lin), the stored name selected (caseless),
// else the first, which then becomes the dialog's. Main thread only.
#pragma once

#include "tarvo/routeedit/hidden/hide_linetypes.h"

#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"
#include "host/ui/window_handle.h"

#include <memory>
#include <string>
#include <vector>

class CIconComboBox;

namespace host {
struct DialogTemplate;
}

// Adds an owner-drawn entry to the icon combo whose item data is the icon, named by text: its
// index, or -1 (nothing added) for no icon.
int OwnerDrawCombo_AddItem(CIconComboBox& box, host::IconHandle icon,
                           const std::wstring& text = {});

namespace tarvo {

class HideLinetypeCombo {
public:
    HideLinetypeCombo();
    ~HideLinetypeCombo();
    HideLinetypeCombo(const HideLinetypeCombo&) = delete;
    HideLinetypeCombo& operator=(const HideLinetypeCombo&) = delete;

    // Reads the linetypes and makes the combo (id, at the dialog-unit rectangle of the dialog
    // with that template); linetype is the stored name, replaced by the first entry's when the
    // stored one is not listed. An empty list leaves the combo empty and linetype as it was.
    void Create(host::WindowHandle dialog, const host::DialogTemplate& dialogTemplate,
                const host::RectPx& rectDlu, int id, std::wstring& linetype);
    // The combo is enabled exactly when enable is set.
    void Enable(bool enable) const;
    // The selected entry's name into linetype; linetype unchanged when none is selected.
    void TakeChoice(std::wstring& linetype) const;

private:
    std::vector<HideLinetype> m_linetypes;
    std::unique_ptr<CIconComboBox> m_box;
    std::vector<host::IconHandle> m_previews;
};

}  // namespace tarvo
