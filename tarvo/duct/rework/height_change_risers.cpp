// The risers and equipment of a duct height change.
#include "tarvo/duct/rework/height_change_risers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/rework/corner_level.h"
#include "tarvo/duct/rework/height_change_merge.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace {

using host::ObjectId;

constexpr int kStandSymbolKind = 5;
using kxcomn::route::kEquipmentKind;
// This has the same value as kStandSymbolKind but belongs to another scale: this one filters
// DuctCore_CollectAtCentre by class, the other is compared with DuctCore_GetPartKindDetail. They
// must not be swapped or joined.
constexpr int kEquipmentClass = 5;
constexpr double kRiserTolerance = 0.1;
// Bound to the two out parameters of DuctCore_ShiftRisersAtFitting; a higher limit would overwrite
// second.
constexpr int kMaxRisersWritten = 2;

// Uses rounding mode 1, whereas DuctCore_WritePieceLength writes S304 with mode 0.
std::wstring RoundedText(double value)
{
    return KxComn_RealFormat(value, tarvo::duct::RealPrecision(), 1);
}

// A riser length that gives no number: "+" and "-" only name the sense, empty names nothing.
bool LengthIsGiven(const std::wstring& text)
{
    return !text.empty() && text != L"+" && text != L"-";
}

// The limits themselves are outside: 2700.05 is near 2700, 2700.2 is not.
bool Near(double a, double b)
{
    return a > b - kRiserTolerance && a < b + kRiserTolerance;
}

void WriteRiser(ObjectId riser, const std::wstring& base, const std::wstring& length)
{
    // A riser without the attribute record is left unwritten, yet the caller still counts it and
    // hands it back as first or second.
    auto record = hostutil::XDataStrings(riser, kxcomn::kAttributeApp);
    if (!record)
        return;
    host::StringList list = *record;
    CAttributeData data;
    (void)data.SetAtAtt(&list, L"S401", base);
    (void)data.SetAtAtt(&list, L"S304", length);
    if (tarvo::duct::ElevationItemsKept()) {
        // Both are read before the record changes: the floor is SELV less the old S401.
        std::wstring elevation;
        std::wstring floor;
        (void)DuctCore_GetFloorLevelText(0, riser, base, elevation);
        (void)DuctCore_GetFloorLevelText(1, riser, base, floor);
        DuctCore_SetAttrSELV(list, elevation);
        DuctCore_SetAttrSELD(list, floor);
    }
    (void)hostutil::WriteXDataStrings(riser, kxcomn::kAttributeApp, list);
}

// Zero counts as positive, so a length going from 0 to 300 is no change of sense.
int Sign(double value)
{
    return value < 0.0 ? -1 : 1;
}

}  // namespace

int DuctCore_FindRiserAndEquipment(int /*ignored*/, host::ObjectId fitting,
                                   host::ObjectIdList listA, host::ObjectIdList listB,
                                   int& equipmentFound, int& riserFound,
                                   host::ObjectId& equipment, host::ObjectIdList& risers)
{
    using namespace tarvo::duct;
    // Equipment and risers are reset here but the two found flags are only ever raised, so the
    // caller has to pass them in as 0.
    equipment = {};
    risers.clear();
    host::ObjectIdList symbolsA;
    host::ObjectIdList symbolsB;
    host::ObjectIdList equipmentB;
    // Set before the three collections below, which look for parts at the new height.
    SetConnectMatchMode(kNewHeightMatch);
    (void)DuctCore_CollectAtCentre(kFittingClass, fitting, listA, symbolsA);
    (void)DuctCore_CollectAtCentre(kFittingClass, fitting, listB, symbolsB);
    (void)DuctCore_CollectAtCentre(kEquipmentClass, fitting, listB, equipmentB);
    // The equipment list is searched for stand symbols as well, so a riser can also come from
    // there. The order makes list A's symbols come first, and ReworkTwoLegFitting uses only the
    // first riser.
    for (const host::ObjectIdList* found : {&symbolsA, &symbolsB, &equipmentB}) {
        for (const ObjectId id : *found) {
            if (DuctCore_GetPartKindDetail(id) == kStandSymbolKind) {
                risers.push_back(id);
                riserFound = 1;
            }
        }
    }
    for (const ObjectId id : equipmentB) {
        if (DuctCore_GetPartKindDetail(id) == kEquipmentKind) {
            equipment = id;
            equipmentFound = 1;
            break;
        }
    }
    return 0;
}

