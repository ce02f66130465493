// The registry of the shell's linked-section updates.
#include "tarvo/common/section/section_follow.h"

namespace tarvo {
namespace {

// Holds one process-wide set of function pointers and forwards each call to its routine, which
// lets lower layers reach the shell's updates without naming them.
SectionFollowRoutines& Registered()
{
    static SectionFollowRoutines routines;
    return routines;
}

}  // namespace

void RegisterSectionFollow(const SectionFollowRoutines& routines) { Registered() = routines; }

void UpdateLinkedSections(host::ObjectIdList& objects)
{
    // Tested for each routine separately, since a set may fill in only some of them.
    if (const auto update = Registered().updateWithSections)
        update(objects);
}

void MakeLinkedObjectSections(host::ObjectIdList& objects)
{
    if (const auto make = Registered().makeObjectSections)
        make(objects);
}

void RunLinkedSectionCommand(const wchar_t* commandName, int kind, bool rebuild)
{
    if (const auto run = Registered().runSectionCommand)
        run(commandName, kind, rebuild);
}

}  // namespace tarvo
