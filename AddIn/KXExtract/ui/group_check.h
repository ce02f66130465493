// CGroupCheck: a check box in place of a group box's caption, on the box's top frame line. Its
// state enables the controls the box covers (any that overlap it, even in part) and, in hide
// mode, shows or hides them together with the box.
#pragma once

#include "host/ui/button.h"

class CGroupCheck : public host::Button {
public:
    ~CGroupCheck() override;

    // Takes the group box (its caption cleared), moves the check box onto its frame line at 10
    // from its left edge, as wide as its caption plus 25, just after the box in window order, and
    // applies the state. Nothing for a null box.
    void Attach(host::WindowHandle groupBox, bool hide);
    // The same with the group box found among the check box's siblings by control id.
    void Attach(int groupBoxId, bool hide);
    // Sets the state (host::kUnchecked, kChecked, kIndeterminate) and applies it.
    void SetCheck(int state);
    // Enables the box's controls exactly when checked; in hide mode shows them (and the box) unless
    // unchecked.
    void Apply();

    host::WindowHandle GroupBox() const { return m_groupBox; }
    bool Hides() const { return m_hide; }

    // The click, reflected from the parent: applies the state and lets the parent hear it too.
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    host::WindowHandle m_groupBox{};
    bool m_hide = false;
};
