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

// Registers the document as a plan document, without sections, with the section controller
// (CSecCtrl::AddSectionDocument); a section drawing of a plan and a null document are left alone.
void AddSectionDocument(host::Document* doc);

}  // namespace tarvo
