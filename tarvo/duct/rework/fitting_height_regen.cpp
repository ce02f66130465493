// The level regeneration of one fitting and the riser of a vertical elbow.
#include "tarvo/duct/rework/fitting_height_regen.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/fitting_offsets.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <string>
#include <utility>
#include <vector>

namespace {
namespace level_regen {

namespace rework = tarvo::duct::rework;
using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;
using host::StringList;

// Brings one fitting's stored records in line with a piece that moved to a new level. The entry
// function reads the fitting and its surroundings into a Regen, adds the levels as numbers, and
// picks a handler by the part's symbol code. Handlers work on two lists held in the Regen: the
// attribute list, which carries the level, and the parameter list, which carries the leg offsets.
// A changed level has to be stored before the offsets are computed, because some offset writers
// read S401 back from the fitting's record and not from the list in memory.
constexpr int kSinglePartKind = 5;

StringList AttrRecord(ObjectId id)
{
    return hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(StringList());
}

void StoreAttrRecord(ObjectId id, const StringList& list)
{
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, list);
}

// S401 := levelText in the part's attribute list, and, where the parts keep elevations, SELV
// keeps its offset above S401.
void SetLevelText(StringList& attr, const std::wstring& levelText)
{
    CAttributeData data;
    // Read before S401 is overwritten, since SELV must move by the same amount. With S401 at 3000,
    // SELV at 3200 and a new level of 3500, SELV becomes 3200 - 3000 + 3500 = 3700.
    const double oldLevel = rework::ReadLevelNumber(tarvo::duct::AttrItemValue(attr, L"S401"));
    (void)data.SetAtAtt(&attr, L"S401", levelText);
    if (tarvo::duct::ElevationItemsKept()) {
        const double elevation = rework::ReadLevelNumber(tarvo::duct::AttrItemValue(attr, L"SELV"));
        const double level = rework::ReadLevelNumber(levelText);
        (void)data.SetAtAtt(&attr, L"SELV", rework::LevelText(elevation - oldLevel + level));
    }
}

void SetLevel(StringList& attr, double level)
{
    SetLevelText(attr, rework::LevelText(level));
}

// An extent of a riser: with the set decimals, else rounded to a whole number.
std::wstring ExtentText(double value)
{
    return tarvo::duct::RealPrecision() != 0 ? rework::LevelText(value)
                                             : host::Format(L"%.0f", value);
}

// Working state of one regeneration. It reaches the caller's two lists through pointers, so it
// must not outlive the call.
struct Regen : rework::FittingAtPiece {
    double oldLevel = 0.0, newLevel = 0.0;
    std::wstring newLevelText;
    double newCentre = 0.0;
};

// The fitting's S401 := the new level when it differs, stored.
void MoveFittingLevel(Regen& r)
{
    // An exact comparison: an unchanged level costs no record write. After a write r.level is
    // updated too, so it keeps matching the record.
    if (r.level == r.newLevel)
        return;
    SetLevel(r.attr, r.newLevel);
    StoreAttrRecord(r.fitting, r.attr);
    r.level = r.newLevel;
}

void Elbow(Regen& r)
{
    if (r.Along())
        MoveFittingLevel(r);
    // Mode 0 gives the other leg's centre minus the moved piece's centre, mode 1 the reverse. The
    // elbow takes the new level only in the first case.
    DuctCore_SetFittingOffsetZ2B(r.points, r.point, r.origin, *r.listB, r.fitting, r.newCentre,
                                 r.para, r.Along() ? 0 : 1);
}

void Tee(Regen& r)
{
    if (r.shape != L"LJD140")
        return;
    // The inlet lies opposite r.angle. It is compared with == against DirectionTo, so both angles
    // must come out in the same normalized form.
    const double inlet = rework::NormalAngle(r.angle + 180.0);
    int type = 2;
    if (r.Along() && rework::DirectionTo(r.origin, r.point) == inlet) {
        // Only a piece on the inlet carries the tee to the new level. Type 0 then makes the offset
        // writer measure the inlet piece at that level; types 1 and 2 both use the piece's own
        // centre.
        MoveFittingLevel(r);
        type = 0;
    } else if (r.Along()) {
        type = 1;
    }
    DuctCore_SetFittingOffsetsZ2Z3(r.points, r.origin, r.fitting, r.para, type, r.view, *r.listA,
                                   *r.listB, r.newLevel, r.angle, inlet);
}

void Hopper(Regen& r)
{
    if (r.shape != L"LJD110" || r.points.size() < 2)
        return;
    // The end nearer to the first connection point decides the hopper's level. At equal distances
    // the piece counts as being at the second end, and only the offset changes.
    const bool first = r.point.DistanceTo(r.points[0]) < r.point.DistanceTo(r.points[1]);
    if (first)
        MoveFittingLevel(r);
    DuctCore_SetFittingOffsetZ2(r.points, r.point, r.origin, *r.listB, r.fitting, r.newCentre,
                                r.para, first ? 0 : 1);
}

void Junction(Regen& r)
{
    // A tap tee drawn with the tee program is regenerated as that program's tees are.
    if (r.shape == L"LJD140") {
        Tee(r);
        return;
    }
    if (r.shape != L"LJD141" || r.points.size() < 3)
        return;
    const double toSecond = r.point.DistanceTo(r.points[1]);
    // Ties go to the second point. A piece moved there leaves the junction's level alone and
    // changes only its offsets.
    if (toSecond <= r.point.DistanceTo(r.points[0]) &&
        toSecond <= r.point.DistanceTo(r.points[2])) {
        DuctCore_SetFittingOffsetZ2Z4(r.fitting, r.newCentre, r.para, 1);
    } else if (tarvo::duct::DuctEngine().pieceHeightChangeRunning != 0) {
        // The piece moved by itself: the junction follows it and measures from its run.
        SetLevel(r.attr, r.newLevel);
        // Stored before the offset call, which reads S401 back from the record to find the
        // junction's centre.
        StoreAttrRecord(r.fitting, r.attr);
        const ObjectId run = rework::GroupPieceAt(r.piece, r.fitting, r.points[1]);
        DuctCore_SetFittingOffsetZ2Z4(
            r.fitting, run.IsNull() ? r.newCentre : rework::PieceCentre(run), r.para, 1);
    }
}

void WriteLevelOnly(Regen& r)
{
    SetLevel(r.attr, r.newLevel);
    StoreAttrRecord(r.fitting, r.attr);
}

void WriteLevelText(Regen& r)
{
    // Keeps the caller's text as given, where SetLevel would format the number anew.
    SetLevelText(r.attr, r.newLevelText);
    StoreAttrRecord(r.fitting, r.attr);
}

// The stand parts between two heights at a stand tee keep the end that does not move.
void StandTee(Regen& r)
{
    const ObjectId group = RootComn_GetRootGroups2(r.fitting, 2);
    ObjectIdList atOrigin;
    int count = 0;
    (void)RootComn_GetConnectBlock5(group, r.fitting, r.origin, atOrigin, &count, 2, 2);
    for (const ObjectId part : atOrigin) {
        // Only parts of symbol code 12 whose height block is of kind 4 are adjusted; the others at
        // the origin keep their records.
        if (GetPartSymbolCode(part) != 12)
            continue;
        int kind = 0;
        double low = 0.0, high = 0.0;
        RootComn_GetOBlockHeight(part, kind, low, high);
        if (kind != 4)
            continue;
        StringList attr = AttrRecord(part);
        CAttributeData data;
        // r.level is still the tee's level before the move, and it tells which end follows. For a
        // part from 2500 to 3500 and a tee going from 2500 to 2800, S401 becomes 2800 and S304
        // becomes 700, so the top stays at 3500.
        if (r.level == low) {
            SetLevel(attr, r.newLevel);
            (void)data.SetAtAtt(&attr, L"S304", ExtentText(high - r.newLevel));
        } else if (r.level == high) {
            // The top follows here: for the same part and a tee going from 3500 to 3600, S401
            // stays 2500 and S304 becomes 1100.
            SetLevel(attr, low);
            (void)data.SetAtAtt(&attr, L"S304", ExtentText(r.newLevel - low));
        } else {
            continue;
        }
        StoreAttrRecord(part, attr);
    }
    WriteLevelText(r);
}

// Turns a vertical elbow over: rise becomes drop, its legs exchange their sizes.
void TurnOver(StringList& para)
{
    // The old value is copied first, so the second test cannot undo the first exchange. Other
    // values are left as they are.
    const std::wstring line = rework::ParaText(para, L"単線PG:");
    if (line == L"SUElbow")
        (void)DuctCore_SetParaValue(para, L"単線PG:", L"SDElbow");
    else if (line == L"SDElbow")
        (void)DuctCore_SetParaValue(para, L"単線PG:", L"SUElbow");
    const std::wstring upDown = rework::ParaText(para, L"UODOWN:");
    if (upDown == L"0")
        (void)DuctCore_SetParaValue(para, L"UODOWN:", L"1");
    else if (upDown == L"1")
        (void)DuctCore_SetParaValue(para, L"UODOWN:", L"0");
    (void)DuctCore_SetParaValue(
        para, L"VsNo:", rework::WholeText(rework::SizeNumber(rework::ParaText(para, L"VsNo:"))));
    for (const auto& [first, second] : {std::pair{L"W1:", L"W2:"}, std::pair{L"H1:", L"H2:"}}) {
        // Both sizes are read before either is written; otherwise the second would be overwritten
        // with its own value.
        const std::wstring a = rework::ParaText(para, first);
        const std::wstring b = rework::ParaText(para, second);
        (void)DuctCore_SetParaValue(para, first, b);
        (void)DuctCore_SetParaValue(para, second, a);
    }
    const double z2 = -rework::ParaNumber(para, L"Z2:");
    (void)DuctCore_SetParaValue(
        para, L"Z2:",
        tarvo::duct::RealPrecision() != 0 ? rework::LevelText(z2) : host::Format(L"%f", z2));
}

void Riser(Regen& r)
{
    ObjectId riser;
    for (const ObjectId id : *r.listB) {
        if (DuctCore_GetPartKindDetail(id) == kSinglePartKind) {
            riser = id;
            break;
        }
    }
    if (riser.IsNull())
        return;
    // S304 is signed: a negative extent means that the riser runs down from its base level. The
    // two ends are sorted into lower and upper so that the old level can be matched to one of
    // them.
    const double base = rework::ReadLevelNumber(rework::AttrText(riser, L"S401"));
    const double extent = rework::ReadLevelNumber(rework::AttrText(riser, L"S304"));
    const bool up = extent >= 0.0;
    const double lower = up ? base : base + extent;
    const double upper = up ? base + extent : base;
    const double g = r.newLevel;
    double d = g - base;
    double riserLevel = g;
    double farEnd = upper;
    // If the moved end is the base, the base takes the new level and the extent is measured again
    // to the far end; if it is the other end, the base stays and only the extent changes. With
    // base 3000, extent 500 and a move from 3000 to 3800, the far end is 3500, so S401 becomes
    // 3800 and S304 becomes -300.
    if (r.oldLevel == lower) {
        if (up)
            d = upper - g;
        else
            riserLevel = base;
    } else if (r.oldLevel == upper) {
        if (up)
            riserLevel = base;
        else
            d = lower - g;
        farEnd = lower;
    }
    StringList riserAttr = AttrRecord(riser);
    (void)CAttributeData().SetAtAtt(&riserAttr, L"S304", rework::LevelText(d));
    SetLevel(riserAttr, riserLevel);
    StoreAttrRecord(riser, riserAttr);

    // The elbows are turned over only when the extent changes sign, as from 500 to -300 above. An
    // extent of exactly zero turns nothing.
    if (!((up && d < 0.0) || (!up && d > 0.0)))
        return;
    TurnOver(r.para);
    (void)tarvo::duct::StoreDuctParaRecord(r.fitting, r.para);
    for (const ObjectId id : *r.listB) {
        // Looks for the part at the riser's unmoved end by exact level, passing over the riser and
        // other single parts.
        if (id == riser || DuctCore_GetPartKindDetail(id) == kSinglePartKind ||
            rework::ReadLevelNumber(rework::AttrText(id, L"S401")) != farEnd)
            continue;
        StringList farPara;
        (void)tarvo::duct::ReadDuctParaRecord(id, farPara);
        TurnOver(farPara);
        // The first part at that level ends the search, but its turned list is stored only for
        // symbol codes 7 to 9.
        const int code = GetPartSymbolCode(id);
        if (code >= 7 && code <= 9)
            (void)tarvo::duct::StoreDuctParaRecord(id, farPara);
        break;
    }
}

}  // namespace level_regen
}  // namespace

