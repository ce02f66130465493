// Where the routines below the shell find the shell's linked-section updates: the shell registers
// them while the plug-in loads and again with every reset of the plug-in's process state, and the
// change queue and the route engines call them through here. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo {

// An update of the linked sections of changed plan objects (the list may be changed).
using SectionFollowRoutine = void (*)(host::ObjectIdList& objects);

struct SectionFollowRoutines {
    // The sections of changed plan objects follow them (KxceComn_UpdateWithSections).
    SectionFollowRoutine updateWithSections = nullptr;
    // The equipment sections of the objects are drawn (KxceComn_MakeObjectSections).
    SectionFollowRoutine makeObjectSections = nullptr;
    // A route palette's make or rebuild of its linked sections by the common section bodies
    // (RunSectionCommand).
    void (*runSectionCommand)(const wchar_t* commandName, int kind, bool rebuild) = nullptr;
};

// Replaces the registered routines; empty ones leave none.
void RegisterSectionFollow(const SectionFollowRoutines& routines);

// The registered routine on the objects; nothing happens, the list untouched, when none is
// registered.
void UpdateLinkedSections(host::ObjectIdList& objects);
void MakeLinkedObjectSections(host::ObjectIdList& objects);
// The registered section command of the route kind (commandName: the palette's own command, for
// its message); nothing when none is registered.
void RunLinkedSectionCommand(const wchar_t* commandName, int kind, bool rebuild);

}  // namespace tarvo
