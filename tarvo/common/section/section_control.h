// The section controller: which open documents are plans with section drawings and which are the
// section drawings of a plan, so that commands can find the document linked to the current one.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Database;
class Document;
}

// One section of a plan: its code (the text the per-document KX_PLANE records carry after
// "KX_PLANE"), its document (not owned), its height value, the object and the origin point it
// was made from.
struct SecSection {
    std::wstring code;
    host::Document* document = nullptr;
    double height = 0.0;
    host::ObjectId objectId;
    host::Point3d origin;
};

// One plan's sections, as parallel lists in section order: codes and documents (not owned), and
// the height values, object ids and origin points of the sections that were added with them
// (lists shorter than the codes read as defaults).
struct SecPlanRecord {
    host::Document* plan = nullptr;
    std::vector<std::wstring> sectionNames{};
    std::vector<host::Document*> sections{};
    std::vector<double> heights{};
    host::ObjectIdList objectIds{};
    std::vector<host::Point3d> origins{};
    // The last route piece the route engines drew in the plan and the point where it ends.
    host::ObjectId lastObjectId{};
    host::Point3d lastPoint{};

    // Section index (from 0) as one record; defaults past the end of a list.
    SecSection Section(std::size_t index) const;
    // Appends one section to every list.
    void AppendSection(const SecSection& section);
};

// A plan's pending section request: the route kind and the command that runs in the plan once
// its new section drawing is set up.
struct SecPendingSection {
    host::Document* plan = nullptr;
    int kind = 0;
    std::wstring command;
};

class CSecCtrl {
public:
    // Records a plan with its section documents; replaces what was recorded for that plan.
    static void RegisterPlan(const SecPlanRecord& record);
    // The roles GetDocumentRole returns.
    static constexpr int kNoSectionRole = 0;
    static constexpr int kPlanWithSectionsRole = 1;
    static constexpr int kSectionDrawingRole = 2;

    // kPlanWithSectionsRole for the plan of a record (with or without section drawings),
    // kSectionDrawingRole for a section drawing of a plan, kNoSectionRole for neither (null
    // included). A section of an earlier plan stays a section when it is a plan too.
    static int GetDocumentRole(const host::Document* document);
    // Whether the document is a plan whose record lists a section drawing (GetPlanRecord finds
    // it one).
    static bool HasSections(const host::Document* document);
    // GetDocumentRole for the callers that ask about linked drawings: a plan without sections
    // answers kNoSectionRole.
    static int GetLinkedRole(const host::Document* document);
    // True when the document is a section drawing of a plan (false for null).
    static bool IsSectionDocument(const host::Document* document);
    // The record that the document belongs to, copied to record when given: 1 when it is the
    // plan of a record (with or without sections), 2 when it is one of a record's section
    // documents (its index, from 0, written to sectionIndex when given), 0 when neither (null
    // included; nothing written).
    static int FindPlanOfDocument(SecPlanRecord* record, const host::Document* document,
                                  int* sectionIndex = nullptr);
    // The same handing out the live record, through which the route engines write the last
    // piece and point of the plan and of each section; record is left as it was for role 0.
    static int FindLivePlanOfDocument(SecPlanRecord*& record, const host::Document* document,
                                      int* sectionIndex = nullptr);
    // GetDocumentRole of the first open document whose database is db (the record copied and
    // the section index written as FindPlanOfDocument does); 0 when no open document holds it.
    static int GetDatabaseRole(const host::Database* db, SecPlanRecord* record = nullptr,
                               int* sectionIndex = nullptr);
    // Finds or creates the record of the plan document and appends the section when one is
    // given and its document is not listed in the record yet; a new record takes it only when
    // its spacing (height) is not 0. A section document of an earlier
    // plan may get a record of its own (it keeps its section role). False for a null document.
    static bool AddSectionDocument(host::Document* plan, const SecSection* section = nullptr);
    // The linked document (a plan's first section document, a section's plan) and the plan's
    // record; false, with nothing written, when the document is neither.
    static bool GetPlanRecord(const host::Document* document, host::Document*& linked,
                              SecPlanRecord* record = nullptr);
    // Forgets the document (a plan with its record, or a section of its plan) and returns the
    // role it had.
    static int RemoveDocument(const host::Document* document);
    // Stores the plan's pending section request, replacing an earlier one of that plan, and makes
    // it the one pending request; nothing for a null plan.
    static void SetPendingSection(host::Document* plan, int kind, const std::wstring& command);
    // The one pending request that the set-up of the next new document takes: its plan, its flag
    // (1 while pending) and its command text. The set-up clears the flag.
    static void SetPendingSection(host::Document* plan, const wchar_t* command);
    static std::wstring GetPendingCommand();
    static host::Document* PendingPlanDocument();
    static int PendingFlag();
    static void ClearPendingFlag();
    // The pending request as the set-up of the new document takes it: its plan, kind and command,
    // with the flag, the plan and the command cleared and the plan's stored request gone. An
    // empty request (null plan) when none is pending.
    static SecPendingSection TakePendingSection();
    // The plan's pending request; null when it has none.
    static const SecPendingSection* PendingSection(const host::Document* plan);
    // The point the section code remembers for a linked section start, and reading it back: the
    // section point of the current document's record entry (a plan's first section, a section
    // drawing's own), kept process-wide for a document without one (the origin until stored).
    static void RememberSectionPoint(const host::Point3d& point);
    static host::Point3d RememberedSectionPoint();
    // Forgets everything; for the unload and for tests.
    static void Clear();
};

// The plug-in-wide id of the pending section entity; null when none is pending.
host::ObjectId PendingSectionId();
void SetPendingSectionId(host::ObjectId id);
// Sets the pending section entity's id to null.
void ClearPendingSectionId();
