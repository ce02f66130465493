// The state one table add-in keeps while loaded (its row table, settings, scale, title, the open
// dialog and the busy flag of the placement drag) and its commands: the table command that
// collects rows and opens the dialog, the placement that draws the table, and the sanitary
// table's placement command. One session per module; main thread only.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"
#include "AddIn/KXLGTList/common/symboltable/table_kind.h"
#include "AddIn/KXLGTList/common/symboltable/table_settings.h"

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace symboltable {

class SymbolTableDialog;

struct TableSession {
    const TableKind* kind = nullptr;
    SymbolRowTable rows;
    TableSettings settings;
    double scale = 100;
    std::wstring title;
    int tableRows = 0;
    host::Point3d insertion;
    bool busy = false;
    std::unique_ptr<SymbolTableDialog> dialog;  // kept until replaced; open while its window is
};

TableSession& Session();

// The drawing scale; 100 when it is not above 0.
double DrawingScaleOr100();

// KX_LGTLIST or KX_EQPLIST: reads scale and settings, collects the rows, tells the user when
// there is nothing to list, and shows the one dialog (made or brought forward).
void RunTableCommand(const TableKind& kind);
// The placement drag of the table's outline; on a pick the table is drawn (the dialog is closed
// when it is, shown again when a picture fails), on cancel the dialog is shown again. The
// electrical table writes the row order file after either.
void PlaceTable();
// KX_MAKEEQP: the placement of the sanitary table; nothing without an open dialog.
void RunMakeTableCommand();
// Whether the dialog is open (made and not destroyed).
bool IsDialogOpen();
// Destroys an open dialog (unload).
void CloseTableDialog();
// Closes the dialog and puts the session back to its state at load (tests).
void ResetSession();

}  // namespace symboltable
