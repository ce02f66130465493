// The structural-member styles of the steel plug-ins: a style copied from the support template
// into the working drawing before a member names it, the look-up of a style by its exact name
// and the list of a drawing's style names.
#pragma once

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <string>

namespace host {
class Database;
}

// A drawing styles are read from: the working drawing itself (never released), or a side drawing
// read from a file, released with this object.
struct SteelStyleDrawing {
    SteelStyleDrawing();
    ~SteelStyleDrawing();
    SteelStyleDrawing(SteelStyleDrawing&&) noexcept;
    SteelStyleDrawing& operator=(SteelStyleDrawing&&) noexcept;

    host::Database* db = nullptr;
    std::unique_ptr<host::Database> side;  // null when db is the working drawing
};

// True when the working drawing has the style (blanks trimmed from the name) afterwards, copied
// from the support template when needed, or when the template lacks it; false for an empty name,
// a missing or unreadable template, or a failed copy.
bool Steel3D_EnsureMemberStyle(const std::wstring& name);
// Copies the style, with what it depends on, from source into the working drawing; false when
// source has no such style or the copy fails.
bool Steel3D_CopyMemberStyle(const host::Database& source, const std::wstring& name);
// The working drawing when path is the file it was read from (a ".dwg" name stands for the ".dxf"
// beside it), else a side drawing read from the file; false when it cannot be read. share is the
// read's sharing mode, which the host's reads do not need; readStatus, when given, takes the
// read's failure.
bool Steel3D_OpenDrawing(const std::wstring& path, bool share, SteelStyleDrawing& drawing,
                         host::Status* readStatus = nullptr);
// The entry of the named dictionary of the drawing (null: the working drawing) that is a
// dictionary record whose record name is exactly entryName; null when there is none.
host::ObjectId Steel3D_FindDictEntry(const host::Database* db, const std::wstring& dictionary,
                                     const std::wstring& entryName);
// The member style of that exact name; null when there is none or the entry is of another kind.
host::ObjectId Steel3D_FindMemberStyle(const host::Database* db, const std::wstring& name);
// Appends the record name of every member style of the drawing (null: the working drawing), in
// dictionary order; nothing without the style dictionary.
void Steel3D_ListMemberStyles(const host::Database* db, host::StringList& names);
