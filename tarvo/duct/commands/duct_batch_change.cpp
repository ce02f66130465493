// The batch change of a drawn duct route: the selection of the stretch, the records every
// changing part gets from the palette, and the rebuild.
#include "tarvo/duct/commands/duct_batch_change.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_picks.h"
#include "tarvo/duct/parts/fitting_shape_change.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_routines.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

using host::ObjectId;
using host::ObjectIdList;

// Part kinds as DuctCore_GetPartKindDetail returns them. Pieces and stands take the palette's own
// table and name; the other kinds take the table of their fitting. Tees and crosses are told apart
// only for the SSP1 item.
constexpr int kPieceKind = 1;
constexpr int kTeeKind = 3;
constexpr int kCrossKind = 4;
constexpr int kStandKind = 5;
// The group kind that stands for a route, used both for the network search and for looking up a
// piece's group.
constexpr int kChangeGroupKind = 2;
// Results of the pick that SelectStretch accepts: the normal one, and the error one if exactly one
// piece was picked.
constexpr int kPickNormal = 5100;
constexpr int kPickError = -5001;

// Fields of a part's KX_LINK record without the empty one after the last bar.
host::StringList ChangeLinkFields(ObjectId part)
{
    std::optional<host::StringList> fields = LinkFieldsOf(part);
    if (!fields)
        return {};
    // A record ends with a bar, so its split has an empty piece at the end. Example: "2|A|B|1|"
    // gives 2, A, B, 1 and an empty piece; with that one gone, back() is the last real field.
    if (!fields->empty() && fields->back().empty())
        fields->pop_back();
    return *fields;
}

std::wstring ChangeField(const host::StringList& fields, std::size_t index)
{
    // A field beyond the end reads as empty, so two records that both lack a field compare as
    // equal in it.
    return index < fields.size() ? fields[index] : std::wstring();
}

// The double-line flag: the record's last field (the second-to-last piece of its "|" split).
std::wstring DoubleLineFlagOf(const host::StringList& fields)
{
    return fields.size() >= 2 ? fields.back() : std::wstring();
}

// The result code is not looked at; the value starts out empty.
std::wstring ChangeAttr(ObjectId id, const wchar_t* key)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, key, value);
    return value;
}

// S016 comes first and S041 only stands in when it is empty. ReadOldValues uses the same order, so
// the check at the pick and the later change agree on a part's shape.
std::wstring ShapeOfPart(ObjectId id)
{
    std::wstring shape = ChangeAttr(id, L"S016");
    return shape.empty() ? ChangeAttr(id, L"S041") : shape;
}

}  // namespace

// Copies everything the run needs from the palette and its globals, so the run works on fixed
// values while the user is still picking.
BatchChangeValues ValuesOf(const CDuctView& palette)
{
    BatchChangeValues values;
    values.division = palette.m_strDivision;
    values.use = palette.m_strUse;
    values.useCode = palette.m_strUseCode;
    values.type = palette.m_strType;
    values.material = palette.m_strMaterial;
    values.system = palette.m_strSystem;
    values.hatchPattern = palette.m_strHatchPattern;
    values.partsTable = palette.m_strPartsTable;
    values.singleLinetype = palette.m_strSingleLinetype;
    values.singleLineWeight = palette.m_strSingleLineWeight;
    values.doubleLinetype = palette.m_strDoubleLinetype;
    values.doubleLineWeight = palette.m_strDoubleLineWeight;
    values.busDuct = DuctPaletteGlobals().busDuctMode;
    const double scale = DuctPaletteGlobals().detailFactor;
    // A factor of zero, meaning none is set, counts as 1.
    values.ductScale = scale == 0.0 ? 1.0 : scale;
    return values;
}

