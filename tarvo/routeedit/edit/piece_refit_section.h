// The section drawing's side of the rebuild of a moved route piece: the piece's place before the
// rebuild is kept, the duct engine draws it as a section piece meanwhile, and its twin in the
// linked plan follows it afterwards. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/plan_twin.h"

#include "host/db/ids.h"

#include <memory>
#include <optional>

namespace tarvo::duct {
class SectionRouteSwitches;
}

namespace tarvo::routeedit {

struct RouteEditPart;

// Made before a piece is rebuilt. In a section document it keeps the piece's position,
// route-line ends and first two length points and holds the duct engine's two section-drawing
// switches on until Finish; outside one it does nothing.
class SectionPieceRefit {
public:
    explicit SectionPieceRefit(host::ObjectId piece);
    ~SectionPieceRefit();
    SectionPieceRefit(const SectionPieceRefit&) = delete;
    SectionPieceRefit& operator=(const SectionPieceRefit&) = delete;

    // True in a section document for a piece with fewer than two length points: it is not
    // rebuilt.
    bool Refused() const { return m_refused; }

    // The switches get their values back; in a section document the plan twin of the rebuilt
    // piece then follows its new place (UpdatePlanTwinOfRoutePiece, the parts of the moved-part
    // records at its ends as the neighbours, length its new length).
    void Finish(host::ObjectId piece, double length, const RouteEditPart* startPart,
                const RouteEditPart* endPart);

private:
    std::optional<SectionPieceBefore> m_before;  // set in a section document only
    std::unique_ptr<tarvo::duct::SectionRouteSwitches> m_switches;
    bool m_refused = false;
};

}  // namespace tarvo::routeedit
