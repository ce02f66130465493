// The separate 3D document: the one host document, marked by the summary revision text "3D",
// in which the 3D models of several plan drawings are stacked. This is its one holder; the 3D
// document commands set it, the copies into it and the open test read it. Main thread only.
#pragma once

namespace host {
class Database;
class Document;
}

namespace kx3d {

// Remembers the document (null forgets).
void RememberSeparate3dDocument(host::Document* doc);
// Whether the remembered document is still open with its view window; when it is not, it is
// forgotten, so the answer stays false until another is remembered.
bool IsSeparate3dDocumentOpen();
// The remembered document when it is still open (IsSeparate3dDocumentOpen), else null.
host::Document* OpenSeparate3dDocument();

// Whether the database is the remembered document's, also while that document closes.
bool IsSeparate3dDocumentDatabase(const host::Database& db);

// The identity of a plan document in the copy names ("%s_%lx"): the host's serial number of the
// document, unique among the open documents and kept while it is open.
unsigned long PlanDocumentIdentity(const host::Document& doc);

}  // namespace kx3d
