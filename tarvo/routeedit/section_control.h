// The section controller: which open documents are plans with section drawings and which are the
// section drawings of a plan, so that commands can find the document linked to the current one.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace host {
class Document;
}

// One plan's sections: their names in order and their documents (not owned).
struct SecPlanRecord {
    host::Document* plan = nullptr;
    std::vector<std::wstring> sectionNames;
    std::vector<host::Document*> sections;
};

class CSecCtrl {
public:
    // Records a plan with its section documents; replaces what was recorded for that plan.
    static void RegisterPlan(const SecPlanRecord& record);
    // 1 for a plan document with section drawings, 2 for a section drawing of a plan, 0 for
    // neither (null included).
    static int GetDocumentRole(const host::Document* document);
    // The linked document (a plan's first section document, a section's plan) and the plan's
    // record; false, with nothing written, when the document is neither.
    static bool GetPlanRecord(const host::Document* document, host::Document*& linked,
                              SecPlanRecord* record = nullptr);
    // Forgets the document (a plan with its record, or a section of its plan) and returns the
    // role it had.
    static int RemoveDocument(const host::Document* document);
    // Forgets everything; for the unload and for tests.
    static void Clear();
};
