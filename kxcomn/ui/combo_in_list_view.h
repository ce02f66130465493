// The short-lived drop-down list the attribute tree grid lays over a choice cell. It reports the
// picked choice to the list's parent as an end-of-edit notification when it loses the focus, then
// closes and deletes itself.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/combo_box.h"

#include <string>
#include <vector>

// Made with new by its user, who keeps no pointer to it after creating its window (a child of the
// list, drop-down-list style). Esc cancels (the notification then has no text); Enter and closing
// the list confirm by giving the focus back to the list.
class KXCOMN_API CComboInListView : public host::ComboBox {
public:
    CComboInListView(int row, int column, const std::vector<std::wstring>& choices);
    ~CComboInListView() override;

    int Row() const { return m_row; }
    int Column() const { return m_column; }
    bool IsCancelled() const { return m_cancelled; }

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnFinalDestroy() override;

private:
    void OnLostFocus(int selection);

    int m_row;
    int m_column;
    std::vector<std::wstring> m_choices;
    bool m_cancelled = false;
};
