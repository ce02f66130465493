// CXTipComboBox: a combo box that shows its selection whole, in a tip laid over the selection
// field, while the pointer is on the field and the text is too wide for it; the tip goes within a
// timer period after the pointer leaves the field (the drop-down button is outside it). When its
// list opens, the list is made as wide as the widest entry (never narrower than the combo). The
// project settings and the multiple-wiring pattern editor both use it; the editor's lists add
// the width of "0" and 3 pixels more to the widest entry.
#pragma once

#include "kxcomn/ui/entry_tip.h"
#include "kxcomn/ui/tip_list_box.h"

#include "host/ui/combo_box.h"

class KXCOMN_API CXTipComboBox : public host::ComboBox {
public:
    ~CXTipComboBox() override;
    const kxcomn::EntryTip& Tip() const { return m_tip; }
    // The client area less the drop-down button, in client coordinates.
    host::RectPx HotRect() const;
    // Widens the drop-down list to the widest entry plus a vertical scroll bar, and with the
    // digit allowance plus the width of "0" and 3 pixels.
    void OnDropDown();
    void SetDigitAllowance(bool on) { m_digitAllowance = on; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnBound() override;

private:
    void OnMouseMove(host::PointPx point);
    void OnTimer();

    CXTipListBox m_listBox;  // the drop-down list, once the host gives its window
    kxcomn::EntryTip m_tip;
    bool m_digitAllowance = false;
};
