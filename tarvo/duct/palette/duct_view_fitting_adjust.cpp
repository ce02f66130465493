// The palette routines the duct commands share for fitting adjustment and incline geometry: list
// values, the hopper incline's offset components and sign rules, the lengthening of a reducer or
// elbow by a merged straight piece, and one leg fitting of a section-to-plan connection.
#include "tarvo/duct/palette/duct_view_fitting_adjust.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_part_records.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_hopper_levels.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace {

// The kinds whose parameter record DuctView_AdjustFittingLength lengthens. With any other kind
// that function skips the record, the erasing and the move.
constexpr int kAdjustReducerKind = 110;
constexpr int kAdjustElbowKind = 120;
constexpr int kAdjustRouteKind = 2;
constexpr int kAdjustPieceClass = 1;

// Read from the palette's shared values on every call, so the sign rules below can give another
// result for the same arguments once the kind changes.
int AdjustHopperKind()
{
    return static_cast<int>(tarvo::duct::DuctPaletteGlobals().hopperKind);
}

// Adds x to the value of the item beginning with key, written as a whole number; false when the
// list has no such item.
bool AdjustLengthenParaItem(host::StringList& para, const wchar_t* key, double x)
{
    // The sum is formatted with no decimals: 300 lengthened by 150 is stored as 450. A fraction in
    // x is lost at each call, so several small additions may not add up to one large one.
    std::wstring value;
    if (DuctCore_GetParaValue(para, key, value) != 0)
        return false;
    return DuctCore_SetParaValue(para, key,
                                 KxComn_RealFormat(host::WtoF(value) + x, 0, 1).c_str()) == 0;
}

bool AdjustIsConnectPointOf(host::ObjectId part, const host::Point3d& point)
{
    // count is only there because the lookup demands it. A null part is ruled out first, and an
    // index of 0 or more means the point is one of the part's connection points.
    int count = 0;
    return !part.IsNull() && RootComn_GetConnectPointNo(part, point, count) >= 0;
}

}  // namespace

int DuctView_SelectComboValue(CDuctView* palette, int listId, const std::wstring& text,
                              int decimals)
{
    if (text.empty() || palette == nullptr)
        return -1;
    const int row = palette->SetSizeText(listId, text, decimals);
    // Only a row that exists is selected. The caller gets the negative result otherwise, the same
    // sign as for an empty text or a null palette.
    if (row >= 0)
        tarvo::duct::controls::Select(palette->Item(listId), row);
    return row;
}

// Treats off as the slanted side of a right triangle: 100 at 30 degrees gives s = 50 and c of
// about 86.6. A negative off turns both signs.
void DuctView_OffsetComponents(double off, double angleDeg, double& s, double& c)
{
    if (off == 0.0) {
        s = c = 0.0;
        return;
    }
    s = std::sin(host::DegToRad(angleDeg)) * off;
    c = std::cos(host::DegToRad(angleDeg)) * off;
}

void DuctView_AbsOffsetComponents(double off, double angleDeg, double& s, double& c)
{
    // Drops the sign of off only. The angle still decides the signs, so -100 at 120 degrees gives
    // s of about 86.6 and c = -50.
    DuctView_OffsetComponents(std::fabs(off), angleDeg, s, c);
}

void DuctView_CorrectHopperLength(double off, double o1, bool falling, double w2, double d2,
                                  double h, double w, double& lp)
{
    // With no offset or no component there is nothing to correct, and lp keeps the caller's value.
    if (off == 0.0 || o1 == 0.0)
        return;
    bool add = false;
    switch (AdjustHopperKind()) {
        case 0:
            // Adds when both conditions hold or neither does. With h = 400 and w2 = 300 a falling
            // incline lengthens lp by o1 and a rising one shortens it. Equal sizes count as not
            // greater, so there the rising one adds.
            add = (h > w2) == falling;
            break;
        case 2:
            add = (w > d2) == falling;
            break;
        default:  // kinds 1 and 3
            add = falling;
            break;
    }
    lp += add ? o1 : -o1;
}

void DuctView_CorrectHopperLengthByWidth(double off, double o1, bool falling, double w2, double d2,
                                         double h, double w, double& lp)
{
    if (off == 0.0 || o1 == 0.0)
        return;
    // Only kind 0 looks at the elbow width; the other kinds share the plain rule above.
    if (AdjustHopperKind() != 0) {
        DuctView_CorrectHopperLength(off, o1, falling, w2, d2, h, w, lp);
        return;
    }
    // This width comes from the kept incline sizes, not from the arguments, so those must be up to
    // date before the call. With h = w2 = 300 and an elbow width of 400, falling adds o1 and
    // rising subtracts it.
    const double elbowWidth = tarvo::duct::HopperInclineKeptSizes().elbowWidth;
    // Falling: H > W2 subtracts, else a wider elbow adds; rising the other way round.
    const bool addFalling = h > w2 ? false : elbowWidth > h;
    const bool add = falling ? addFalling : !addFalling;
    lp += add ? o1 : -o1;
}

