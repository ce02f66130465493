// Selecting the annotation entities drawn inside route pieces' blocks at the host's selection
// prompt: a selection filter puts model-space copies of the nested entities a pick or window
// touches in place of the route piece, and swaps them back for those entities when the selection
// ends. Main thread only; one selection at a time.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Decides whether a nested entity is selectable: 0 accepts, any other value refuses.
using NestedEntityTest = int (*)(host::ObjectId entity, const host::Point3d& point, void* data);

// Lets the user select nested entities (prompt null: the host's own). Without a test, entities on
// the four annotation layers are selectable. Appends each selected entity and the block
// reference holding it, grouped by holder. 5100 (also for an empty set), -5002 on a cancel, or
// the host's answer when no set came back.
int SelectNestedEntities(const wchar_t* prompt, host::ObjectIdList& entities,
                         host::ObjectIdList& holders, NestedEntityTest test = nullptr,
                         void* data = nullptr);
// SelectNestedEntities with the prompt "\n注記を選択:" and the annotation-layer test; the holder
// is the first reference of the entity's block.
int SelectAnnotations(void* owner, host::ObjectIdList& entities, host::ObjectIdList& holders);
// Lets the user select whole route pieces (references with KX_LINK and KX_ATTR); parallel pieces
// follow each other in the result. points, when given, gets each piece's pick point.
int SelectRoutePartsForAnnotation(void* owner, host::ObjectIdList& parts,
                                  std::vector<host::Point3d>* points);
// The route-symbol test: 0 when the entity lies on "_KX_経路記号" (any case), -1 otherwise.
int AcceptRouteSymbolEntity(host::ObjectId entity, const host::Point3d& point, void* data);
