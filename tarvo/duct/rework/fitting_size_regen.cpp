// The size regeneration of one fitting, by symbol code.
#include "tarvo/duct/rework/fitting_size_regen.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/fitting_offsets.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
namespace size_regen {

namespace rework = tarvo::duct::rework;
using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;
using host::StringList;

// One regeneration: the inputs and what is read of the fitting at the start.
struct Regen : rework::FittingAtPiece {
    // The sizes are held as the caller's texts and as whole numbers because the handlers differ:
    // some write the text as it came, others write the number formatted anew.
    std::wstring newWidthText, newHeightText;
    int oldWidth = 0, oldHeight = 0, newWidth = 0, newHeight = 0;
    bool perPart = false;
    double pieceCentre = 0.0;  // the piece's section centre after the change

    // Sizes are compared as whole numbers, so "300" and "300.5" count as unchanged.
    bool WidthChanged() const { return oldWidth != newWidth; }
    bool HeightChanged() const { return oldHeight != newHeight; }
};

// Changes the list in memory only. The fitting's record takes the change with StorePara, and the
// drawing takes it with Redraw.
void SetPara(Regen& r, const wchar_t* key, const std::wstring& value)
{
    (void)DuctCore_SetParaValue(r.para, key, value);
}

void SetAttr(Regen& r, const wchar_t* id, const std::wstring& value)
{
    (void)CAttributeData().SetAtAtt(&r.attr, id, value);
}

// Writes the whole attribute list at once, so it belongs after the last SetAttr of a handler.
void StoreAttr(const Regen& r)
{
    (void)hostutil::WriteXDataStrings(r.fitting, kxcomn::kAttributeApp, r.attr);
}

void StorePara(const Regen& r)
{
    (void)tarvo::duct::StoreDuctParaRecord(r.fitting, r.para);
}

// The fitting is redrawn from the changed list in either mode; its stored record must be that
// list, or the next redraw from the record brings the old leg sizes back.
void StoreRedrawnList(const Regen& r)
{
    StorePara(r);
}

// The link kind picks the way of drawing, but both ways take scale and list from r and not from
// the stored record. Every SetPara must therefore come before this call.
void Redraw(const Regen& r)
{
    if (DuctCore_GetLinkKind(r.fitting) != 0)
        (void)DuctParts_RedrawFitting(r.fitting, r.scale, r.para);
    else
        (void)DuctParts_RebuildFittingByKind(r.fitting, r.scale, r.para);
}

bool ShapeIs(const Regen& r, std::initializer_list<const wchar_t*> shapes)
{
    for (const wchar_t* shape : shapes) {
        if (r.shape == shape)
            return true;
    }
    return false;
}

// "%f" always writes six decimals: 150 becomes "150.000000".
std::wstring RadiusText(double radius)
{
    return host::Format(L"%f", radius);
}

// One shape code has no radius at all; for the others the default follows from the widths of both
// legs, so a change of either width calls for a new value.
double ElbowRadius(const Regen& r, double sizeA, double sizeB)
{
    return r.shape == L"LJD121K" ? 0.0 : DuctCore_GetDefaultElbowRadius(sizeA, sizeB);
}

// A piece along the fitting's own direction meets leg 1, whose size is also kept in the attributes
// S121 and S122. A piece in another direction meets leg 2, which has items in the parameter list
// only. The last argument of the offset call follows the same choice: 0 for leg 1, 1 for leg 2.
void Elbow(Regen& r)
{
    const std::wstring width = rework::WholeText(r.newWidth);
    const std::wstring height = rework::WholeText(r.newHeight);
    if (r.Along()) {
        if (r.WidthChanged()) {
            SetAttr(r, L"S121", width);
            SetPara(r, L"W1:", width);
            // Only one width is new. The other leg's width is read back from the list, so the
            // radius fits the pair as it will be drawn.
            SetPara(r, L"R2:",
                    RadiusText(ElbowRadius(r, r.newWidth, rework::ParaNumber(r.para, L"W2:"))));
        }
        if (r.HeightChanged()) {
            SetAttr(r, L"S122", height);
            SetPara(r, L"H1:", height);
        }
        StoreAttr(r);
        DuctCore_SetFittingOffsetZ2B(r.points, r.point, r.origin, *r.listB, r.fitting,
                                     r.pieceCentre, r.para, 0);
    } else {
        if (r.WidthChanged()) {
            SetPara(r, L"W2:", width);
            SetPara(r, L"R2:",
                    RadiusText(ElbowRadius(r, rework::ParaNumber(r.para, L"W1:"), r.newWidth)));
        }
        if (r.HeightChanged())
            SetPara(r, L"H2:", height);
        DuctCore_SetFittingOffsetZ2B(r.points, r.point, r.origin, *r.listB, r.fitting,
                                     r.pieceCentre, r.para, 1);
    }
    // Storing waits until the offset call has had the list, so that the record and the redraw both
    // carry the sizes and offsets together.
    StoreRedrawnList(r);
    Redraw(r);
}

// The leg pair (width key, height key) of a tee leg takes the new values that changed.
void SetChangedLeg(Regen& r, const wchar_t* widthKey, const wchar_t* heightKey)
{
    // A dimension that did not change keeps its stored text, even where that text is not a plain
    // whole number.
    if (r.WidthChanged())
        SetPara(r, widthKey, rework::WholeText(r.newWidth));
    if (r.HeightChanged())
        SetPara(r, heightKey, rework::WholeText(r.newHeight));
}

// The leg is found in two steps. A piece that does not lie along the fitting meets leg 2; one that
// does is told apart by the side of the origin its point is on. With angle 0, inlet is 180: a
// point in direction 180 from the origin means leg 1, one in direction 0 means leg 3, and a piece
// running at 90 means leg 2.
void Tee(Regen& r)
{
    if (r.shape != L"LJD140")
        return;
    const double outlet = r.angle;
    const double inlet = rework::NormalAngle(r.angle + 180.0);
    // The offset routine is told the leg by this number: 2 for leg 2, 0 for leg 1 and 1 for leg 3.
    // It is not the leg number less one.
    int type = 2;
    if (!r.Along()) {
        SetChangedLeg(r, L"W2:", L"H2:");
    } else if (rework::DirectionTo(r.origin, r.point) == inlet) {
        // Of the three legs only leg 1 is mirrored in the attributes, so this is the one branch
        // that writes them.
        if (r.WidthChanged())
            SetAttr(r, L"S121", rework::WholeText(r.newWidth));
        if (r.HeightChanged())
            SetAttr(r, L"S122", rework::WholeText(r.newHeight));
        SetChangedLeg(r, L"W1:", L"H1:");
        StoreAttr(r);
        type = 0;
    } else {
        SetChangedLeg(r, L"W3:", L"H3:");
        type = 1;
    }
    DuctCore_SetFittingOffsetsZ2Z3(r.points, r.origin, r.fitting, r.para, type, r.view, *r.listA,
                                   *r.listB, r.level, outlet, inlet);
    StoreRedrawnList(r);
    Redraw(r);
}

// The leg is chosen by distance and not by angle: the one whose connection point is nearer to the
// piece's second point. On a tie leg 2 is taken. If either part has fewer than two points, nothing
// is stored or redrawn.
void Elbow45(Regen& r)
{
    std::vector<Point3d> piecePoints = tarvo::ConnectPointsOf(r.piece);
    if (piecePoints.size() < 2 || r.points.size() < 2)
        return;
    const Point3d& second = piecePoints[1];
    const std::wstring width = rework::WholeText(r.newWidth);
    const std::wstring height = rework::WholeText(r.newHeight);
    if (second.DistanceTo(r.points[0]) < second.DistanceTo(r.points[1])) {
        // Width and height change places here: a 300x200 piece gives "200" for W1 and "300" for
        // H1. Unlike in Elbow, both are written without asking whether they changed.
        SetPara(r, L"W1:", height);
        SetPara(r, L"H1:", width);
        SetPara(r, L"R2:",
                RadiusText(DuctCore_GetDefaultElbowRadius(r.newWidth,
                                                          rework::ParaNumber(r.para, L"W2:"))));
    } else {
        SetPara(r, L"W2:", height);
        SetPara(r, L"H2:", width);
        SetPara(r, L"R2:",
                RadiusText(DuctCore_GetDefaultElbowRadius(rework::ParaNumber(r.para, L"W1:"),
                                                          r.newWidth)));
    }
    StorePara(r);
    Redraw(r);
}

void VerticalElbow(Regen& r)
{
    if (!ShapeIs(r, {L"LJD120", L"LJD127", L"LMJD12A", L"LJD126", L"LJD12B", L"LJD121", L"LJD121K",
                     L"LJD12BK", L"LJD127K", L"LJD120T"}))
        return;
    const std::wstring width = rework::WholeText(r.newWidth);
    const std::wstring height = rework::WholeText(r.newHeight);
    SetAttr(r, L"S121", width);
    SetAttr(r, L"S122", height);
    // The view decides which leg takes the size: 3 and 4 mean leg 2, 5 and 6 mean leg 1. Both keys
    // are set together, so testing one for null is enough.
    const wchar_t* widthKey = nullptr;
    const wchar_t* heightKey = nullptr;
    if (r.view == 3 || r.view == 4) {
        widthKey = L"W2:";
        heightKey = L"H2:";
    } else if (r.view == 5 || r.view == 6) {
        widthKey = L"W1:";
        heightKey = L"H1:";
    }
    if (widthKey != nullptr) {
        // The leg stands on its side: its width is the piece's height.
        SetPara(r, widthKey, height);
        SetPara(r, heightKey, width);
        StoreAttr(r);
        StorePara(r);
    }
    Redraw(r);
}

// Both named legs take the given texts as they stand.
void SetLegTexts(Regen& r, std::initializer_list<int> legs, const std::wstring& width,
                 const std::wstring& height)
{
    // The keys are built from the leg number: {1, 3} writes W1, H1, W3 and H3.
    for (const int leg : legs) {
        SetPara(r, host::Format(L"W%d:", leg).c_str(), width);
        SetPara(r, host::Format(L"H%d:", leg).c_str(), height);
    }
}

// The straight-duct parts of a route: the parameter list when it has one, the attribute record
// when it has one.
void StraightPart(Regen& r)
{
    // The shape code may stand in either record, so the part is accepted when one of them names
    // it.
    if (r.shape != L"LMDP001" && rework::AttrText(r.fitting, L"SDNM") != L"LMDP001")
        return;
    if (!r.para.empty()) {
        // Both ends of a straight part have the same section, so legs 1 and 2 are always written
        // alike. In views 5 and 6 the sides change places: 400x200 is stored as width 200 and
        // height 400.
        if (r.view == 1 || r.view == 2) {
            SetLegTexts(r, {1, 2}, r.newWidthText, r.newHeightText);
            StorePara(r);
        } else if (r.view == 5 || r.view == 6) {
            SetLegTexts(r, {1, 2}, r.newHeightText, r.newWidthText);
            StorePara(r);
        }
    }
    if (!r.attr.empty()) {
        // SSP1 holds both sizes in one text, such as "400x200", so it has to be renewed together
        // with S121 and S122.
        SetAttr(r, L"SSP1", host::Format(L"%dx%d", r.newWidth, r.newHeight));
        SetAttr(r, L"S121", r.newWidthText);
        SetAttr(r, L"S122", r.newHeightText);
        StoreAttr(r);
    }
    Redraw(r);
}

void Hopper(Regen& r)
{
    if (r.points.size() < 2)
        return;
    // The nearer connection point decides the leg, and a tie goes to leg 1. The same flag then
    // selects both keys and the offset argument, which keeps the three in step.
    const bool first = r.point.DistanceTo(r.points[0]) <= r.point.DistanceTo(r.points[1]);
    SetPara(r, first ? L"W1:" : L"W2:", rework::WholeText(r.newWidth));
    SetPara(r, first ? L"H1:" : L"H2:", rework::WholeText(r.newHeight));
    DuctCore_SetFittingOffsetZ2(r.points, r.point, r.origin, *r.listB, r.fitting, r.pieceCentre,
                                r.para, first ? 0 : 1);
    StoreRedrawnList(r);
    Redraw(r);
}

void Junction(Regen& r)
{
    // points[2] is read below, so a fitting with fewer than three points is left as it is.
    if (r.points.size() < 3)
        return;
    // The second leg wins when its point is no farther away than either of the others, ties
    // included.
    const double toSecond = r.point.DistanceTo(r.points[1]);
    if (toSecond <= r.point.DistanceTo(r.points[0]) &&
        toSecond <= r.point.DistanceTo(r.points[2])) {
        // Both old widths must be read before W2 is overwritten. W4 keeps its difference from W2:
        // with W2 300 and W4 700, a new width of 400 gives 800.
        const double oldW4 = rework::ParaNumber(r.para, L"W4:");
        const double oldW2 = rework::ParaNumber(r.para, L"W2:");
        SetPara(r, L"W2:", rework::WholeText(r.newWidth));
        SetPara(r, L"H2:", rework::WholeText(r.newHeight));
        SetPara(r, L"W4:", KxComn_RealFormat(oldW4 - oldW2 + r.newWidth, 0, 1));
        SetPara(r, L"H4:", rework::WholeText(r.newHeight));
        DuctCore_SetFittingOffsetZ2Z4(r.fitting, r.pieceCentre, r.para, 1);
    } else if (r.perPart) {
        SetPara(r, L"W1:", rework::WholeText(r.newWidth));
        SetPara(r, L"H1:", rework::WholeText(r.newHeight));
        // The resized piece meets another leg here, so its own centre does not serve for the
        // second leg's offset. The piece connected at points[1] supplies it; with none there, the
        // offset items stay as they are.
        const ObjectId run = rework::GroupPieceAt(r.piece, r.fitting, r.points[1]);
        if (!run.IsNull())
            DuctCore_SetFittingOffsetZ2Z4(r.fitting, rework::PieceCentre(run), r.para, 1);
    }
    StoreRedrawnList(r);
    Redraw(r);
}

// The attribute sizes take the new texts as they stand.
void SetSizeTexts(Regen& r)
{
    // These go into the list in memory; each caller decides when they are stored.
    SetAttr(r, L"S121", r.newWidthText);
    SetAttr(r, L"S122", r.newHeightText);
}

void RiserDuctTee(Regen& r)
{
    if (r.shape != L"LJD461")
        return;
    SetSizeTexts(r);
    // Legs 1 and 3 take the size and leg 2 keeps its own. Views 5 and 6 exchange width and height;
    // in the remaining views only the attributes change.
    if (r.view == 1 || r.view == 2)
        SetLegTexts(r, {1, 3}, r.newWidthText, r.newHeightText);
    else if (r.view == 5 || r.view == 6)
        SetLegTexts(r, {1, 3}, r.newHeightText, r.newWidthText);
    StoreAttr(r);
    StorePara(r);
    Redraw(r);
}

void StandTee(Regen& r)
{
    if (r.shape != L"LJD140")
        return;
    SetSizeTexts(r);
    // In these views leg 2 takes the sizes exchanged: a 400x200 piece gives W2 200 and H2 400.
    if (r.view == 3 || r.view == 4) {
        SetPara(r, L"W2:", rework::WholeText(r.newHeight));
        SetPara(r, L"H2:", rework::WholeText(r.newWidth));
        StoreAttr(r);
        StorePara(r);
    }
    Redraw(r);
}

void StandJunction(Regen& r)
{
    if (r.shape != L"LJD141")
        return;
    SetSizeTexts(r);
    if (r.view == 3 || r.view == 4) {
        // W2 is replaced two lines below, so its old value has to be taken first.
        const double oldW2 = rework::ParaNumber(r.para, L"W2:");
        const double oldS4 = rework::ParaNumber(r.para, L"S4:");
        SetPara(r, L"W2:", rework::WholeText(r.newHeight));
        SetPara(r, L"H2:", rework::WholeText(r.newWidth));
        // An S4 of zero stays zero; only an existing shift is computed anew.
        if (oldS4 != 0.0) {
            const double side = r.view == 3 ? r.newHeight : oldW2;
            // The new shift keeps the side of the old one. In view 3, with S4 -50, W4 700 and a
            // new height of 300, it becomes -(700 - 300) / 2 = -200.
            const double sign = oldS4 < 0.0 ? -1.0 : 1.0;
            std::wstring text =
                host::Format(L"%f", sign * (rework::ParaNumber(r.para, L"W4:") - side) * 0.5);
            DuctCore_TrimDecimalText(text, false);
            SetPara(r, L"S4:", text);
        }
        StoreAttr(r);
        StorePara(r);
    }
    Redraw(r);
}

}  // namespace size_regen
}  // namespace

