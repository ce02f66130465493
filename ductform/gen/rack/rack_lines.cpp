// Outlines through the vertical and horizontal lines of the rack bends' views.
#include "ductform/gen/rack/rack_lines.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"

#include <array>

namespace ductform::gen::rack {

// Turns chains of vertical and horizontal lines into outlines and gathers them into one view.
// ViewGroups::Add sets the drawing style, traces through TraceAxes and records the result; Joined
// then merges what was recorded, or returns null if a trace failed.
KXGroup* TraceAxes(ItemPool& items, const wchar_t* name, std::initializer_list<AxisLine> chain)
{
    // The outline stops at the first null, so a short chain is padded with them.
    std::array<KXEntity*, 15> lines{};
    // At most 14 lines pass, so the last slot stays null and ends the list.
    if (chain.size() >= lines.size())
        return nullptr;
    std::size_t n = 0;
    for (const AxisLine& line : chain) {
        lines[n] = line.vertical ? XLine(items, line.at) : YLine(items, line.at);
        if (lines[n++] == nullptr)
            return nullptr;
    }
    return KXMakeOutlineList(
        name, {lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], lines[6], lines[7],
               lines[8], lines[9], lines[10], lines[11], lines[12], lines[13], lines[14]});
}

void ViewGroups::Add(const wchar_t* name, Look look, std::initializer_list<AxisLine> chain)
{
    if (look == Look::Front)
        KXSetDrawStyle(L"R", L"W");
    else if (look == Look::Hidden)
        KXSetDrawStyle(L"D", L"N");
    KXGroup* traced = m_groups.Keep(TraceAxes(m_items, name, chain));
    // Once false this stays false, so a later success cannot hide a missing group.
    m_complete = m_complete && traced != nullptr;
    m_made.push_back(traced);
}

KXGroup* ViewGroups::Joined(std::int32_t meaning)
{
    if (!m_complete || m_made.empty())
        return nullptr;
    KXGroup* joined = JoinOwned(m_made);
    // The separate groups leave the pool before the joined list enters it, so that nothing is held
    // twice.
    m_groups.Release(m_made);
    m_made.clear();
    m_groups.Keep(joined);
    KXSetMean(joined, meaning);
    return joined;
}

}  // namespace ductform::gen::rack
