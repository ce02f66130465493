// Two routines of neighbouring engines that the route record operations hand work to: the even
// connection of equipment to a duct route, and the opening of a route around an inserted part.
// Each engine registers its routine when it is loaded (the route opening is the placement's route
// cut); until one is registered its entry below does nothing and answers failure. Main thread only; the process reset clears the registrations.
#pragma once

#include "host/db/ids.h"

struct SecPlanRecord;

namespace tarvo::duct {

// Equipment, branch piece, mode, pitch (0 equal spacing, -1 "1:2:1", above 0 a spacing), flag;
// true when the connection ran or had nothing to do.
using EvenConnectRoutine = bool (*)(host::ObjectId equipment, host::ObjectId piece, int mode,
                                    double pitch, int flag);
// Piece, inserted part, id list the new ids are added to, section record, mode, flag, visible
// size of the piece; the routine's own result.
using SplitRouteRoutine = int (*)(host::ObjectId piece, host::ObjectId part,
                                  host::ObjectIdList& ids, const SecPlanRecord* record, int mode,
                                  int flag, double visibleSize);

// Registers the routine (null takes it back).
void SetEvenConnectRoutine(EvenConnectRoutine routine);
void SetSplitRouteRoutine(SplitRouteRoutine routine);

// Clears both registrations; called by the process reset.
void ResetRouteEngineHandovers();

}  // namespace tarvo::duct

// The registered even connection with these arguments; false, with nothing changed, when none is
// registered.
bool DuctCore_EvenConnect(host::ObjectId equipment, host::ObjectId piece, int mode, double pitch,
                          int flag);

// The registered route opening with these arguments; -1, with nothing changed, when none is
// registered.
int SplitRouteAroundPart(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& ids,
                         const SecPlanRecord* record, int mode, int flag, double visibleSize);