// Rewrites o2 in place, so call it once for each computed offset: a second call with the same
// arguments turns the result back. An off of 0 leaves o2 alone.
void DuctView_SignSecondOffset(double off, double, bool falling, double w2, double h2, double d2,
                               double w, double h, double, double& o2)
{
    if (off == 0.0)
        return;
    switch (AdjustHopperKind()) {
        case 0:
            // Equal sizes never flip the sign. With w2 = 400 and h = 300 a falling incline flips
            // it and a rising one keeps it.
            if ((w2 > h && falling) || (w2 < h && !falling))
                o2 = -o2;
            break;
        case 1:
            if (w2 != w && !falling)
                o2 = -o2;
            break;
        case 2:
            // Takes the remainder instead of changing the sign, and doesn't ask whether the
            // incline falls: off = 100 and o2 = 30 give 70.
            if (d2 != w)
                o2 = off - o2;
            break;
        case 3:
            if (d2 != h && !falling)
                o2 = -o2;
            break;
        default:
            break;
    }
    (void)h2;
}

int DuctView_AdjustFittingLength(int keep, int kind, double x, host::ObjectId fitting,
                                 host::ObjectId neighbour, const host::Point3d& point)
{
    std::wstring pitch;
    // Read before anything is changed, because the neighbour may be erased below while its pitch
    // is still needed.
    DuctCore_GetAttrValue(neighbour, L"S403", pitch);
    int sideFlag = AdjustIsConnectPointOf(neighbour, point) ? 1 : 0;
    // An added length equal to the pitch reverses the side. The comparison is exact, so against a
    // pitch of 200 an x of 200 reverses it and 200.5 doesn't.
    if (x == host::WtoF(pitch))
        sideFlag = sideFlag != 0 ? 0 : 1;
    // Settled before the fitting is altered, since it chooses which end's item grows.
    const bool atFittingEnd = AdjustIsConnectPointOf(fitting, point);
    if (kind == kAdjustReducerKind || kind == kAdjustElbowKind) {
        host::StringList para;
        // The only failure exit. It comes before the first write, so a fitting without a readable
        // record is left as it was, and so is the neighbour.
        if (!tarvo::duct::ReadDuctParaRecord(fitting, para))
            return -1;
        // A reducer grows in two items, its total length and the part at one end. An elbow grows
        // only in the leg concerned.
        const bool reducer = kind == kAdjustReducerKind;
        if (reducer) {
            (void)AdjustLengthenParaItem(para, L"L2:", x);
            (void)AdjustLengthenParaItem(para, atFittingEnd ? L"SL2:" : L"SL1:", x);
        } else {
            (void)AdjustLengthenParaItem(para, atFittingEnd ? L"l2:" : L"l1:", x);
        }
        (void)hostutil::WriteXDataStrings(fitting, tarvo::duct::kDuctParaRecordApp, para);
        // The reducer moves half the added length toward the far end of the merged piece; the
        // far end is taken before the piece may be erased.
        host::Point3d farEnd = point;
        if (reducer && !neighbour.IsNull())
            (void)KxComn_GetFarConnectPoint(neighbour, point, farEnd);
        if (keep == 0 && !neighbour.IsNull())
            (void)RuleComn_eraseAll(neighbour);
        if (reducer) {
            // The block is open for writing only within this statement, so the redraw that follows
            // works on a fitting already moved and closed. An x of 100 shifts the position by 50.
            if (auto block = host::OpenForWrite<host::BlockReference>(fitting)) {
                host::Point3d moved;
                RootComn_PointRotation2(block->Position(), x / 2.0,
                                        RootComn_Get2PointAngle(farEnd, point), moved);
                (void)block->SetPosition(moved);
            }
        }
        (void)tarvo::duct::RedrawFittingDoubleLine(fitting, 1.0, para);
        DuctCore_RefreshFittingBlock(fitting);
    }
    // Runs for every kind, not just reducers and elbows, when the neighbour is kept.
    if (keep != 0) {
        // The block met at the lengthened end takes the merged piece's joint pitch.
        host::Point3d at = point;
        host::Point3d end = point;
        (void)KxComn_GetNearConnectPoint(fitting, at, end, nullptr);
        const host::ObjectId group = KxComn_GetGroupID(fitting, kAdjustRouteKind);
        host::ObjectIdList found;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, fitting, end, found, &count, kAdjustPieceClass,
                                        kAdjustRouteKind);
        // Only the first block found gets the pitch and side; finding none is not an error.
        if (!found.empty()) {
            (void)DuctCore_UpdatePieceSize(found.front(), pitch.c_str(), sideFlag);
            DuctCore_RefreshFittingBlock(found.front());
        }
    }
    PipeComn_UpdateDisplay();
    return 0;
}

