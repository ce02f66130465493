// The single-line rebuild of a placed duct fitting from its parameter list (KX_DUCTPARA): the
// list's "単線PG:" kind chooses which of the duct engine's in-place redraws draws the symbol; the
// reference takes the list's single-line scale and the single/double flag "0". Beside it the
// route-edit engine's single-line list reader and the single-placement look-ups of riser symbols.
// Main thread only; the switch list and the engine hints are reset with the plug-in's state.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {

// The single-line kinds a list can name, in the order the rebuild tests them.
enum class SingleLineKind {
    None,
    Elbow,
    InclineUpElbow,    // 単線PG:SUElbow
    InclineDownElbow,  // 単線PG:SDElbow
    Cheese,
    RiserUpTee,    // 単線PG:SUCheese
    RiserDownTee,  // 単線PG:SDCheese
    Cross,
    Hopper,
    SquareCircle,
    StandDuct,
    Elbow45,  // 単線PG:S4Elbow
    Tee45,    // 単線PG:S4Cheese
    RouteJoint,  // 単線PG:RtToRtParts
};

// Every item the rebuild reads, with the values a missing item leaves.
struct SingleLineItems {
    int shapeFlag = 0;
    SingleLineKind kind = SingleLineKind::None;
    double singleLineAngle = 0.0;
    double openingAngle = -1.0;  // 単線空角度: below 0 no open-side mark
    double singleLineScale = 1.0;
    int branchType = 0;
    int whisker = 0;
    int singlePlacement = 0;
    int conversion = 0;  // CONV:
    double arm[4] = {0.0, 0.0, 0.0, 0.0};
    int ptcg = 0;
    int hflg = 0;
    double hle[3] = {0.0, 0.0, 0.0};
    host::Point3d offset;  // ODIX/ODIY/ODIZ
    int upDown = 0;
    int swingType = 0;
    int swingNo = 0;
    double s2 = 0.0;
    double s3 = 0.0;
    std::wstring doubleLineCode;  // 複線PG:
    int vsNo = 0;
    double doubleLineAngle = 0.0;
    double w1 = 0.0, h1 = 0.0, d1 = 0.0, w2 = 0.0, h2 = 0.0, d2 = 0.0;
    int reversed = 0;
    double bendRadius = 0.0;  // R2: (read for the flexible-duct fittings only)
};

// Reads list into items (each item against the keys in their order, the first match deciding);
// "ARML:" and "ELBRL:" go to the duct engine (symbol length, elbow side) as they are read.
// flexible: the flexible-duct reading, without "単線空角度:", "単線形状:" and "ELBRL:" and with
// "R2:" after "ARML:".
void ReadSingleLineItems(const host::StringList& list, SingleLineItems& items,
                         bool flexible = false);

// The engine routine that draws a kind, with the tee, reducer and incline choices made.
enum class SingleLineRoutine {
    None,
    Elbow,
    RiserUpElbow,         // the rising elbow
    RiserDownElbow,       // the falling elbow
    InclineElbowRising,   // the general inclined elbow, rising
    InclineElbowFalling,  // the general inclined elbow, falling
    Tee,
    RiserUpTee,
    RiserDownTee,
    Cross,
    Hopper,
    SquareCircle,
    StandDuct,
    Elbow45,
    Tee45,
    RouteJoint,
    FallingTee,  // the flexible engine's tee drawing a falling tee of types 3 and 4
};

// The routine and the values the rules of its kind give it.
struct SingleLineCall {
    SingleLineRoutine routine = SingleLineRoutine::None;
    int ptcg = 0;
    double teeValueA = 0.0;
    double teeValueB = 0.0;
    bool teeMainAngleHint = false;  // LJD140/LJD14A: the hint at the double-line angle
    double inclineAngle = 0.0;      // the inclined elbow's direction (ARM1, a falling tee ARM2)
    double hle2 = 0.0;              // HLE2, divided by the scale for HFLG 4 and 5
};

// The call the items give for the fitting at insertion point at: the rising and falling elbows
// take the general inclined routine when a single-placed riser of the switch list stands there.
// flexible: a falling tee of a type other than 1, 2, 5 and 6 takes the tee routine along ARM2.
SingleLineCall PlanSingleLineCall(const SingleLineItems& items, const host::Point3d& at,
                                  bool flexible = false);

