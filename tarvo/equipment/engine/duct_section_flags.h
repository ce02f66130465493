// The duct rebuild's section mode for the length of one step: whether pieces are rebuilt as seen
// in the side view of a section (drawn with their height across) and whether a rectangular piece
// seen there takes its width and height exchanged. Both come back on every path out.
#pragma once

namespace tarvo::equipment {

class DuctSectionFlagsScope {
public:
    DuctSectionFlagsScope(bool sideView, bool exchanged);
    ~DuctSectionFlagsScope();
    DuctSectionFlagsScope(const DuctSectionFlagsScope&) = delete;
    DuctSectionFlagsScope& operator=(const DuctSectionFlagsScope&) = delete;

private:
    int m_sideView, m_exchanged;
};

}  // namespace tarvo::equipment
