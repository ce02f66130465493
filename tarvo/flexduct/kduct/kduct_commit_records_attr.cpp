// The attribute record of a committed flexible-duct part and the memories kept after it.
#include "tarvo/flexduct/kduct/detail/kduct_commit_height.h"
#include "tarvo/flexduct/kduct/detail/kduct_commit_record_steps.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_commit_records.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <optional>

namespace tarvo::duct::flex {
namespace {

// Fills a part's attribute template, writes it to the part and remembers what later steps read
// back. KDuctWriteAttributeRecord drives the steps: first the height, from the riser symbol or
// from the general height rules, then the items of a piece or of a symbol, then the write, and
// last the memories, taken from the finished record. The height step also changes the pass and its
// census, so it must run once per part and in commit order; a second run could alter the heights
// of the parts that follow.
constexpr int kKDuctEquipmentKind = 0;
constexpr int kKDuctRoutePieceKind = 1;

// Replaces an item the record has; a missing item stays missing.
void KDuctReplaceAttr(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&record, id, value);
}

std::wstring KDuctWhole(int value)
{
    return host::Format(L"%d", value);
}

int KDuctWholeOf(const std::wstring& text)
{
    // The cast cuts the fraction instead of rounding: 250.9 becomes 250.
    return static_cast<int>(host::WtoF(text));
}

bool KDuctRectangular(const host::StringList& record)
{
    std::wstring shape = AttrItemValue(record, L"S016");
    // S041 counts only when S016 is empty; an S016 with another shape makes the part not
    // rectangular, even if S041 starts with "KAKU".
    if (shape.empty())
        shape = AttrItemValue(record, L"S041");
    return shape.starts_with(L"KAKU");
}

// A rectangular part of a route started at a riser symbol takes its height from its symbol code.
void KDuctSetRiserStartHeight(KDuctRecordRun& run, int paletteHeight, host::StringList& record)
{
    const KDuctDragState& drag = KDuctDragSetupState().drag;
    const CKDuctView& palette = *run.palette;
    const int code = GetPartSymbolCode(run.part->id);
    std::wstring step;
    (void)KDuctCore_GetParaValue(run.paraList, code == 14 ? L"H1:" : L"W2:", step);
    const std::optional<int> height = KDuctCore_RiserStartHeight(
        code, CKDuctView_GetKindNumber(palette), run.pass->hopperWithRiser, paletteHeight,
        KDuctWholeOf(palette.m_strSizeH), static_cast<int>(drag.currentWidth),
        KDuctWholeOf(step));
    // When the rule gives no height, S401 is blanked, so the template's own value does not remain.
    KDuctReplaceAttr(record, L"S401", height ? KDuctWhole(*height) : std::wstring());
    if (code == 1 || code == 2)
        KDuctReplaceAttr(record, L"S120", KDuctWhole(static_cast<int>(drag.previousDiameter)));
    // Cleared only after the height call above has read it, so the hopper case serves one symbol
    // of code 14 and later parts of the pass see false.
    if (code == 14)
        run.pass->hopperWithRiser = false;
}

// Gathers the census, pass, drag and palette values into one input for
// KDuctCore_ChooseStartHeight, then carries out its choice: the height, the elbow count, the slope
// sign and the source of the diameter.
void KDuctSetChosenHeight(KDuctRecordRun& run, int paletteHeight, host::StringList& record)
{
    const KDuctDragState& drag = KDuctDragSetupState().drag;
    const CKDuctView& palette = *run.palette;
    // Stands in for a null census so that the inputs take its default values. It is read only; the
    // elbow count is changed through the census pointer.
    static const KDuctPreviewCensus kNoCensus;
    KDuctPreviewCensus* census = run.pass->census;
    const KDuctPreviewCensus& entries = census != nullptr ? *census : kNoCensus;
    KDuctHeightInputs in;
    in.otherRisers = entries.otherRisers;
    in.rbhpState = entries.rbhpState;
    in.rbvPending = entries.rbvPending;
    in.rbtdVisible = entries.rbtdVisible;
    in.elbows45 = entries.elbows45;
    in.rbsthCount = entries.rbsthCount;
    in.rbmsPending = entries.rbmsPending;
    in.piece = run.part->isPiece;
    // True only at a countdown of exactly 2, not throughout the level change.
    in.levelChange = drag.levelChangeCountdown == 2;
    in.lastPieceHeightSet = drag.lastPieceHeightSet;
    in.lastPieceHeight = static_cast<int>(drag.lastPieceHeight);
    in.reve = KDuctCore_GetReveValue(run.part->id, run.part->previewIndex);
    in.riserTee = KDuctCore_IsRiserTee(run.part->id);
    in.ljd461End = run.pass->ljd461End;
    in.previousHeight = static_cast<int>(drag.previousHeight);
    in.paletteHeight = paletteHeight;
    // Two different palette values: paletteHeight comes from the centre height text, paletteH from
    // the size field H.
    in.paletteH = KDuctWholeOf(palette.m_strSizeH);
    in.levelChangeBase = palette.m_levelChangeBaseValue;
    in.midHeight = static_cast<int>(KDuctCore_MidValue(palette.m_levelChangeBaseValue,
                                                       static_cast<double>(paletteHeight)));
    const KDuctHeightChoice choice = KDuctCore_ChooseStartHeight(in);
    KDuctReplaceAttr(record, L"S401", KDuctWhole(choice.height));
    // Uses up one 45-degree elbow, so with 2 in the census the next part sees 1. The test against
    // 0 keeps the count from going negative.
    if (choice.lowersElbows && census != nullptr && census->elbows45 > 0)
        --census->elbows45;
    // A choice without a sign leaves the earlier one in the pass, so following pieces go on with
    // the same slope.
    if (choice.slopeSign)
        run.pass->slopeSign = *choice.slopeSign;
    if (choice.diameter == KDuctDiameterRule::Palette)
        KDuctReplaceAttr(record, L"S120", palette.m_strSizeD);
    else
        (void)KDuctCore_SetCurrentDiameterAttr(palette, record);
}

// The type and material: the located part's while the route joins it, else the palette's.
void KDuctSetTypeAndMaterial(const KDuctRecordRun& run, host::StringList& record)
{
    const KDuctDragState& drag = KDuctDragSetupState().drag;
    std::wstring type = KDuctTypeText(*run.palette);
    std::wstring material = KDuctMaterialText(*run.palette);
    // The call replaces the palette's texts in place and its result is not checked: whatever the
    // two texts hold afterwards goes into the record.
    if (drag.joinFlag && !run.pass->joinTarget.IsNull())
        (void)KDuctCore_GetTypeAndMaterial(run.pass->joinTarget, type, material);
    KDuctCore_SetAttrSTYP(type, record);
    KDuctCore_SetAttrSZAI(material, record);
    KDuctCore_SetAttrS458(material, record);
    KDuctCore_SetAttrP0K(L"1", record);
}

// The record's first element "count|part name|scale|" names the use.
void KDuctNameAfterUse(const CKDuctView& palette, host::StringList& record)
{
    if (record.empty())
        return;
    std::wstring& header = record.front();
    const std::size_t first = header.find(L'|');
    if (first == std::wstring::npos)
        return;
    const std::size_t second = header.find(L'|', first + 1);
    if (second == std::wstring::npos)
        return;
    // Keeps both bars and what follows them: with the use "SA", "12|RT|1|" becomes "12|SA|1|". A
    // header with fewer than two bars has already returned unchanged.
    header = header.substr(0, first + 1) + KDuctUseNameText(palette) + header.substr(second);
}

// S390: the difference between the piece's height and the one the equipment before it gives at
// the piece's start (which also moves the equipment's support point there).
void KDuctSetEquipmentDifference(const KDuctRecordRun& run, host::StringList& record)
{
    const host::ObjectIdList& parts = *run.routeParts;
    // The list does not yet hold this piece, so its last entry is the part before it. At the start
    // of a route the list can be empty, and back() must not be reached then.
    if (parts.empty() || KDuctCore_GetPartKind(run.part->id) != kKDuctRoutePieceKind ||
        KDuctCore_GetPartKindDetail(parts.back()) != kKDuctEquipmentKind)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(run.part->id, start, end, false) != 0)
        return;
    const int equipment = KxceComn_UpdateSupportPoint(parts.back(), start, 5);
    // Reads the S401 that the height step put into this record, so that step has to come first.
    const int piece = KDuctWholeOf(AttrItemValue(record, L"S401"));
    // A piece at 2500 after equipment at 2350 gets "150", and so does one at 2200, since the sign
    // is dropped. Equal heights leave the template's S390 as it is.
    if (equipment != piece)
        KDuctReplaceAttr(record, L"S390",
                         host::Format(L"%.*g", 15, std::fabs(static_cast<double>(piece -
                                                                                 equipment))));
}

