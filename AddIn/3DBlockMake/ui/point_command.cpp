/*
 * Edits the shared points in a dialog that works on its own copy, then acts on the end code and
 * sends the command again when that step returns true.
 */
#include "AddIn/3DBlockMake/ui/point_command.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/build/size_tables.h"
#include "AddIn/3DBlockMake/palette/palette_commands.h"
#include "AddIn/3DBlockMake/points/point_actions.h"
#include "AddIn/3DBlockMake/points/point_store.h"
#include "AddIn/3DBlockMake/ui/point_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands_core.h"

#include "host/base/resources.h"

namespace block3d {

void Command3DCP01()
{
    if (Palette() == nullptr)
        return;
    PreparePointStore();
    int endCode = 0;
    {
        host::ScopedResourceModule resources(kxaddin::ResourceModule());
        CPointCreateDlg dialog;
        dialog.SetPointData(Points());
        // The project is the text before the first bar: "T1|extra" gives "T1", and a name without
        // a bar is taken whole.
        dialog.SetCascadeInput(
            {.project = State().projectName.substr(0, State().projectName.find(L'|')),
             .sizes = ReadSizeTables()});
        endCode = dialog.DoModal(0);
        // Copied back whatever the end code, before the action below runs.
        dialog.GetPointData(Points());
    }
    if (ActOnPointDialog(endCode))
        (void)hostutil::SendCommandLine(L"KX_3DCP_01", true, false, true);
}

}  // namespace block3d
