// The record step of the pipe commit.
#include "tarvo/pipe/engine/committed_part_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kRecordRoutePiece = 1;
constexpr int kRecordRiser = 7;
constexpr int kRecordReducer = 8;

const wchar_t* RecordReferenceText(int reference)
{
    return reference == 0 ? L"TOP" : reference == 2 ? L"BOP" : L"COP";
}

// The value of the row with the ID; empty when there is none.
std::wstring RowValue(const host::StringList& rows, const std::wstring& id)
{
    const std::wstring prefix = id + L"|";
    for (const std::wstring& row : rows)
        if (row.starts_with(prefix)) {
            const std::wstring rest = row.substr(prefix.size());
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

// The row set when the part's definition holds it; appended from the template otherwise.
void SetOrAppend(host::StringList& rows, const std::wstring& id, const std::wstring& value,
                 const std::wstring& templateRow)
{
    CAttributeData data;
    if (data.SetAtAtt(&rows, id + L"|", value) != 0)
        rows.push_back(templateRow);
}

void Set(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    CAttributeData data;
    (void)data.SetAtAtt(&rows, id + L"|", value);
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
                                           : PipeComn_PartLinkRecord(palette, kind, 1, part.lineFlag);
    if (!rows.empty() && palette != nullptr && reads != nullptr && access != nullptr) {
        const std::wstring paletteSize = reads->SizeText(*palette);
        std::wstring height = part.heightText.empty() ? access->HeightText(*palette)
                                                      : part.heightText;
        double offset = 0.0;
        if (kind == kRecordRoutePiece && (part.sizeWord.empty() || part.sizeWord == paletteSize))
            offset = access->SetHeightOffsetByReference(*palette);
        if (kind != kRecordRiser && static_cast<long>(offset) != 0) {
            height = host::Format(L"%.2f", host::WtoF(height) + offset);
            TrimDecimalZeros(height, 2);
        }
        const std::wstring size = part.sizeWord.empty() ? paletteSize : part.sizeWord;
        Set(rows, L"S501", access->SystemText(*palette));
        Set(rows, L"S401", height);
        Set(rows, L"S120", size);
        Set(rows, L"S014", KxComn_GetCurLineWeight());
        Set(rows, L"S013", KxComn_GetCurCeltype());
        Set(rows, L"S040", reads->MaterialBoxText(*palette));
        if (kind == kRecordRoutePiece || kind == kRecordRiser)
            Set(rows, L"S304", part.lengthText);
        if (kind == kRecordRoutePiece || kind == kRecordReducer) {
            SetOrAppend(rows, L"$P04", host::Format(L"%.2lf", offset),
                        host::Format(L"$P04|%.2lf|6|0|99|0|", offset));
            const double outer = reads->FirstDiameter(*palette);
            SetOrAppend(rows, L"$P40", host::Format(L"%.1lf", outer),
                        host::Format(L"$P40|%.1lf|6|0|99|0|", outer));
            SetOrAppend(rows, L"$P41", size, host::Format(L"$P41|%s|6|0|99|0|", size));
        }
        const std::wstring reference = RecordReferenceText(reads->HeightReference(*palette));
        SetOrAppend(rows, L"$TCB", reference, host::Format(L"$TCB|%s|6|0|99|0|", reference));
        (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, rows);
    }
    (void)hostutil::WriteXDataStrings(part.id, kxcomn::kLinkApp, host::StringList{link});
    JoinRouteGroup(part.id, placed, palette);
    if (part.tag != L"COVER")
        placed.push_back(part.id);
    else if (!placed.empty() && !rows.empty()) {
        // A cover stands at the height of the part it covers.
        const std::wstring covered = PartAttribute(placed.back(), L"S401");
        if (!covered.empty() && covered != RowValue(rows, L"S401")) {
            Set(rows, L"S401", covered);
            (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, rows);
        }
    }
    PipeComn_Draw3DOne(part.id, 0, 1);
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
