// The double-line redraw of a placed fitting and the list readers and record writers around it.
#include "tarvo/duct/parts/fitting_redraw.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw_rules.h"
#include "tarvo/duct/plan/inplace_redraw.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using tarvo::duct::FittingParaFields;
using tarvo::duct::FittingRedrawRules;
using tarvo::duct::StandDuctParaFields;

// The value after key when item begins with key (compared with case).
bool ValueAfter(const std::wstring& item, std::wstring_view key, std::wstring& value)
{
    // On a mismatch value keeps its old content. "W1:300" with key "W1:" yields "300", and an item
    // equal to its key yields an empty string.
    if (!std::wstring_view(item).starts_with(key))
        return false;
    value = item.substr(key.size());
    return true;
}

double Number(const std::wstring& text)
{
    // Parsing stops at the first character that is not part of a number: "300mm" gives 300, and
    // empty or unreadable text gives 0.
    return std::wcstod(text.c_str(), nullptr);
}

int Integer(const std::wstring& text)
{
    // Decimals are cut off, not rounded: "2.7" gives 2. Text without leading digits gives 0.
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// Stores one list item in the field its prefix names and returns whether the prefix was known. The
// shape and branch items carry their meaning in the key itself, so the text after them is ignored.
// An unknown item changes nothing.
bool ReadStandItem(const std::wstring& item, StandDuctParaFields& f)
{
    std::wstring v;
    if (ValueAfter(item, L"丸立ﾀﾞｸﾄ", v))
        f.shapeFlag = 0;
    else if (ValueAfter(item, L"角立ﾀﾞｸﾄ", v))
        f.shapeFlag = 1;
    else if (ValueAfter(item, L"単線角度:", v))
        f.singleLineAngle = Number(v);
    else if (ValueAfter(item, L"単線倍率:", v))
        f.singleLineScale = Number(v);
    else if (ValueAfter(item, L"単独配置:", v))
        f.singlePlacement = Integer(v);
    else if (ValueAfter(item, L"直付二又:直付", v))
        f.branchType = 0;
    else if (ValueAfter(item, L"直付二又:二又", v))
        f.branchType = 1;
    else if (ValueAfter(item, L"ARM1:", v))
        f.arm1 = Number(v);
    else if (ValueAfter(item, L"材質:", v))
        f.material = Integer(v);
    else if (ValueAfter(item, L"複線角度:", v))
        f.doubleLineAngle = Number(v);
    else if (ValueAfter(item, L"複線倍率:", v))
        f.doubleLineScale = Number(v);
    else if (ValueAfter(item, L"W1:", v))
        f.w1 = Number(v);
    else if (ValueAfter(item, L"H1:", v))
        f.h1 = Number(v);
    else if (ValueAfter(item, L"D1:", v))
        f.d1 = Number(v);
    else
        return false;
    return true;
}

// The cast drops the fraction, so 249.9 becomes "249". The value must fit in an int.
std::wstring WholeNumberText(double value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), L"%d", static_cast<int>(value));
    return buffer;
}

// The engine's size texts a vertical duct is drawn with.
void SetStandSizeTexts(const StandDuctParaFields& stand)
{
    // These texts are shared engine state and are not put back afterwards, so they hold the last
    // vertical duct's sizes until something overwrites them.
    auto& texts = tarvo::duct::DuctEngine().sizeTexts;
    texts.diameter = WholeNumberText(stand.d1);
    texts.width = WholeNumberText(stand.w1);
    texts.height = WholeNumberText(stand.h1);
}

// Runs after the drawing helpers have returned, when their write-open entity handles are already
// out of scope. A rule set with refreshDisplay off skips both steps.
void MarkRedrawn(const FittingRedrawRules& rules, host::ObjectId fitting)
{
    if (!rules.refreshDisplay)
        return;
    (void)RuleComn_blockRefresh(fitting);
    PipeComn_UpdateDisplay();
}

void RedrawJoint(const FittingRedrawRules& rules, host::ObjectId fitting,
                 const FittingParaFields& fields)
{
    auto entity = host::OpenForWrite<host::Entity>(fitting);
    if (!entity)
        return;
    // The drawing callback takes any entity; one that is not a block reference gets a
    // default-constructed point as its position.
    const auto* reference = host::Cast<host::BlockReference>(entity.get());
    const host::Point3d position = reference != nullptr ? reference->Position() : host::Point3d();
    rules.drawJoint(*entity, fields.shapeFlag, position, fields.doubleLineAngle);
}

