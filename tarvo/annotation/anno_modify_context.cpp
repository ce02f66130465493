// The annotation-modify context and its bounded lists.
#include "tarvo/annotation/anno_modify_context.h"

namespace tarvo::annotation {

bool AnnoModifyContext::AddTarget(host::ObjectId part, std::wstring text)
{
    if (targets.size() >= kMaxLeaderTargets)
        return false;
    targets.push_back(part);
    const std::size_t count = targets.size();
    texts.resize(count);
    texts.back() = std::move(text);
    kinds.resize(count, 0);
    rtmFlags.resize(count, 0);
    shapes.resize(count, 0);
    flexFlags.resize(count, 0);
    positions.resize(count);
    feet.resize(count);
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
    context.texts.clear();
    context.positions.clear();
    context.feet.clear();
}
