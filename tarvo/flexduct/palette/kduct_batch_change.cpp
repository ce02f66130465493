// The flexible-duct batch replacement.
#include "tarvo/flexduct/palette/kduct_batch_change.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/core/flex_attr_setters.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/palette/kduct_piece_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <vector>

namespace tarvo::flexduct {
namespace {

// Route group kind handed to RuleComn_getGroupID; the two values below it are results of
// KDuctCore_GetPartKindDetail, so the three numbers belong to different scales and must not be
// compared with each other.
constexpr int kFlexChangeRouteKind = 2;
constexpr int kFlexChangePieceKind = 1;
constexpr int kFlexChangeRiserKind = 5;
// Sizes and heights live in these items. Their values are taken from the drawn part and put over
// the table record's own; S402 alone is also appended when the table record lacks it.
constexpr const wchar_t* kFlexKeptItems[] = {L"S401", L"S120", L"S121", L"S122",
                                             L"S304", L"S403", L"S402"};

// Splits the first string of the KX_LINK record at "|". An unreadable or empty record gives an
// empty list, which FlexField then answers with empty text for any index.
host::StringList FlexLinkFields(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return {};
    return host::Split(link.front(), L"|");
}

std::wstring FlexField(const host::StringList& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::wstring();
}

// The line-mode flag: the field before the record's closing "|".
std::wstring FlexLineMode(const host::StringList& fields)
{
    // Trailing empty fields are stepped over first: a record ending "...|0.25|1|" splits into
    // "0.25", "1" and "", the last is skipped and "1" is returned. A list of nothing but empty
    // fields gives empty text.
    std::size_t end = fields.size();
    while (end > 0 && fields[end - 1].empty())
        --end;
    return end > 0 ? fields[end - 1] : std::wstring();
}

void FlexReplaceItem(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    // Element 0 is passed over because it is not treated as an "id|value|..." item. Only the first
    // match is changed, and a record without the id stays as it is, so a caller that needs the
    // item has to append it.
    for (std::size_t i = 1; i < record.size(); ++i) {
        if (record[i].compare(0, id.size() + 1, id + L"|") != 0)
            continue;
        // Only the text between the first and second bar is exchanged: S401 with "125" turns
        // "S401|100|6|1|99|1|" into "S401|125|6|1|99|1|". An item without a second bar ends after
        // the new value.
        const std::size_t valueEnd = record[i].find(L'|', id.size() + 1);
        record[i] = id + L"|" + value +
                    (valueEnd == std::wstring::npos ? std::wstring() : record[i].substr(valueEnd));
        return;
    }
}

bool FlexHasItem(const host::StringList& record, const std::wstring& id)
{
    // The test for an empty record keeps the start from moving past the end; otherwise the search
    // skips element 0, as FlexReplaceItem does.
    return std::any_of(record.begin() + (record.empty() ? 0 : 1), record.end(),
                       [&](const std::wstring& item) {
                           return item.compare(0, id.size() + 1, id + L"|") == 0;
                       });
}

}  // namespace

FlexChangeResult ReplaceFlexRoute(host::ObjectId picked, const CKDuctPaletteWindow& palette)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(picked, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(picked, L"S041");
    // The shape text comes from S016, or from S041 when S016 is empty. Fittings and risers also
    // leave here as NotRound, which makes the command ask for another pick.
    if (KDuctCore_GetPartKindDetail(picked) != kFlexChangePieceKind || shape != L"MARU")
        return FlexChangeResult::NotRound;
    const host::ObjectId group = RuleComn_getGroupID(picked, kFlexChangeRouteKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        return FlexChangeResult::NoGroup;
    // Read before anything is written, since the picked piece is normally among the parts whose
    // link is overwritten below and the comparison needs its old kind and code.
    const host::StringList pickedLink = FlexLinkFields(picked);
    host::ObjectIdList connected;
    for (const host::ObjectId id : members)
        if (IsFlexibleDuctPart(id) == 1)
            connected.push_back(id);
    CollectFlexConnectedParts(picked, connected);
    host::ObjectIdList work;
    // Narrows the list to the parts that share the picked piece's kind and code, so parts of
    // another kind or code in the same route keep their records.
    for (const host::ObjectId id : connected) {
        const host::StringList link = FlexLinkFields(id);
        if (FlexField(link, 1) == FlexField(pickedLink, 1) &&
            FlexField(link, 3) == FlexField(pickedLink, 3))
            work.push_back(id);
    }
    // Every layer first: a locked one leaves the whole run as it was.
    for (const host::ObjectId id : work)
        if (KxceComn_CheckEntityLayerLock(id, false) != 0)
            return FlexChangeResult::LayerLocked;

    const std::wstring type = palette.m_type.SelectedText();
    std::wstring material = palette.m_material.SelectedText();
    std::wstring currentLayer;
    if (host::Database* db = host::WorkingDatabase())
        currentLayer = duct::RecordNameOf(db->CurrentLayer());
    const std::wstring currentLinetype = KxComn_GetCurCeltype();
    for (const host::ObjectId id : work) {
        const host::StringList link = FlexLinkFields(id);
        // The flag must be read before the new link goes out: the palette supplies every other
        // field that varies, and this one is the part's own, used again below for its display.
        const std::wstring lineMode = FlexLineMode(link);
        const std::wstring newLink = host::Format(
            L"2|%s|%s|%s||1|%s|%s|%s|%s|%s|", palette.m_strKind, palette.m_strPartName,
            palette.m_strUseCode, palette.m_strSingleLinetype, palette.m_strSingleLineweight,
            palette.m_strDoubleLinetype, palette.m_strDoubleLineweight, lineMode);
        (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {newLink}, true);

        const int kind = KDuctCore_GetPartKindDetail(id);
        host::StringList record;
        // Route pieces and risers start from a fresh table record, so attributes outside the kept
        // ones come from the palette. Other parts keep their own record and only have the type,
        // material, $P0K and S458 items set.
        if (kind == kFlexChangePieceKind || kind == kFlexChangeRiserKind) {
            record = duct::FirstAttrTableRecord(palette.m_strPartTable, 1.0);
            if (!record.empty()) {
                // The old values can still be read from the part here because the new attribute
                // record is written only after all of them have been copied across.
                for (const wchar_t* item : kFlexKeptItems)
                    FlexReplaceItem(record, item, attributes.GetValueAttID(id, item));
                if (!FlexHasItem(record, L"S402"))
                    record.push_back(host::Format(L"S402|%s|6|1|99|1|",
                                                  attributes.GetValueAttID(id, L"S402")));
                record.push_back(
                    host::Format(L"$P01|%s|6|0|99|0|", attributes.GetValueAttID(id, L"$P01")));
            }
        } else if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record) !=
                   hostutil::XDataRead::Found) {
            record.clear();
        }
        // Without a record, from an empty table or a failed read, the attributes stay untouched;
        // the link already written and the display change below still apply.
        if (!record.empty()) {
            KDuctCore_SetAttrSTYP(type, record);
            KDuctCore_SetAttrSZAI(material, record);
            KDuctCore_SetAttrP0K(L"1", record);
            KDuctCore_SetAttrS458(material, record);
            (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record, true);
        }
        // A fitting keeps the palette's detail multiplier as its single-line scale.
        if (kind != kFlexChangePieceKind && kind != kFlexChangeRiserKind)
            (void)SetFlexSingleLineScale(palette.m_detailMultiplier, id);
        // The line-mode flag decides the display: "1" gives CONTINUOUS with the duct line weight,
        // any other value the current linetype and the current line weight converted to a number.
        const bool continuous = lineMode == L"1";
        KxComn_ExChangeProperties(id, currentLayer.c_str(),
                                  continuous ? L"CONTINUOUS" : currentLinetype.c_str(),
                                  continuous ? static_cast<int>(gblComn_ductLineWeight)
                                             : host::WtoI(KxComn_GetCurLineWeight().c_str()),
                                  -1, 0, 0);
    }
    return FlexChangeResult::Changed;
}

void ChangeFlexRouteCommand()
{
    const CKDuctPaletteWindow* palette = FlexPaletteWindow();
    if (palette == nullptr) {
        host::Print(LoadText(res::kFlexPaletteMissing));
        return;
    }
    PostActivateToDocument();
    for (;;) {
        const auto pick = host::PickEntity({.prompt = L"\n可とう配管経路を選択:"});
        if (pick.status == host::Status::Cancel)
            return;
        // A pick that is neither normal nor cancelled, such as one on empty space, asks again
        // instead of ending the command.
        if (pick.status != host::Status::Normal)
            continue;
        const host::StringList link = FlexLinkFields(pick.value.entity);
        // Only entities whose link starts with "2" are tried. ReplaceFlexRoute writes the same
        // first field, so a changed route can be picked again later.
        if (FlexField(link, 0) != L"2")
            continue;
        const FlexChangeResult result = ReplaceFlexRoute(pick.value.entity, *palette);
        if (result == FlexChangeResult::NotRound)
            continue;
        // Only NotRound leads to another pick. Changed, NoGroup and LayerLocked all end the
        // command here, without a message from this loop.
        return;
    }
}

}  // namespace tarvo::flexduct
