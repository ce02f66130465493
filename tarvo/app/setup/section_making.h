// What the start-up needs of the linked-section work while a section drawing is being made: the
// flag, the plan document and the command to run in the plan afterwards. The section engine sets
// them; the start-up reads and clears them. Main thread only.
#pragma once

#include <string>

namespace host {
class Document;
}

namespace tarvo {

struct SectionMaking {
    bool inProgress = false;
    host::Document* plan = nullptr;  // not owned
    std::wstring pendingCommand;     // empty: none
};
SectionMaking& SectionMakingState();
void ResetSectionMaking();

// Registers the document as a plan document, without sections, with the section controller. The
// registration belongs to the section engine, which is not in this module yet: the call is
// recorded (pending_calls.h, "AddSectionDocument").
void AddSectionDocument(host::Document* doc);

}  // namespace tarvo
