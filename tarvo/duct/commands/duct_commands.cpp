// The duct commands by name.
#include "tarvo/duct/commands/duct_commands.h"

#include "tarvo/duct/commands/duct_batch_change.h"
#include "tarvo/duct/commands/duct_make_route.h"
#include "tarvo/duct/commands/duct_outlet_fittings.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/commands/duct_sections.h"
#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/commands/line_change_commands.h"
#include "tarvo/duct/commands/route_height_step.h"
#include "tarvo/duct/commands/route_length_fix.h"
#include "tarvo/duct/commands/tee_direction_command.h"

#include "hostutil/current_layer_scope.h"

namespace tarvo::duct {
namespace {

using hostutil::KeepingCurrentLayer;

// One row of the table below; a command can be reached by name through DuctCommandHandler only
// when it has a row here.
struct DuctCommand {
    // Compared whole and case-sensitively, so it must be a non-null, zero-terminated string
    // spelled exactly as the command is registered.
    const wchar_t* name;
    // A plain function pointer carries no state, so a routine that must restore the layer is
    // wrapped at compile time, as KeepingCurrentLayer<&DuctView_HopperIncline>.
    DuctCommandRoutine run;
};

// The hopper incline and the linked sections draw on their own layers and open the duct palette
// hidden for its state, which makes its layer current: the user's layer comes back at their end.
constexpr DuctCommand kDuctCommands[] = {
    {L"KX_VIEW_DUCT", &DuctView_OpenDuctPalette},
    {L"KX_VIEW_BUSDUCT", &DuctView_OpenBusDuctPalette},
    {L"KX_ROOT_DUCT", &DuctView_RootDuct},
    {L"KX_ROOT_BUSDUCT", &DuctView_RootBusDuct},
    {L"KX_MAKE_DUCT", &DuctView_MakeDuctRoute},
    {L"KX_VIEW_DUCT_S2", &DuctView_ApplyHandedOverPart},
    {L"KX_DUCT_HEIGHT", &DuctView_PickHeight},
    {L"KX_DUCTHOPPER_INCLINE", &KeepingCurrentLayer<&DuctView_HopperIncline>},
    {L"KX_DUCT_SLOPE_REFRESH3D", &DuctView_SlopeRefresh3D},
    {L"KX_MERGE_ROUTE_PARTS", &DuctView_MergeRouteParts},
    {L"KX_CHGE_MULTI", &ChangeToDoubleLineCommand},
    {L"KX_CHGE_SINGLE", &ChangeToSingleLineCommand},
    {L"KX_DUCT_RTFIX", &ChgeComn_FixStandardLength},
    {L"KX_DUCT_HIGHT", &ChgeComn_DuctHeightDifference},
    {L"KX_DUCT_DIRCHG", &DuctView_ChangeTeeDirection},
    {L"KX_DUCT_CHANGE", &DuctView_ChangeRoute},
    {L"KX_DUCT_CONST", &KeepingCurrentLayer<&DuctView_MakeLinkedSections>},
    {L"KX_DUCT_RECONST", &KeepingCurrentLayer<&DuctView_RebuildLinkedSections>},
    {L"KX_DUCT_CURSEC", &DuctView_SectionOfLastRoute},
    {L"KX_DUCT_SEIKIKOUPARTS", &DuctView_PlaceAirOutletFittings},
};

}  // namespace

// Only looks the routine up; running it is left to the caller. The name is not kept after the
// return.
DuctCommandRoutine DuctCommandHandler(std::wstring_view globalName)
{
    // The first equal name wins, so a second row with the same name would never run.
    // KX_DUCT_HEIGHT and KX_DUCT_HIGHT are two commands: respelling the latter like the former
    // would hide it behind the earlier row.
    for (const DuctCommand& command : kDuctCommands)
        if (globalName == command.name)
            return command.run;
    // An empty name ends here too; the caller must test for null before calling the result.
    return nullptr;
}

}  // namespace tarvo::duct
