// A route part placed together with further parts as one unit: the rows of a placement set (a
// part name, "-" for the chosen part, "P=" and a length for a pipe piece; a flip flag) lined up
// end to end along X by their connection points into one block. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

inline constexpr int kPlacementSetMade = 0;
inline constexpr int kPlacementSetNoRows = 255;
inline constexpr int kPlacementSetNoMember = 254;

// The drawing suffix and the turn (degrees) of a set member that is not the chosen part: by its
// flip flag and the chosen part's view (folded to 1..6); shared is the chosen part's flange
// suffix (views 07, 08, 11 and 12 use 01, 02, 05 and 06).
struct SetMemberView {
    std::wstring suffix;
    double turn = 0;
};
SetMemberView SetMemberViewFor(bool flipped, int view, const std::wstring& shared);

// The attribute table a set row's part name gives: "<route-part index folder><name>.csv"; a name
// with a drive is a full path ("<name>.csv"), taken only inside the standard-parts or the
// route-part index folder. nullopt for a refused name (it is then a missing file).
std::optional<std::wstring> SetRowTable(const std::wstring& name);

// The length of a "P=" row's pipe piece beside the route piece: negative when the piece's first
// two connection points run from right to left (a direction in [90, 270) degrees).
double SetPieceLength(double length, host::ObjectId routePiece);

// The set as one reference at the origin: 0 (grip number 1); 255 without rows; 254 when no
// member could be made. rows: the rows to use, else those of the chosen set table. routePiece:
// the piece "P=" rows copy.
int KikiDlg_MakePlacementSet(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                             const std::vector<host::StringList>* rows, host::ObjectId routePiece);

// The rows of a set table ("|" fields); empty when it cannot be read.
std::vector<host::StringList> ReadSetRows(const std::wstring& table);

}  // namespace tarvo::equipment
