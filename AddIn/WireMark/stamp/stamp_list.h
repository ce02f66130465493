// The stamp palette's symbol list file and its naming rules: twenty symbol base names (page 1
// positions 0-9, page 2 positions 10-19) and the texts offered for writing, as one sequence of
// "|"-separated fields; the earth variant of a name ("A" -> "AE", "A-2" -> "A-2E" or "AE-2") is
// derived, never stored.
#pragma once

#include "host/base/text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace wiremark {

inline constexpr int kStampNameCount = 20;

struct StampList {
    std::array<std::wstring, kStampNameCount> names;  // base names without extension
    host::StringList texts;                           // in order
};

// Fields 1-20 are the names (missing ones empty, "無し" empty), every later field a text;
// nullopt when the file cannot be read.
std::optional<StampList> ReadStampList(const std::wstring& path);

// Writes the file as the palette does: a "#" line, the comment line and a "#" line, then one line
// per name without its earth marking and one per text, an empty one as "無し". False when the file
// cannot be written (the one before stays whole).
bool WriteStampList(const std::wstring& path, const StampList& list);

// Earth on: an "E" appended to a non-empty name that does not end in "E".
std::wstring WithEarth(const std::wstring& name);
// Earth off: a name longer than one character loses its trailing "E"; else an "E" just before the
// last "-" (a "-" after the first character) is removed.
std::wstring WithoutEarth(const std::wstring& name);

// The symbol file a button shows for the name (earth marking already applied): name + ".dxf";
// with earth, when no image of that file exists and it ends in "E.dxf", the base file (the "E"
// taken out), tried with "E" before its last "-" first when it has one.
std::wstring ShownSymbolFile(const std::wstring& name, bool earth,
                             const std::function<bool(const std::wstring& file)>& hasImage);

}  // namespace wiremark
