// The section pieces of straight duct pieces and risers: a piece along or across the view
// becomes a duct band at its height whose ends meet the section pieces of the fittings at them,
// one running into the view the duct engine's cut symbol (or a band between two fittings at
// different heights), a riser a vertical band between its bottom and top or the pieces of the
// parts it stands on. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_fitting_section.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "host/db/ids.h"

namespace tarvo::section::duct {

// Where the flexible-duct builder's risers differ when it runs these builders: the name prefix of
// their pieces, whether a riser is clamped into the range, and the drag's two rise states that
// rewrite a riser standing on equipment. The duct builder passes none.
struct RiserRules {
    const wchar_t* namePrefix = L"RTM";
    bool clampToRange = true;
    const int* riseFirst = nullptr;   // null: the duct drag's
    const int* riseSecond = nullptr;
};

// What the piece builders share of the run: the result with the fitting and equipment pieces
// made so far (with the grid over its sources), the section group and the equipment the run
// sectioned.
struct DuctRunParts {
    const SectionResultIndex& result;
    const NearCandidates& sourcesNear;
    host::ObjectId group;
    const host::ObjectIdList& equipment;
    bool sectionWithPlan = false;
    const RiserRules* riserRules = nullptr;
    // The flexible-duct builder's straight pieces: no bus-duct flag and no length points; the
    // fittings are the run's sources touching the piece, taken at its connection points with
    // whole heights (FindKDuctFittingAtPoint) and never moved to; the oblique flag comes from the
    // piece's own direction; a band standing on end spans its section depths, round or not; and
    // each band end nearer a fitting's section piece in the result goes to that piece's
    // connection point nearest the other end, sloped or at a tee alike. Bands, cut symbols and
    // risers are drawn and styled by the flexible-duct engine, and the live-section modes follow
    // the flexible-duct drag's rise/drop state with the builder's own run flags.
    bool flexiblePieces = false;
};

// True with the new piece (in the group, linked both ways); false, with nothing left behind,
// when the piece gets none.
bool DrawDuctPieceSection(host::ObjectId part, const DuctRunParts& run, const SectionFrame& frame,
                          host::ObjectId& piece);
bool DrawRiserSection(host::ObjectId riser, const DuctRunParts& run, const SectionFrame& frame,
                      host::ObjectId& piece);

}  // namespace tarvo::section::duct
