// The duct rebuild's section mode set for one step.
#include "tarvo/equipment/engine/duct_section_flags.h"

#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::equipment {

DuctSectionFlagsScope::DuctSectionFlagsScope(bool sideView, bool exchanged)
    : m_sideView(tarvo::duct::DuctEngine().route.SectionStart),
      m_exchanged(tarvo::duct::DuctEngine().route.SectionFlip)
{
    tarvo::duct::DuctEngine().route.SectionStart = sideView ? 1 : 0;
    tarvo::duct::DuctEngine().route.SectionFlip = exchanged ? 1 : 0;
}

DuctSectionFlagsScope::~DuctSectionFlagsScope()
{
    tarvo::duct::DuctEngine().route.SectionStart = m_sideView;
    tarvo::duct::DuctEngine().route.SectionFlip = m_exchanged;
}

}  // namespace tarvo::equipment
