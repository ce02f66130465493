// KX_DUCT_DIRCHG: the selection of turnable tees, the rewrite of a tee's parameter list and
// attributes that swaps its run and branch sides, and the regeneration of its block.
#include "tarvo/duct/commands/tee_direction_command.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_connect_geometry.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/half_turn.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/routines/pick_first.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/point_vector.h"


namespace tarvo::duct::tee_direction {

// Turns selected duct tees round by exchanging the run and branch values in their stored records
// and then redrawing their blocks. The command body first gathers the tees that qualify, then
// checks all their layers, and only then changes them one by one. The turn writes the records to
// the drawing and the regeneration reads them back from there, so the turn has to come first. A
// tee whose turn reports a failure is not regenerated, but it is still passed on to the 3D call.
constexpr int kNormal = 5100;
constexpr int kCancel = -5002;
constexpr int kTurned = 0;
constexpr int kBadVsNo = 254;
constexpr int kNoBlockName = 255;

// A tee symbol of a drawn route: KX_LINK kind "2" and a block name beginning "RBT".
bool IsTeeCandidate(host::ObjectId id)
{
    const auto link = tarvo::routeedit::LinkFields(id);
    if (!link || link->empty() || (*link)[0] != L"2")
        return false;
    return host::StartsWithCaseless(PartNameOf(id), L"RBT");
}

// Two ways to qualify: a single-line symbol whose shape number is 2, or any symbol for which the
// connect geometry reader returns a layout other than 0. The arm lengths and points it also fills
// are not used here.
bool IsTurnable(host::ObjectId id)
{
    double arm1 = 0, arm2 = 0, arm3 = 0, fourth = 0;
    int extraLines = 0;
    host::Point3d p1, p2, p3;
    const int layout = DuctCore_ReadFittingConnectGeometry(id, arm1, arm2, arm3, fourth, extraLines,
                                                           p1, p2, p3, 0);
    std::wstring shape;
    (void)DuctCore_GetPartParaValue(id, LoadText(res::kSingleShapeKey), shape);
    // The flag is the record's last field (the field before it holds the double-line weight).
    const bool singleLine = DuctCore_GetLinkKind(id) == 0;
    return (host::WtoI(shape) == 2 && singleLine) || layout != 0;
}

// The lookup's result is dropped, so callers see just the text, which starts out empty.
std::wstring ValueOf(const host::StringList& list, const std::wstring& key)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

// A real as the records hold it: the real-number decimals when set, else "%f".
std::wstring RealText(double value)
{
    // A setting of 0 counts as not set, not as whole numbers: 12.5 then becomes "12.500000".
    const int decimals = DuctOptions().realDecimals;
    return decimals != 0 ? KxComn_RealFormat(value, decimals, 1) : host::Format(L"%f", value);
}

// The tee's list and attributes with run and branch swapped; false when its VsNo allows none.
bool SwapTeeSides(host::StringList& para, host::StringList& attributes, double level)
{
    const std::wstring angleKey = LoadText(res::kDoubleLineAngleKey);
    const int vsNo = host::WtoI(ValueOf(para, L"VsNo:"));
    // Refused before the first write, so a false return leaves both lists as they came in.
    if (vsNo != 1 && vsNo != 2)
        return false;
    // All four sizes are read before any is written. Reading W1 after W3 had been stored into it
    // would give both sides the same width.
    const std::wstring w1 = ValueOf(para, L"W1:"), h1 = ValueOf(para, L"H1:");
    const std::wstring w3 = ValueOf(para, L"W3:"), h3 = ValueOf(para, L"H3:");
    const double offset = host::WtoF(ValueOf(para, L"S3:"));
    // The factor is a tenth, not a plain sign change.
    if (offset != 0.0)
        (void)DuctCore_SetParaValue(para, L"S3:", host::Format(L"%f", -0.1 * offset));
    const double z2 = host::WtoF(ValueOf(para, L"Z2:"));
    const double z3 = host::WtoF(ValueOf(para, L"Z3:"));
    // With a zero Z3 the level in S401 and Z2 both stay as they are; only the sizes, VsNo and the
    // angle change further down.
    if (z3 != 0.0) {
        // The sign depends on the side the tee is on now, so a second turn undoes the first. Level
        // 3000, Z2 100, Z3 300 and VsNo 1 give level 3300 and Z2 200; turning again with VsNo 2
        // gives 3300 - 300 = 3000 and Z2 300 - 200 = 100.
        const double newLevel = vsNo == 1 ? level + z3 : level - z3;
        (void)DuctCore_SetParaValue(para, L"Z2:", RealText(z3 - z2));
        (void)DuctCore_SetParaValue(para, L"Z3:", RealText(z3));
        DuctCore_SetArrayAttr(attributes, L"S401", RealText(newLevel));
    }
    (void)DuctCore_SetParaValue(para, L"W1:", w3);
    (void)DuctCore_SetParaValue(para, L"H1:", h3);
    (void)DuctCore_SetParaValue(para, L"W3:", w1);
    (void)DuctCore_SetParaValue(para, L"H3:", h1);
    (void)DuctCore_SetParaValue(para, L"VsNo:", vsNo == 1 ? L"2" : L"1");
    (void)DuctCore_SetParaValue(para, angleKey, TurnedHalfAround(ValueOf(para, angleKey)));
    return true;
}

}  // namespace tarvo::duct::tee_direction

