// The piece-end continuation handlers, answering 0 until they are built.
#include "tarvo/duct/drag/drag_update_handlers.h"

// Gives the piece-end handlers bodies with unnamed parameters that return 0, so a call redraws no
// preview piece and changes no engine state.
int DuctCore_DragElbowFromPieceEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragElbowKind3ReducerFromPieceEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragElbowReducerFromPieceEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragElbowOffsetFromPieceEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

int DuctCore_DragElbowTransition(dragdata*, CDuctView*, host::Line*, host::ObjectId)
{
    return 0;
}

// The extra int pointer is neither read nor written, so the caller's value stays as it was.
int DuctCore_DragFromRouteEnd(dragdata*, CDuctView*, host::Line*, host::ObjectId, int*)
{
    return 0;
}