void KDuctSetSymbolItems(const KDuctRecordRun& run, host::StringList& record)
{
    const CKDuctView& palette = *run.palette;
    std::wstring value;
    (void)KDuctCore_ReadRoutePartsTable(KDuctDivisionText(palette), KDuctUseNameText(palette),
                                        L"S501", value);
    KDuctReplaceAttr(record, L"S501", value);
    KDuctReplaceAttr(record, L"S303", palette.m_strUseCode);
    std::wstring size;
    (void)KDuctCore_GetFittingSizeText(run.paraList, size);
    KDuctReplaceAttr(record, L"SSP1", size);
    KDuctSetTypeAndMaterial(run, record);
    // Four significant digits: a factor of 1.23456 is written as "1.235".
    KDuctCore_SetAttrP01(host::Format(L"%.*g", 4, DuctPaletteGlobals().detailFactor), record);
}

// A symbol takes the shape of the next straight piece among the previews after it.
void KDuctTakeNextShape(const KDuctRecordRun& run, host::StringList& record)
{
    std::wstring shape;
    (void)KDuctCore_GetNextPieceTemplateValue(shape, run.drag, run.part->previewIndex, L"S041");
    // Stored even when no shape was found, so a symbol can empty the shape that the last piece
    // left here.
    KDuctCommitMemoryState().shapeMemory = shape;
    // Unlike KDuctReplaceAttr, this adds the item when the template has no S041.
    if (!shape.empty())
        SetOrAppendAttr(record, L"S041", shape, L"%s|%s|1|1|99|1|");
}

