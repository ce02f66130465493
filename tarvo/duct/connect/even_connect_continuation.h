// The continuation of an even connection after a host command that changed branch pieces which
// carry KX_EVENCONNECT: one job per equipment in the pending job list, one undo group opened and
// KX_ROUTE_EVENVONNECT queued to re-route the branches one at a time. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// Builds the jobs for the objects the command changed (erased ones included). A list left over
// from an interrupted continuation is freed first. Objects without the record, without
// even-connection equipment or whose branches need nothing are passed over; nothing is queued
// when no job was built.
void EvenConnectAfterCommand(const host::ObjectIdList& objects);

// The jobs of EvenConnectAfterCommand appended to the pending list, which is neither freed first
// nor started: the caller starts the chain (tarvo::wiring::StartEvenConnectChain) once for the
// duct and the wiring jobs of one host command.
void QueueEvenConnectAfterCommand(const host::ObjectIdList& objects);

}  // namespace tarvo::duct
