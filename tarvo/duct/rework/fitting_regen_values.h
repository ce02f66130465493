// Small readers and writers shared by the fitting regenerations of the size and height changes:
// numbers read and written with the real-precision setting, parameter items as numbers, the
// first straight piece at a connection point and its centre height, and directions between
// points. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct::rework {

// What every regeneration reads of the fitting and of the piece at one of its legs first.
struct FittingAtPiece {
    host::ObjectId piece, fitting;
    host::Point3d point;  // the piece's connection point being handled
    const host::ObjectIdList* listA = nullptr;
    const host::ObjectIdList* listB = nullptr;
    host::StringList attr, para;  // the fitting's KX_ATTR and KX_DUCTPARA
    std::wstring shape;           // "複線PG:"
    int view = 0;                 // "VsNo:"
    double scale = 0.0;           // "単線倍率:"
    double angle = 0.0;           // "複線角度:", rounded and in [0, 360)
    double level = 0.0;           // S401
    host::Point3d origin;
    std::vector<host::Point3d> points;
    double pieceAngle = 0.0, pieceOpposite = 0.0;  // the piece's route angle and its reverse

    // The piece lies along the fitting's own direction (it meets leg 1).
    bool Along() const { return angle == pieceAngle || angle == pieceOpposite; }
};

// Fills what with the fitting's records, position, points and angles.
void ReadFittingAtPiece(FittingAtPiece& what, host::ObjectId piece, host::ObjectId fitting,
                        const host::Point3d& point, const host::ObjectIdList& listA,
                        const host::ObjectIdList& listB);

// A number of a record: with decimals set read whole (fraction kept), with 0 decimals as the
// whole number at the start of the text.
double ReadLevelNumber(const std::wstring& text);
// A level or offset as the records keep it: KxComn_RealFormat with the set decimals, "%d" of
// the value cut to a whole number with 0 decimals.
std::wstring LevelText(double value);
// A size as a whole number, read from the start of the text.
int SizeNumber(const std::wstring& text);
// "%d".
std::wstring WholeText(int value);

// The text after key in list; empty when no item begins with it.
std::wstring ParaText(const host::StringList& list, const std::wstring& key);
double ParaNumber(const host::StringList& list, const std::wstring& key);

// The value of the attribute in the entity's KX_ATTR record; empty when missing.
std::wstring AttrText(host::ObjectId id, const std::wstring& attributeId);

// The first straight duct piece of candidates connected to part at point; null when none.
host::ObjectId FirstPieceAt(const host::ObjectIdList& candidates, host::ObjectId part,
                            const host::Point3d& point);
// The first fitting ("RB" part) of candidates connected to part at point; null when none.
host::ObjectId FirstFittingAt(const host::ObjectIdList& candidates, host::ObjectId part,
                              const host::Point3d& point);
// The first straight piece among the members of piece's duct route group connected to part at
// point; null when none.
host::ObjectId GroupPieceAt(host::ObjectId piece, host::ObjectId part, const host::Point3d& point);
// The middle of a piece's section: its S401 plus half its S122.
double PieceCentre(host::ObjectId piece);

// The direction from `from` to `to`, rounded to three decimals and brought into [0, 360).
double DirectionTo(const host::Point3d& from, const host::Point3d& to);
// angle rounded to three decimals and brought into [0, 360).
double NormalAngle(double angleDeg);

}  // namespace tarvo::duct::rework
