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
};

// True with the new piece (in the group, linked both ways); false, with nothing left behind,
// when the piece gets none.
bool DrawDuctPieceSection(host::ObjectId part, const DuctRunParts& run, const SectionFrame& frame,
                          host::ObjectId& piece);
bool DrawRiserSection(host::ObjectId riser, const DuctRunParts& run, const SectionFrame& frame,
                      host::ObjectId& piece);

}  // namespace tarvo::section::duct
