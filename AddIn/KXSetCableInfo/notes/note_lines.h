// The lines of a cable note: one per cable a route piece carries (its items CB03, CB04, CB06,
// CB08, CB09, CB10), each written by the note format, whose letters stand for the cable number
// (A), the wire size (B), the From mark (C) and the To mark (D).
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace cableinfo {

struct NoteFormat {
    std::wstring format = L"C D A B";
    bool cableNo = true;  // "ケーブル番号記入": A is written
    bool fromTo = true;   // "From To 記入": C and D are written
    bool subNo = false;   // NO_ANNO: the sub-numbers follow the marks
    std::wstring separator = L"-";
};

// The note lines for the piece's KX_ATTR items, the first cable first; none when CB03, CB04,
// CB06 and CB08 do not hold the same number of entries. A letter left out takes the format's
// characters after it with it, up to the next letter written; B is always written.
std::optional<host::StringList> NoteLines(const host::StringList& items, const NoteFormat& format);

}  // namespace cableinfo
