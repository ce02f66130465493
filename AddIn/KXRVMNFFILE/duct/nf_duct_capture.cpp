// Capture of straight ducts and fittings.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"

#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/files.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <numbers>
#include <vector>

namespace nf_duct_capture_detail {

constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";

void CopyPlan(const host::Point3d& from, host::Point3d& to)
{
    // The target's height is left as it is: this capture fills plan positions and does not touch
    // z.
    to.x = from.x;
    to.y = from.y;
}

host::Point3d Halfway(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

bool IsCode(std::wstring_view code, std::initializer_list<std::wstring_view> codes)
{
    // The code must match as a whole; a longer code that begins the same way is not accepted.
    for (std::wstring_view c : codes)
        if (c == code)
            return true;
    return false;
}

}  // namespace nf_duct_capture_detail

void NfDuctElement::SetValueNames(const host::StringList& names)
{
    // Every slot is written. Those beyond the given names are cleared, so none from an earlier
    // shape remain, and names beyond the slots are dropped.
    for (std::size_t i = 0; i < valueNames.size(); ++i)
        valueNames[i] = i < names.size() ? names[i] : std::wstring();
}

void NfDuctElement::SetValueMarks(const host::StringList& marks)
{
    // Works like SetValueNames, with marks in place of names.
    for (std::size_t i = 0; i < valueMarks.size(); ++i)
        valueMarks[i] = i < marks.size() ? marks[i] : std::wstring();
}

bool NfDuct_SetStraight(host::ObjectId entity, const host::Point3d& start, const host::Point3d& end,
                        const host::Point3d& referenceA, const host::Point3d& referenceB,
                        NfDuctElement& element)
{
    using nf_duct_capture_detail::CopyPlan;
    CopyPlan(start, element.start);
    CopyPlan(end, element.end);
    CopyPlan(referenceA, element.referenceA);
    CopyPlan(referenceB, element.referenceB);
    CAttributeData attributes;
    // The shape must be set before the call, as it chooses the kind, the names and the attributes.
    // The values follow the names: W and H go to slots 0 and 1 of a rectangular duct, D to slot 0
    // of a round one. Any other shape gets its plan points and nothing else.
    if (element.shape == 1) {
        element.nfKind = L"DUCT";
        element.SetValueNames({L"W", L"H", L"L"});
        element.values[0] = ApiComn_atof(attributes.GetValueAttID(entity, L"S121").c_str());
        element.values[1] = ApiComn_atof(attributes.GetValueAttID(entity, L"S122").c_str());
    } else if (element.shape == 0) {
        element.nfKind = L"CRDT";
        element.SetValueNames({L"D", L"L"});
        element.values[0] = ApiComn_atof(attributes.GetValueAttID(entity, L"S120").c_str());
    }
    return true;
}

void NfDuct_ReadParamValuesFrom(const host::StringList& items, NfDuctElement& element,
                                const host::StringList& keys)
{
    // Key i fills value i, and the shorter of the two lists ends the loop. An empty key skips its
    // slot and leaves the value that was there.
    for (std::size_t i = 0; i < element.values.size() && i < keys.size(); ++i) {
        std::wstring key = keys[i];
        if (key.empty())
            continue;
        // Keys may be given with or without the colon: "L2" and "L2:" both look for "L2:".
        if (key.back() != L':')
            key += L':';
        // A fresh text for each key keeps the value of one key from being carried over to the next
        // when that one is not found.
        std::wstring text;
        NfQry_FindKeyValue(items, key, text);
        element.values[i] = ApiComn_atof(text.c_str());
    }
}

void NfDuct_ReadParamValues(host::ObjectId entity, NfDuctElement& element,
                            const host::StringList& keys)
{
    // A block without KX_DUCTPARA gives an empty list; the slots of all named keys are still
    // written.
    const host::StringList items =
        hostutil::XDataStrings(entity, nf_duct_capture_detail::kDuctParaApp)
            .value_or(host::StringList());
    NfDuct_ReadParamValuesFrom(items, element, keys);
}

bool NfDuct_SetFitting(host::ObjectId entity, std::wstring_view code, NfDuctElement& element)
{
    const host::StringList items =
        hostutil::XDataStrings(entity, nf_duct_capture_detail::kDuctParaApp)
            .value_or(host::StringList());
    std::wstring orientationText;
    NfQry_FindKeyValue(items, L"VsNo:", orientationText);
    const int orientation = host::WtoI(orientationText);
    // An orientation outside 1 to 6 is refused before the element is changed. The placing below
    // relies on this range when it picks a turn by orientation.
    if (orientation < 1 || orientation > 6)
        return false;
    element.orientation = orientation;
    // The plan comes before the fitting table, and a refusal there stops the capture with the
    // orientation already stored.
    if (!NfDuct_SetFittingPlan(entity, code, orientation, element))
        return false;
    return NfDuct_ApplyFittingTable(entity, code, orientation, items, element);
}

int NfDuct_ConnectionsRead(std::wstring_view code)
{
    // The count must cover the highest point NfDuct_PlaceFittingPlan reads, c[2] for these three
    // codes and c[1] for the others. The damage check uses the same count, so change them
    // together.
    return nf_duct_capture_detail::IsCode(code, {L"LJD140", L"LJD150", L"LJD440"}) ? 3 : 2;
}

NfFittingPlan NfDuct_PlaceFittingPlan(host::ObjectId entity, std::wstring_view code,
                                      int orientation, NfDuctElement& element)
{
    using namespace nf_duct_capture_detail;
    const host::Point3d insert = RuleComn_getInsertPos(entity);
    // Both reference points are written before the connections are checked, so they have changed
    // even when the result is a refusal.
    CopyPlan(insert, element.referenceA);
    CopyPlan(insert, element.referenceB);
    std::vector<host::Point3d> c;
    host::ObjectId part = entity;
    if (KxComn_GetConnectPoint(part, c, KXCONECT_LAYER.c_str(), nullptr) == -1 || c.empty())
        return NfFittingPlan::NoConnections;
    // A block drawn with fewer points than its code reads would be read past its end.
    if (static_cast<int>(c.size()) < NfDuct_ConnectionsRead(code))
        return NfFittingPlan::TooFewConnections;

    const bool threePort = IsCode(code, {L"LJD140", L"LJD150", L"LJD440"});
    // The end is the last point the code reads; on a fitting with three points c[1] serves as
    // middle or branch further down.
    CopyPlan(threePort ? c[2] : c[1], element.end);
    if (code == L"LJD141" && orientation >= 1 && orientation <= 4) {
        // The start of this tee is not a connection point: it lies at length L2 from the end,
        // turned from the block's plan angle, which must already be set. With orientation 1, plan
        // angle 0, L2 200 and the end at (1000, 500), the angle is 90 degrees and the start (1000,
        // 700).
        constexpr double kTurnDeg[] = {90.0, 270.0, 0.0, 180.0};
        std::wstring text;
        NfQry_DuctParaValue(entity, L"L2:", text);
        const double length = ApiComn_atof(text.c_str());
        const double angle =
            (element.planAngleDeg + kTurnDeg[orientation - 1]) * std::numbers::pi / 180.0;
        host::Point3d start;
        NfGeo_PolarPoint(element.end, angle, length, start);
        CopyPlan(start, element.start);
    } else if (code == L"LJD141") {
        // For orientations 5 and 6 start and end fall on the same plan point.
        CopyPlan(element.end, element.start);
    } else {
        CopyPlan(c[0], element.start);
    }
    // The middle comes after start and end because these codes take it from them. The other groups
    // use a connection point, or the insert point when the code is in none of the lists.
    if (IsCode(code, {L"LJD141", L"LJD410", L"LJD440"}))
        CopyPlan(Halfway(element.start, element.end), element.middle);
    else if (IsCode(code, {L"LJD140", L"LJD150"}))
        CopyPlan(c[1], element.middle);
    else if (IsCode(code, {L"LJD110", L"LJD111", L"LJD411"}))
        CopyPlan(c[0], element.middle);
    else
        CopyPlan(insert, element.middle);
    // Only LJD440 has a branch set here; its middle is halfway between start and end, which leaves
    // c[1] free for this.
    if (code == L"LJD440")
        CopyPlan(c[1], element.branch);
    return NfFittingPlan::Placed;
}

bool NfDuct_SetFittingPlan(host::ObjectId entity, std::wstring_view code, int orientation,
                           NfDuctElement& element)
{
    // Both kinds of refusal become false here; a caller that must tell them apart uses
    // NfDuct_PlaceFittingPlan itself.
    return NfDuct_PlaceFittingPlan(entity, code, orientation, element) == NfFittingPlan::Placed;
}
