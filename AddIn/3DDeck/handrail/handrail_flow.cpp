/*
 * Runs the handrail command as a loop: pick decks and the opening side, draw the handrails, then
 * show the dialog. OK there starts another round; any other answer, a pick that doesn't end
 * normally or a drawing result of 0 ends the command.
 */
#include "AddIn/3DDeck/handrail/handrail_flow.h"

#include "AddIn/3DDeck/dialog/handrail_dialog.h"
#include "AddIn/3DDeck/handrail/stage_handrails.h"
#include "AddIn/3DDeck/picks/deck_selection.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/base/status.h"
#include "host/ui/dialogs.h"

namespace deck {

int RunHandrailDialog()
{
    const host::ScopedResourceModule ours(host::ThisModule());
    CHrailDlg dialog;
    return dialog.RunModal();
}

void RunHandrailFlow()
{
    constexpr int kNormal = static_cast<int>(host::Status::Normal);
    for (;;) {
        int count = 0;
        std::vector<host::Point3d> corners;
        std::vector<host::ObjectId> ids;
        host::Point3d pick;
        // The opening side is asked for only once the decks were selected normally.
        if (SelectStageDecks(count, corners, ids) != kNormal ||
            PickOpeningSide(count, pick, corners) != kNormal) {
            return;
        }
        if (DrawStageHandrails(count, corners, pick) == 0) {
            return;
        }
        if (RunHandrailDialog() != host::kIdOk) {
            return;
        }
    }
}

}  // namespace deck
