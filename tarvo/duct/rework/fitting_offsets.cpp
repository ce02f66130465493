// The vertical offset writers of a fitting's legs.
#include "tarvo/duct/rework/fitting_offsets.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_regen_values.h"

#include "host/geom/point_vector.h"

#include <cstddef>

namespace {

namespace rework = tarvo::duct::rework;

// Computes height differences between the section centres of a fitting's legs and writes them as
// offset items of its parameter list. Each writer settles a reference centre, subtracts, reverses
// the sign according to the view number, and stores the list as the fitting's record. The caller's
// list is changed in place, so a later writer continues from it. Where the fitting's own S401 is
// needed it comes from the stored record, so a new level must be stored before these writers are
// called.
int ViewNumber(const host::StringList& para)
{
    return rework::SizeNumber(rework::ParaText(para, L"VsNo:"));
}

// Stores the whole list, so changes the caller made to it earlier reach the record as well.
void WriteOffset(host::ObjectId fitting, host::StringList& para, const wchar_t* key, double offset)
{
    (void)DuctCore_SetParaValue(para, key, rework::LevelText(offset));
    (void)tarvo::duct::StoreDuctParaRecord(fitting, para);
}

struct FoundPiece {
    host::ObjectId id;
    bool inListA = false;
};

// listA wins when both lists have a piece at the point. The flag matters to the tee writer, which
// takes listA pieces at the fitting's level and not at their own.
FoundPiece PieceInLists(const host::ObjectIdList& listA, const host::ObjectIdList& listB,
                        host::ObjectId fitting, const host::Point3d& point)
{
    if (const host::ObjectId inA = rework::FirstPieceAt(listA, fitting, point); !inA.IsNull())
        return {inA, true};
    return {rework::FirstPieceAt(listB, fitting, point), false};
}

}  // namespace

void DuctCore_SetFittingOffsetZ2(const std::vector<host::Point3d>& points,
                                 const host::Point3d& point, const host::Point3d& /*origin*/,
                                 const host::ObjectIdList& search, host::ObjectId fitting,
                                 double referenceCentre, host::StringList& para, int mode)
{
    const int view = ViewNumber(para);
    for (const host::Point3d& q : points) {
        // Passes over the leg at the given point, whose centre is already the reference. Should
        // several other legs have pieces, the last one decides, since they share one item.
        if (q.DistanceTo(point) <= 0.5)
            continue;
        const host::ObjectId piece = rework::FirstPieceAt(search, fitting, q);
        if (piece.IsNull())
            continue;
        const double centre = rework::PieceCentre(piece);
        // With a reference of 3200 and a piece centred at 3000, mode 1 gives 200 and mode 0 gives
        // -200; view number 2 reverses either.
        double offset = mode == 1 ? referenceCentre - centre : centre - referenceCentre;
        if (view == 2)
            offset = -offset;
        WriteOffset(fitting, para, L"Z2:", offset);
    }
}

void DuctCore_SetFittingOffsetZ2B(const std::vector<host::Point3d>& points,
                                  const host::Point3d& point, const host::Point3d& origin,
                                  const host::ObjectIdList& search, host::ObjectId fitting,
                                  double referenceCentre, host::StringList& para, int mode)
{
    DuctCore_SetFittingOffsetZ2(points, point, origin, search, fitting, referenceCentre, para,
                                mode);
}

void DuctCore_SetFittingOffsetsZ2Z3(const std::vector<host::Point3d>& points,
                                    const host::Point3d& origin, host::ObjectId fitting,
                                    host::StringList& para, int type, int viewNumber,
                                    const host::ObjectIdList& listA,
                                    const host::ObjectIdList& listB, double fittingLevel,
                                    double outletAngle, double inletAngle)
{
    bool referenceFound = false;
    double reference = 0.0;
    for (const host::Point3d& q : points) {
        // Directions are compared exactly, so the caller's angles must be normalized the way
        // DirectionTo returns them. An inlet point without a piece is passed over and the search
        // goes on.
        if (rework::DirectionTo(origin, q) != inletAngle)
            continue;
        const FoundPiece inlet = PieceInLists(listA, listB, fitting, q);
        if (inlet.id.IsNull())
            continue;
        const double halfHeight = rework::SizeNumber(rework::AttrText(inlet.id, L"S122")) * 0.5;
        // Type 0 ignores the level in the inlet piece's own record and places it at fittingLevel:
        // 3000 with a height of 400 gives 3200.
        reference = type == 0 ? fittingLevel + halfHeight : rework::PieceCentre(inlet.id);
        referenceFound = true;
        break;
    }
    if (!referenceFound) {
        // S401 is read from the record here, not from fittingLevel, so the two differ when the tee
        // itself did not take the new level.
        reference = rework::ReadLevelNumber(rework::AttrText(fitting, L"S401")) +
                    rework::ReadLevelNumber(rework::ParaText(para, L"H1:")) * 0.5;
    }

    for (const host::Point3d& q : points) {
        const FoundPiece leg = PieceInLists(listA, listB, fitting, q);
        if (leg.id.IsNull())
            continue;
        const double base =
            leg.inListA ? fittingLevel : rework::ReadLevelNumber(rework::AttrText(leg.id, L"S401"));
        // Against a reference of 3200, a listB leg at level 3100 with height 300 gives 3100 + 150
        // - 3200 = 50.
        double offset =
            base + rework::SizeNumber(rework::AttrText(leg.id, L"S122")) * 0.5 - reference;
        // Any view number other than 1 reverses the sign here, whereas the other writers reverse
        // it only for 2.
        if (viewNumber != 1)
            offset = -offset;
        const double direction = rework::DirectionTo(origin, q);
        if (direction == inletAngle)
            continue;
        WriteOffset(fitting, para, direction == outletAngle ? L"Z3:" : L"Z2:", offset);
    }
}

void DuctCore_SetFittingOffsetZ2Z4(host::ObjectId fitting, double referenceCentre,
                                   host::StringList& para, int mode)
{
    // With S401 at 3000 and H1 at 400 the centre is 3200; a reference of 3500 then gives 300 in
    // mode 1, or -300 for view number 2.
    const double centre = rework::ReadLevelNumber(rework::AttrText(fitting, L"S401")) +
                          rework::ReadLevelNumber(rework::ParaText(para, L"H1:")) * 0.5;
    double offset = mode == 1 ? referenceCentre - centre : centre - referenceCentre;
    if (ViewNumber(para) == 2)
        offset = -offset;
    const std::wstring text = rework::LevelText(offset);
    (void)DuctCore_SetParaValue(para, L"Z2:", text);
    if (tarvo::Settings().rvmCustomer)
        (void)DuctCore_SetParaValue(para, L"Z4:", text);
    (void)tarvo::duct::StoreDuctParaRecord(fitting, para);
}