void RedrawStand(const FittingRedrawRules& rules, host::ObjectId fitting,
                 const host::StringList& para)
{
    // Fields without an item in the list keep the defaults of StandDuctParaFields.
    StandDuctParaFields stand;
    rules.parseStand(para.size(), para, stand);
    // Must come before drawStand, because the engine's size texts are what the vertical duct is
    // drawn with.
    SetStandSizeTexts(stand);
    // Looked up by id before the entity is opened for writing below.
    const int pattern = rules.standPattern(fitting);
    auto entity = host::OpenForWrite<host::Entity>(fitting);
    auto* reference = entity ? host::Cast<host::BlockReference>(entity.get()) : nullptr;
    if (reference == nullptr)
        return;
    const host::Point3d position = reference->Position();
    // With the doubleLineScale rule the list's scale is set before the drawing; without it the
    // scale is reset to 1 after the drawing. Either way the factor is the same on all three axes.
    if (rules.doubleLineScale)
        (void)reference->SetScaleFactors(
            {stand.doubleLineScale, stand.doubleLineScale, stand.doubleLineScale});
    rules.drawStand(*entity, stand, position, pattern);
    if (!rules.doubleLineScale)
        (void)reference->SetScaleFactors({1.0, 1.0, 1.0});
}

// Steps on the open entity once the generator drew the groups.
void PlaceGenerated(const FittingRedrawRules& rules, host::Entity& entity,
                    const FittingParaFields& fields, const KXGroup* groups,
                    const host::Vector3d& offset, int flagBefore, double scale)
{
    auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return;
    // The insertion point as it was before this redraw, from which the shift further down is
    // measured: at x 100 with an offset of x 10, a fitting whose flagBefore is 0 ends at x 90,
    // while with any other flag it stays at 100.
    const host::Point3d position = reference->Position();
    if (auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId())) {
        // The block takes the new drawing alone: the refill reuses what it finds, so the hatch
        // lines of an earlier drawing would stay parked in it and pile up with every redraw.
        (void)tarvo::duct::EraseDuctHatchLines(*record);
        // Has to follow the hatch erasure above, and passes on the reference's own colour for the
        // new geometry.
        rules.refill(*record, groups, reference->ColorIndex());
    }
    (void)reference->SetRotationRad(rules.rotation(fields.doubleLineAngle));
    (void)reference->SetScaleFactors({scale, scale, scale});
    // The single-line drawing stands at its own insertion point; the double-line one is off it.
    if (flagBefore == 0)
        (void)reference->SetPosition(position - offset);
    // An optional hook that works on the still open entity, after rotation, scale and position are
    // final. Work that needs the part by id belongs in finishPart instead.
    if (rules.finishReference != nullptr)
        rules.finishReference(entity, fields);
}

void DrawGenerated(const FittingRedrawRules& rules, host::ObjectId fitting,
                   const FittingParaFields& fields, const KXGroup* groups,
                   const host::Vector3d& offset, int flagBefore)
{
    // A reference into the shared part state: the fitting's scale is lent to it for the length of
    // this drawing, so that code reading blockScale meanwhile sees the right value.
    double& blockScale = tarvo::duct::PartState().blockScale;
    const double savedScale = blockScale;
    if (rules.doubleLineScale)
        blockScale = fields.doubleLineScale;
    // Taken from the shared value after the assignment above: a list scale of 50 gives 50 with the
    // rule on, and 1 with it off.
    const double scale = rules.doubleLineScale ? blockScale : 1.0;
    // Carries the success of the open out of the block below, so that the steps by id run only
    // once the entity handle has been released.
    bool opened = false;
    if (auto entity = host::OpenForWrite<host::Entity>(fitting)) {
        opened = true;
        PlaceGenerated(rules, *entity, fields, groups, offset, flagBefore, scale);
    }
    // The flag is set only when the entity could be opened. It comes before finishPart, so that
    // hook finds the fitting already marked as double-line.
    if (opened) {
        DuctParts_SetSingleDoubleFlag(fitting, 1);
        if (rules.finishPart != nullptr)
            rules.finishPart(fitting, fields);
    }
    // Restored last because finishPart still runs under the fitting's scale; without this the next
    // part drawn would inherit it.
    blockScale = savedScale;
}

// --- the duct fittings' rules ---

void DuctJoint(host::Entity& reference, int shape, const host::Point3d& position, double angleDeg)
{
    // The call requires two result points; a redraw in place has no use for them.
    host::Point3d first, second;
    (void)DuctCore_RedrawRouteJointBlock(&reference, shape, 0, 0, position, angleDeg, first,
                                         second, 1, 0);
}

int DuctStandPattern(host::ObjectId part)
{
    // Only the pattern number matters here, so the use text is dropped.
    std::wstring use;
    return DuctParts_GetPartStandPattern(part, use);
}

