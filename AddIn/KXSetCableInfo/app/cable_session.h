// The add-in's module-wide state: the settings record, the project the main dialog holds, its
// current facility and chosen row, and whether the main dialog is open. Main thread only; the
// unload and the tests reset it.
#pragma once

#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/lists/cable_project.h"
#include "AddIn/KXSetCableInfo/marks/mark_lists.h"

#include <optional>

namespace cableinfo {

struct CableSession {
    CableInfoSettings settings;
    CableProject project;  // the main dialog's project
    bool mainDialogOpen = false;
    std::optional<int> chosenRow;  // the row "確認" checks
    bool checking = false;         // a route check waits for its end
    bool markDialogOpen = false;
    std::optional<MarkItem> markChoice;  // the mark dialog's chosen item of its current side
    bool noteCableNo = true;             // the main dialog's "ケーブル番号記入"
    bool noteFromTo = true;              // the main dialog's "From To 記入"
};

CableSession& Session();
void ResetSession();

}  // namespace cableinfo
