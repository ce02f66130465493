// CJosuList: the modal dialog (template 202 "条数一覧") from which the user picks the wire-count
// symbol a palette's symbol button places: the shown registered symbols as large icons in sort
// order; a double-click picks one. Each palette (mode) keeps the file names of its last build, so
// a later opening shows the same icons without reading the drawings again.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace wiremark {

inline constexpr int kSymbolPickerDialogId = 202;
inline constexpr int kSymbolPickerList = 3002;

// The file names (with extension) of the previews last built for the pattern palette (false) or
// the stamp palette (true), in item order. Main thread only.
host::StringList& SymbolNameCache(bool stampPalette);
// Empties a mode's name cache: the palette does so when the user registered a new symbol, so that
// its next opening builds again.
void ClearSymbolNameCache(bool stampPalette);
// Both caches and the picker's image list dropped (unload and the tests).
void ResetSymbolPicker();

}  // namespace wiremark

class CJosuList : public host::Dialog {
public:
    CJosuList();
    ~CJosuList() override;

    void SetMode(bool stampPalette) { m_mode = stampPalette; }
    // The picked symbol's file name (with extension, without folder); empty when none was picked.
    const std::wstring& Result() const { return m_result; }
    CListCtrlEx& List() { return m_list; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void FillFromCache();
    void OnPick();

    bool m_mode = false;
    CListCtrlEx m_list;
    std::wstring m_result;
};
