// The linked-section tables of the system folder ("断面連動.csv", and "断面連動経路部品.csv" while
// the nozzle-plane mode runs): which drawing variant (a suffix or a view number) shows a part in
// section, and by which angle it is inserted. Rows are "key|plan angle|flag|suffix|rotation|kind";
// a row of fewer than six fields, or whose angles, flag or kind hold no finite number, is passed
// over (the first such row and a file cut short said once with the file and line). The rows are
// read once and kept, and read again when the file's modification time changes. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::section {

// A table file as read: its path, its rows as the table reader gives them (comments, empty lines
// and "END" left out) but for those passed over, and the line number of each row in the file.
struct LinkedSectionTableFile {
    std::wstring file;
    std::vector<host::StringList> rows;
    std::vector<int> lines;
    int passedOver = 0;  // the data lines left out
};
// The linked-section table, or the route-parts one when routeParts is set, read through the one
// kept copy (read again when the file asked for changes or its time does); null when the system
// folder is not set or the file cannot be read (failure, when given, then gets why).
const LinkedSectionTableFile* ReadLinkedSectionTable(bool routeParts,
                                                     host::Status* failure = nullptr);
// The rows of the table in use (the route-parts table in the nozzle-plane mode); null when the
// system folder is not set or the file cannot be read (it is looked for again next time).
const std::vector<host::StringList>* LinkedSectionRows();
// Forgets the kept rows; the next look-up reads the file again.
void ForgetLinkedSectionRows();
// How many times a table file has been read since load; for the tests and the benchmark.
int LinkedSectionReadCount();
// Why the table in use gives no row for a look-up, naming the file: not found, does not read (its
// reader has said why) or no row of the key (plan code), angle, flag (use) and kind (joint);
// empty without a system folder.
std::wstring LinkedSectionMiss(const std::wstring& key, double angleDeg, int flag, int kind);

// One look-up as LookupSectionDrawing makes it, without the adjustments to a sloped route and to
// programmed elbows: the first row whose key (ignoring case), plan angle (exactly), flag and kind
// match; else, when nearest is set, the row of that key, flag and kind whose angle is nearest (the
// earlier on a tie). 0 with suffix and rotation written, -1 when none.
struct SectionRowMatch {
    bool exact = false;
    std::wstring suffix;
    double rotationDeg = 0.0;
};
int MatchSectionRow(const std::vector<host::StringList>& rows, double angleDeg,
                    const std::wstring& key, int flag, int kind, bool nearest,
                    SectionRowMatch& match);

}  // namespace tarvo::section

// The section drawing of a part (see the table above): the suffix and rotation of the matching
// row; the nearest-angle row when nearestText reads as 1; when nothing matched, SEC holding "LE"
// and retry45 set, one retry at the nearest multiple of 45 degrees; before it, with RCONNECT "ON"
// and a programmed double-line elbow (KX_PROG_PARTS "複線PG:LJD420X" or "...Y"), one retry at the
// nearest multiple of 90 degrees. With RCONNECT "ON", a found row of such an elbow whose angle
// (A2) is not 90 and which joins a sloped and a flat piece of its pipe route takes the rotation
// of its view number and rewrites the "SA:" element of its KX_PROG_PARTS. An exact row follows the
// sloped route the part sits on (its S402 neither 0 nor 1): a kind-4 part's suffix "03", "04",
// "09" or "10" of a square rotation becomes "04", and a part without a 3D angle ($3SA, $3UA)
// takes the route's slope direction in the (x, height) plane, or its reverse, whichever is
// nearer the table's rotation (a kind-4 "04" part: the direction away from the nearer route end).
// 0 when a row was found, -1 when none was or the system folder is not set (outputs untouched).
int LookupSectionDrawing(host::ObjectId part, double angleDeg, const std::wstring& key, int flag,
                         int kind, std::wstring& suffix, double& rotationDeg,
                         const std::wstring& nearestText, bool retry45, host::ObjectId route = {});
