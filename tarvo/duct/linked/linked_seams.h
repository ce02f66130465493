// Routines of neighbouring parts of the duct engine that the linked-drawing code hands work to:
// the view block of a plan symbol (its view parameter list and block drawing), the section
// generator of plan objects, the piece replacement of a section drawing and the redraw of a plan
// counterpart. Each engine registers its routine when it is loaded; until then the entries below
// do nothing and answer failure. Main thread only; the process reset clears the registrations.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::duct {

// What a plan symbol's view block is made from: the source's parameter list, the fitting number,
// representation, direction, view number, insertion angle and side number of the view letter,
// the plan slopes at the two ends, and whether the branch sizes were swapped.
struct ViewBlockRequest {
    host::StringList ductPara;
    std::wstring blockName;
    int fittingNo = 0;
    int vsNo = 0;
    double angleDeg = 0.0;
    int view = 0;
    double insertAngleDeg = 0.0;
    int side = 1;
    double firstSlope = 0.0;
    double secondSlope = 0.0;
    bool swapped = false;
};

// Rewrites request.ductPara for the view and defines the block request.blockName from it; true
// when the block exists afterwards.
using ViewBlockRoutine = bool (*)(ViewBlockRequest& request);

// Draws the sections of the plan objects in the linked section drawing (current for the call)
// along the direction code, turned by angleDeg.
using SectionFromPlanRoutine = void (*)(const host::ObjectIdList& objects, const std::wstring& code,
                                        double angleDeg);

// The route replacement of the section drawing (current for the call): the straight section
// piece rebuilt against the section object it meets, through the piece-building routine of the
// duct route group; made gets the resulting pieces, the first one first. False when nothing was
// replaced.
using SectionPieceReplaceRoutine = bool (*)(host::ObjectId sectionPiece, host::ObjectId against,
                                            host::ObjectIdList& made);

// Redraws the plan counterpart of a section object after its records changed (mode, flag as the
// plan rebuild takes them).
using PlaneCounterpartRefreshRoutine = void (*)(host::ObjectId sectionObject, int mode, int flag);

// Inserts the plan stand symbol or riser mark of a rising section piece, as
// DuctCore_InsertStandSymbol does (0 with newId the symbol; -1 with newId null).
using StandInsertRoutine = int (*)(double angleDeg, const host::Point3d& insertion,
                                   host::ObjectId part, double level, double otherLevel,
                                   const std::wstring& typeText, host::ObjectId& newId);

// Registers the routine (null takes it back).
void SetPlaneCounterpartRefreshRoutine(PlaneCounterpartRefreshRoutine routine);
void SetViewBlockRoutine(ViewBlockRoutine routine);
void SetSectionFromPlanRoutine(SectionFromPlanRoutine routine);
// The flexible-duct builder's section of plan parts, with the same arguments.
void SetKDuctSectionFromPlanRoutine(SectionFromPlanRoutine routine);
void SetSectionPieceReplaceRoutine(SectionPieceReplaceRoutine routine);
void SetStandInsertRoutine(StandInsertRoutine routine);

// The registered routine with these arguments; false (or nothing) when none is registered.
bool MakeViewBlock(ViewBlockRequest& request);
bool ReplacePieceInSection(host::ObjectId sectionPiece, host::ObjectId against,
                           host::ObjectIdList& made);
void MakeDuctSectionFromPlan(const host::ObjectIdList& objects, const std::wstring& code,
                             double angleDeg);
void MakeKDuctSectionFromPlan(const host::ObjectIdList& objects, const std::wstring& code,
                              double angleDeg);
void RefreshPlaneCounterpart(host::ObjectId sectionObject, int mode, int flag);
// Unlike the others, without a registered routine the stand symbol is inserted by
// DuctCore_InsertStandSymbol.
int InsertMirrorStand(double angleDeg, const host::Point3d& insertion, host::ObjectId part,
                      double level, double otherLevel, const std::wstring& typeText,
                      host::ObjectId& newId);

// Clears every registration; called by the process reset.
void ResetLinkedDrawingSeams();

}  // namespace tarvo::duct
