// What every rebuild of a two-leg route point reads before it builds, and the steps all of them
// share: the joint and the symbols joined to it, its centre and leg points, the legs' heights and
// directions, the leg order, the joint's line settings and shape, the size records, and the
// erase of the old symbols once the new pieces exist. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::duct::corner {

// Which members read the point: the first family or the core family, and what the joint is.
enum class Family { First, Core };
enum class JointKind {
    LevelChange,  // a level-change symbol with a joined symbol and a stand symbol
    Elbow,        // a plain elbow
};

struct CornerPoint {
    Family family = Family::First;
    JointKind jointKind = JointKind::LevelChange;
    // The riser corner of the core family measures its directions by the symbols' rotations.
    bool byRotations = false;

    std::wstring newHeight;
    host::ObjectId joint;
    host::ObjectId leg1;
    host::ObjectId leg2;

    double jointHeight = 0.0;  // the joint's own S401 (riser corner of the core family)
    std::wstring floorLevel;   // empty unless elevations are kept
    host::ObjectId joinedSymbol;
    host::ObjectId standSymbol;
    host::Point3d centre;
    std::vector<host::Point3d> legPoints;
    double referenceDeg = 0.0;

    host::StringList links;
    host::StringList para;
    host::ObjectId group;

    std::wstring leg1HeightText;
    std::wstring leg1Use;  // S303
    std::wstring leg2HeightText;
    std::wstring leg2Use;
    double leg1Deg = 0.0;  // d1
    double leg2Deg = 0.0;  // d2
    double h1 = 0.0;
    double h2 = 0.0;
};

// The joint's settings and the ordered leg points the builders work with.
struct CornerBuild {
    host::Point3d firstLegPoint;   // P1
    host::Point3d secondLegPoint;  // P2
    std::wstring sizeText;         // SSP1 of the joint
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    int linkKind = 0;
    int rectangular = 0;
    int standPattern = 0;
    int forked = 0;
    int whisker = 0;
    int material = 0;
    int leg1SectionHeight = 0;  // S122 of the legs (rectangular duct)
    int leg2SectionHeight = 0;
};

// Reads the point (the lead-in every member runs before its decision). The caller sets family,
// jointKind, byRotations, newHeight, joint and the legs; workList and otherList are searched for
// the joined symbols and not changed.
void ReadCornerPoint(CornerPoint& point, const host::ObjectIdList& workList,
                     const host::ObjectIdList& otherList);

// Whether the point has the two leg points a rebuild needs; with fewer it is left as it is.
bool HasTwoLegPoints(const CornerPoint& point);

// The leg order, the joint's settings and shape, the size records of both legs; then the
// fitting-parameter lists cleared and slot 0 selected.
CornerBuild PrepareCornerBuild(const CornerPoint& point);

// Erases the joint and (level-change joints) the joined and the stand symbol, each when not
// null. lists, when given, lose the first occurrence of every id erased.
void EraseOldSymbols(const CornerPoint& point, host::ObjectIdList* workList,
                     host::ObjectIdList* otherList);

// The line settings of the joint on a new piece not yet in the drawing, then the piece added to
// model space. Its id; null when it could not be added (the piece is then gone).
host::ObjectId AddNewPiece(std::unique_ptr<host::Entity> piece, const CornerBuild& build);

// The same for any joint's line settings and link kind.
host::ObjectId AddRebuiltPiece(std::unique_ptr<host::Entity> piece, const std::wstring& layer,
                               const std::wstring& linetype, int lineWeight, int colour,
                               int linkKind);

// The records of a new piece: KX_LINK a copy of the joint's, KX_ATTR from its attribute table
// with heightText as S401, the floor level plus it as SELV, use as S303 and the joint's size text
// (no S501), KX_DUCTPARA the list of parameter slot `slot`; then the piece joins the joint's route
// group.
void WriteNewPieceRecords(const CornerPoint& point, const CornerBuild& build,
                          host::ObjectId piece, const std::wstring& tableName,
                          const std::wstring& heightText, const std::wstring& use, int slot);

// The same from the values themselves: the joint's shape (rectangular, material), its floor
// level, link record and route group, and the piece's size text.
struct RebuiltPieceRecords {
    int rectangular = 0;
    int material = 0;
    std::wstring floorLevel;
    const host::StringList* links = nullptr;
    host::ObjectId group;
};
void WriteRebuiltPieceRecords(const RebuiltPieceRecords& joint, host::ObjectId piece,
                              const std::wstring& tableName, const std::wstring& heightText,
                              const std::wstring& sizeText, const std::wstring& use, int slot);

// The duct hatch pattern in effect for the rebuilt pieces.
const wchar_t* HatchInEffect();

// The 3D report of a rebuild: the new parts first, then the changed legs (kind 2, refreshed).
void ReportTo3D(host::ObjectIdList newParts, host::ObjectIdList changed);

// The hidden lines of two new pieces: the one whose S401 is higher covers the other; second
// covers when both read level.
void HideLowerUnderHigher(host::ObjectId first, host::ObjectId second);

// {leg1} and {leg2} merged without doubles.
host::ObjectIdList ChangedLegs(const CornerPoint& point);

}  // namespace tarvo::duct::corner
