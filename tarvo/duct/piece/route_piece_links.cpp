// Route object hand-overs: even connection of the last pair, route opening, linked erase, move.
#include "tarvo/duct/piece/route_piece_links.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

using kxcomn::route::kEquipmentKind;
constexpr int kStraightPieceKind = 1;
constexpr wchar_t kEqualSpacingText[] = L"均等";
constexpr wchar_t kOneTwoOneText[] = L"1:2:1";
// A marker, not a distance. Typed ratios are accepted only above zero, so none can collide with
// it.
constexpr double kOneTwoOnePitch = -1.0;

// The whole-degree direction of the piece's first two connection points, 0 to 359; 0 with
// fewer than two.
int PieceDirectionDegrees(host::ObjectId piece)
{
    double angle = 0.0;
    // The fallback of 0 makes a piece without a usable direction count as not vertical in the size
    // choice below.
    if (GetPartAngleFromConnectPoints(piece, angle) != 0)
        return 0;
    // 359.7 rounds to 360 and wraps to 0; -90.0 stays negative here and becomes 270 on the next
    // line.
    const int whole = static_cast<int>(std::lround(angle)) % 360;
    return whole < 0 ? whole + 360 : whole;
}

}  // namespace

namespace tarvo::duct {

double EvenConnectPitch(const std::wstring& ratioText, bool ormundCustomer, int& resetIndex)
{
    // -1 tells the caller to leave the palette's row alone; only the fallback at the end replaces
    // it.
    resetIndex = -1;
    if (host::EqualCaseless(ratioText, kEqualSpacingText))
        return 0.0;
    if (ratioText == kOneTwoOneText)
        return kOneTwoOnePitch;
    const double value = host::WtoF(ratioText);
    // A text such as "150" is used as the pitch itself. Zero and negative values go on to the
    // default.
    if (value > 0.0)
        return value;
    // Row and pitch are picked by the same flag, so the row the palette is set to and the pitch
    // returned must be changed together.
    resetIndex = ormundCustomer ? 1 : 0;
    return ormundCustomer ? kOneTwoOnePitch : 0.0;
}

double PieceVisibleSize(host::ObjectId piece)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(piece, L"S016");
    // S041 is consulted only when S016 is empty. If both are empty, the piece is sized by S120
    // like other shapes that are not KAKU.
    if (shape.empty())
        shape = attributes.GetValueAttID(piece, L"S041");
    if (shape != L"KAKU")
        return host::WtoF(attributes.GetValueAttID(piece, L"S120"));
    const int direction = PieceDirectionDegrees(piece);
    // For a KAKU piece with S121 600 and S122 300, direction 0 gives 300. At 90 degrees the second
    // plane-link row decides: "B" or "D" gives 600, other values give 300.
    if (direction != 90 && direction != 270)
        return host::WtoF(attributes.GetValueAttID(piece, L"S122"));
    host::StringList plane;
    (void)hostutil::ReadXDataStrings(piece, tarvo::kPlaneLinkApp, plane);
    // The read status is dropped, so this count stands in for it and also guards the access to
    // plane[1]. With too few rows a vertical piece is sized by S121.
    if (plane.size() < 2)
        return host::WtoF(attributes.GetValueAttID(piece, L"S121"));
    const bool sideWise = plane[1] == L"B" || plane[1] == L"D";
    return host::WtoF(attributes.GetValueAttID(piece, sideWise ? L"S121" : L"S122"));
}

}  // namespace tarvo::duct

void DuctCore_EvenConnectLastPair(dragdata* /*drag*/, const host::ObjectIdList& routeObjects,
                                  tarvo::duct::DuctPaletteModel* palette)
{
    if (routeObjects.size() != 2 || palette == nullptr)
        return;
    // The pair may come in either order; the branches below sort it into equipment and piece, and
    // any other combination ends the call.
    const int firstKind = DuctCore_GetPartKind(routeObjects[0]);
    const int secondKind = DuctCore_GetPartKind(routeObjects[1]);
    host::ObjectId equipment;
    host::ObjectId piece;
    if (firstKind == kEquipmentKind && secondKind == kStraightPieceKind) {
        equipment = routeObjects[0];
        piece = routeObjects[1];
    } else if (firstKind == kStraightPieceKind && secondKind == kEquipmentKind) {
        equipment = routeObjects[1];
        piece = routeObjects[0];
    } else {
        return;
    }
    if (!palette->FieldChecked(tarvo::duct::DuctPaletteField::EqualConnect))
        return;
    // Stays 0.0 when the ratio list has no rows, the same pitch that the equal-spacing text gives.
    double pitch = 0.0;
    // The ratio applies where the palette offers one (its list has rows).
    if (palette->m_equalWidthList.Count() > 0) {
        int resetIndex = -1;
        pitch = tarvo::duct::EvenConnectPitch(
            palette->FieldText(tarvo::duct::DuctPaletteField::EqualWidth),
            tarvo::Settings().ormundCustomer, resetIndex);
        // Moves the palette to the row that goes with the default pitch, so an unusable entry does
        // not stay selected.
        if (resetIndex >= 0)
            palette->SelectFieldRow(tarvo::duct::DuctPaletteField::EqualWidth, resetIndex);
    }
    (void)DuctCore_EvenConnect(equipment, piece, 0, pitch, 0);
}

int DuctCore_SplitPieceForPart(int /*unused*/, host::ObjectId piece, host::ObjectId part,
                               host::ObjectIdList& ids, const SecPlanRecord* record, int mode)
{
    (void)SplitRouteAroundPart(piece, part, ids, record, mode, 0,
                               tarvo::duct::PieceVisibleSize(piece));
    // The result of the split is dropped, so 0 does not show whether the piece was divided.
    return 0;
}

int DuctCore_EraseLinkedPlanObject(host::ObjectId object)
{
    host::Document* current = host::DocumentManager::Get().Current();
    // Both a current document and its linked document are needed before a link is looked up.
    if (current == nullptr || tarvo::duct::LinkedDocumentOfCurrent() == nullptr)
        return -1;
    host::ObjectId linked;
    // Only the counterpart is erased, never the object passed in. A lookup that succeeds with a
    // null id erases nothing.
    if (DuctCore_GetPlaneLinkPoint(object, *current, nullptr, &linked, nullptr, 0, 0) == 0 &&
        !linked.IsNull())
        (void)RuleComn_eraseAll(linked);
    return -1;
}

int DuctCore_MoveBlockReference(host::ObjectId object, const host::Vector3d& vector)
{
    auto entity = host::OpenForWrite<host::Entity>(object);
    if (!entity)
        return -1;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    // Entities other than block references are refused with -1 and stay where they are.
    if (reference == nullptr)
        return -1;
    (void)reference->TransformBy(host::Matrix3d::Translation(vector));
    return 0;
}