// The length of a vertical duct's open-side mark: twice the largest of D1, W1, H1 and 200
// (rectangular) or 80 (round).
double StandOpeningLength(const SingleLineItems& items);

// The rebuild registered as the duct family's rebuild by kind; always 0 (the registry's
// signature). singleLineScale is not read: the scale comes from the list.
int RebuildFittingSingleLine(host::ObjectId fitting, double singleLineScale,
                             const host::StringList& para);
// The flexible-duct twin (flex_fitting_kind_rebuild.cpp): the flexible engine's routines, its
// display scale and bend radius ("R2:") for the call, scale factors 1 except a vertical duct's
// display factor, stand pattern 10 without an open-side mark.
int KRebuildFittingSingleLine(host::ObjectId fitting, double singleLineScale,
                              const host::StringList& para);

// The parts the single/double switch of a route is working on; empty outside a switch.
host::ObjectIdList& PartSwitchList();

// The engine hints the rebuild sets for its call: the tee main angle (0 off) and the cross mode.
struct SingleLineHints {
    double teeMainAngle = 0.0;
    bool teeMainAngleOn = false;
    int crossMode = 0;
};
SingleLineHints& SingleLineEngineHints();

void ResetFittingKindRebuild();

// Puts both families' single-line rebuilds into their slots of the fitting-rebuild registry,
// keeping what the other slots hold.
void InstallFittingKindRebuild();

// What the route-edit engine's single-line reader fills; written only when its item is met.
struct SingleLineParaFields {
    int vsNo = 0;
    int branchType = 0;
    int whisker = 0;
    int shapeFlag = 0;
    int reversed = 0;
    double singleLineAngle = 0.0;
    double singleLineScale = 1.0;
    int elbow = 0, tee = 0, cross = 0, reducer = 0, transition = 0;  // kind flags
    double arm[4] = {0.0, 0.0, 0.0, 0.0};
    int ptcg = 0;
    int hflg = 0;
    double hle[3] = {0.0, 0.0, 0.0};
    host::Vector3d offset;
    double symbolLength = 0.0;  // ARML: integer part
    int elbowSide = 0;          // ELBRL:
};

}  // namespace tarvo::duct

// Reads the first count items of list (at most its size) into fields.
void DuctParts_ParseSingleLinePara(std::size_t count, const host::StringList& list,
                                   tarvo::duct::SingleLineParaFields& fields);
// The value of the last "単独配置:" item of the entity's stored list; 0 without one.
int DuctParts_GetSinglePlacement(host::ObjectId entity);
// Empties found (when given), then counts the riser symbols of ids with a non-zero single
// placement whose insertion point lies closer than 0.1 to point, appending each to found.
int DuctParts_CountSinglePlacedAt(const host::Point3d& point, const host::ObjectIdList& ids,
                                  host::ObjectIdList* found);
// The flexible-duct forms: the same look-ups (the flexible engine names its riser symbols by the
// duct engine's table).
int KDuctParts_GetSinglePlacement(host::ObjectId entity);
int KDuctParts_CountSinglePlacedAt(const host::Point3d& point, const host::ObjectIdList& ids,
                                   host::ObjectIdList* found);
// The single/double flag of a part as the flexible engine reads it: the digit after the tenth
// "|" of the first KX_LINK string; 0 without a record, a tenth "|" or a digit there.
int KDuctCore_GetLinkKind(host::ObjectId id);

// The duct engine's display factor saved as its base and restored from it.
void DuctCore_SaveDisplayScale();
double DuctCore_RestoreDisplayScale();
// Draws the open-side mark of a vertical duct into the block of the open reference: a bar from
// the block origin at angleDeg (relative to the reference's rotation), length long, half width
// 50 (rectangular, shapeFlag 1) or 40. 0; -1 when it is no block reference or its block cannot be
// opened.
int DuctCore_DrawStandDuctOpening(host::Entity* reference, double angleDeg, double length,
                                  int shapeFlag);
