// A duct part placed on a section whose plan object is a duct piece: the plan part takes its link
// from the palette's categories and the plan duct's link, its level from the plan duct (on a
// sloped duct from the section part's height less half its size across, with the slope and the
// length along it), its view and turn as duct parameters, and joins the plan duct's route; the
// plan pieces the duct was cut into take the section's end heights. Main thread only; runs with
// the plan drawing current and locked, the section ids read in place.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo::equipment {

struct PlanDuctRecordsRequest {
    host::ObjectId planDuct;      // the plan object linked with the first section piece
    host::ObjectId planPart;      // the part made in the plan
    host::ObjectId sectionPart;   // the part placed in the section
    host::ObjectId sectionPiece;  // the first section piece (its rotation)
    host::ObjectIdList planPieces;  // the pieces the plan duct was cut into
    std::array<std::wstring, 3> categories;  // the palette's
    bool doubleLine = false;
    int viewType = 0;        // the palette's view type number
    std::wstring viewCode;   // the plan part's view
    double planAngleDeg = 0; // the plan part's turn
    std::wstring planeLetter;
    double endHeight1 = 0, endHeight2 = 0;  // the section piece's end heights
};

void WritePlanDuctRecords(const PlanDuctRecordsRequest& request);

}  // namespace tarvo::equipment
