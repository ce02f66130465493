// CInPlaceList: the short-lived drop-down list a report list places over one cell so that the
// user picks the cell's new value from fixed choices. When it loses the focus it reports the
// outcome to the list's parent as an end-of-label-edit notification and destroys itself.
#pragma once

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <string>

namespace wiremark {

// The end-of-label-edit notification the editor sends (code notify::kListEndLabelEdit): from is
// the list, id the editor's own control id; hasText false when the user pressed Esc.
struct CellEditNotify {
    host::NotifyHeader header{};
    int item = -1;
    int subItem = -1;
    bool hasText = false;
    std::wstring text{};
    int textLength = 0;
};

}  // namespace wiremark

class CInPlaceList : public host::ComboBox {
public:
    // The choices are copied; initialIndex past them selects none.
    CInPlaceList(int row, int column, const host::StringList& choices, int initialIndex);
    ~CInPlaceList() override;

    // Creates the editor as a child of list over rect; null when the window cannot be made.
    // The editor returned owns itself and is deleted when its window is destroyed.
    static CInPlaceList* Open(host::WindowHandle list, const host::RectPx& rect, unsigned style,
                              int id, int row, int column, const host::StringList& choices,
                              int initialIndex);

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnFinalDestroy() override;

private:
    void OnCreated();
    void ReportAndClose();

    int m_row;
    int m_column;
    host::StringList m_choices;
    int m_initialIndex;
    bool m_cancelled = false;
    bool m_reported = false;
    bool m_ownsItself = false;  // set once the window exists
};
