// The record step of the pipe commit.
#include "tarvo/pipe/engine/committed_part_records.h"

#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/level_change_records.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/common/routines/handover_items.h"
#include "tarvo/common/routines/line_numbers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/pipe/engine/single_pipe_symbols.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The outer diameter of the size in the material's route table, else the palette's. The palette's
// value is that of the size it last looked up, which at a size change need not be this part's.
double OuterDiameterOf(const tarvo::pipe::PipePaletteReads& reads, const CPipeView& palette,
                       const std::wstring& size)
{
    std::wstring drawing;
    double dimension = 0.0;
    if (PipeComn_ReadMaterialTable(drawing, dimension, reads.MaterialName(palette), size, nullptr,
                                   nullptr) == 0)
        return dimension;
    return reads.SecondDiameter(palette);
}

using tarvo::pipe::PartAttribute;

constexpr int kRecordRoutePiece = 1;
constexpr int kRecordRiser = 7;
constexpr int kRecordReducer = 8;
constexpr int kRecordTee = 3;

const wchar_t* RecordReferenceText(int reference)
{
    return reference == 0 ? L"TOP" : reference == 2 ? L"BOP" : L"COP";
}

std::wstring RowValue(const host::StringList& rows, const std::wstring& id)
{
    return PipeComn_RowValue(rows, id);
}

void SetOrAppend(host::StringList& rows, const std::wstring& id, const std::wstring& value,
                 const std::wstring& templateRow)
{
    PipeComn_SetOrAppendRow(rows, id, value, templateRow);
}

void Set(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    PipeComn_SetRow(rows, id, value);
}

// The automatic notes' fixed height reference (1 COP, 2 BOP, 3 TOP); 0 when not fixed.
int FixedNoteReference()
{
    if (!tarvo::Contains(tarvo::ReadOption(L"TCB_FIXED"), L"ON"))
        return 0;
    return AutoAnno_Settings().pipe.tcbNotation;
}

bool g_sizeMismatch = false;

// Step 22: the new part's gas material taken over from the part before it; a size the table has
// no row for is a mismatch.
void CheckGasSize(host::ObjectId part, const host::ObjectIdList& placed, CPipeView& palette)
{
    const auto* access = tarvo::pipe::PaletteReads();
    if (placed.empty() || access == nullptr || access->GasRows(palette).empty())
        return;
    host::ObjectId source = placed.back();
    if (PipeComn_GetPartKind(source) == 0) {
        if (placed.size() < 2)
            return;
        source = placed[placed.size() - 2];
    }
    if (PipeComn_InheritGasData(source, part, access->GasRows(palette)) == -1)
        g_sizeMismatch = true;
}

// Step 15: a part drawn in the other line kind than the palette's switch shows takes the
// palette's linetype and line weight of its own kind.
void TakeLineStyle(host::ObjectId part, int lineFlag, CPipeView& palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (reads == nullptr || (lineFlag != 0) == reads->DoubleLine(palette))
        return;
    const std::wstring linetype =
        lineFlag != 0 ? reads->DoubleLineType(palette) : reads->SingleLineType(palette);
    const std::wstring weightText =
        lineFlag != 0 ? reads->DoubleLineWeight(palette) : reads->SingleLineWeight(palette);
    auto entity = host::OpenForWrite<host::Entity>(part);
    if (!entity)
        return;
    if (!linetype.empty())
        (void)entity->SetLinetype(linetype);
    const int weight = host::WtoI(weightText);
    if (!weightText.empty() && host::IsValidLineWeight(weight))
        (void)entity->SetLineWeight(static_cast<host::LineWeight>(weight));
}

// Step 18: the part before takes the customer's SI02 when it has none ("-").
void FillLastSi02(host::ObjectId last, const std::wstring& si02)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(last, kxcomn::kAttributeApp, rows) !=
            hostutil::XDataRead::Found ||
        PipeComn_RowValue(rows, L"SI02") != L"-")
        return;
    Set(rows, L"SI02", si02);
    (void)hostutil::WriteXDataStrings(last, kxcomn::kAttributeApp, rows);
}