void DuctStand(host::Entity& reference, const StandDuctParaFields& stand,
               const host::Point3d& position, int pattern)
{
    host::Point3d first, second;
    (void)DuctCore_RedrawStandDuctBlock(&reference, 1, stand.shapeFlag, stand.branchType,
                                        stand.material, stand.arm1, stand.singleLineAngle,
                                        stand.doubleLineAngle, position, stand.singlePlacement,
                                        pattern, first, second);
}

void DuctRefill(host::BlockRecord& record, const KXGroup* groups, int colour)
{
    // Receives the points the append call reports, which the refill does not need.
    std::vector<host::Point3d> points;
    (void)DuctCore_AppendGroupsToBlock(record, groups, points, &colour);
}

void DuctHatch(host::ObjectId part, const FittingParaFields& fields)
{
    // Reached through finishPart, so the new geometry is already in the block when the hatching is
    // added.
    if (DuctCore_IsHatchExempt(part) == 0)
        DuctCore_HatchFittingBlock(part, fields.hatch.c_str());
}

const FittingRedrawRules& DuctRules()
{
    // Built once, on first use, and shared by every duct redraw. Members not assigned here keep
    // the defaults of FittingRedrawRules.
    static const FittingRedrawRules rules = [] {
        FittingRedrawRules r;
        r.parse = &DuctParts_ParseFittingPara;
        r.parseStand = &DuctParts_ParseStandDuctPara;
        r.drawJoint = &DuctJoint;
        r.standPattern = &DuctStandPattern;
        r.drawStand = &DuctStand;
        r.dispatch = &DuctCore_DrawFittingShape;
        // This goes through the registry at call time, so a rebuildByKind registered after this
        // table was built is still found.
        r.fallback = &DuctParts_RebuildFittingByKind;
        r.refill = &DuctRefill;
        // The list keeps angles in degrees while the block reference takes radians: 90 becomes
        // about 1.5708.
        r.rotation = &KxceComn_DegToRad;
        r.finishPart = &DuctHatch;
        return r;
    }();
    return rules;
}

}  // namespace

namespace tarvo::duct {

// Parses the list, then takes one of three routes: route joints and vertical ducts are drawn by
// their own rules, other shapes by the generator, and those the generator does not handle by the
// fallback. The kinds differ only through the rules passed in, so a change here reaches every
// family that uses it.
int RedrawFittingWith(const FittingRedrawRules& rules, host::ObjectId fitting,
                      double singleLineScale, const host::StringList& para)
{
    // An empty list counts as done: 0 is returned before the block, flag or display is touched.
    if (para.empty())
        return 0;
    FittingParaFields fields;
    rules.parse(para.size(), para, fields);
    host::Vector3d offset;
    DuctParts_GetOffsetDirection(para.size(), para, offset);
    // A joint wins when both marks are set. Neither kind uses the generator or the offset, so both
    // leave before the groups are made.
    if (fields.routeJoint != 0 || fields.standDuct != 0) {
        if (fields.routeJoint != 0)
            RedrawJoint(rules, fitting, fields);
        else
            RedrawStand(rules, fitting, para);
        DuctParts_SetSingleDoubleFlag(fitting, 1);
        MarkRedrawn(rules, fitting);
        return 0;
    }
    // Must be read before the drawing, since DrawGenerated sets the link flag to 1 and
    // PlaceGenerated decides on the shift by the state before it.
    const int flagBefore = DuctCore_GetLinkKind(fitting);
    FittingSizeRecord record{};
    // The record needs at least as many entries as fields.values; entries beyond the copied ones
    // stay zero.
    std::copy(fields.values.begin(), fields.values.end(), record.begin());
    KXGroup* groups = nullptr;
    const int drawn = rules.dispatch(fields.programCode, fields.representation, record, groups);
    // A non-zero result means the generator did not draw the shape. Representation 0 also goes to
    // the fallback, even when the generator succeeded, so its groups are then freed unused.
    if (drawn != 0 || fields.representation == 0)
        (void)rules.fallback(fitting, singleLineScale, para);
    else
        DrawGenerated(rules, fitting, fields, groups, offset, flagBefore);
    MarkRedrawn(rules, fitting);
    // Both branches end here, and only now may the groups go, because the refill reads them while
    // the block is being placed.
    KXFreeGroupAll(&groups);
    return 0;
}

int RedrawFittingDoubleLine(host::ObjectId fitting, double singleLineScale,
                            const host::StringList& para)
{
    return RedrawFittingWith(DuctRules(), fitting, singleLineScale, para);
}

void InstallFittingRedraw()
{
    for (const auto& [family, redraw] :
         {std::pair{FittingFamily::Duct, &RedrawFittingDoubleLine},
          std::pair{FittingFamily::FlexibleDuct, &KRedrawFittingDoubleLine}}) {
        // Registration replaces the whole set, so the current one is copied and only redraw is
        // changed. The family's other functions survive, and a second call has no further effect.
        FittingRebuilders rebuilders = FittingRebuildersOf(family);
        rebuilders.redraw = redraw;
        RegisterFittingRebuilders(family, rebuilders);
    }
}

}  // namespace tarvo::duct

