// The commands that make an isometric drawing from a plan: KX_ISO_PIPE_GO takes the chosen routes
// and parts in the plan drawing, KX_ISO_PIPE_RUN makes a new document from the template in
// application context, KX_ISO_PIPE_CONT copies the chosen objects into it, marks it as an
// isometric drawing and converts them; KX_ISO_PIPE_TEST_ATT prints a part's view code and angle.
// The run state carries the choice across the document switch.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/editor/selection.h"

namespace host {
class Document;
}

namespace kxisopipe {

struct IsoRunState {
    host::SelectionSetName savedSelection{};
    bool hasSelection = false;
    host::Database* sourceDatabase = nullptr;
    host::Document* sourceDocument = nullptr;
    bool automatic = false;
};

IsoRunState& RunState();
// The selection filter of the isometric commands: entities carrying KX_LINK or KX_ATTR data.
const host::CodedList& IsoFilter();
// Frees a saved selection and forgets the source (the unload and the tests).
void ResetRunState();

// 1 or 0 for an object the isometric drawing takes (KX_LINK kind 0, or kind 1 with $P02 empty or
// "1"), -1 otherwise.
int IsIsoSource(host::ObjectId id);

// The unselectable group "KXISO" of an isometric drawing, made empty; KX_ISO_PIPE_CONT puts the
// converted model into it. The null id when it cannot be made.
host::ObjectId CreateIsoGroup(host::Database& db);

// Appends to result every candidate connected to start, and the ones connected to those, each
// once (found ones leave the candidates before the walk goes on).
void CollectConnectedRoutes(host::ObjectId start, host::ObjectIdList& result,
                            host::ObjectIdList& candidates);

void PipeGoCommand();
void PipeRunCommand();
void PipeContCommand();
void TestAttCommand();

}  // namespace kxisopipe