void DuctCore_ShiftRisersAtFitting(host::ObjectId fitting, double difference,
                                   const host::ObjectIdList& /*listA*/,
                                   const host::ObjectIdList& listB, host::ObjectId& first,
                                   host::ObjectId& second)
{
    first = {};
    second = {};
    // The fitting must still be at its old level when this is read, because each riser is matched
    // against it and the difference is added to it.
    const double fittingLevel = tarvo::duct::PartLevel(fitting);
    int written = 0;
    for (const ObjectId riser : listB) {
        if (written == kMaxRisersWritten)
            break;
        if (DuctCore_GetPartKindDetail(riser) != kStandSymbolKind)
            continue;
        const double base = tarvo::duct::PartLevel(riser);
        const std::wstring lengthText = tarvo::duct::PartAttr(riser, L"S304");
        const double length = LengthIsGiven(lengthText) ? host::WtoF(lengthText) : 0.0;
        const double top = LengthIsGiven(lengthText) ? base + length : 0.0;
        std::wstring newBase;
        std::wstring newLength = lengthText;
        // The riser starts at the fitting, so its base moves and its top stays. With the fitting
        // and base at 3000, length 500 and difference 200, the base becomes 3200 and the length
        // 3500 - 3200 = 300. The length is taken from the rounded base text, so that the two
        // written values agree.
        if (Near(base, fittingLevel)) {
            newBase = RoundedText(fittingLevel + difference);
            if (length != 0.0)
                newLength = RoundedText(top - host::WtoF(newBase));
        } else if (Near(top, fittingLevel)) {
            // The riser ends at the fitting, so the base stays and the length takes the
            // difference: base 2500 and length 500 with difference 200 give length 700.
            newBase = RoundedText(base);
            if (length != 0.0)
                newLength = RoundedText(length + difference);
        } else {
            continue;
        }
        WriteRiser(riser, newBase, newLength);
        (written == 0 ? first : second) = riser;
        ++written;
    }
}

// Besides the two-leg level changes this takes in codes 10, 11 and 23. The answer also steers
// ReadConnectionRecord, which matches list B against the new height for these codes, so a code
// added here changes that search too.
int DuctCore_IsLevelChangeSymbol(host::ObjectId piece)
{
    switch (GetPartSymbolCode(piece)) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 17:
    case 18:
    case 23:
        return 1;
    default:
        return 0;
    }
}

namespace tarvo::duct {

void ReworkEquipmentRiser(const HeightChangeRun& run, host::ObjectId fitting,
                          host::ObjectId riser, host::ObjectId equipment, bool mayTurnOver)
{
    // All levels are read before anything is shifted, since the length sums below need the old
    // ones.
    const double fittingLevel = PartLevel(fitting);
    const double riserLevel = PartLevel(riser);
    const double length = host::WtoF(PartAttr(riser, L"S304"));
    const double newHeight = run.newHeight;
    // The riser either starts at the fitting or has its other end there. Starting at it, with both
    // at 3000, length 500 and new height 3200, it keeps its far end and gets 300; with its base at
    // 2500 it gets 3200 - 2500 = 700, whatever the old length was.
    const bool basedAtFitting = fittingLevel == riserLevel;
    const double newLength =
        basedAtFitting ? length + fittingLevel - newHeight : newHeight - riserLevel;
    // The value is 1 when the fitting ends up at the upper end of the riser: a riser based at the
    // fitting then has a negative length, one based below it a positive length.
    const int up = basedAtFitting ? (newLength < 0.0 ? 1 : 0) : (newLength >= 0.0 ? 1 : 0);
    // A riser of no height is no longer needed, so it goes together with the fitting, and the
    // shift, 3D and hiding steps are skipped.
    if (newLength == 0.0) {
        for (const ObjectId id : {fitting, riser}) {
            if (!id.IsNull())
                (void)RuleComn_eraseAll(id);
        }
        return;
    }
    // A change of sign means that the fitting has passed the riser's other end: with length 500, a
    // move from 3000 to 3600 gives -100.
    if (mayTurnOver && Sign(length) != Sign(newLength))
        run.rows->flipRiseFitting(up, run.heightText, fitting, run.picked);
    ShiftByRun(run, fitting);
    // A riser based elsewhere keeps its base; only its length, written next, follows the fitting.
    if (basedAtFitting)
        ShiftByRun(run, riser);
    run.rows->writeRunLength(riser, newLength);
    KxceComn_Draw3D(riser, kChangedIn3D, 0);
    run.rows->record3D(fitting);
    RefitAtPart(run, fitting);

    host::Point3d farPoint;
    ObjectId next;
    // Searched after the shift and the refit, so the far point is that of the moved fitting.
    // Without a piece there next stays null and is skipped below.
    if (KxComn_GetFarConnectPoint(fitting, RuleComn_getInsertPos(fitting), farPoint) == 0)
        next = run.rows->pieceAt(*run.listA, fitting, farPoint);
    if (equipment.IsNull())
        return;
    // Levels are read again because the fitting has moved. Equipment level with it or higher is no
    // longer covered and its hiding is undone; lower equipment is hidden under the fitting and the
    // next piece.
    if (PartLevel(equipment) >= PartLevel(fitting)) {
        (void)KxceComn_UndoHide(equipment);
        return;
    }
    for (const ObjectId cover : {fitting, next}) {
        if (!cover.IsNull())
            (void)KxceComn_HideUnderObject(cover, equipment, nullptr, false);
    }
}

void ReworkRiserStretch(HeightChangeRun& run, host::ObjectId fitting)
{
    ObjectId first;
    ObjectId second;
    // The risers go first because they are matched against the fitting's level: after a shift of
    // 200 a riser based at the old 3000 would be compared with 3200 and missed.
    DuctCore_ShiftRisersAtFitting(fitting, run.difference, *run.listA, *run.listB, first, second);
    ShiftByRun(run, fitting);
    RecordChangeIn3D(fitting);
    for (const ObjectId riser : {first, second}) {
        if (!riser.IsNull())
            RecordChangeIn3D(riser);
    }
    RefitAtPart(run, fitting);
    // Only raised here, never cleared, so the flag stays set however many riser stretches the pass
    // meets.
    run.reconstruct = true;
}

}  // namespace tarvo::duct
