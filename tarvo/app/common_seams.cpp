// The registries of the shared routines, filled with the engines' and the shell's routines.
#include "tarvo/app/common_seams.h"

#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/section/linked_sections.h"
#include "tarvo/app/section/section_updates.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"
#include "tarvo/equipment/paramparts/param_dispatch.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/routeedit/hidden/joint_keeping_undo.h"

#include <string>
#include <vector>

void tarvo::InstallCommonSeams()
{
    RegisterSectionFollow(
        {&KxceComn_UpdateWithSections, &KxceComn_MakeObjectSections, &RunSectionCommand});
    SetDuctHatchRedraw(&UpdateDuctHatch);
    SetJointKeepingUndo(&routeedit::UndoHideRedrawnBetweenJoints);
    SetDuctVersionReader(&DuctCore_GetVsNo);
    progparts::SetParamPartDispatcher(&paramparts::DrawParamPart);
    SetDatabaseWatch(&WatchWorkingDatabaseForSelection);
}

void tarvo::InstallFlangeLookUp()
{
    equipment::SetFlangeLookUp([](const std::wstring& connection, host::ObjectId routePiece) {
        host::StringList tables;
        (void)PipeComn_GetFlangeGasketTables(tables, routePiece, connection);
        return std::vector<std::wstring>(tables.begin(), tables.end());
    });
}
