// Sections per room: the hatched section block of a room made from its outline (or an existing
// section of the same shape reused), marked KX_GENTANI_AUTOCREATE, with the bar's section fields
// filled and the section's record written; and the run over the bar's pending rooms.
#pragma once

#include "host/base/text.h"
#include "host/db/entities/polyline.h"
#include "host/db/ids.h"

#include <memory>
#include <optional>
#include <string>

namespace gentani {

// The rooms the manager leaves for the section creation: ids, room usages and names in step,
// and the building usage they belong to.
struct PendingSections {
    host::ObjectIdList roomIds;
    host::StringList roomUsages;
    host::StringList roomNames;
    std::wstring buildingUsage;
};
PendingSections& PendingRooms();

// Makes the sections of the pending rooms and empties the three lists. Nothing, lists kept, when
// the building usage is none of the bar's. With hideFrame the pane is hidden meanwhile.
void CreateSectionsForAllRooms(bool hideFrame);
inline void CreatePendingSections(bool hideFrame)
{
    CreateSectionsForAllRooms(hideFrame);
}
// Makes or reuses the section of one room from its outline (owned from here on); xrefRef is the
// reference through which the room is seen (null for a room of the drawing). The texts are given
// together or not at all. The section's id, null when none could be added.
host::ObjectId CreateSectionFromRoom(host::ObjectIdList& existing, host::ObjectId roomId,
                                     std::unique_ptr<host::Polyline> outline,
                                     host::ObjectId xrefRef,
                                     const std::optional<std::wstring>& roomName,
                                     const std::optional<std::wstring>& roomUsage);
// The first existing section whose outline has the outline's shape and vertex order (relative
// to the first vertex, within 0.1), or -1.
int FindSectionWithOutline(host::ObjectIdList existing, const host::Polyline& outline);
// Appends every entity of the drawing that carries KX_GENTANI_AUTOCREATE.
void CollectAutoSections(host::ObjectIdList& ids);
inline void CollectAutoCreatedSections(host::ObjectIdList& ids)
{
    CollectAutoSections(ids);
}
// Lets the posted window messages be handled before a long task.
void PumpPendingMessages();
inline void PumpWaitingMessages()
{
    PumpPendingMessages();
}

}  // namespace gentani
