// What the pipe section engine shares with the section-with command, the section marks and the
// section units of the other route kinds: the current view, the plan-to-section map, the lists of
// the current run, the mark settings and the nozzle modes of the add-in interface. One record for
// the whole plug-in, in memory only; main thread only. The direction code is the linked sections'
// own (tarvo::Sections()), so every section routine reads the same one.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::section {

struct PipeSectionState {
    double viewAngleDeg = 0.0;  // 0, 90, 180, 270 or the free angle of an "F" section
    // The plan-to-section map: planObjects[i] is drawn in section as sectionPieces[i].
    host::ObjectIdList planObjects;
    host::ObjectIdList sectionPieces;
    host::ObjectIdList runPieces;          // every piece of the current run
    host::ObjectIdList sectionWithPieces;  // gathered into the view of a section-with run
    bool sectionWithRun = false;           // set once the section-with body has its line
    bool markMode = false;                 // the section-with run is made from a mark
    // The section base point of a run made from points: the placed view keeps its pieces
    // beside the level lines drawn from it, so that point becomes the view's base.
    std::optional<host::Point3d> viewBase;
    std::vector<host::Point3d> sectionLine;
    host::ObjectIdList markIds;
    // Mark angle text, section letter, scale text, first and second mark drawing.
    std::array<std::wstring, 5> markTexts;
    double markScale = 1.0;
    int titlePosition = 0;  // 0: the title above the view
    int addinSectionFlag = 0;
    bool nozzleMode = false;
    bool nozzleReflection = false;
    host::Point3d nozzleOwnerPosition;
    host::ObjectId nozzleReferenceEquipment;
    host::Point3d nozzleReferencePosition;
    double nozzleReferenceAngleDeg = 0.0;  // whole degrees
    host::ObjectIdList nozzles;
    host::ObjectId nozzleEquipment;
    int nozzleResult = -1;
};

PipeSectionState& PipeSections();
// Back to the state at load; for the unload and the tests.
void ResetPipeSectionState();

// Pairs a plan object with the section piece drawn for it.
void RecordSectionOfPlanObject(host::ObjectId planObject, host::ObjectId sectionPiece);

}  // namespace tarvo::section

double GetSectionViewAngle();
void SetSectionViewAngle(double angleDeg);
std::wstring GetSectionDirectionCode();
void SetSectionDirectionCode(const std::wstring& code);
// The section piece first paired with the plan object; the null id when there is none.
host::ObjectId GetSectionOfPlanObject(host::ObjectId planObject);
