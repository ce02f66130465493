// The module-wide editing state of the side-note add-in, shared by its palette and commands.
// Across calls it holds object ids only; entities are opened and closed within each step.
#pragma once
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kxnotemodify {

// A note handed over by KXAddinNoteModify, taken by the next individual change.
struct NoteRequest {
    host::Point3d point{};  // the double-click point, kept with the request; nothing uses it
    host::ObjectId equipmentId{};
    host::ObjectId noteId{};
};

struct NoteEditState {
    std::wstring mainIniPath;    // KXAddinGetIniFile's answer; empty without Tarvo.arx
    host::ObjectId equipmentId;  // the equipment block reference being edited
    host::ObjectId noteId;       // the picked note text, null in an addition
    host::ObjectId twinId;       // its twin on KXPRIMARY_LAYER, null when none
    std::optional<NoteRequest> request;
    host::Point3d noteWorldPosition;  // the picked note's place, for the Enter key
    bool dragActive = false;  // a pick or drag of this add-in runs
    bool stopRepeat = false;  // the palette closed mid-operation: no repetition
};

// The one state of the loaded module (main thread only).
NoteEditState& NoteState();

// Stores a handed-over note; a later request replaces an earlier one not yet taken.
void StoreNoteRequest(const NoteRequest& request);

// The stored request, cleared; nullopt when none waits.
std::optional<NoteRequest> TakeNoteRequest();

// Forgets everything (unload and the tests).
void ResetNoteState();

}  // namespace kxnotemodify