namespace {

// "%f" with trailing zeros trimmed, and the point with them.
std::wstring TrimmedNumber(double value)
{
    // The format always writes six decimals, so the zeros stripped are those behind the point.
    // Example: 1.5 goes from "1.500000" to "1.5", and 100 from "100.000000" to "100", because the
    // trimming stops at the point.
    std::wstring text = host::Format(L"%f", value);
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

// Checks a picked object against the palette's shape. 1 accepted as it is, 2 accepted with a
// shape change (ShapeBeingLeft set), 0 refused.
int CheckPickedShape(ObjectId id, const BatchChangeValues& values)
{
    // Only route pieces can be picked; fittings and stands come into the change through the
    // stretch.
    if (DuctCore_GetPartKindDetail(id) != kPieceKind)
        return 0;
    const std::wstring shape = ShapeOfPart(id);
    const bool paletteRect = values.division == LoadText(res::kRectangularDuct);
    const bool paletteRound = values.division == LoadText(res::kRoundDuct);
    if ((paletteRect && shape == L"KAKU") || (paletteRound && shape == L"MARU"))
        return 1;
    // A piece of the other shape is accepted only with the option on and only if its double-line
    // flag is 0.
    if (!DuctOptions().roundRectangularChange || host::WtoI(DoubleLineFlagOf(ChangeLinkFields(id))) != 0)
        return 0;
    // ShapeBeingLeft names the old shape: 1 when the part leaves KAKU, 2 when it leaves MARU, 0
    // for no shape change. The table choice, the new attribute list and the link record all depend
    // on it later.
    if (shape == L"KAKU")
        ShapeBeingLeft() = 1;
    else if (shape == L"MARU")
        ShapeBeingLeft() = 2;
    else {
        ShapeBeingLeft() = 0;
        return 0;
    }
    return 2;
}

// The elements a stretch may begin or end with.
bool IsEndElement(ObjectId id)
{
    return DuctCore_GetPartKindDetail(id) == kPieceKind || IsDuctBranchTeePart(id);
}

bool OnPath(const ObjectIdList& path, ObjectId id)
{
    return std::find(path.begin(), path.end(), id) != path.end();
}

// Trims a path found from first to second to the stretch between them: ends that are neither a
// route piece nor a branch tee drop, then everything outside the picked pieces (a branch tee just
// beyond a picked piece stays).
void TrimPath(ObjectIdList& path, ObjectId first, ObjectId second)
{
    if (!path.empty() && !IsEndElement(path.front()))
        path.erase(path.begin());
    if (!path.empty() && !IsEndElement(path.back()))
        path.pop_back();
    // With more than one element left, path[1] exists. Example: in X, T, A, B with A picked and T
    // a branch tee, X is dropped and T stays because A follows it directly; if T were no branch
    // tee it would go too. When the pick is not on the path, this shrinks to one element and
    // StretchBetween then rejects the result.
    while (path.size() > 1 && path.front() != first &&
           !(path[1] == first && IsDuctBranchTeePart(path.front())))
        path.erase(path.begin());
    while (path.size() > 1 && path.back() != second &&
           !(path[path.size() - 2] == second && IsDuctBranchTeePart(path.back())))
        path.pop_back();
}

// The stretch between two picked pieces: the route network search (the two-part search switch
// on) from the first piece's first connection point towards the second, trimmed; when that does
// not give a stretch from the first pick to the second, the same from its second connection
// point. Empty when neither does.
ObjectIdList StretchBetween(ObjectId first, ObjectId second)
{
    std::vector<host::Point3d> points;
    ObjectId start = first;
    if (KxComn_GetConnectPoint(start, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return {};
    // A part with more connection points, if there is one, is searched from its first two only.
    if (points.size() > 2)
        points.resize(2);
    // Lives until the function returns, so the searches from both points run with the switch on.
    routeedit::ScopedRouteEditFlag searching(routeedit::RouteEditFlagValues().twoPartSearch);
    for (const host::Point3d& point : points) {
        // Both lists are new for every point, so nothing of a failed search mixes into the next.
        ObjectIdList path;
        ObjectIdList others;
        if (tarvo::routeedit::SearchRouteNetwork(1, 2, kChangeGroupKind, first, second, point, 0, path, others,
                                  0, 1) != 0)
            continue;
        TrimPath(path, first, second);
        // Trimming can remove a pick that the search didn't really join, so both ends are looked
        // for again before the path is accepted.
        if (OnPath(path, first) && OnPath(path, second))
            return path;
    }
    return {};
}

// The picked piece's route group without its flexible-duct parts.
ObjectIdList WholeRouteOf(ObjectId piece)
{
    const ObjectId groupId = RuleComn_getGroupID(piece, kChangeGroupKind);
    // Stays empty when the group cannot be opened, and the route is then empty as well.
    ObjectIdList members;
    if (auto opened = host::OpenForRead<host::Group>(groupId))
        members = opened->AllEntityIds();
    ObjectIdList route;
    for (const ObjectId id : members)
        if (IsFlexibleDuctPart(id) == 0)
            route.push_back(id);
    return route;
}

struct ChangeSelection {
    // The picks stay in the order they were made, and the first of them is the reference for the
    // whole run. The stretch holds the candidates for change, fittings included.
    ObjectIdList picked, stretch;
};

// The selection loop: nullopt when the user cancels.
std::optional<ChangeSelection> SelectStretch(const BatchChangeValues& values)
{
    // The CHDUCT setting decides between one pick only and the choice of one or two picks, and
    // with it the prompt.
    const bool twoPicks = ReadOption(L"CHDUCT").starts_with(L"ON");
    const std::wstring prompt =
        LoadText(twoPicks ? res::kSelectRouteOrEnds : res::kSelectChangeRoute);
    // Each refused attempt starts over with the prompt; the loop ends only with a cancel or with
    // an accepted selection.
    for (;;) {
        // A refused try leaves no shape change behind for the next one.
        ShapeBeingLeft() = 0;
        ChangeSelection selection;
        // Two pieces end the pick at once; one piece and Enter is a one-pick run.
        const int result = DuctView_PickLinkedEntities(prompt, selection.picked, twoPicks ? 2 : 1,
                                                       true, twoPicks ? 2 : 1, nullptr, nullptr,
                                                       nullptr, nullptr, false);
        if (result == static_cast<int>(host::Status::Cancel))
            return std::nullopt;
        if (result != kPickNormal && !(result == kPickError && selection.picked.size() == 1))
            continue;
        bool accepted = !selection.picked.empty();
        for (const ObjectId id : selection.picked) {
            const int check = CheckPickedShape(id, values);
            if (check == 0)
                accepted = false;
            if (check != 1)
                break;
        }
        if (!accepted)
            continue;
        if (selection.picked.size() == 2) {
            // Two picks limit the change to what lies between them, and no connecting path means
            // picking again. One pick takes the whole route group instead.
            selection.stretch = StretchBetween(selection.picked[0], selection.picked[1]);
            if (selection.stretch.empty())
                continue;
        } else {
            selection.stretch = WholeRouteOf(selection.picked[0]);
        }
        return selection;
    }
}

// What the run remembers of the first route piece it changed, for the fittings after it.
struct RememberedPiece {
    bool set = false;
    std::array<std::wstring, 10> values;  // S501, S303, S041, SC01..SC07
};
// The order is shared with RememberedPiece: values[i] belongs to kRememberedKeys[i] both when
// stored and when written into a fitting.
constexpr std::array<const wchar_t*, 10> kRememberedKeys = {
    L"S501", L"S303", L"S041", L"SC01", L"SC02", L"SC03", L"SC04", L"SC05", L"SC06", L"SC07"};

// The palette's values and the drawing's current settings every part of the run takes, and
// what the parts share within the run.
struct ChangeRun {
    BatchChangeValues values;
    host::StringList firstFields;
    std::wstring currentLayer, currentLinetype;
    // These starting values stay in force when there is no working database, and StartRun falls
    // back to the same numbers for a header variable it cannot read.
    int currentLineWeight = -1, currentColour = 256;
    bool multiLine = false;
    RememberedPiece remembered;
    int typeNumber = 0;  // the part type of the palette's division, use, type and material
};

std::wstring PartTableOf(ObjectId part, const ChangeRun& run)
{
    return BatchChangeTemplateOf(part, run.values.partsTable);
}

}  // namespace

// Pieces and stands use the palette's table. Any other part gets a table named after its SANM
// attribute, which is looked for in the index folder first and in the parts folder second.
std::wstring BatchChangeTemplateOf(ObjectId part, const std::wstring& partsTable)
{
    const int kind = DuctCore_GetPartKindDetail(part);
    if (kind == kPieceKind || kind == kStandKind)
        return partsTable;
    std::wstring name = ChangeAttr(part, L"SANM");
    std::wstring a2;
    if (name.find(L"T字管") != std::wstring::npos &&
        DuctCore_GetPartParaValue(part, L"A2:", a2) == 0 && host::Trim(a2) == L"45") {
        // A tee whose A2 parameter is 45 has its table under the Y name. The text replaced is
        // three characters long, and whatever stands around it in the name is kept.
        const std::size_t at = name.find(L"T字管");
        name.replace(at, 3, L"Y字管");
    }
    const auto tableIn = [&](unsigned folderKey) {
        return host::Format(L"%s\\%s.csv",
                            ReadSetting(res::kEnvironmentSection, folderKey).c_str(),
                            name.c_str());
    };
    const auto exists = [](const std::wstring& path) {
        return KxComn_findFile(path.c_str()) == 1;
    };
    // Without a shape change, the parts folder's path is returned even if no file is there. With a
    // shape change and no file in either folder, the index path is used, so the counterpart lookup
    // below starts from it.
    const std::wstring indexed = tableIn(res::kRoutePartsIndexKey);
    std::wstring path = indexed;
    if (!exists(indexed)) {
        path = tableIn(res::kRoutePartsFolderKey);
        if (ShapeBeingLeft() != 0 && !exists(path))
            path = indexed;
    }
    // For a shape change the path found belongs to the old shape, so it is exchanged for the table
    // of the matching fitting in the new shape.
    return ShapeBeingLeft() != 0 ? DuctView_GetCounterpartFittingTable(part, path) : path;
}

namespace {

// The values of a part's attributes that its new list keeps, read before it is replaced.
struct OldPartValues {
    std::wstring s401, selv, sfln, seld, s120, s121, s122, s304, s403, shape, s402, p01, s100,
        s117, s008, ssp1;
};

OldPartValues ReadOldValues(ObjectId part)
{
    // One read of the record for all sixteen items.
    host::StringList record;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record);
    const auto item = [&](const wchar_t* key) { return AttrItemValue(record, key); };
    OldPartValues old;
    old.s401 = item(L"S401");
    old.selv = item(L"SELV");
    old.sfln = item(L"SFLN");
    old.seld = item(L"SELD");
    old.s120 = item(L"S120");
    old.s121 = item(L"S121");
    old.s122 = item(L"S122");
    old.s304 = item(L"S304");
    old.s403 = item(L"S403");
    old.shape = item(L"S016");
    if (old.shape.empty())
        old.shape = item(L"S041");
    old.s402 = item(L"S402");
    old.p01 = item(L"$P01");
    old.s100 = item(L"S100");
    old.s117 = item(L"S117");
    old.s008 = item(L"S008");
    old.ssp1 = item(L"SSP1");
    return old;
}

void SetAttrOrAppend(host::StringList& list, const wchar_t* key, const std::wstring& value,
                     std::wstring_view format)
{
    SetOrAppendAttr(list, key, value, format);
}

// Replaces the value of an item the list has; absent items stay absent.
void SetPresent(host::StringList& list, const wchar_t* key, const std::wstring& value)
{
    // The bar closes the key the way it stands at the start of a list item.
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&list, std::wstring(key) + L"|", value);
}

// The first entry of an attribute list carries the part name as its second field. Example:
// "A|old|3" becomes "A|new|3"; an empty list or a first entry with one field stays as it is.
void RenameRecord(host::StringList& list, const std::wstring& name)
{
    if (list.empty())
        return;
    host::StringList fields = host::Split(list.front(), L"|");
    if (fields.size() < 2)
        return;
    fields[1] = name;
    list.front() = host::Join(fields, L"|");
}

// The first list of the template table; empty when the table yields none.
host::StringList TemplateList(const std::wstring& table)
{
    return table.empty() ? host::StringList() : FirstAttrTableRecord(table, 1.0);
}

// A shape change decides first: leaving MARU gives rectangular, leaving KAKU gives round.
// Otherwise the part keeps its shape, and everything but MARU, an empty shape too, counts as
// rectangular.
bool ResultIsRectangular(const OldPartValues& old)
{
    if (ShapeBeingLeft() == 2)
        return true;
    if (ShapeBeingLeft() == 1)
        return false;
    return old.shape != L"MARU";
}

// Starts from the first record of the template table, then lays the part's kept values over it and
// the palette's values last. An empty result means that no template was found, and ChangePart then
// leaves the part's attribute record as it is.
host::StringList NewAttrList(int kind, const std::wstring& table,
                             const OldPartValues& old, ChangeRun& run)
{
    host::StringList list = TemplateList(table);
    if (list.empty())
        return list;
    const BatchChangeValues& v = run.values;
    SetPresent(list, L"S401", old.s401);
    // While elevation items are kept, the old elevation values replace the template's.
    if (ElevationItemsKept()) {
        DuctCore_SetAttrSELV(list, old.selv);
        if (!old.sfln.empty())
            DuctCore_SetAttrSFLN(list, old.sfln);
        if (!old.seld.empty())
            DuctCore_SetAttrSELD(list, old.seld);
    }
    // A change of shape resets S120 to S122 to 0 and leaves the template's S403 alone, while an
    // unchanged shape carries all of them over. S304 is carried over in both cases.
    if (ShapeBeingLeft() != 0) {
        for (const wchar_t* key : {L"S120", L"S121", L"S122"})
            SetPresent(list, key, L"0");
        SetPresent(list, L"S304", old.s304);
    } else {
        SetPresent(list, L"S120", old.s120);
        SetPresent(list, L"S121", old.s121);
        SetPresent(list, L"S122", old.s122);
        SetPresent(list, L"S304", old.s304);
        SetPresent(list, L"S403", old.s403);
    }
    SetPresent(list, L"S402", old.s402);
    // Without a system in the palette, S008 stays as the template has it.
    if (!v.system.empty())
        SetAttrOrAppend(list, L"S008", v.system, L"S008|%s|1|1|99|1|");
    const bool pieceLike = kind == kPieceKind || kind == kStandKind;
    if (pieceLike) {
        // A piece or stand is named after the palette's use, whereas a fitting gets the general
        // name of its resulting shape.
        RenameRecord(list, v.use);
        // S402 was already set above if the template has it; here it is also added to a list that
        // lacks it.
        SetAttrOrAppend(list, L"S402", old.s402, L"S402|%s|6|1|99|1|");
        list.push_back(host::Format(L"$P01|%s|6|0|99|0|", old.p01.c_str()));
        if (!old.s100.empty())
            SetAttrOrAppend(list, L"S100", old.s100, L"S100|%s|1|1|99|1|");
        if (!old.s117.empty())
            SetAttrOrAppend(list, L"S117", old.s117, L"S117|%s|1|1|99|1|");
    } else {
        RenameRecord(list, LoadText(ResultIsRectangular(old) ? res::kRectFittingPartName
                                                             : res::kRoundFittingPartName));
        // Fittings copy these items from the first piece or stand changed in this run. A fitting
        // that comes earlier in the stretch takes its S501 from the route parts table and its S303
        // from the palette's use code.
        if (run.remembered.set) {
            for (std::size_t i = 0; i < kRememberedKeys.size(); ++i)
                SetPresent(list, kRememberedKeys[i], run.remembered.values[i]);
        } else {
            std::wstring number;
            (void)DuctCore_ReadRoutePartsTable(v.division, v.use, L"S501", number);
            SetPresent(list, L"S501", number);
            SetPresent(list, L"S303", v.useCode);
        }
        std::wstring ssp1 = old.ssp1;
        // Leaving KAKU gives zero sizes by kind: "0x0x0" for a tee, "0x0x0x0" for a cross, "0x0"
        // for the rest. Leaving MARU empties the item, and without a shape change the old value
        // stays.
        if (ShapeBeingLeft() == 1)
            ssp1 = kind == kTeeKind ? L"0x0x0" : kind == kCrossKind ? L"0x0x0x0" : L"0x0";
        else if (ShapeBeingLeft() == 2)
            ssp1.clear();
        SetPresent(list, L"SSP1", ssp1);
    }
    DuctCore_SetAttrSTYP(list, v.type);
    DuctCore_SetAttrSZAI(list, v.material);
    DuctCore_SetAttrS458(list, v.material);
    DuctCore_SetAttrBD1(list, v.busDuct);
    // Fittings take the palette's duct scale here, while pieces and stands got their old $P01 back
    // above. Parts of kind 0 get neither.
    if (kind != 0 && kind != kPieceKind && kind != kStandKind)
        DuctCore_SetAttrP01(list, TrimmedNumber(v.ductScale));
    return list;
}

// Reads from the list just written to the piece, so the fittings take over its new values and not
// those it had before.
void RememberPiece(const host::StringList& list, ChangeRun& run)
{
    run.remembered.set = true;
    for (std::size_t i = 0; i < kRememberedKeys.size(); ++i)
        run.remembered.values[i] = AttrItemValue(list, kRememberedKeys[i]);
}

// The part's parameter list as the run finds it; none when the part has no list.
using PartPara = std::optional<host::StringList>;

PartPara ReadPartPara(ObjectId part)
{
    host::StringList para;
    // No record is kept apart from an empty one: a part without a list is given none later, and
    // its line weight comes from the part itself.
    if (!ReadDuctParaRecord(part, para))
        return std::nullopt;
    return para;
}

// "部品配置:" not 0, or no parameter list: the part keeps its own line weight in its link.
bool KeepsOwnLineWeight(const PartPara& para)
{
    if (!para)
        return true;
    std::wstring placed;
    return DuctCore_GetParaValue(*para, L"部品配置:", placed) == 0 && host::WtoI(placed) != 0;
}

std::wstring LinkField5(int kind, const OldPartValues& old, const PartPara& para)
{
    // Pieces carry their shape, "1" for rectangular and "0" for round, as it will be after the
    // change. Stands carry "3", and fittings the view number from their parameter list.
    if (kind == kPieceKind)
        return ResultIsRectangular(old) ? L"1" : L"0";
    if (kind == kStandKind)
        return L"3";
    std::wstring view;
    if (para)
        (void)DuctCore_GetParaValue(*para, L"VsNo:", view);
    return host::Format(L"%d", host::WtoI(view));
}

// The hatching item of the part's parameter list, written back.
void UpdateHatchItem(ObjectId part, host::StringList para, const BatchChangeValues& values)
{
    std::wstring hatch;
    // With no hatch value yet, the item gets the palette's pattern. If it is missing altogether it
    // goes right behind the material item, or to the end without one: A, material, B becomes A,
    // material, Hatch, B.
    if (DuctCore_GetParaValue(para, L"Hatch:", hatch) != 0 || hatch.empty()) {
        const std::wstring materialKey = LoadText(res::kMaterialKey);
        auto at = std::find_if(para.begin(), para.end(), [&](const std::wstring& item) {
            return item.starts_with(materialKey);
        });
        const std::wstring item = L"Hatch:" + values.hatchPattern;
        // An empty item is filled where it stands rather than doubled.
        auto existing = std::find_if(para.begin(), para.end(), [](const std::wstring& entry) {
            return entry.starts_with(L"Hatch:");
        });
        if (existing != para.end())
            *existing = item;
        else
            para.insert(at == para.end() ? para.end() : at + 1, item);
    } else {
        (void)DuctCore_SetParaValue(
            para, L"Hatch:", DuctView_IsNoHatchFitting(part) == 1 ? L"ANSI31" : values.hatchPattern);
    }
    (void)StoreDuctParaRecord(part, para);
}

void ApplyLineProperties(ObjectId part, int kind, const host::StringList& fields,
                         const PartPara& para, const ChangeRun& run)
{
    // Starts from the drawing's current settings. A double-line part is switched to a continuous
    // line with the duct line weight instead.
    std::wstring linetype = run.currentLinetype;
    int lineWeight = run.currentLineWeight;
    if (DoubleLineFlagOf(fields) == L"1") {
        linetype = L"CONTINUOUS";
        lineWeight = static_cast<int>(gblComn_ductLineWeight);
    }
    if (para) {
        // The list is passed by value and stored by this call. That is also how the type number
        // ChangePart put into it reaches the drawing.
        UpdateHatchItem(part, *para, run.values);
    } else {
        // A part without a parameter list keeps its own line weight, which overwrites the one
        // chosen above. The layer and linetype read along with it are not used.
        std::wstring layer, ownLinetype;
        int colour = 0;
        (void)RootComn_GetRootLineInfo(part, nullptr, layer, ownLinetype, lineWeight, colour);
    }
    DuctCore_SetEntityLayer(part, run.currentLayer, linetype, lineWeight, run.currentColour);
    // A stand duct drawn without its standpipe keeps its own properties.
    if (kind != kStandKind || DuctView_HasStandpipeEntity(part) != 0)
        KxComn_ExChangeProperties(part, 0);
    DuctView_SetHideMarkColor(part, 0);
}

// The records of one part; false when the part does not change.
bool ChangePart(ObjectId part, ChangeRun& run)
{
    // Rewrites a part's link and attribute records and its line properties. The geometry follows
    // afterwards, when RebuildRoute runs over the whole stretch.
    host::StringList fields = ChangeLinkFields(part);
    if (fields.empty())
        return false;
    // An empty division field is filled in from the part's shape for the comparison below. Only
    // the local copy changes; the link record is written anew further down.
    if (DuctOptions().rvmEngineVariant && fields.size() > 1 && fields[1].empty()) {
        const std::wstring shape = ChangeAttr(part, L"S016");
        if (shape == L"KAKU")
            fields[1] = LoadText(res::kRectDivisionName);
        else if (shape == L"MARU")
            fields[1] = LoadText(res::kRoundDivisionName);
    }
    // Field 1 is the division and field 3 the use code, in the layout BatchChangeLinkRecord
    // writes. Both must match the first picked part; a branch tee needs only the same use code, so
    // it may differ in division.
    const bool sameRoute = ChangeField(fields, 1) == ChangeField(run.firstFields, 1) &&
                           ChangeField(fields, 3) == ChangeField(run.firstFields, 3);
    const bool branchTee = IsDuctBranchTeePart(part) &&
                           ChangeField(fields, 3) == ChangeField(run.firstFields, 3);
    if (!sameRoute && !branchTee)
        return false;
    const int kind = DuctCore_GetPartKindDetail(part);
    // The table is chosen before the shape conversion below, from the name and parameters the part
    // has at this moment.
    const std::wstring table = PartTableOf(part, run);
    if (ShapeBeingLeft() != 0)
        DuctView_ConvertFittingShape(part);
    const bool fitting = kind != kPieceKind && kind != kStandKind && kind != 0;
    if (fitting)
        DuctView_SetSingleLineScale(run.values.ductScale, part);
    // The list after its own edits, read once for the rest of the part's change.
    PartPara para = ReadPartPara(part);
    // A fitting rebuilt for the new type takes its type number (the material item), so that the
    // rebuild draws it from the new type's folders.
    if (fitting && para) {
        // The number goes only into the list in memory, added if the material item is missing. It
        // is stored later, together with the hatch item, in ApplyLineProperties.
        const std::wstring typeText = host::Format(L"%d", run.typeNumber);
        if (DuctCore_SetParaValue(*para, LoadText(res::kMaterialKey), typeText) != 0)
            para->push_back(LoadText(res::kMaterialKey) + typeText);
    }
    // Must come before the attribute record is written below, since NewAttrList takes the kept
    // values from here.
    const OldPartValues old = ReadOldValues(part);

    std::wstring singleWeight = run.values.singleLineWeight;
    std::wstring doubleWeight = run.values.doubleLineWeight;
    if (KeepsOwnLineWeight(para)) {
        std::wstring layer, linetype;
        int lineWeight = 0, colour = 0;
        (void)RootComn_GetRootLineInfo(part, nullptr, layer, linetype, lineWeight, colour);
        // A part that keeps its own line weight has it in both fields of the link, for single and
        // double line alike.
        singleWeight = doubleWeight = DuctCore_LineWeightToText(lineWeight);
    }
    // The double-line flag is carried over from the old record, so changing the palette values
    // does not switch the part between single and double line.
    const host::StringList link{BatchChangeLinkRecord(run.values, LinkField5(kind, old, para),
                                                      singleWeight, doubleWeight,
                                                      DoubleLineFlagOf(fields))};
    (void)ApiComn_appendAttributesArray(part, kxcomn::kLinkApp, &link, false);

    const host::StringList attrs = NewAttrList(kind, table, old, run);
    // Without a new list the old attribute record stays, and the part is not remembered for later
    // fittings either.
    if (!attrs.empty()) {
        (void)ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, &attrs, false);
        if ((kind == kPieceKind || kind == kStandKind) && !run.remembered.set)
            RememberPiece(attrs, run);
    }
    ApplyLineProperties(part, kind, fields, para, run);
    return true;
}

// The fallback covers a missing variable as well as one that holds no integer.
int HeaderIntOf(const host::Database& db, const wchar_t* name, int fallback)
{
    if (auto value = db.HeaderVar(name))
        return host::IntOf(value->value).value_or(fallback);
    return fallback;
}

ChangeRun StartRun(const BatchChangeValues& values, ObjectId firstPicked)
{
    ChangeRun run;
    run.values = values;
    // Taken before any part changes. The first pick's own link record is rewritten during the run,
    // and parts handled after it must still be compared with the old values.
    run.firstFields = ChangeLinkFields(firstPicked);
    run.currentLayer = host::GetVarString(L"CLAYER");
    run.currentLinetype = host::GetVarString(L"CELTYPE");
    if (const host::Database* db = host::WorkingDatabase()) {
        run.currentLineWeight = HeaderIntOf(*db, L"CELWEIGHT", -1);
        run.currentColour = HeaderIntOf(*db, L"CECOLOR", 256);
    }
    // The name of the first picked part decides for the whole stretch which of the two rebuilds
    // runs.
    run.multiLine = PartNameOf(firstPicked).starts_with(L"RTM");
    run.typeNumber =
        DuctCore_ReadTypeFile(values.division, values.use, values.type, values.material);
    return run;
}

void RebuildRoute(const ChangeRun& run, const ObjectIdList& stretch, ObjectId firstPicked,
                  int pickCount)
{
    double scale = 0.0;
    (void)KxComn_GetScale(&scale);
    const double factor = BatchChangeDisplayFactor(scale);
    // The switch reads its first id as the picked part.
    ObjectIdList copy = stretch;
    // Moves the first pick to the front and keeps the order of the others. Example: A, B, P, C
    // becomes P, A, B, C.
    if (auto at = std::find(copy.begin(), copy.end(), firstPicked); at != copy.end())
        std::rotate(copy.begin(), at, at + 1);
    // A reference to the shared command state, set only while the rebuild runs, so other code can
    // tell that it is in progress.
    bool& running = DuctCommands().ductChangeRunning;
    running = true;
    if (run.multiLine)
        ChgeComn_SwitchToDouble(copy, factor, pickCount);
    else
        ChgeComn_SwitchToSingle(copy, factor, pickCount);
    running = false;
}

}  // namespace

