// The status-bar progress meter and its transcript lines:
//   progress "Reading parts" 0..250
//   progress "Reading parts" ended at 125
#include "host/ui/status_progress.h"

#include "host/base/format.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace host {

int ProgressMeter::Start(std::wstring_view label, int lower, int upper)
{
    if (upper < lower)
        return -1;
    if (m_shown)
        Restore();
    m_shown = true;
    m_label = std::wstring(label);
    m_lower = lower;
    m_upper = upper;
    m_position = lower;
    Transcript::Get().AddLine(Format(L"progress \"%s\" %d..%d", m_label.c_str(), lower, upper));
    return 0;
}

int ProgressMeter::SetPosition(int position)
{
    if (!m_shown)
        return -1;
    m_position = std::clamp(position, m_lower, m_upper);
    return 0;
}

bool ProgressMeter::Restore()
{
    if (!m_shown)
        return false;
    m_shown = false;
    Transcript::Get().AddLine(Format(L"progress \"%s\" ended at %d", m_label.c_str(), m_position));
    return true;
}

ProgressMeter& StatusProgress()
{
    static ProgressMeter meter;
    return meter;
}

}  // namespace host
