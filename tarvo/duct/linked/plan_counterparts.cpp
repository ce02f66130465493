// Plan symbols and stand symbols standing for route parts in plan, with their KX_PLANE links.
#include "tarvo/duct/linked/plan_counterparts.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/linked/linked_direction.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/preview/route_end_stands.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr int kCounterpartStandKind = 5;
constexpr int kCounterpartTurnedFitting = 13;
constexpr int kCounterpartStandWeight = 35;  // 0.35 mm

double FoldedDeg(double angleDeg)
{
    // The remainder keeps the sign of the input, so a negative angle needs one more full turn: -90
    // stays -90 here and becomes 270 below. 450 gives 90, and 360 gives 0.
    double folded = std::fmod(angleDeg, 360.0);
    if (folded < 0.0)
        folded += 360.0;
    return folded;
}

std::wstring CounterpartParaValue(const host::StringList& list, const wchar_t* key)
{
    // The result code is dropped, so callers cannot tell a missing key from an empty value.
    std::wstring value;
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

// The block's entities on STANDPIPE_LAYER go to layer "0", so the symbol shows in its own layer.
void MoveStandLayerMembers(host::ObjectId symbol)
{
    // The change is made in the block definition, so it shows in every insertion of that block and
    // not just in this symbol.
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(symbol))
        block = reference->BlockRecordId();
    // The ids are copied out first, so the block record is closed again before its members are
    // opened for writing.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member);
            entity && entity->Layer() == STANDPIPE_LAYER)
            (void)entity->SetLayer(L"0");
}

// KX_PLANE on the counterpart naming the source, and on the source naming the counterpart with
// the extras.
void LinkBothWays(host::ObjectId source, host::ObjectId counterpart, const host::StringList* extras)
{
    (void)KxceComn_SetPlane(source, counterpart, nullptr, tarvo::kPlaneLinkApp);
    (void)KxceComn_SetPlane(counterpart, source, extras, tarvo::kPlaneLinkApp);
}

}  // namespace

namespace tarvo::duct {

bool IsViewElbowProgram(const std::wstring& programCode)
{
    static constexpr std::array<const wchar_t*, 10> kCodes = {
        L"LJD120",  L"LJD121",  L"LJD126",  L"LJD127",  L"LJD12B",
        L"LMJD12A", L"LJD121K", L"LJD127K", L"LJD12BK", L"LJD120T"};
    for (const wchar_t* code : kCodes)
        if (host::EqualCaseless(programCode, code))
            return true;
    return false;
}

bool IsSymbolElbowFitting(int fittingNo)
{
    static constexpr std::array<int, 6> kFittings = {15, 16, 18, 30, 31, 33};
    for (int fitting : kFittings)
        if (fitting == fittingNo)
            return true;
    return false;
}

ViewLetterTurn TurnOfViewLetter(const std::wstring& letter)
{
    static constexpr std::array<const wchar_t*, 4> kLetters = {L"A", L"B", L"C", L"D"};
    // The position in the table gives both values: C is at index 2, so it adds 180 degrees and has
    // side 3.
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        if (letter == kLetters[i])
            return {90.0 * static_cast<double>(i), static_cast<int>(i) + 1};
    // For other letters the result depends on the current route frame, so the same letter can give
    // another angle once the frame changes.
    return {DuctEngine().routeFrame.angleDeg, 1};
}

double InsertAngleForLetter(double viewAngleDeg, const std::wstring& letter)
{
    const double turned = viewAngleDeg + TurnOfViewLetter(letter).addDeg;
    // A view angle of 270 with the letter B makes 360 and comes back as 0, while 360 with the
    // letter A stays 360. Callers must not count on a value below 360 for A.
    return letter == L"A" ? turned : FoldedDeg(turned);
}

std::wstring LinkRecordForView(const std::wstring& sourceRecord, int view)
{
    constexpr std::size_t kViewField = 5;
    host::StringList fields = host::Split(sourceRecord, L"|");
    if (fields.size() <= kViewField)
        return sourceRecord;
    fields[kViewField] = host::Format(L"%02d", view);
    // The loop below puts a bar after every field, so an empty last field left in place would end
    // the record in two bars. With view 3, "a|b|c|d|e|f|" becomes "a|b|c|d|e|03|".
    if (fields.back().empty())
        fields.pop_back();
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    return record;
}

}  // namespace tarvo::duct

