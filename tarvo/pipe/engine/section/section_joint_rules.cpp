// Placement rules of a section piece's plan counterparts at its joint.
#include "tarvo/pipe/engine/section/section_joint_rules.h"

#include "tarvo/pipe/common/special_parts.h"

#include "host/base/format.h"

#include <algorithm>

namespace tarvo::pipe {
namespace {

// Decides from values the caller has already read how a joint and its neighbours are placed in the
// plan, without touching a drawing. The flags steer PlanPieceAtJoint in the mirroring, and the
// text rules settle heights and reference points.
constexpr int kRulesTeeKind = 3;
constexpr int kRulesRiserKind = 7;
constexpr int kRulesReducerKind = 8;
constexpr int kRulesElbowStartKind = 2;

}  // namespace

SectionJointFlags PipeComn_SectionJointFlags(const SectionJointInput& input)
{
    SectionJointFlags flags;
    flags.s = input.lastChanges;
    flags.n = input.predecessorChanges;
    flags.p = flags.n || (input.count == 3 && input.predecessorKind == kRulesRiserKind);
    // Tested after P is set from N, so P stays set here. With both pieces changing height at such
    // a tee, the result is S clear, N, P and teeHeight set.
    if (flags.s && flags.n && input.predecessorLinked && input.jointKind == kRulesTeeKind &&
        input.jointName.starts_with(L"RBT4")) {
        flags.s = false;
        flags.teeHeight = true;
    }
    if (!flags.s && !flags.p && input.jointKind == kRulesReducerKind)
        flags.p = true;
    return flags;
}

std::wstring SlopeJointHeightText(int wholeHeight, double exactHeight, bool exactHeights)
{
    return exactHeights ? PipeComn_FormatNumber2(exactHeight) : host::Format(L"%d", wholeHeight);
}

bool JointBlockKeepsHeight(const std::wstring& blockName)
{
    return blockName.starts_with(host::Format(L"%sSE", L"RBRD"));
}

bool SectionStepAtCentre(const std::wstring& sectionOption, int jointKind,
                         const std::wstring& reducerDrawing)
{
    if (jointKind != kRulesReducerKind || sectionOption.find(L",ES") == std::wstring::npos)
        return false;
    std::wstring drawing = reducerDrawing;
    // One separator form lets the three searches work for either. The leading slash matters:
    // "D\SE-100" matches, "D\BASE-100" does not.
    std::replace(drawing.begin(), drawing.end(), L'\\', L'/');
    return drawing.find(L"/SE-") != std::wstring::npos ||
           drawing.find(L"/SEB-") != std::wstring::npos ||
           drawing.find(L"/SET-") != std::wstring::npos;
}

bool TeeBySectionCoordinate(const std::wstring& secOption, int sectionStartKind)
{
    return secOption.find(L"SE") != std::wstring::npos || sectionStartKind == kRulesElbowStartKind;
}

}  // namespace tarvo::pipe
