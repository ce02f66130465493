// Branch handlers answering 0 until they are built.
#include "tarvo/duct/drag/drag_update_handlers.h"

// Defines branch handlers that share one signature and one body: the arguments are ignored, no
// preview piece or engine state is touched, and 0 is returned. The macro expands to a complete
// function definition, so its uses take no semicolon.
#define KX_PENDING(name) \
    int name(dragdata*, CDuctView*, host::Line*, host::ObjectId) { return 0; }
KX_PENDING(DuctCore_DragTeeOnPiece)
KX_PENDING(DuctCore_DragTeeKind3ReducerOnPiece)
KX_PENDING(DuctCore_DragTeeReducerOnPiece)
KX_PENDING(DuctCore_DragTeeTransition)
KX_PENDING(DuctCore_DragTeeAtTee)
KX_PENDING(DuctCore_DragCrossAtTee)
KX_PENDING(DuctCore_DragCrossKind3ReducerAtTee)
KX_PENDING(DuctCore_DragCrossReducerAtTee)
KX_PENDING(DuctCore_DragTeeAtElbow)
KX_PENDING(DuctCore_DragElbowAtElbow)
KX_PENDING(DuctCore_DragTeeKind3ReducerAtElbow)
KX_PENDING(DuctCore_DragTeeReducerAtElbow)
KX_PENDING(DuctCore_DragTeeAtHopper)
