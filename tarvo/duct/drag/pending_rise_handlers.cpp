// The rise, drop, incline and riser handlers, answering 0 until they are built.
#include "tarvo/duct/drag/drag_update_handlers.h"

// Defines handlers that share one signature: drag data, view, drag line and the id of an object.
// The parameters are unnamed because the bodies use none of them; a call returns 0 at once and
// leaves the preview pieces and the shared engine state as they were.
int DuctCore_DragTeeInclineOnPiece(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragBranchFromPiece(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragRiserTeeOnPiece(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragRiseDropFromPieceEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragAtRiserSymbol(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragAtInclineSymbol(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragEquipmentRiserElbow(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragEquipmentRiserIncline(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}
