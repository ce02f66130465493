#include "AddIn/KXAECMember/app/command_table.h"

#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/placement/member_placement.h"
#include "AddIn/KXAECMember/solids/bent_bar.h"
#include "AddIn/KXAECMember/solids/grating.h"
#include "AddIn/KXAECMember/solids/grouping.h"
#include "hostutil/stand_in_line.h"

#include "host/base/text.h"

namespace aecmember {

namespace {

using host::CommandFlags;
// Flags 0x800001: transparent, and kept out of the host's command history.
constexpr CommandFlags kInternal = CommandFlags::Transparent | CommandFlags::NoHistory;
constexpr char kFile[] = "AddIn/KXAECMember/app/command_table.cpp";

constexpr wchar_t kPlotMember[] = L"KX_ACA_PLOTMEMBER";
constexpr wchar_t kPlotBeam[] = L"KX_PLOT_AECBEAM";
constexpr wchar_t kBeamInfo[] = L"KX_GET_AECBEAMINFO";
constexpr wchar_t kGrating[] = L"KX_PLOT_AECGLAYTING";
constexpr wchar_t kGrouping[] = L"KX_PLOT_AECGROUPING";
constexpr wchar_t kBentBar[] = L"KX_PLOT_AECMARUMAGE";

// KX_ACA_PLOTMEMBER alone lacks the NoHistory flag and so stays in the command history; the other
// rows use kInternal.
constexpr kxaddin::CommandRow kCommands[] = {
    {kMemberGroup, kPlotMember, CommandFlags::Transparent, PlotMemberCommand},
    {kMemberGroup, kPlotBeam, kInternal, AecMember_PlotBeam},
    {kMemberGroup, kBeamInfo, kInternal, AecMember_GetBeamInfo},
    {kMemberGroup, kGrating, kInternal, AecMember_PlotGrating},
    {kMemberGroup, kGrouping, kInternal, AecMember_GroupObjects},
    {kMemberGroup, kBentBar, kInternal, AecMember_PlotBentBar},
};

}  // namespace

// The span refers to constant data that lives as long as the module, so callers may keep it
// without copying.
std::span<const kxaddin::CommandRow> MemberCommandRows()
{
    return kCommands;
}

bool RegisterMemberCommands()
{
    return kxaddin::AddCommandRows(kCommands);
}

void UnregisterMemberCommands()
{
    kxaddin::RemoveCommandRows(kCommands);
}

// Rows without an owner are skipped, so the result can be shorter than the table or empty. Names
// are converted to UTF-8 because the lines are narrow strings.
std::vector<std::string> MemberStandInLines()
{
    std::vector<std::string> lines;
    for (const kxaddin::CommandRow& row : kCommands)
        if (row.owner != nullptr)
            lines.push_back(hostutil::StandInLine("command", host::ToUtf8(row.name), kFile,
                                                  row.owner));
    return lines;
}

}  // namespace aecmember