std::wstring BatchChangeLinkRecord(const BatchChangeValues& values, const std::wstring& field5,
                                   const std::wstring& singleWeight,
                                   const std::wstring& doubleWeight,
                                   const std::wstring& doubleLineFlag)
{
    // The array index equals the field number in the record. Field 0 is the fixed "2" written
    // below, and field 4 has no value and is written empty.
    const std::array<const std::wstring*, 11> fields = {
        nullptr,       &values.division,       &values.use,    &values.useCode,
        nullptr,       &field5,                &values.singleLinetype, &singleWeight,
        &values.doubleLinetype, &doubleWeight, &doubleLineFlag};
    std::wstring record = L"2|";
    // Every field ends with a bar, the last one included. Example: division D, use U, code C and
    // field5 "1" begin the record as "2|D|U|C||1|". The double-line flag comes last, where
    // DoubleLineFlagOf looks for it.
    for (std::size_t i = 1; i < fields.size(); ++i)
        record += (fields[i] != nullptr ? *fields[i] : std::wstring()) + L"|";
    return record;
}

// Scales from 1 up to 30 and from 100 up to 200 count as they are, from 30 up to 100 times 1.25,
// and all others times 0.8; the result is divided by 100. Examples: 20 gives 0.2, 50 gives 0.625,
// 100 gives 1.0 and 250 gives 2.0. The lower bound of each range belongs to it, the upper one does
// not.
double BatchChangeDisplayFactor(double scale)
{
    double value = scale * 0.8;
    if ((scale >= 1.0 && scale < 30.0) || (scale >= 100.0 && scale < 200.0))
        value = scale;
    else if (scale >= 30.0 && scale < 100.0)
        value = scale * 1.25;
    return value / 100.0;
}