// Step 24: a fitting before the new part takes the route's system.
void FixLastFittingSystem(const host::ObjectIdList& placed, const std::wstring& system)
{
    if (placed.empty() || PipeComn_PgetPartsType(placed.back()) <= 1)
        return;
    host::StringList rows;
    if (hostutil::ReadXDataStrings(placed.back(), kxcomn::kAttributeApp, rows) !=
            hostutil::XDataRead::Found ||
        PipeComn_RowValue(rows, L"S501") == system)
        return;
    Set(rows, L"S501", system);
    (void)hostutil::WriteXDataStrings(placed.back(), kxcomn::kAttributeApp, rows);
}

// Step 26: the heights of a slope drawn with its fittings. Value 1: a slope end (type 10) takes
// the height the route goes on at; value 2: the piece after a slope end lies halfway between
// the two heights and takes the slope's sign.
void ApplySlopeSteps(const host::ObjectIdList& placed, CPipeView& palette, double offset)
{
    const auto* access = tarvo::pipe::PaletteReads();
    const int steps = PipeDrag().m_slopeSteps;
    if (access == nullptr || placed.size() < 2 || (steps != 1 && steps != 2))
        return;
    const double target = host::WtoF(access->HeightText(palette)) + offset;
    const host::ObjectId last = placed.back();
    const host::ObjectId before = placed[placed.size() - 2];
    const tarvo::pipe::PaletteRecordValues values = access->RecordValues(palette);
    host::StringList rows;
    const auto setHeight = [&](double height) {
        Set(rows, L"S401", PipeComn_FormatNumber2(height));
        if (values.elevationRows && !RowValue(rows, L"SELV").empty())
            Set(rows, L"SELV", PipeComn_FormatNumber2(height + values.floorOffset));
    };
    if (hostutil::ReadXDataStrings(last, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    if (steps == 1) {
        if (PipeComn_PgetPartsType(last) != 10)
            return;
        const host::ObjectId reference =
            placed.size() > 2 ? placed[placed.size() - 3] : placed[placed.size() - 2];
        if (host::WtoF(PartAttribute(reference, L"S401")) == target)
            return;
        setHeight(target);
    } else {
        if (PipeComn_PgetPartsType(before) != 10 ||
            PipeComn_GetPartKind(last) != kRecordRoutePiece)
            return;
        const double h1 = host::WtoF(PartAttribute(before, L"S401"));
        if (h1 != target)
            setHeight(h1 + (target - h1) / 2.0);
        const std::wstring sign = h1 < target ? L"1" : L"-1";
        SetOrAppend(rows, L"S402", sign, host::Format(L"S402|%s|6|1|99|1|", sign));
    }
    (void)hostutil::WriteXDataStrings(last, kxcomn::kAttributeApp, rows);
}

// The equipment a piece is drawn from: the only placed part when it is equipment.
host::ObjectId StartEquipment(const host::ObjectIdList& placed)
{
    return placed.size() == 1 && PipeComn_GetPartKind(placed.front()) == 0 ? placed.front()
                                                                            : host::ObjectId{};
}

// The route group of the part (kind 0 groups); null when it has none.
host::ObjectId GroupOf(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (part.IsNull() || RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0) != 0 ||
        groups.empty())
        return {};
    return groups.front();
}

void RememberGroup(CPipeView* palette, host::ObjectId group)
{
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || access == nullptr || group.IsNull())
        return;
    host::ObjectIdList& groups = access->RouteGroups(*palette);
    if (std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.push_back(group);
}

// Step 23: the route's group.
void JoinRouteGroup(host::ObjectId part, host::ObjectIdList& placed, CPipeView* palette)
{
    PipeDragState& state = PipeDrag();
    std::wstring name;
    if (state.m_routeGroupID.IsNull()) {
        state.m_routeGroupID = GroupOf(part);
        if (state.m_routeGroupID.IsNull()) {
            std::wstring fresh = L"*";
            (void)RootComn_CreateNewGroup(fresh, part, state.m_routeGroupID, false);
        }
        RememberGroup(palette, state.m_routeGroupID);
    } else {
        (void)RootComn_AddGroupMember(state.m_routeGroupID, part, name);
    }
    if (!placed.empty() && PipeComn_GetPartKind(placed.back()) == 0 &&
        GroupOf(placed.back()).IsNull())
        (void)RootComn_AddGroupMember(state.m_routeGroupID, placed.back(), name);
    if (!state.m_joinPartID.IsNull()) {
        placed.push_back(state.m_joinPartID);
        RememberGroup(palette, GroupOf(state.m_joinPartID));
        state.m_joinPartID = host::ObjectId{};
    }
}

// Step 7: a section part (its file named "SE-...") after a part of a smaller size than the
// route's (its S120, else the second size of its SSP1) takes the height offset of the reference
// as a piece of the route's size does.
bool SectionPartOnSmallerSize(const std::wstring& file, const host::ObjectIdList& placed,
                              const std::wstring& routeSize)
{
    const auto slash = file.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? file : file.substr(slash + 1);
    const auto dash = name.find(L'-');
    if (placed.empty() || dash == std::wstring::npos ||
        host::CompareCaseless(name.substr(0, dash), L"SE") != 0)
        return false;
    std::wstring size = PartAttribute(placed.back(), L"S120");
    if (size.empty()) {
        const host::StringList sizes = host::Split(PartAttribute(placed.back(), L"SSP1"), L"x");
        if (sizes.size() > 1)
            size = sizes[1];
    }
    return host::WtoI(size) < host::WtoI(routeSize);
}

// Step 27: the part drawn right after a lone riser symbol is hidden under it (the palette's
// context mode at most 2); a riser tee's partner copy takes the reference's layer.
void HideUnderFirstRiser(const CommittedPart& part, const host::ObjectIdList& placed,
                         CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr || placed.size() != 2 ||
        PipeComn_PgetPartsType(placed.front()) != kRecordRiser ||
        reads->ContextMode(*palette) > 2)
        return;
    (void)KxceComn_HideUnderObject(placed.front(), part.id, nullptr, false);
    if (part.partner != nullptr && !part.partner->IsNull())
        (void)KxceComn_FixBlockLayers(*part.partner);
}