void DuctCore_RegenFittingForSize(host::ObjectId piece, host::ObjectId fitting,
                                  const host::Point3d& point, const host::ObjectIdList& listA,
                                  const host::ObjectIdList& listB, const std::wstring& oldWidth,
                                  const std::wstring& oldHeight, const std::wstring& newWidth,
                                  const std::wstring& newHeight, double pieceLevel, int perPart)
{
    namespace rework = tarvo::duct::rework;
    size_regen::Regen r;
    // This comes first because every handler relies on the fitting's lists, points and angles
    // being filled; the sizes below come from the arguments alone.
    rework::ReadFittingAtPiece(r, piece, fitting, point, listA, listB);
    r.newWidthText = newWidth;
    r.newHeightText = newHeight;
    r.oldWidth = rework::SizeNumber(oldWidth);
    r.oldHeight = rework::SizeNumber(oldHeight);
    r.newWidth = rework::SizeNumber(newWidth);
    r.newHeight = rework::SizeNumber(newHeight);
    r.perPart = perPart == 1;
    // Uses the new height, so it must follow the conversion above: level 2500 and height 300 give
    // 2650.
    r.pieceCentre = pieceLevel + r.newHeight * 0.5;

    // A code listed here does not yet mean a redraw: several handlers also test the shape code or
    // the number of points and return without touching the fitting.
    switch (GetPartSymbolCode(fitting)) {
        case 3:
            size_regen::Elbow(r);
            break;
        case 4:
            size_regen::Tee(r);
            break;
        case 6:
            size_regen::Elbow45(r);
            break;
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            size_regen::VerticalElbow(r);
            break;
        case 13:
        case 101:
            size_regen::StraightPart(r);
            break;
        case 14:
        case 15:
        case 19:
        case 20:
            size_regen::Hopper(r);
            break;
        case 21:
            size_regen::Junction(r);
            break;
        case 22:
            size_regen::RiserDuctTee(r);
            break;
        case 23:
        case 27:
            size_regen::StandTee(r);
            break;
        case 25:
            size_regen::StandJunction(r);
            break;
        default:
            break;
    }
}