void DuctCore_RegenFittingForHeight(host::ObjectId piece, host::ObjectId fitting,
                                    const host::Point3d& point, const host::ObjectIdList& listA,
                                    const host::ObjectIdList& listB, const std::wstring& oldLevel,
                                    const std::wstring& newLevel, double /*unused*/,
                                    double pieceHeight)
{
    namespace rework = tarvo::duct::rework;
    level_regen::Regen r;
    rework::ReadFittingAtPiece(r, piece, fitting, point, listA, listB);
    r.oldLevel = rework::ReadLevelNumber(oldLevel);
    r.newLevel = rework::ReadLevelNumber(newLevel);
    r.newLevelText = newLevel;
    // Levels are taken at the underside of the section, so a level of 3000 and a height of 400
    // give a centre of 3200.
    r.newCentre = r.newLevel + pieceHeight * 0.5;

    // Symbol codes not listed here leave the fitting's records untouched.
    switch (GetPartSymbolCode(fitting)) {
        case 3:
            level_regen::Elbow(r);
            break;
        case 4:
            level_regen::Tee(r);
            break;
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            level_regen::WriteLevelOnly(r);
            level_regen::Riser(r);
            break;
        case 14:
        case 19:
        case 20:
            level_regen::Hopper(r);
            break;
        case 21:
            level_regen::Junction(r);
            break;
        case 23:
        case 27:
            level_regen::StandTee(r);
            break;
        case 25:
        case 26:
            level_regen::WriteLevelText(r);
            break;
        default:
            break;
    }
}