int DuctView_MakeSectionLegFitting(host::ObjectId& out, int rectangular, int connectShape,
                                   double jointAngleDeg, double rotationDeg, const host::Point3d&,
                                   const host::Point3d& position, int face, int side,
                                   double directionDeg)
{
    // Cleared first, so each failure return leaves the caller with a null id.
    out = host::ObjectId();
    CDuctView* palette = tarvo::duct::DuctPalette();
    const int material = palette != nullptr
                             ? DuctCore_ReadTypeFile(palette->m_strDivision, palette->m_strUse,
                                                     palette->m_strType, palette->m_strMaterial)
                             : 0;
    const int junction = connectShape != 0 ? 1 : 0;
    constexpr int kWhiskers = 1;
    // The leg is drawn single- or double-line as the palette draws its routes.
    const int drawingMode = palette != nullptr ? palette->IsToolCheckOn() : 1;
    std::unique_ptr<host::BlockReference> made;
    host::Point3d arm1;
    host::Point3d arm2;
    // These two angles stay as set for faces 1 and 2, which draw a level symbol, and are then used
    // only to look up the elbow table. Other faces overwrite them.
    double firstDeg = 180.0;
    double secondDeg = 270.0;
    double blockDeg = 0.0;
    int status = -1;
    if (face == 1 || face == 2) {
        // Face 1 points opposite to face 2. With a rotation of 30 and a direction of 90, the sums
        // are 300 for face 1 and 120 for face 2.
        const double legDeg =
            KXComn_AngleAptitude(rotationDeg + directionDeg + (face == 1 ? 180.0 : 0.0));
        status = DuctCore_MakeLevelSymbol(made, rectangular, junction, kWhiskers, face == 1 ? 1 : 0,
                                          legDeg, position, arm1, arm2, drawingMode, material);
    } else {
        // The sides mirror each other about the leg's direction. For direction 0 and a 60 degree
        // joint, the sums are 90, -30 and 270 here and 270, 30 and 90 for side 2. A 90 degree
        // joint puts the second arm exactly along the direction.
        if (side != 2) {
            firstDeg = KXComn_AngleAptitude(directionDeg + 90.0);
            secondDeg = KXComn_AngleAptitude(directionDeg - (90.0 - jointAngleDeg));
            blockDeg = KXComn_AngleAptitude(directionDeg + 270.0);
        } else {
            firstDeg = KXComn_AngleAptitude(directionDeg + 270.0);
            secondDeg = KXComn_AngleAptitude(directionDeg + 90.0 - jointAngleDeg);
            blockDeg = KXComn_AngleAptitude(directionDeg + 90.0);
        }
        status = DuctCore_MakeElbowSymbol(made, rectangular, junction, kWhiskers, position,
                                          firstDeg, secondDeg, arm1, arm2, drawingMode, material);
    }
    // On this return the unique pointer still owns any symbol made, and frees it.
    if (status != 0 || !made)
        return -1;
    (void)made->SetRotationRad(host::DegToRad(DuctCore_Round3(blockDeg)));
    // Ownership passes on here and made is empty afterwards, which is why the rotation is set
    // beforehand.
    const host::ObjectId id = tarvo::duct::preview::AddSymbolToModelSpace(std::move(made));
    if (id.IsNull())
        return -1;
    out = id;
    // Without a palette the leg still counts as made, but gets no link, attributes or parameters.
    if (palette == nullptr)
        return 0;
    std::wstring table;
    (void)DuctCore_GetElbowTableName(rectangular, firstDeg, secondDeg, &table, material);
    std::wstring path;
    DuctView_GetFittingPartPath(palette, rectangular, 0, 0, table, path);
    palette->WritePartLink(id, kAdjustRouteKind, 0, 0, drawingMode);
    (void)palette->WritePartAttributes(id, path);
    palette->WritePartParameters(id);
    return 0;
}