// Step 25: the palette's drawn pieces begin with the route's first straight piece and take every
// part after it.
void RememberDrawnPiece(host::ObjectId part, int kind, CPipeView* palette)
{
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || access == nullptr)
        return;
    host::ObjectIdList& drawn = access->DrawnPieces(*palette);
    if ((drawn.empty() && kind != kRecordRoutePiece) ||
        std::find(drawn.begin(), drawn.end(), part) != drawn.end())
        return;
    drawn.push_back(part);
}

// The link record's head: route kind 1, the route table's folders and product, the material.
std::wstring ProductAndMaterial(CPipeView* palette)
{
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* access = tarvo::pipe::PaletteReads();
    std::wstring key;
    const std::wstring table =
        palette != nullptr && access != nullptr ? access->RouteTable(*palette) : std::wstring();
    KxComn_SplitProduct(key, 1, table.c_str(), nullptr, 2);
    if (palette != nullptr && reads != nullptr)
        key += reads->MaterialBoxText(*palette);
    return key + L"|";
}

}  // namespace

std::wstring PipeComn_PartLinkRecord(CPipeView* palette, int kind, int viewNumber, int lineFlag)
{
    const auto* access = tarvo::pipe::PaletteReads();
    if (palette == nullptr || access == nullptr)
        return ProductAndMaterial(palette);
    std::wstring key = ProductAndMaterial(palette);
    if (kind != kRecordRoutePiece && kind != kRecordRiser)
        key += host::Format(L"%02d|", viewNumber);
    const bool lineKind = kind == kRecordRoutePiece || kind == kRecordRiser;
    const std::wstring linetype =
        lineFlag != 0 ? (lineKind ? access->SingleLineType(*palette) : L"CONTINUOUS")
                      : (lineKind ? KxComn_GetCurCeltype() : L"CONTINUOUS");
    const std::wstring weight =
        lineFlag != 0 ? access->SingleLineWeight(*palette) : KxComn_GetCurLineWeight();
    key += linetype + L"|" + weight + L"|" + access->DoubleLineType(*palette) + L"|" +
           access->DoubleLineWeight(*palette) + L"|" + (lineFlag != 0 ? L"1" : L"0") + L"|";
    return key;
}

