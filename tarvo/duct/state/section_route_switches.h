// The duct route engine's two section switches (the route drawn in a section's side view, a
// rectangular piece seen there with its sizes swapped), forced on for a scope in a section
// document and put back on every way out. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::duct {

// Outside a section document (on false) the switches are left alone.
class SectionRouteSwitches {
public:
    explicit SectionRouteSwitches(bool on)
        : m_on(on), m_start(DuctEngine().route.SectionStart), m_flip(DuctEngine().route.SectionFlip)
    {
        if (m_on)
            DuctEngine().route.SectionStart = DuctEngine().route.SectionFlip = 1;
    }
    ~SectionRouteSwitches()
    {
        if (!m_on)
            return;
        DuctEngine().route.SectionStart = m_start;
        DuctEngine().route.SectionFlip = m_flip;
    }
    SectionRouteSwitches(const SectionRouteSwitches&) = delete;
    SectionRouteSwitches& operator=(const SectionRouteSwitches&) = delete;

private:
    bool m_on;
    int m_start;
    int m_flip;
};

}  // namespace tarvo::duct