// Returns the null id when no part is on a locked layer, and that is what the caller tests for.
ObjectId FirstLockedPart(const ObjectIdList& parts)
{
    for (const ObjectId id : parts)
        if (KxceComn_CheckEntityLayerLock(id, false) != 0)
            return id;
    return {};
}


// Runs in a fixed order: selection, lock check, shared values, records of every part, and then the
// rebuild, which works from those records. A cancel or a locked layer ends it before anything is
// written.
void RunBatchChange(const BatchChangeValues& values)
{
    PostActivateToDocument();
    const std::optional<ChangeSelection> selection = SelectStretch(values);
    if (!selection)
        return;
    // Every layer is checked before the first record changes: a locked part met half-way would
    // leave records and geometry at odds.
    if (!FirstLockedPart(selection->stretch).IsNull())
        return;
    ChangeRun run = StartRun(values, selection->picked.front());
    // The parts go in stretch order, which decides the piece that later fittings copy from. A part
    // that belongs to another route is passed over here but stays in the stretch for the rebuild.
    for (const ObjectId part : selection->stretch)
        (void)ChangePart(part, run);
    RebuildRoute(run, selection->stretch, selection->picked.front(),
                 static_cast<int>(selection->picked.size()));
    // Automatic hiding applies only to a one-pick run and only to the route pieces in it.
    if (selection->picked.size() == 1) {
        for (const ObjectId id : selection->stretch)
            if (DuctCore_GetPartKind(id) == kPieceKind)
                (void)KxceComn_AutoHideEntity(id);
    }
    // The 3D view gets the stretch the run changed, of one pick or of two.
    KxceComn_Suspend3D(1, false);
    ObjectIdList changed = selection->stretch;
    KxceComn_Draw3DList(changed, 2, 1);
    // Ends the suspension begun above, so the whole list is queued while the 3D view is held.
    KxceComn_Suspend3D(0, true);
}

}  // namespace tarvo::duct

// Command entry: without a duct palette there are no values to apply, and nothing happens.
void DuctView_ChangeRoute()
{
    const CDuctView* palette = tarvo::duct::DuctPalette();
    if (palette == nullptr)
        return;
    tarvo::duct::RunBatchChange(tarvo::duct::ValuesOf(*palette));
}
