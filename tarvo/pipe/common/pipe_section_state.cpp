// The plug-in-wide record of the pipe section engine and its view services.
#include "tarvo/pipe/common/pipe_section_state.h"

#include "tarvo/common/section/section_state.h"

#include <algorithm>
#include <cstddef>

namespace tarvo::section {

// Holds the section engine's shared state in one static record, built on the first call and
// reached by the other functions through this accessor. The view angle and the plan-to-section
// pairs live there. The direction code is read and written in tarvo::Sections() instead, so
// ResetPipeSectionState leaves it as it was.
PipeSectionState& PipeSections()
{
    static PipeSectionState state;
    return state;
}

void ResetPipeSectionState()
{
    PipeSections() = PipeSectionState{};
}

void RecordSectionOfPlanObject(host::ObjectId planObject, host::ObjectId sectionPiece)
{
    PipeSectionState& state = PipeSections();
    // Both lists grow together, since the shared index is all that pairs them; a repeated plan
    // object is simply appended again.
    state.planObjects.push_back(planObject);
    state.sectionPieces.push_back(sectionPiece);
}

}  // namespace tarvo::section

double GetSectionViewAngle()
{
    return tarvo::section::PipeSections().viewAngleDeg;
}

void SetSectionViewAngle(double angleDeg)
{
    tarvo::section::PipeSections().viewAngleDeg = angleDeg;
}

std::wstring GetSectionDirectionCode()
{
    return tarvo::Sections().directionCode;
}

void SetSectionDirectionCode(const std::wstring& code)
{
    tarvo::Sections().directionCode = code;
}

host::ObjectId GetSectionOfPlanObject(host::ObjectId planObject)
{
    const tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    const auto found = std::find(state.planObjects.begin(), state.planObjects.end(), planObject);
    if (found == state.planObjects.end())
        return {};
    const auto index = static_cast<std::size_t>(found - state.planObjects.begin());
    // With A, B, A paired to x, y, z, looking up A gives index 0 and so x.
    return index < state.sectionPieces.size() ? state.sectionPieces[index] : host::ObjectId();
}