int DuctCore_GetPlaneViewOfPart(host::ObjectId part, const std::wstring& letter,
                                double& insertAngleDeg, int& view, std::wstring& programCode,
                                const std::wstring* angleText)
{
    // Tested before anything is read, so this failure leaves all outputs as they were.
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey))
        return -1;
    const host::StringList list = tarvo::duct::RecordStrings(part, L"KX_DUCTPARA");
    const int vsNo = host::WtoI(CounterpartParaValue(list, L"VsNo:"));
    // Set before the remaining tests, so the caller has the code even when the part is a stand or
    // when no view is found.
    programCode =
        CounterpartParaValue(list, DuctCore_GetLinkKind(part) != 0 ? L"複線PG:" : L"単線PG:");
    // A zero here does not mean that the view and the angle were filled in.
    // DuctCore_CopyPartToPlane takes it as having a view and goes on to DuctCore_MakePlaneSymbol.
    if (DuctCore_GetPartKindDetail(part) == kCounterpartStandKind)
        return 0;
    const double angleDeg =
        host::WtoF(angleText != nullptr ? *angleText : CounterpartParaValue(list, L"複線角度:"));
    int elbow = tarvo::duct::IsViewElbowProgram(programCode) ? 1 : 0;
    // The look-up fills locals, which are copied out only on success, so a failed search does not
    // disturb the caller's view and angle.
    int foundView = 0;
    double viewAngleDeg = 0.0;
    if (DuctCore_GetPartViewNo(vsNo, angleDeg, 0, foundView, viewAngleDeg, nullptr, &elbow) == 0)
        return -1;
    view = foundView;
    insertAngleDeg = tarvo::duct::InsertAngleForLetter(viewAngleDeg, letter);
    return 0;
}

bool DuctCore_MakePlaneSymbol(host::ObjectId source, host::ObjectId firstEnd,
                              host::ObjectId secondEnd, const host::Point3d& point,
                              const std::wstring& letter, host::ObjectId& newId)
{
    using namespace tarvo::duct;
    const host::StringList link = tarvo::duct::RecordStrings(source, L"KX_LINK");
    const host::StringList attributes = tarvo::duct::RecordStrings(source, L"KX_ATTR");
    ViewBlockRequest request;
    // This list travels inside the request and is changed on the way, by the swap of branch sizes
    // and by the view block routine. What is written to the symbol at the end is the changed list,
    // and the source keeps its own record.
    request.ductPara = tarvo::duct::RecordStrings(source, L"KX_DUCTPARA");
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(source, nullptr, layer, linetype, lineWeight, colour);

    request.vsNo = host::WtoI(CounterpartParaValue(request.ductPara, L"VsNo:"));
    request.angleDeg = GetParaDoubleLineAngle(request.ductPara, 0.0);
    request.fittingNo = GetDuctFittingNo(request.ductPara);
    const std::wstring slopeText = CounterpartParaValue(request.ductPara, L"A2:");
    // The -1 stands for a missing slope. Only a slope above zero is passed to the view look-up, so
    // a missing A2 and an A2 of 0 are treated alike.
    const double slopeDeg = slopeText.empty() ? -1.0 : host::WtoF(slopeText);
    int elbow = IsSymbolElbowFitting(request.fittingNo) ? 1 : 0;
    // The swap may alter the parameter list, so it has to come before the symbol name is chosen
    // and the view block is made from that list.
    request.swapped = DuctCore_SwapBranchSizes(request.fittingNo, request.vsNo, request.angleDeg,
                                               request.ductPara) != 0;
    double viewAngleDeg = 0.0;
    if (DuctCore_GetPartViewNo(request.vsNo, request.angleDeg, 0, request.view, viewAngleDeg,
                               slopeDeg > 0.0 ? &slopeDeg : nullptr, &elbow) == 0)
        return false;
    request.insertAngleDeg = InsertAngleForLetter(viewAngleDeg, letter);
    request.side = TurnOfViewLetter(letter).side;
    // The name depends on the view number and the insertion angle, so it can be chosen only after
    // the look-up has succeeded.
    DuctCore_ChooseSymbolName(request.ductPara, PartNameOf(source), request.fittingNo, request.vsNo,
                              request.angleDeg, request.view,
                              static_cast<int>(request.insertAngleDeg), request.blockName);
    request.firstSlope = firstEnd.IsNull() ? 0.0 : DuctCore_GetConnectSlope(firstEnd);
    request.secondSlope = secondEnd.IsNull() ? 0.0 : DuctCore_GetConnectSlope(secondEnd);
    // This also fails while no view block routine is registered, and then nothing is inserted in
    // the drawing.
    if (!MakeViewBlock(request))
        return false;

    // A copy is turned instead of the request's own angle. The extra half turn for this fitting
    // affects only how the block is inserted: 270 becomes 450 and then 90.
    double insertAngleDeg = request.insertAngleDeg;
    if (request.fittingNo == kCounterpartTurnedFitting && request.angleDeg == 180.0) {
        insertAngleDeg += 180.0;
        if (insertAngleDeg >= 360.0)
            insertAngleDeg -= 360.0;
    }
    std::unique_ptr<host::BlockReference> reference;
    // Rounded to whole degrees before the change to radians, so 89.7 is inserted at exactly 90
    // degrees.
    const double rotationRad = std::round(insertAngleDeg) * std::numbers::pi / 180.0;
    if (hostutil::MakeInsert(reference, request.blockName, point, rotationRad, {1, 1, 1}) !=
        hostutil::InsertMaking::Made)
        return false;
    // Ownership of the reference passes on here and the pointer must not be used afterwards. From
    // this line the symbol is reached through its id.
    const host::ObjectId symbol = tarvo::AppendThroughRouteRules(std::move(reference));
    if (symbol.IsNull())
        return false;
    // Hatching and colouring work on the id of the symbol, so they have to follow the insertion.
    if (host::WtoI(CounterpartParaValue(request.ductPara, L"材質:")) == 3)
        DuctCore_HatchFittingBlock(symbol,
                                   CounterpartParaValue(request.ductPara, L"Hatch:").c_str());
    (void)DuctParts_SetPartLayerColor(symbol, colour, layer);

    // A source without a KX_LINK record gives an empty text, which LinkRecordForView returns
    // unchanged because it has fewer than six fields.
    const std::wstring linkRecord = link.empty() ? std::wstring() : link.front();
    (void)hostutil::WriteXDataStrings(symbol, L"KX_LINK",
                                      {LinkRecordForView(linkRecord, request.view)});
    (void)hostutil::WriteXDataStrings(symbol, L"KX_ATTR", attributes);
    (void)hostutil::WriteXDataStrings(symbol, L"KX_DUCTPARA", request.ductPara);
    const host::StringList extras = DirectionLinkItems(letter);
    LinkBothWays(source, symbol, &extras);
    // Set only after the records and links are written; each earlier return leaves the caller's id
    // alone.
    newId = symbol;
    return true;
}