void DuctParts_ParseStandDuctPara(std::size_t count, const host::StringList& list,
                                  StandDuctParaFields& fields)
{
    // A count larger than the list is cut to its size, so the loop cannot read past the end.
    const std::size_t n = std::min(count, list.size());
    // Items may stand in any order; when one is repeated, the last wins.
    for (std::size_t i = 0; i < n; ++i)
        (void)ReadStandItem(list[i], fields);
}

void KDuctParts_ParseStandDuctPara(std::size_t count, const host::StringList& list,
                                   StandDuctParaFields& fields)
{
    DuctParts_ParseStandDuctPara(count, list, fields);
}

void DuctParts_GetOffsetDirection(std::size_t count, const host::StringList& list,
                                  host::Vector3d& offset)
{
    // Components without an item keep what the caller passed in, so a caller that wants zero for
    // them must start from a zero vector.
    const std::size_t n = std::min(count, list.size());
    std::wstring v;
    for (std::size_t i = 0; i < n; ++i) {
        if (ValueAfter(list[i], L"ODIX:", v))
            offset.x = Number(v);
        else if (ValueAfter(list[i], L"ODIY:", v))
            offset.y = Number(v);
        else if (ValueAfter(list[i], L"ODIZ:", v))
            offset.z = Number(v);
    }
}

void KDuctParts_GetOffsetDirection(std::size_t count, const host::StringList& list,
                                   host::Vector3d& offset)
{
    DuctParts_GetOffsetDirection(count, list, offset);
}

void DuctParts_SetSingleDoubleFlag(host::ObjectId part, int flag)
{
    host::StringList link;
    // Only an existing link record is updated; a part without one is left alone and gets none.
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    // A reference into the list, so the edit below is made in place and the other strings are
    // written back unchanged.
    std::wstring& record = link[0];
    std::size_t at = std::wstring::npos;
    // Finds the tenth separator; the character after it starts field 10, counting from 0. In
    // "a|b|c|d|e|f|g|h|i|j|0" that is the final "0". A record with fewer separators is returned
    // from without being written.
    for (int separators = 0; separators < 10; ++separators) {
        at = record.find(L'|', at == std::wstring::npos ? 0 : at + 1);
        if (at == std::wstring::npos)
            return;
    }
    // Any non-zero flag is stored as 1. The field is treated as a single character.
    const wchar_t mark = flag != 0 ? L'1' : L'0';
    // A record that ends at the tenth separator gets its field 10 here.
    if (at + 1 < record.size())
        record[at + 1] = mark;
    else
        record.push_back(mark);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, link, true);
}

void KDuctParts_SetSingleDoubleFlag(host::ObjectId part, int flag)
{
    DuctParts_SetSingleDoubleFlag(part, flag);
}

int DuctParts_GetPartStandPattern(host::ObjectId part, std::wstring& use)
{
    CAttributeData attributes;
    // The attribute text goes back to the caller through use, next to the pattern number derived
    // from it.
    use = attributes.GetValueAttID(part, L"S303");
    return DuctCore_GetStandPattern(use);
}

int KDuctParts_GetPartStandPattern(host::ObjectId part, std::wstring& use)
{
    return DuctParts_GetPartStandPattern(part, use);
}

void DuctParts_SetParaNumber(host::StringList& list, const std::wstring& key, double value)
{
    wchar_t number[64];
    // Written with six decimals, so 12.5 is stored as "12.500000" and finer fractions are rounded
    // away.
    std::swprintf(number, std::size(number), L"%f", value);
    (void)DuctCore_SetOrAddParaValue(list, key, number, nullptr);
}

// Decides from the stored program codes alone, ignoring case: a listed double-line code is exempt
// by itself, while D001 is exempt only together with the single-line code Boucyuu.
int DuctCore_IsHatchExempt(host::ObjectId part)
{
    std::wstring code;
    (void)DuctParts_GetDuctParaValue(part, code, L"複線PG:");
    for (const wchar_t* exempt :
         {L"LMJD12A", L"LJD117", L"LJD11A", L"LJD116", L"LMDP011", L"LMJD12D"}) {
        if (host::EqualCaseless(code, exempt))
            return 1;
    }
    // Returning here saves the second lookup for all codes except D001.
    if (!host::EqualCaseless(code, L"D001"))
        return 0;
    std::wstring single;
    (void)DuctParts_GetDuctParaValue(part, single, L"単線PG:");
    return host::EqualCaseless(single, L"Boucyuu") ? 1 : 0;
}
