// The open ends of a flexible-duct fitting block: the lines drawn across them are parked on
// KXSHELTER_LAYER, so that a route joining there shows no seam. Main thread only.
#pragma once

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The duct fittings' rule (tarvo::duct::ParkLinesThroughConnectPoints) on a definition open for
// write: every line not on the hide, primary or parking layer on which a connection point lies
// goes to KXSHELTER_LAYER. 0; -1 when the definition cannot be walked for write.
int KDuctCore_ParkEndLines(host::BlockRecord& definition);

// KDuctCore_ParkEndLines on the definition of an open block reference, opened for write and
// closed again. 0; -1 when the entity is no block reference or its definition cannot be opened
// for write.
int KDuctCore_ShelterConnectLines(const host::Entity& reference);
