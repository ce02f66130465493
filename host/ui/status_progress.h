// The progress meter of the status bar: a label and a bar running over a range, shown while a
// long task runs and put back to the normal status bar afterwards. Its start and end go to the
// transcript, so a run shows which tasks reported progress and how far they got.
#pragma once

#include "host/export.h"

#include <string>
#include <string_view>

namespace host {

class HOST_API ProgressMeter {
public:
    // Shows the meter with label over [lower, upper] at lower, ending one still shown. 0; -1,
    // nothing shown, when upper < lower.
    int Start(std::wstring_view label, int lower, int upper);
    // Moves the bar (clamped to the range). 0; -1 when no meter is shown. The transcript only
    // gets the position reached when the meter ends.
    int SetPosition(int position);
    // Puts the normal status bar back; a meter shown ends with a transcript line. False when none
    // was shown.
    bool Restore();

    bool IsShown() const { return m_shown; }
    const std::wstring& Label() const { return m_label; }
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    int Position() const { return m_position; }

private:
    bool m_shown = false;
    std::wstring m_label;
    int m_lower = 0, m_upper = 0, m_position = 0;
};

// The host's one status-bar progress meter.
HOST_API ProgressMeter& StatusProgress();

}  // namespace host
