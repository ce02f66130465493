// CXTipListBox: a list box that shows an entry too wide for it whole, in a tip laid exactly over
// the entry, while the pointer is on it; the tip goes within a timer period after the pointer
// leaves the box or the box is hidden.
#pragma once

#include "kxcomn/ui/entry_tip.h"

#include "host/ui/list_box.h"

class KXCOMN_API CXTipListBox : public host::ListBox {
public:
    ~CXTipListBox() override;
    const kxcomn::EntryTip& Tip() const { return m_tip; }

    host::LResult OnMessage(host::Message& m) override;
    // The attach step: the tip is made when a list box window is bound.
    void OnBound() override;

private:
    void OnMouseMove(host::PointPx point);
    void OnTimer();
    // The entry at a client point; -1 when none.
    int EntryAt(host::PointPx point) const;

    kxcomn::EntryTip m_tip;
};
