// The annotation-modify context and its bounded lists.
#include "tarvo/annotation/anno_modify_context.h"

namespace tarvo::annotation {

bool AnnoModifyContext::AddTarget(host::ObjectId part, std::wstring text)
{
    if (targets.size() >= kMaxLeaderTargets)
        return false;
    targets.push_back(part);
    texts.resize(targets.size());
    texts.back() = std::move(text);
    return true;
}

bool AnnoModifyContext::AddLeaderPoint(const host::Point3d& point)
{
    if (leaderPts.size() >= kMaxLeaderPoints)
        return false;
    leaderPts.push_back(point);
    return true;
}

AnnoModifyContext& AnnoModify()
{
    static AnnoModifyContext context;
    return context;
}

}  // namespace tarvo::annotation

void ClearPartSelection(tarvo::annotation::AnnoModifyContext& context)
{
    context.targets.clear();
    context.kinds.clear();
    context.rtmFlags.clear();
    context.shapes.clear();
    context.flexFlags.clear();
}
