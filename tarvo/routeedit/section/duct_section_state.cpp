// The duct and equipment section builders' state.
#include "tarvo/routeedit/section/duct_section_state.h"

#include "tarvo/common/section/section_state.h"
#include "tarvo/routeedit/section/duct_view_table.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace tarvo::section::duct {

// Keeps one process-wide record for the builders; a reset assigns fresh defaults in place, so
// references already taken remain valid, and clears the view table with it.
DuctSectionState& DuctSections()
{
    static DuctSectionState state;
    return state;
}

void ResetDuctSectionState()
{
    DuctSections() = DuctSectionState{};
    ResetDuctViewTable();
}

double SectionBaseAngle()
{
    return tarvo::Sections().arbitraryAngleDeg;
}

std::wstring BaseAngleText()
{
    std::wstring text = host::Format(L"%f", SectionBaseAngle());
    // Zeros are cut only behind a decimal point: 22.500000 becomes 22.5, and 0.000000 becomes 0.
    if (text.find(L'.') != std::wstring::npos) {
        while (!text.empty() && text.back() == L'0')
            text.pop_back();
        if (!text.empty() && text.back() == L'.')
            text.pop_back();
    }
    return text;
}

}  // namespace tarvo::section::duct
