// The flexible-duct plan parts of a route drawn in a linked section drawing.
#include "tarvo/flexduct/linked/flex_plan_makers.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/params/para_item_text.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/rework/part_props.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Makes the plan parts that stand for a section route. A riser mark is left entirely to the
// flexible stand maker, with lower and upper as its bottom and top. A straight piece is built here
// in a fixed order: line from the points, style and size from the section piece, block contents,
// reference appended to the drawing, then records and plan link. Every failure up to the append
// returns -1, and records are written only onto a piece that has its id in the drawing.
int KDuctCore_MakePlanRiserSymbol(double angleDeg, const host::Point3d& point,
                                  host::ObjectId templatePart, double lower, double upper,
                                  const std::wstring& /*code*/, host::ObjectId* newId)
{
    return KDuctCore_InsertStandSymbol(angleDeg, point, templatePart, lower, upper, newId);
}

int KDuctCore_MakePlanStraightPiece(host::ObjectId sectionPiece,
                                    const std::vector<host::Point3d>& points, host::ObjectId* newId,
                                    const std::wstring* widthText)
{
    using namespace tarvo::duct;
    // Cleared before the first check, so a caller that ignores the result cannot go on with an id
    // left from an earlier call.
    if (newId != nullptr)
        *newId = {};
    const std::optional<PlanePieceLine> line = PlanePieceLineOf(points);
    if (!line)
        return -1;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(sectionPiece, nullptr, layer, linetype, lineWeight, colour) != 0)
        return -1;
    const bool rectangular = DuctCore_IsRoundShape(sectionPiece) == 0;
    // An empty widthText counts as not given, and the size then comes from the section piece.
    const std::wstring size = widthText != nullptr && !widthText->empty()
                                  ? *widthText
                                  : AttrText(sectionPiece, rectangular ? L"S121" : L"S120");

    std::unique_ptr<host::BlockReference> piece;
    if (DuctCore_CreatePieceBlock(piece) != 0)
        return -1;
    // Taken while the reference still exists; after the reset below this id is the only handle on
    // the definition.
    const host::ObjectId block = piece->BlockRecordId();
    DuctPieceRequest request = PlanePieceRequest(*line, size, rectangular, sectionPiece, layer);
    request.hatchPattern = kFlexPlanPieceHatch;
    int drawn = -1;
    {
        const PieceModeCleared modeCleared;
        drawn = DrawDuctPiece(*piece, request);
    }
    // The reference is dropped first because the definition is erased only when nothing refers to
    // it.
    if (drawn != 0) {
        piece.reset();
        hostutil::EraseBlockIfUnreferenced(block);
        return -1;
    }
    // Ownership moves to the drawing here, so piece must not be used afterwards; only the returned
    // id is valid.
    const host::ObjectId made = tarvo::AppendThroughRouteRules(std::move(piece));
    if (made.IsNull())
        return -1;
    (void)DuctCore_SetEntityProps(made, layer, linetype, lineWeight, colour);
    // A record the section piece lacks is skipped. Results are ignored from here on: the piece
    // stays in the drawing even if a record cannot be written.
    for (const wchar_t* app :
         {kxcomn::kLinkApp, kxcomn::kAttributeApp, tarvo::duct::kDuctParaRecordApp}) {
        if (auto record = hostutil::XDataStrings(sectionPiece, app))
            (void)hostutil::WriteXDataStrings(made, app, *record);
    }
    (void)KxceComn_SetPlane(sectionPiece, made, nullptr, tarvo::kPlaneLinkApp);
    if (newId != nullptr)
        *newId = made;
    return 0;
}
