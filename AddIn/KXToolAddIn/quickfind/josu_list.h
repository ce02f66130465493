// CJosuList: the modal list of the wire-count symbols (template 225 "条数一覧") from which quick
// find takes a symbol condition: the usable symbols of the symbol folder in sort order as large
// icons; a chosen item closes it with OK. The list of names and its previews are built at the
// first opening and kept while the add-in is loaded.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxtool {

inline constexpr int kJosuListDialogId = 225;
inline constexpr int kJosuListControlId = 3002;

// The shown symbols' file names (with extension), in item order, once built. Main thread only.
const host::StringList& JosuListNames();
// Drops the names and previews: the next opening builds them again (unload and the tests).
void ResetJosuList();

}  // namespace kxtool

class CJosuList : public host::Dialog {
public:
    explicit CJosuList(host::Window* parent = nullptr);
    ~CJosuList() override;

    // The chosen symbol's file name with its extension; empty until one is chosen.
    const std::wstring& Result() const { return m_result; }
    CListCtrlEx& List() { return m_list; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void Choose();

    CListCtrlEx m_list;
    std::wstring m_result;
};