// Keeps the shape and id of the last piece, and decides by the riser state which riser memories
// move with it. The id, the record and the sizes are updated separately, so after some branches
// they belong to different pieces.
void KDuctRememberPiece(const KDuctRecordRun& run, const host::StringList& record)
{
    KDuctCommitMemories& memories = KDuctCommitMemoryState();
    const KDuctDragState& drag = KDuctDragSetupState().drag;
    const KDuctCommitPass& pass = *run.pass;
    const bool upDown = pass.census != nullptr && pass.census->rbstUpDownPresent;
    memories.shapeMemory = AttrItemValue(record, L"S041");
    memories.lastPiece = run.part->id;
    const auto takeSizes = [&memories, &record](bool all) {
        memories.riserS120 = AttrItemValue(record, L"S120");
        if (!all)
            return;
        memories.riserS121 = AttrItemValue(record, L"S121");
        memories.riserS122 = AttrItemValue(record, L"S122");
    };
    // Before the first symbol record of the pass, a newer piece replaces the older one together
    // with its three sizes, so the piece just before the riser symbol is the one kept.
    if (pass.riserSymbolRecords == 0 && !drag.riserPreview) {
        memories.riserPiece = run.part->id;
        memories.riserPieceRecord = record;
        takeSizes(true);
    } else if (drag.riserPreview) {
        memories.riserPiece = run.part->id;
        memories.riserPieceRecord = record;
        // Only S120 is taken here; S121 and S122 stay those of an earlier piece.
        if (run.riserCommit && upDown)
            takeSizes(false);
    } else if (upDown) {
        // The id and S120 move on to this piece, while riserPieceRecord stays that of an earlier
        // one.
        if (run.riserCommit) {
            memories.riserPiece = run.part->id;
            takeSizes(false);
        }
    } else if (pass.initialOtherRisers == 1 && drag.riserFlag != 0) {
        // The reverse of the branch above: the record is replaced, but the riser piece id and
        // sizes stay.
        memories.riserPieceRecord = record;
    }
}