void DuctCore_CopyPartToPlane(host::ObjectId source, host::ObjectId firstEnd,
                              host::ObjectId secondEnd, const std::wstring& letter,
                              const host::Point3d& point, host::ObjectId* newId,
                              const std::wstring* angleText)
{
    // Stays null until one of the two ways below makes something, and is what the caller receives
    // if neither does.
    host::ObjectId made;
    const std::wstring name = tarvo::duct::PartNameOf(source);
    // The part of the name before the first hyphen: "AB-12" gives "AB". Without a hyphen the
    // search returns npos and the whole name is used.
    const std::wstring prefix = name.substr(0, name.find(L'-'));
    // If this fails, neither kind of counterpart is attempted.
    if (hostutil::FreeBlockName(prefix, 4)) {
        double insertAngleDeg = 0.0;
        int view = 0;
        std::wstring programCode;
        // Any non-zero result leads to the stand symbol, so a missing system folder setting ends
        // there just as a part without a view does.
        if (DuctCore_GetPlaneViewOfPart(source, letter, insertAngleDeg, view, programCode,
                                        angleText) != 0) {
            // The symbol is inserted directly and not through InsertMirrorStand, so a registered
            // stand routine has no say here.
            if (DuctCore_InsertStandSymbol(GetBlockRotationDegrees(source), point, source, 0.0, 0.0,
                                           L"01", made) == 0) {
                // No extras are passed, so unlike a plan symbol's link this one does not record
                // the view letter.
                LinkBothWays(source, made, nullptr);
                MoveStandLayerMembers(made);
                std::wstring layer, linetype;
                int lineWeight = 0, colour = 0;
                (void)RootComn_GetRootLineInfo(source, nullptr, layer, linetype, lineWeight,
                                               colour);
                // Only the layer is taken over from the source. Its linetype, weight and colour
                // are read by the same call but not used.
                KxComn_ExChangeProperties(made, layer.c_str(), L"CONTINUOUS",
                                          kCounterpartStandWeight, -1, 0, 0);
            }
        } else {
            (void)DuctCore_MakePlaneSymbol(source, firstEnd, secondEnd, point, letter, made);
        }
    }
    // Written whenever the caller asked for it, also after a failure, so an id left from an
    // earlier call is replaced by null.
    if (newId != nullptr)
        *newId = made;
}
