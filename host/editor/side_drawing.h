// A drawing of no document, made the working database while it is filled and saved to a file of
// its own: the previous working database comes back and the current document's write lock taken
// for the fill is given back on every path (Finish, or the destructor). Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/export.h"

#include <filesystem>

namespace host {

class Document;

class HOST_API SideDrawing {
public:
    // A new default drawing, made working; the current document (if any) locked for write.
    SideDrawing();
    ~SideDrawing();
    SideDrawing(const SideDrawing&) = delete;
    SideDrawing& operator=(const SideDrawing&) = delete;

    Database& Drawing() { return m_drawing; }
    // The working database before this one; null when there was none.
    Database* Previous() const { return m_previous; }
    // Whether the fill is in force: the drawing working and the lock taken (when a document is
    // current).
    bool IsActive() const { return m_active; }

    // Restores the working database and the lock, then writes the drawing as DXF to path
    // (through a temporary file beside it). The writer's status; nothing is left at path on
    // failure.
    Status Finish(const std::filesystem::path& path);
    // Restores the working database and the lock without writing anything.
    void Abandon();

private:
    Database m_drawing;
    Database* m_previous = nullptr;
    Document* m_locked = nullptr;
    bool m_active = false;
};

}  // namespace host