// The use's hand-over values; the line number follows the part's place on its run: the table's
// fixed value would give every run of the use one number, which the NF export refuses.
tarvo::HandoverValues HandoverValuesOf(int kind, const host::ObjectIdList& placed,
                                       const std::wstring& routeTable)
{
    tarvo::HandoverValues values = tarvo::ReadHandoverValuesOfTable(routeTable);
    if (values.system.empty())
        return values;
    tarvo::PipeLinePlace place;
    if (!placed.empty()) {
        place.previousNumber = PartAttribute(placed.back(), L"S037");
        place.previousIsTee = PipeComn_GetPartKind(placed.back()) == kRecordTee;
    }
    place.isTee = kind == kRecordTee;
    values.line = tarvo::PipeLineNumber(
        place, [&values] { return tarvo::NextFreeLineNumber(values.system); });
    return values;
}

void PipeComn_WritePartRecords(const CommittedPart& part, host::ObjectIdList& placed,
                               CPipeView* palette)
{
    if (part.id.IsNull())
        return;
    const auto* reads = tarvo::pipe::PaletteReads();
    const auto* access = tarvo::pipe::PaletteReads();
    const int kind = PipeComn_GetPartKind(part.id);
    host::StringList rows =
        part.file.empty() ? host::StringList{} : tarvo::duct::FirstAttrTableRecord(part.file, 1.0);
    // Without attribute rows the link names only the product and the material.
    const std::wstring link = rows.empty() ? ProductAndMaterial(palette)
                                           : PipeComn_PartLinkRecord(palette, kind, part.view, part.lineFlag);
    if (!rows.empty() && palette != nullptr && reads != nullptr && access != nullptr) {
        const std::wstring paletteSize = reads->SizeText(*palette);
        const bool inputsSectionMode = PipeComn_InLinkedSection();
        std::wstring height = part.heightText.empty() ? access->HeightText(*palette)
                                                      : part.heightText;
        double offset = 0.0;
        std::wstring lengthText = part.lengthText;
        if (tarvo::pipe::IsLevelChangeKind(kind)) {
            tarvo::pipe::LevelChangeHeights heights{height, offset, lengthText};
            tarvo::pipe::ApplyLevelChangeHeights(part, kind, placed, *palette, heights,
                                                 part.partner);
            height = heights.height;
            offset = heights.offset;
            lengthText = heights.length;
        }
        if ((kind == kRecordRoutePiece &&
             (part.sizeWord.empty() || part.sizeWord == paletteSize)) ||
            SectionPartOnSmallerSize(part.file, placed, paletteSize))
            offset = access->SetHeightOffsetByReference(*palette);
        if (kind != kRecordRiser && !inputsSectionMode && static_cast<long>(offset) != 0) {
            height = host::Format(L"%.2f", host::WtoF(height) + offset);
            TrimDecimalZeros(height, 2);
        }
        const std::wstring size = part.sizeWord.empty() ? paletteSize : part.sizeWord;
        const tarvo::pipe::PaletteRecordValues values = access->RecordValues(*palette);
        // A 3D drawing part stands at the height of the route's first part.
        if (part.tag == L"3DDWG" && !placed.empty()) {
            const std::wstring first = PartAttribute(placed.front(), L"S401");
            if (!first.empty())
                height = first;
        }
        Set(rows, L"S501", access->SystemText(*palette));
        PipeComn_AddElevationRows(rows, values, height);
        Set(rows, L"S401", height);
        Set(rows, L"S120", size);
        Set(rows, L"S014", KxComn_GetCurLineWeight());
        Set(rows, L"S013", KxComn_GetCurCeltype());
        Set(rows, L"S040", reads->MaterialBoxText(*palette));
        if (kind == kRecordRoutePiece || kind == kRecordRiser)
            Set(rows, L"S304", lengthText);
        PartRowInputs inputs;
        inputs.kind = kind;
        inputs.file = part.file;
        inputs.sizeWord = part.sizeWord;
        inputs.flagText = part.flagText;
        inputs.paletteSize = paletteSize;
        inputs.height = height;
        inputs.heightReference = reads->HeightReference(*palette);
        inputs.offset = offset;
        inputs.outerSize = OuterDiameterOf(*reads, *palette, size);
        inputs.sectionMode = PipeComn_InLinkedSection();
        inputs.fixedNoteReference = FixedNoteReference();
        // A fitting's single-line symbol, unless its drawing came from the piping spec.
        if (kind > kRecordRoutePiece && part.flagText.find(L"*SPEC") == std::wstring::npos) {
            std::wstring symbol;
            if (PipeComn_FindSingleLineDrawing(palette, part.file, symbol, -1) == 0 &&
                !symbol.empty())
                Set(rows, L"SSNM", symbol);
        }
        PipeComn_AddSizeRows(rows, values, inputs);
        PipeComn_AddPaletteRows(rows, values, inputs);
        const std::wstring reference = RecordReferenceText(inputs.heightReference);
        SetOrAppend(rows, L"$TCB", reference, host::Format(L"$TCB|%s|6|0|99|0|", reference));
        if (kind == kRecordRoutePiece)
            PipeComn_AddPortDropRow(rows, StartEquipment(placed), part.start);
        if (values.partsStandard == L"MV" && !placed.empty())
            FillLastSi02(placed.back(), values.si02Text);
        if (!values.lineNumber.empty())
            access->UseLineNumber(*palette, values.lineNumber);
        // A piece's SSP1 follows its size; a fitting's S120 its port sizes. The route's estimate
        // name names its pieces; a fitting's comes from the fitting's own table, and a gas
        // pipe's SNAM is its gas material, taken over from the part before it below.
        const bool piece = kind == kRecordRoutePiece || kind == kRecordRiser;
        tarvo::HandoverValues handover =
            HandoverValuesOf(kind, placed, access->RouteTable(*palette));
        if (!piece || !access->GasRows(*palette).empty())
            handover.name.clear();
        tarvo::SetHandoverItems(rows, handover, piece ? size : RowValue(rows, L"SSP1"));
        (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, rows);
        access->ShowCommittedSize(*palette, size, access->HeightText(*palette));
    }
    (void)hostutil::WriteXDataStrings(part.id, kxcomn::kLinkApp, host::StringList{link});
    if (!rows.empty() && palette != nullptr)
        TakeLineStyle(part.id, part.lineFlag, *palette);
    if (!rows.empty() && palette != nullptr)
        CheckGasSize(part.id, placed, *palette);
    JoinRouteGroup(part.id, placed, palette);
    if (palette != nullptr && access != nullptr)
        FixLastFittingSystem(placed, access->SystemText(*palette));
    if (part.tag != L"COVER") {
        placed.push_back(part.id);
        RememberDrawnPiece(part.id, kind, palette);
        if (part.annotate)
            HideUnderFirstRiser(part, placed, palette);
    } else if (!placed.empty() && !rows.empty()) {
        // A cover stands at the height of the part it covers.
        const std::wstring covered = PartAttribute(placed.back(), L"S401");
        if (!covered.empty() && covered != RowValue(rows, L"S401")) {
            Set(rows, L"S401", covered);
            (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, rows);
        }
    }
    if (palette != nullptr && !rows.empty())
        ApplySlopeSteps(placed, *palette, host::WtoF(RowValue(rows, L"$P04")));
    PipeComn_Draw3DOne(part.id, 0, 1);
    if (kind == kRecordReducer)
        if (const auto write = tarvo::pipe::DrawingCalls().setReducerP42)
            write(part.id);
    if (kind == kRecordRoutePiece)
        PipeComn_CallAutoAnnotation(part.id);
}

bool PipeComn_TakeSizeMismatch()
{
    return std::exchange(g_sizeMismatch, false);
}

bool PipeComn_UpdateSelvRows(host::StringList& rows)
{
    const std::wstring seld = RowValue(rows, L"SELD");
    if (seld.empty())
        return false;
    const double selv = host::WtoF(RowValue(rows, L"S401")) + host::WtoF(seld);
    Set(rows, L"SELV", host::Format(L"%.*g", 15, selv));
    return true;
}

void PipeComn_UpdateSelv(host::ObjectId part)
{
    host::StringList rows;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) !=
        hostutil::XDataRead::Found)
        return;
    const host::StringList before = rows;
    if (PipeComn_UpdateSelvRows(rows) && rows != before)
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}
