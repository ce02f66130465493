// What one flexible-duct route commit knows while it walks the drag's previews, and the steps its
// files share: the symbol and fitting branch, the straight-segment branch and the steps every new
// part goes through. Inside the commit only. Main thread only.
#pragma once

#include "tarvo/flexduct/kduct/kduct_commit_records.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDrag;
class CKDuctView;
struct dragdata;
namespace host {
class Entity;
}

namespace tarvo::duct::flex {

// The route kind of the route rules and groups of a flexible-duct route.
inline constexpr int kCommitRouteKind = 2;

struct KDuctCommitRun {
    dragdata* record = nullptr;
    CDrag* drag = nullptr;
    host::ObjectIdList* routeParts = nullptr;
    CKDuctView* palette = nullptr;
    host::Point3d* endPoint = nullptr;
    int flag = 1;
    // A section route drawn from a part placed alone: its 単独配置: value and KX_DUCTPARA items.
    int singlePlacement = 0;
    host::StringList singlePlacementPara;
    int materialNumber = 0;
    KDuctPreviewCensus census;
    KDuctCommitPass pass;
    int partsMade = 0;  // parts that went through the per-part steps in this call
};

// What one preview gave: the new part (null for none) and, for a piece, its length text.
struct KDuctCommitOutcome {
    host::ObjectId part;
    bool isPiece = false;
    std::wstring lengthText;
};

// Whether name begins with prefix, ignoring case.
bool KDuctCommitNameBegins(const std::wstring& name, const wchar_t* prefix);
// The block name of a drawn part; empty for others.
std::wstring KDuctCommitPartName(host::ObjectId part);
// Removes every occurrence of id from list; the index of the first one removed, -1 when absent.
int KDuctCommitRemoveId(host::ObjectIdList& list, host::ObjectId id);

// The symbol or fitting block at index added to the drawing and joined to the route's last part.
KDuctCommitOutcome KDuctCommitSymbol(KDuctCommitRun& run, int index, host::Entity* entity,
                                     const std::wstring& name);
// The straight segment at index: merged into the last piece, or laid out and added.
KDuctCommitOutcome KDuctCommitSegment(KDuctCommitRun& run, int index, host::Entity* entity,
                                      const std::wstring& name);
// The steps after a new part was made: records, heights, group, lists, hidden lines, 3D, redraw.
void KDuctCommitFinishPart(KDuctCommitRun& run, const KDuctCommittedPart& part);

}  // namespace tarvo::duct::flex