void KDuctRememberRiserSymbol(KDuctRecordRun& run, const host::StringList& record)
{
    if (!run.riserCommit || !host::StartsWithCaseless(run.blockName, L"RBS"))
        return;
    KDuctCommitMemories& memories = KDuctCommitMemoryState();
    KDuctCommitPass& pass = *run.pass;
    if (pass.riserSymbolRecords == 0) {
        // The first two symbols of the pass fill the first and second memories in commit order; a
        // third returns below without being stored or counted.
        memories.firstRiserSymbolRecord = record;
        memories.firstRiserSymbolS401 = AttrItemValue(record, L"S401");
    } else if (pass.riserSymbolRecords == 1) {
        memories.secondRiserSymbolRecord = record;
        memories.secondRiserSymbolS401 = AttrItemValue(record, L"S401");
    } else {
        return;
    }
    // KDuctRememberPiece reads this count: once it leaves 0, pieces no longer replace the riser
    // piece unconditionally.
    ++pass.riserSymbolRecords;
}

}  // namespace

void KDuctWriteAttributeRecord(KDuctRecordRun& run)
{
    const KDuctCommittedPart& part = *run.part;
    if (part.templateName.empty())
        return;
    host::StringList record = FirstAttrTableRecord(part.templateName, KDuctCore_GetScaleBandFactor());
    // Leaving here, before the height step, keeps the census and the pass unchanged for a part
    // without a template record.
    if (record.empty())
        return;
    const CKDuctView& palette = *run.palette;
    const int paletteHeight = KDuctWholeOf(KDuctCore_GetCenterHeightText(palette));
    // Both conditions are needed: a round part of a route started at a riser symbol still goes
    // through the general height rules.
    if (KDuctDragSetupState().drag.riserSymbolStart && KDuctRectangular(record))
        KDuctSetRiserStartHeight(run, paletteHeight, record);
    else
        KDuctSetChosenHeight(run, paletteHeight, record);
    KDuctReplaceAttr(record, L"S014", KxComn_GetCurLineWeight());
    KDuctReplaceAttr(record, L"S013", KxComn_GetCurCeltype());
    // Without a length text the template's S304 stays instead of being blanked.
    if (!part.lengthText.empty())
        KDuctReplaceAttr(record, L"S304", part.lengthText);
    if (part.isPiece) {
        // Read after the height step, so a sign chosen for this very piece is already in it.
        KDuctCore_SetAttrS402(static_cast<double>(run.pass->slopeSign), record);
        KDuctNameAfterUse(palette, record);
        KDuctSetTypeAndMaterial(run, record);
        KDuctSetEquipmentDifference(run, record);
    } else {
        KDuctSetSymbolItems(run, record);
        // The shape the symbol takes from the next piece goes into the record it is written
        // with, as setting it on the written record would.
        KDuctTakeNextShape(run, record);
    }
    (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, record, true);
    if (part.isPiece)
        KDuctRememberPiece(run, record);
    else
        KDuctRememberRiserSymbol(run, record);
}

}  // namespace tarvo::duct::flex
