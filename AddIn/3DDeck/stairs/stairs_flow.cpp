/*
 * Repeats deck selection, side pick and build until a build succeeds, a pick returns anything but
 * Normal or the reopened dialog is not accepted.
 */
#include "AddIn/3DDeck/stairs/stairs_flow.h"

#include "AddIn/3DDeck/dialog/stairs_dialog.h"
#include "AddIn/3DDeck/picks/deck_selection.h"
#include "AddIn/3DDeck/stairs/stair_flights.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/base/status.h"
#include "host/ui/dialogs.h"

namespace deck {

int RunStairsDialog()
{
    // Declared before the dialog so that it is destroyed after it and covers the dialog's whole
    // life.
    const host::ScopedResourceModule ours(host::ThisModule());
    CStepsDlg dialog;
    return dialog.RunModal();
}

void RunStairsFlow()
{
    constexpr int kNormal = static_cast<int>(host::Status::Normal);
    for (;;) {
        // Declared inside the loop, so a retry carries no deck or point over from the refused
        // round.
        int count = 0;
        std::vector<host::Point3d> corners;
        std::vector<host::ObjectId> ids;
        host::Point3d pick;
        if (SelectStageDecks(count, corners, ids) != kNormal ||
            PickStairUpSide(count, pick, corners, ids) != kNormal) {
            return;
        }
        if (BuildStairs(count, corners, ids, pick) == 0)
            return;
        // A slope the stairs cannot take: the values again, with what the user typed.
        if (RunStairsDialog() != host::kIdOk)
            return;
    }
}

}  // namespace deck
