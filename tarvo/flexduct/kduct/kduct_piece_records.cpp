// The records of an old flexible-duct piece as its makers read them, the drawn-side rules of
// rectangular pieces and the layout drawn from the records.
#include "tarvo/flexduct/kduct/detail/kduct_piece_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <string>

namespace tarvo::duct::flex {

namespace kpm_records {

// Reads an old piece's attributes and records into one struct, decides which side of a rectangular
// section is drawn, and packs both into a layout for the block drawing. Control runs from
// ReadPieceRecords through SideFor to LayoutFromRecords. Sizes stay as stored text until SideFor
// or SideOf converts the one that is needed. The layout is filled with c_str() pointers into the
// records, so keep the records alive and unchanged while a layout is in use.
PieceShape ShapeOf(const std::wstring& shape)
{
    if (shape == L"MARU")
        return PieceShape::Round;
    if (shape == L"KAKU")
        return PieceShape::Rectangular;
    return PieceShape::Unknown;
}

bool StartsWithBD(const std::wstring& code)
{
    return !code.empty() && (code[0] == L'B' || code[0] == L'D');
}

}  // namespace kpm_records

KDuctPieceRecords ReadPieceRecords(host::ObjectId piece)
{
    CAttributeData attributes;
    KDuctPieceRecords records;
    std::wstring shape = attributes.GetValueAttID(piece, L"S016");
    // S041 is consulted only when S016 is empty. An S016 with some other text is not retried and
    // gives PieceShape::Unknown, which SideFor turns into a centre line without size.
    if (shape.empty())
        shape = attributes.GetValueAttID(piece, L"S041");
    records.shape = kpm_records::ShapeOf(shape);
    records.diameter = attributes.GetValueAttID(piece, L"S120");
    records.width = attributes.GetValueAttID(piece, L"S121");
    records.depth = attributes.GetValueAttID(piece, L"S122");
    records.height = attributes.GetValueAttID(piece, L"S401");
    records.use = attributes.GetValueAttID(piece, L"S303");
    records.materialText = attributes.GetValueAttID(piece, L"S040");
    records.secondHeight = host::WtoF(attributes.GetValueAttID(piece, L"S402"));
    records.material = KDuctCore_GetMaterialNo(piece);
    // The angle is stored only when the reader succeeds, so a piece without one stays distinct
    // from a piece at 0.0; OrientationTakesHeight follows a different rule for each.
    double angle = 0.0;
    if (KDuctCore_GetDoubleLineAngle(piece, angle) == 0)
        records.doubleLineAngle = angle;
    records.singlePlaced = KDuctCore_IsSinglePlaced(piece);
    KDuctCore_GetPlaneDirection(piece, records.viewCode);
    // Placed parts keep their block name as the part name of an anonymous block.
    records.blockName = tarvo::duct::PartNameOf(piece);
    // lineRead records whether the line values were obtained; test it before relying on the layer,
    // linetype, weight or colour.
    records.lineRead =
        RootComn_GetRootLineInfo(piece, nullptr, records.lineLayer, records.lineLinetype,
                                 records.lineWeight, records.lineColour) == 0;
    return records;
}

// True selects S122 and false S121. Only a vertical run from a to b reaches the view and angle
// rules; every other direction takes S122 at once.
bool OrientationTakesHeight(const KDuctPieceRecords& records, const host::Point3d& a,
                            const host::Point3d& b)
{
    const int direction = RuleComn_getIntAngle(a, b);
    const bool vertical = direction == 90 || direction == 270;
    if (!vertical)
        return true;
    const bool sideView = kpm_records::StartsWithBD(records.viewCode);
    // Without a stored angle the view code alone decides and singlePlaced plays no part: a "B"
    // view gives the width, an "A" view the height.
    if (!records.doubleLineAngle)
        return !sideView;
    const double angle = *records.doubleLineAngle;
    // The comparison is exact: 0.0 and 180.0 are flat, while 90.0 or 360.0 are not.
    const bool flat = angle == 0.0 || angle == 180.0;
    const bool alone = records.singlePlaced != 0;
    // The table of the rule: with a B or D view, alone and flat takes the height, not alone and
    // flat the width; any other view the other way round.
    const bool heightWhenFlat = sideView == alone;
    // Example: view "B", not placed alone, angle 90. heightWhenFlat is (true == false), so false;
    // the angle is not flat, so the result is inverted to true and S122 is drawn.
    return flat ? heightWhenFlat : !heightWhenFlat;
}

double SideOf(const KDuctPieceRecords& records, bool takesHeight)
{
    // The height meant here is S122, kept in records.depth; records.height holds S401 and is not a
    // side of the section.
    return host::WtoF(takesHeight ? records.depth : records.width);
}

DrawnSide SideFor(const KDuctPieceRecords& records, bool inSection, bool byOrientation,
                  const host::Point3d& a, const host::Point3d& b)
{
    switch (records.shape) {
        case PieceShape::Round:
            return {host::WtoF(records.diameter), false, false};
        case PieceShape::Unknown:
            return {0.0, false, true};
        case PieceShape::Rectangular:
            break;
    }
    // Outside a section a rectangular piece shows its width, whatever its direction; a and b are
    // not read.
    if (!inSection)
        return {SideOf(records, false), true, false};
    // With byOrientation off, a section shows S122 even for a vertical piece.
    const bool height = byOrientation ? OrientationTakesHeight(records, a, b) : true;
    return {SideOf(records, height), true, false};
}

KDuctPieceLayout LayoutFromRecords(const KDuctPieceRecords& records, const DrawnSide& side,
                                   const host::Point3d& start, const host::Point3d& end,
                                   const host::Point3d& a, const host::Point3d& b)
{
    KDuctPieceLayout layout;
    layout.start = start;
    layout.end = end;
    layout.lengthA = a;
    layout.lengthB = b;
    layout.size = side.size;
    layout.rectangular = side.rectangular;
    layout.centreLineOnly = side.centreLineOnly;
    layout.material = records.material;
    layout.diameterText = records.diameter.c_str();
    layout.widthText = records.width.c_str();
    layout.depthText = records.depth.c_str();
    layout.heightText = records.height.c_str();
    layout.useText = records.use.c_str();
    return layout;
}

}  // namespace tarvo::duct::flex
