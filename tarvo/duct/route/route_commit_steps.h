// The steps of the duct route commit (route_commit.h) and the run they share: the fitting and
// symbol blocks, the straight pieces, and the records and bookkeeping of every committed object.
// Main thread only.
#pragma once

#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/route/route_commit_summary.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CDrag;

namespace host {
class Entity;
}

namespace tarvo::duct {

inline constexpr int kCommitRouteKind = 2;  // duct routes among the route kinds
inline constexpr int k3DNewObject = 0;      // the 3D view's change kinds
inline constexpr int k3DChangedObject = 2;
inline constexpr int kEquipmentPart = 0;  // part kinds (DuctCore_GetPartKind)
inline constexpr int kStraightPiecePart = 1;

inline bool NameBegins(std::wstring_view name, std::wstring_view prefix)
{
    return name.starts_with(prefix);
}

// One run of the commit over a drag's preview.
struct RouteCommitRun {
    CDrag* drag = nullptr;
    host::ObjectIdList* route = nullptr;  // the route piece list
    tarvo::duct::DuctPaletteModel* palette = nullptr;
    RouteCommitRequest request;
    std::vector<PreviewEntry> entries;
    RouteCommitSummary atEntry;  // the summary before the walk
    RouteCommitSummary summary;  // of the entities not yet committed
    bool mode4Join = false;      // a mode-4 join with two riser symbols and a reducer
    int typeNumber = 0;          // of the palette's type file
    int firstThreeCountdown = 0;
    bool tCollar = false;
    int fortyFiveTaken = 0;  // 45-degree symbols the level rules have used up
    // Set at entry when a reducer leads into a through riser: the shape-code levels lower the
    // run by the size step; a reducer uses it up.
    int reducerRiserMark = 0;
    // A section route started on a part placed alone ("単独配置:" not 0): every route line the
    // commit rebuilds takes that part's KX_DUCTPARA.
    int singlePlacement = 0;
    host::StringList singlePlacementPara;
    // Length texts of the latest straight piece of this commit: round and rectangular.
    std::wstring roundLengthText;
    std::wstring rectLengthText;
    // The first record of each part template the walk read, by template and display factor: the
    // walk reads the templates of its few parts again for the parts around them, and no template
    // changes while it runs.
    std::map<std::pair<std::wstring, double>, host::StringList> templateRecords;
    // A tee put into a drawn run and the line number it takes there (that of the traced line it
    // joins); an empty number leaves it the route's.
    host::ObjectId teeOnRun;
    std::wstring teeLineNumber;
};

// One object the walk put into the drawing (a null id: nothing was added).
struct CommittedObject {
    host::ObjectId id;
    int position = 0;  // the preview position it came from
    std::wstring partName;
    std::wstring templateName;
    bool piece = false;  // a straight piece
};

// The palette's choices as the commit reads them: shape (角ダクト, 丸ダクト), division, type and
// material, each the chosen list item, else the member the palette keeps for it.
struct PaletteChoices {
    std::wstring shape;
    std::wstring division;
    std::wstring type;
    std::wstring material;
    bool Round() const { return shape == L"丸ダクト"; }
};
PaletteChoices ChoicesOf(const tarvo::duct::DuctPaletteModel& palette);

// The committed-part list of the palette: every straight piece, and every part while the list is
// not empty, in commit order.
host::ObjectIdList& CommittedParts(tarvo::duct::DuctPaletteModel& palette);

// A fitting or symbol block: put into the drawing and joined to the route (the route line it
// lands on rebuilt, a fitting it supersedes erased). The new part; null when the drawing refused
// it.
host::ObjectId CommitFittingBlock(RouteCommitRun& run, int position, host::Entity* entity,
                                  const std::wstring& partName);

// A straight piece ("RT", "RTM" block or a line): merged into the last piece, pulled onto the
// fitting it starts from, or added. The new piece; null when it was merged or not added.
host::ObjectId CommitStraightPiece(RouteCommitRun& run, int position, host::Entity* entity,
                                   const std::wstring& partName);

// A route whose riser symbol is placed after the walk: two riser symbols or more at entry, or one
// with a riser join or a closed equipment rise.
bool RiserRoute(const RouteCommitRun& run);

// After the walk: the riser symbol that closes such a route, at its ends, in the route group and
// the committed-part list. The symbol; null when none was due or it could not be made.
host::ObjectId PlaceRiserSymbol(RouteCommitRun& run);

// The T-collar start at the end of the walk: when the route's first four parts are a straight
// piece, a riser tee, a riser elbow and a straight piece, each is hidden against its neighbours,
// the lower ones first, and the route counts one T-collar hide more.
void HideTCollar(const host::ObjectIdList& route);

// Hidden-line processing is off for the scope once a T-collar hide was made and the route holds
// its four parts, so that rebuilding them keeps the hides.
class TCollarHidesKept {
public:
    explicit TCollarHidesKept(const host::ObjectIdList& route);
    ~TCollarHidesKept();
    TCollarHidesKept(const TCollarHidesKept&) = delete;
    TCollarHidesKept& operator=(const TCollarHidesKept&) = delete;

private:
    bool m_suspended = false;
};

// The template name of a preview text "<tag> <template>": the text after the first blank, or
// its name part when it splits into a name and a size.
std::wstring PreviewTemplateName(const std::wstring& text);

// The records, engine state, group and list bookkeeping of one committed object.
void KeepCommittedObject(RouteCommitRun& run, const CommittedObject& object);

// The KX_LINK record of a route object: "2|shape|division|S303||rect|single linetype|single
// lineweight|double linetype|double lineweight|double flag|". The pair of the mode that is on is
// the current linetype and lineweight; the other is the palette's. With the transition or tee-D
// flag the last record is used again when there is one, and the rectangular flag is a fixed 1.
struct RouteLinkFields {
    std::wstring shape;
    std::wstring division;
    std::wstring useCode;
    std::wstring singleLinetype;
    std::wstring singleLineweight;
    std::wstring doubleLinetype;
    std::wstring doubleLineweight;
    std::wstring currentLinetype;
    std::wstring currentLineweight;
    bool doubleLine = false;
};
std::wstring RouteLinkRecord(const RouteLinkFields& fields, const RouteCommitSummary& summary,
                             const std::wstring& lastRecord);

}  // namespace tarvo::duct
