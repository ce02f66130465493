// The pipe route common functions that change a placed part's block definition in place: its
// entities scaled about the block's origin, or turned half a turn about it. Every reference to
// the same definition shows the change. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <vector>

namespace host {
class BlockRecord;
class BlockReference;
class Entity;
}  // namespace host

// Scales the entities of the part's block about the block's origin: by factor when exactFactor is
// set, else by 1.25 times factor with every entity turned red (colour 1), as the pipe symbols
// have always been drawn. Point entities are scaled only when pointsToo is set. 0; -1 when the
// part is no block reference, its block cannot be opened for write, or the factor to apply is
// not a positive finite number (then nothing changes).
int PipeComn_ScaleBlockEntities(host::ObjectId part, double factor, bool exactFactor,
                                bool pointsToo);
// The same for a reference that need not be in the drawing (a preview candidate).
int PipeComn_ScaleBlockEntities(const host::BlockReference& part, double factor,
                                bool exactFactor, bool pointsToo);

// Turns every entity of the part's block by 180 degrees about the block's origin, so the part
// shows turned about its insertion point. 0; -1 when the part is no block reference or its block
// cannot be opened for write.
int PipeComn_RedrawBlockRotated(host::ObjectId part);

// Rewrites the reference's block definition as the reference shows it placed at the origin: with
// its rotation and scale, or turned to half a turn when halfTurn is set. With as many entities as
// the definition holds, each old entity hands itself over to its new one in order (a failed
// hand-over is reported and leaves that entity as it was); otherwise the old entities make way
// for the new. The caller then resets the reference's rotation and scale. 0; -1 when the
// reference cannot be copied or exploded or its block cannot be opened for write.
int PipeComn_RedrawBlockRotated(host::BlockReference& reference, bool halfTurn);

namespace tarvo::pipe {

// Puts drawn in place of the block's entities: with as many as the block holds, each old entity
// hands itself over to its new one in order, keeping its id, handle and data (a failed hand-over
// is reported and leaves that entity as it was); otherwise the old entities make way for the new.
void ReplaceBlockEntities(host::BlockRecord& block,
                          std::vector<std::unique_ptr<host::Entity>>& drawn);

}  // namespace tarvo::pipe
