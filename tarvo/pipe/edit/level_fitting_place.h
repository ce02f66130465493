// Placing the new fittings of the level rebuilds in place of an old one: the drawing chosen from
// the old fitting's part table for a view, inserted at a point, turned into place, given the old
// fitting's line properties, scale, group and records, and queued for the 3D view. The rebuilds
// place every new part first and erase the old ones last, so a drawing that cannot be had leaves
// the old fitting as it was. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <functional>
#include <string>

class CPipeRoot;
namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// What the rebuilds take over from the fitting they replace, read before anything changes.
struct OldFitting {
    host::ObjectId id;
    host::Point3d position;
    double rotation = 0;   // radians
    host::Scale3d scale;   // as it stands, mirroring included
    host::StringList link; // its KX_LINK record
    std::wstring ports;    // SSP1
    std::wstring firstPort;
    bool sizeInS120 = false; // the palette writes a fitting's port sizes in S120 too
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    host::ObjectId group;
};
OldFitting ReadOldFitting(host::ObjectId fitting);

// The fitting table an elbow is rebuilt from: the one its $P03 names, else "L". Parts drawn from
// the palette name the table file ("L.csv"); the extension is dropped.
std::wstring ElbowTableKind(host::ObjectId elbow);

// One new fitting.
struct FittingPlacement {
    std::wstring kind;       // the part table ("L", "T", "45L", "Y")
    host::ObjectId otherPiece;
    std::wstring sizeText;   // SSP1 of the new part
    std::wstring firstSize;  // the size its table row is chosen for
    std::wstring prefix;     // block name prefix
    std::wstring view;       // two digits
    host::Point3d at;
    int lineKind = 0;
    // Turns the reference (at `at`, unturned, unscaled) into place; none leaves it so.
    std::function<void(host::BlockReference&)> orient;
    std::wstring s401;
    const wchar_t* s501 = nullptr;
};

// The new fitting placed as the old one's successor; null when its table or drawing cannot be
// had (nothing is left in the drawing then).
host::ObjectId PlaceLevelFitting(const CPipeRoot& root, const OldFitting& old,
                                 const FittingPlacement& placement);

// The number of the part's free connection points, the connection state the rebuilds compare
// before and after a rebuild.
int ConnectionState(host::ObjectId piece);

// Erases the parts (those already gone are passed over).
void ErasePlaced(const host::ObjectIdList& parts);

// The union of the parent and the branch set (either may be null).
host::ObjectIdList BothSets(const host::ObjectIdList* parents, const host::ObjectIdList* branches);

// The level-change elbows (kind 5) and kind-11 parts connected to the part among the candidates.
host::ObjectIdList ConnectedLevelElbows(const CPipeRoot& root, host::ObjectId part,
                                        const host::ObjectIdList& candidates, bool withKind11);

}  // namespace tarvo::pipe
