// The drawing of the size and elevation notes: the preview block the drag shows, the note texts
// and leader entities with their layers and properties, and the texts written on the routes
// when no leader is asked for. A preview goes into the preview block; the final placement into
// model space, followed by the write-back of the items. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

// A block reference (not in the drawing) at position to a new empty block named "AAAA" and a
// free four-digit counter. 0; -1 when no name is free or the block table cannot be opened.
int AnnoPlace_NewPreviewBlock(std::unique_ptr<host::BlockReference>& reference,
                              const host::Point3d& position);
// Erases the preview's block definition once the drag is over, so that no empty temporary block
// stays in the drawing; a definition something else references is kept.
void AnnoPlace_ErasePreviewBlock(const host::BlockReference& reference);

// Erases what the preview block holds; false when its definition cannot be opened.
bool AnnoPlace_ClearPreview(host::BlockReference& preview);

// A note text of the state's size and width factor on the target layer, linetype CONTINUOUS and
// colour and line weight by layer; multiLine for wiring texts.
std::unique_ptr<host::Entity> AnnoPlace_MakeNoteText(const std::wstring& text,
                                                     const host::Point3d& at, double rotationRad,
                                                     int justification, bool multiLine);
// The width of a text as a single-line note at the origin (its extents along X).
double AnnoPlace_MeasureText(const std::wstring& text);
// Gives a leader, shelf or arrowhead entity the leader layer "_KX_引出線" (string 101),
// linetype ByLayer, colour and line weight by layer.
void AnnoPlace_SetLeaderProperties(host::Entity& entity);
// Puts entity into the preview block (final false) or model space (final true).
void AnnoPlace_Emit(host::BlockReference& preview, std::unique_ptr<host::Entity> entity,
                    bool final);

// One text per item on its route at the cursor's foot (see the item rules in the source); the
// final placement also writes every item back.
void AnnoPlace_DrawOnRoutes(host::BlockReference& preview, const host::Point3d& cursor,
                            bool final);
