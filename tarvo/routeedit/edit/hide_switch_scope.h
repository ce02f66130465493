// The plug-in-wide automatic hidden-line switch put aside while route-edit steps move and rebuild
// parts, and put back as it was on every way out. Main thread only.
#pragma once

#include "tarvo/common/hide/hide_model.h"

namespace tarvo::routeedit {

class HideSwitchOff {
public:
    HideSwitchOff() : m_saved(IsHideSwitchOn()) { SetHideSwitch(false); }
    ~HideSwitchOff() { SetHideSwitch(m_saved); }
    HideSwitchOff(const HideSwitchOff&) = delete;
    HideSwitchOff& operator=(const HideSwitchOff&) = delete;

private:
    bool m_saved;
};

}  // namespace tarvo::routeedit