int DuctView_SelectTurnableTees(host::ObjectIdList& ids)
{
    using namespace tarvo;
    using namespace tarvo::duct::tee_direction;
    tarvo::ClearPickFirstSelection();
    auto selected = host::SelectionSet::Select(L"");
    if (!selected)
        return kCancel;
    // All selected objects, not just the tees; the count later chooses between the two messages.
    const host::ObjectIdList picked = selected->Ids();
    bool reported = false;
    for (const host::ObjectId id : picked) {
        // Objects that are no tee symbols are passed over without a message; only a tee that
        // cannot be turned is reported.
        if (!IsTeeCandidate(id))
            continue;
        if (IsTurnable(id)) {
            // Appended without clearing, so the caller should pass an empty list.
            ids.push_back(id);
            continue;
        }
        if (!reported) {
            host::Print(
                LoadText(picked.size() == 1 ? res::kTeeNotTurnable : res::kTeesNotTurnable));
            reported = true;
        }
    }
    return kNormal;
}

int DuctView_TurnTee(host::ObjectId part)
{
    using namespace tarvo;
    using namespace tarvo::duct::tee_direction;
    if (tarvo::duct::PartNameOf(part).empty())
        return kNoBlockName;
    host::StringList attributes, para;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, attributes);
    (void)tarvo::duct::ReadDuctParaRecord(part, para);
    const std::wstring level = tarvo::duct::AttrItemValue(attributes, L"S401");
    const std::wstring code = ValueOf(para, LoadText(res::kDoubleLineProgramKey));
    // Only these two program codes have their sides swapped. The next two print a message, and any
    // other code passes through silently; all of these still reach the writes with unchanged lists
    // and return 0, so 0 does not prove that a swap took place.
    if (host::EqualCaseless(code, L"LJD140") || host::EqualCaseless(code, L"LJD14A")) {
        // Leaving here skips both writes, so the drawing keeps the attributes and the parameter
        // list in step with each other.
        if (!SwapTeeSides(para, attributes, host::WtoF(level)))
            return kBadVsNo;
    } else if (host::EqualCaseless(code, L"LJD150")) {
        host::Print(LoadText(res::kTwoSidedTeeNotTurned));
    } else if (host::EqualCaseless(code, L"LJD151")) {
        host::Print(LoadText(res::kRadiusTeeNotTurned));
    }
    // An empty list, as after a read that found nothing, is not written, so it cannot replace what
    // the part holds.
    if (!attributes.empty())
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, attributes);
    if (!para.empty())
        (void)tarvo::duct::StoreDuctParaRecord(part, para);
    return kTurned;
}

void DuctView_RegenerateFitting(host::ObjectId part)
{
    using namespace tarvo;
    host::StringList para;
    // Without a parameter record there is nothing to draw from, so the block is left as it is.
    if (!tarvo::duct::ReadDuctParaRecord(part, para))
        return;
    std::wstring scaleText;
    (void)DuctCore_GetParaValue(para, LoadText(res::kSingleScaleKey), scaleText);
    const double scale = host::WtoF(scaleText);
    // Both paths get the same scale and list; the link kind alone decides between redrawing and
    // rebuilding by kind.
    if (DuctCore_GetLinkKind(part) != 0)
        (void)DuctParts_RedrawFitting(part, scale, para);
    else
        (void)DuctParts_RebuildFittingByKind(part, scale, para);
}

void DuctView_ChangeTeeDirection()
{
    tarvo::PostActivateToDocument();
    host::ObjectIdList tees;
    // A cancelled selection and one without turnable tees end the same way, with nothing changed.
    if (DuctView_SelectTurnableTees(tees) != tarvo::duct::tee_direction::kNormal || tees.empty())
        return;
    // A locked tee refuses the whole run before anything changes.
    for (const host::ObjectId id : tees)
        if (KxceComn_CheckEntityLayerLock(id, false) == 1)
            return;
    // Runs only after the lock check has passed for the whole list, so a locked tee at the end
    // cannot leave the earlier ones already turned.
    for (const host::ObjectId id : tees) {
        if (DuctView_TurnTee(id) == tarvo::duct::tee_direction::kTurned)
            DuctView_RegenerateFitting(id);
        KxceComn_Draw3D(id, 2, 1);
    }
}
