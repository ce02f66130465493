// The records the palette adds to a part it places: levels, riser records, pipe ports, table
// flags, extended data, element names and the names of route symbols in side views.
#include "tarvo/equipment/palette/kiki_attribute_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "tarvo/common/routines/part_reads.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <cwctype>

namespace tarvo::equipment {
namespace {

namespace ctl = tarvo::duct::controls;

using tarvo::duct::AttrItemValue;
using tarvo::duct::SetOrAppendAttr;

constexpr const wchar_t* kRiserFollowingPrefix = L"PQV10001";
constexpr const wchar_t* kPipeSizePrefix = L"PQV10031";

// The carbon-steel series: a diameter up to the bound has the nominal size and outer diameter of
// its row; from 350 on the nominal size is the diameter truncated.
struct PipeSizeRow {
    // The bound is inclusive, so 50 still belongs to the row for 50 and 50.1 goes to the row for
    // 65.
    double upTo;
    int nominal;  // 0: the diameter truncated
    double outer;
};
// The rows must stay in rising order, since PipeSizeOfDiameter takes the first one whose bound is
// not exceeded.
constexpr PipeSizeRow kPipeSizes[] = {
    {15, 15, 21.7},     {20, 20, 27.2},     {25, 25, 34.0},     {32, 32, 42.7},
    {40, 40, 48.6},     {50, 50, 60.5},     {65, 65, 76.3},     {80, 80, 89.1},
    {100, 100, 114.3},  {125, 125, 139.8},  {150, 150, 165.2},  {200, 200, 216.3},
    {225, 225, 241.8},  {250, 250, 267.4},  {300, 300, 318.5},  {350, 0, 355.6},
    {400, 0, 406.4},    {450, 0, 457.2},    {500, 0, 508.0},    {550, 0, 558.8},
    {600, 0, 609.6},
};

// The table ("|"-separated) as names and values in turns; empty when it cannot be read.
host::StringList TableFields(const std::wstring& tablePath)
{
    host::StringList fields;
    if (tablePath.empty() ||
        KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

// Reads the file again on every call; an unreadable table is searched as an empty list.
std::wstring TableValue(const std::wstring& tablePath, const wchar_t* id)
{
    const host::StringList fields = TableFields(tablePath);
    return CAttributeData().GetValueAtt(&fields, id);
}

// An entity without the record gives an empty list, so callers can look up values without a
// separate test.
host::StringList AttributesOf(host::ObjectId entity)
{
    return hostutil::XDataStrings(entity, kxcomn::kAttributeApp).value_or(host::StringList());
}

bool BeginsCaseless(const std::wstring& text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() &&
           host::EqualCaseless(std::wstring_view(text).substr(0, prefix.size()), prefix);
}

// Replaces the entry's value; an absent entry is not added.
void SetExisting(host::StringList& list, const std::wstring& id, const std::wstring& value)
{
    (void)CAttributeData().SetAtAtt(&list, id + L"|", value);
}

// Separators at the end count: "A|B|" gives "A", "B" and an empty field. An empty text gives one
// empty field, so the result has at least one entry.
host::StringList SplitAt(const std::wstring& text, wchar_t separator)
{
    host::StringList fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        fields.push_back(text.substr(start, at - start));
        if (at == std::wstring::npos)
            return fields;
        start = at + 1;
    }
}

// Index of the entry whose ID is id; -1 when none.
int EntryIndex(const host::StringList& list, const std::wstring& id)
{
    // The bar is part of the comparison, so looking for "SPP1" does not hit an entry that begins
    // "SPP10|".
    const std::wstring head = id + L"|";
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].compare(0, head.size(), head) == 0)
            return static_cast<int>(i);
    return -1;
}

// One level of the riser search: the symbols connected to part. A symbol without a record is
// passed over; one whose record does not pass has its own symbols tried when deeper is set.
bool SearchConnectedRisers(host::ObjectId part, host::StringList& attributes,
                           host::ObjectId& riser, bool deeper)
{
    // Passing deeper as false in the inner call limits the search to two levels, so a ring of
    // connected symbols cannot make it run on. The attributes argument is overwritten by every
    // record looked at, and holds the riser's record only when the result is true.
    const int kind = tarvo::RouteKindOf(part);
    // A part without a positive route kind is looked up as kind 1.
    const host::ObjectId group = RuleComn_getGroupID(part, kind > 0 ? kind : 1);
    host::ObjectIdList symbols;
    if (group.IsNull() || RootComn_GetConnectBlock3(group, part, symbols, nullptr, 2, 0) != 0)
        return false;
    for (const host::ObjectId symbol : symbols) {
        auto record = hostutil::XDataStrings(symbol, kxcomn::kAttributeApp);
        if (!record)
            continue;
        attributes = *record;
        if (IsMakerRecord(attributes)) {
            riser = symbol;
            return true;
        }
        if (deeper && SearchConnectedRisers(symbol, attributes, riser, false))
            return true;
    }
    return false;
}

// The riser's link view: field 5 of its KX_LINK, 22 read as 6 and 24 as 5; none without one.
std::optional<int> RiserLinkView(host::ObjectId riser)
{
    const auto link = hostutil::XDataStrings(riser, kxcomn::kLinkApp);
    if (!link || link->empty())
        return std::nullopt;
    const host::StringList fields = SplitAt(link->front(), L'|');
    // The field is at index 5, so at least six fields are needed. "0|||A|F|24|" has "24" there and
    // gives view 5.
    if (fields.size() <= 5)
        return std::nullopt;
    const int view = host::WtoI(fields[5]);
    return view == 22 ? 6 : view == 24 ? 5 : view;
}

// The dragged part shown in the riser's view: the part block rebuilt for it, styled as the
// palette's part, its preview figure and view table renewed, and the drag's previews replaced.
// A part whose block cannot be built for the view keeps its preview and only follows the riser.
void ShowPartInView(CKikiDlg& palette, dragdata& data)
{
    std::unique_ptr<host::Entity> part;
    // Nothing of the palette or the drag has been changed yet, so returning here keeps the old
    // preview whole.
    if (BuildPartBlockForView(palette, part, L"KK") != 0 || !part)
        return;
    if (auto* reference = host::Cast<host::BlockReference>(part.get())) {
        palette.PreparePartMembers(*reference, palette.m_layer, palette.m_colourIndex,
                                   palette.m_linetype, false);
        // Emptied first so that figures of the former view do not stay beside those of the new
        // one.
        KikiPlacement().previewList.clear();
        palette.WritePreviewFigure(*reference, KikiPlacement().previewList);
    }
    palette.AddLayerChoice(palette.m_layer);
    if (!palette.m_layer.empty())
        (void)ApiComn_SetLayer(part.get(), palette.m_layer.c_str());
    (void)ApiComn_SetColor(part.get(), host::WtoI(palette.m_colourIndex));
    (void)KikiDlg_SetPartLinetype(*part, palette.m_linetype);
    palette.BuildViewList();
    // The drag named in the data goes first and the palette's own drag is the fallback. With
    // neither, the part is freed on return.
    CDrag* drag = data.drag != nullptr ? data.drag : palette.m_drag;
    if (drag != nullptr) {
        // The old previews go before the new part is appended, and release() hands the part over
        // to the drag.
        drag->RemoveAll(1);
        (void)drag->Append(part.release());
    }
}

// The prefix of a route symbol by its link kind, class and view; null when none applies.
const wchar_t* SymbolPrefix(const std::wstring& name, int linkKind, int partClass, int view)
{
    // This range check also keeps the column index within the five-entry tables below.
    if (view < 1 || view > 6)
        return nullptr;
    // Views 1 and 2 share column 0, view 3 gives 1 and view 6 gives 4.
    const int column = view <= 2 ? 0 : view - 2;  // 0: views 1 and 2, then 3, 4, 5, 6
    // The fourth letter separates variants, such as "H" in "RBTH-200". A shorter name gives a null
    // character, which matches no variant.
    const wchar_t fourth = name.size() > 3 ? name[3] : L'\0';
    if (linkKind == 1) {
        if (partClass == 2 || partClass == 5) {
            // The null in column 0 is not reached, because that column is answered by the fourth
            // letter in the return below.
            static constexpr const wchar_t* kElbows[] = {nullptr, L"RBSLD", L"RBSLD", L"RBSLU",
                                                         L"RBSLD"};
            return column == 0 ? (fourth == L'4' ? L"RBL4" : L"RBL9") : kElbows[column];
        }
        if (partClass == 3 || partClass == 6) {
            static constexpr const wchar_t* kTees[] = {L"RBT9", L"RBST9", L"RBST9", L"RBSTU",
                                                       L"RBSTU"};
            return kTees[column];
        }
        return nullptr;
    }
    if (linkKind != 2)
        return nullptr;
    if (partClass == 2 || partClass == 51) {
        static constexpr const wchar_t* kElbows[] = {L"RBL", L"RBSLU", L"RBSLD", L"RBSLD",
                                                     L"RBSLU"};
        return kElbows[column];
    }
    if (partClass != 3 && partClass != 52 && partClass != 53)
        return nullptr;
    static constexpr const wchar_t* kPlainTees[] = {L"RBT", L"RBSTR", L"RBSTR", L"RBSTD", L"RBSTU"};
    static constexpr const wchar_t* kHighTees[] = {L"RBTH", L"RBSTH", L"RBSTH", L"RBSTD",
                                                   L"RBSTU"};
    static constexpr const wchar_t* kLowTees[] = {L"RBTD", L"RBSTN", L"RBSTN", L"RBSTD", L"RBSTU"};
    // The variants differ only in columns 0 to 2; the last two columns hold the same prefixes in
    // all three tables.
    if (fourth == L'H')
        return kHighTees[column];
    if (fourth == L'D')
        return kLowTees[column];
    return kPlainTees[column];
}

}  // namespace

// A diameter of 60 falls in the row for 65 and gives 65 with 76.3 outside. One of 330 falls in the
// row for 350 and gives 330 with 355.6. Above 600 there is no row, so 700 gives 700 for both.
PipeSize PipeSizeOfDiameter(double diameter)
{
    for (const PipeSizeRow& row : kPipeSizes)
        if (diameter <= row.upTo)
            return {row.nominal != 0 ? row.nominal : static_cast<int>(diameter), row.outer};
    return {static_cast<int>(diameter), diameter};
}

void WriteLevelRecords(const CKikiDlg& palette, host::StringList& list, bool clearLevel)
{
    // The level edit is the sign that the palette has level fields; without it the list is left as
    // it is.
    if (palette.m_elEdit.IsNull())
        return;
    // Clearing affects the level alone. The floor's own height and its name are written either
    // way.
    const std::wstring level = clearLevel ? std::wstring() : palette.m_elEdit.Text();
    const std::wstring floor =
        palette.m_floorCombo.IsNull()
            ? std::wstring()
            : ctl::ItemText(palette.m_floorCombo, ctl::Selection(palette.m_floorCombo));
    SetOrAppendAttr(list, L"SELV", level, L"SELV|%s|6|0|99|1|");
    SetOrAppendAttr(list, L"SELD", KxceComn_FormatReal(palette.m_floorLevel, 2),
                    L"SELD|%s|6|0|99|1|");
    SetOrAppendAttr(list, L"SFLN", floor, L"SFLN|%s|6|0|99|1|");
}

// The folder text decides which path is current, so it must change together with tablePaths[1];
// SetCurrentPartFolder does both. The result refers to the shared placement state and changes with
// it.
const std::wstring& CurrentPartTable(const CKikiDlg& palette)
{
    const KikiCurrentPart& part = KikiPlacement().currentPart;
    return palette.m_work.partFolderText.empty() ? part.tablePaths[0] : part.tablePaths[1];
}

void SetCurrentPartFolder(CKikiDlg& palette, const std::wstring& relativeFolder,
                          const std::wstring& folderTable)
{
    palette.m_work.partFolderText = relativeFolder;
    KikiPlacement().currentPart.tablePaths[1] = folderTable;
}

// The symbol is read from SDNM for a double-line part and from SSNM otherwise. An unreadable table
// gives an empty symbol, which does not match a prefix with letters in it.
bool TableSymbolBeginsWith(const std::wstring& tablePath, int doubleLine,
                           const std::wstring& prefix)
{
    const std::wstring symbol = TableValue(tablePath, doubleLine != 0 ? L"SDNM" : L"SSNM");
    return symbol.compare(0, prefix.size(), prefix) == 0 && symbol.size() >= prefix.size();
}

bool IsRiserFollowingPart(const CKikiDlg& palette)
{
    return TableSymbolBeginsWith(CurrentPartTable(palette), KikiPlacement().currentPart.doubleLine,
                                 kRiserFollowingPrefix);
}

// Asks the part's first table even when a folder is set, unlike IsRiserFollowingPart, which
// follows the folder.
bool IsRiserFollowingTablePart()
{
    const KikiCurrentPart& part = KikiPlacement().currentPart;
    return TableSymbolBeginsWith(part.tablePaths[0], part.doubleLine, kRiserFollowingPrefix);
}

bool IsPipeSizePart(const CKikiDlg& palette)
{
    return TableSymbolBeginsWith(CurrentPartTable(palette), KikiPlacement().currentPart.doubleLine,
                                 kPipeSizePrefix);
}

// The SMFG entry must have a value that does not begin with "RATE" in any letter case: "SMFG|ABC|"
// passes, while "SMFG||" and "SMFG|rate5|" do not.
bool IsMakerRecord(const host::StringList& attributes)
{
    const int at = EntryIndex(attributes, L"SMFG");
    if (at < 0)
        return false;
    const host::StringList fields = SplitAt(attributes[at], L'|');
    const std::wstring value = fields.size() > 1 ? fields[1] : std::wstring();
    return !value.empty() && !BeginsCaseless(value, L"RATE");
}

// Only a part whose name begins with "RBRD" is considered. Its own record is tried first and the
// connected symbols after that, so riser may differ from entity. Use attributes only after a true
// result, since a failed search can leave another record in it.
bool FindRiserRecords(host::ObjectId entity, host::StringList& attributes, host::ObjectId& riser)
{
    if (!BeginsCaseless(tarvo::PartNameOf(entity), L"RBRD"))
        return false;
    if (auto own = hostutil::XDataStrings(entity, kxcomn::kAttributeApp)) {
        attributes = *own;
        if (IsMakerRecord(attributes)) {
            riser = entity;
            return true;
        }
    }
    return SearchConnectedRisers(entity, attributes, riser, true);
}

int TrackRiserUnderCursor(CKikiDlg& palette, dragdata& data, host::ObjectId entity, int& found)
{
    // For other parts the riser fields of the palette are left exactly as they were.
    if (!IsRiserFollowingPart(palette))
        return 0;
    // The former riser is dropped before the new search, so moving the cursor off a riser also
    // ends the following.
    found = 0;
    palette.m_riserFound = 0;
    palette.m_contactKind = 0;
    palette.m_riserId = nullptr;
    host::StringList attributes;
    host::ObjectId riser = entity;
    if (!FindRiserRecords(entity, attributes, riser))
        return 0;
    // The drag goes on with the riser found, which may be a neighbour of the entity under the
    // cursor.
    data.locate.id = riser;
    palette.m_riserFound = palette.m_contactKind = 1;
    // The palette keeps the id: the drag puts the picked entity back into its record, and the
    // riser may be a symbol connected to it.
    palette.m_riserHeld = riser;
    palette.m_riserId = &palette.m_riserHeld;
    if (const std::optional<int> view = RiserLinkView(riser)) {
        palette.m_partView = *view;
        // A view number outside 1 to 6 is still stored in m_partView, but the part is not rebuilt
        // for it.
        if (*view >= 1 && *view <= 6)
            ShowPartInView(palette, data);
    }
    return 1;
}

// Null unless the drag has located something, a riser is in contact and the part is one that
// follows risers.
host::ObjectId FollowedRiser(const CKikiDlg& palette, const dragdata& data)
{
    if (data.locate.ids.empty() || palette.m_contactKind != 1 || palette.m_riserId == nullptr ||
        !IsRiserFollowingPart(palette))
        return {};
    return *palette.m_riserId;
}

// True means a riser is being followed, not that the position was read: if the riser cannot be
// opened, x, y and the rotation keep the caller's values.
bool RiserDragPosition(CKikiDlg& palette, const dragdata& data, double& x, double& y,
                       double& rotationDeg)
{
    const host::ObjectId riser = FollowedRiser(palette, data);
    if (riser.IsNull())
        return false;
    if (auto reference = host::OpenForRead<host::BlockReference>(riser)) {
        x = reference->Position().x;
        y = reference->Position().y;
        rotationDeg = reference->RotationRad() * 180.0 / std::numbers::pi;
    }
    // A height typed by the user wins over the riser's S401 value.
    if (!KikiPlacement().heightTyped)
        palette.m_height = host::WtoF(AttrItemValue(AttributesOf(riser), L"S401|"));
    return true;
}

// True is returned only together with skip = 1, when the part needs a riser and has none. After a
// successful copy the result is false, the same as for a part that this does not concern.
bool CopyRiserRecords(CKikiDlg& palette, host::StringList& attributes, int& skip)
{
    if (palette.m_compact != 0 || palette.m_mode != 5 || !IsRiserFollowingPart(palette))
        return false;
    if (palette.m_riserId == nullptr || palette.m_riserId->IsNull()) {
        skip = 1;
        return true;
    }
    const host::StringList riser = AttributesOf(*palette.m_riserId);
    SetOrAppendAttr(attributes, L"SNAM", AttrItemValue(riser, L"SNAM|"), L"%s|%s|6|0|99|1|");
    palette.m_height = host::WtoF(AttrItemValue(riser, L"S401|"));
    // These three are replaced only where the list already has them, as it does once
    // WriteLevelRecords has run on it.
    for (const wchar_t* id : {L"SELV", L"SELD", L"SFLN"})
        SetExisting(attributes, id, AttrItemValue(riser, std::wstring(id) + L"|"));
    // Each riser serves one placement; the next copy has to find its riser again.
    ReleaseRiser(palette);
    return false;
}

// Clearing the pointer is enough, because the readers here reach the id through it and not through
// m_riserHeld.
void ReleaseRiser(CKikiDlg& palette)
{
    palette.m_riserId = nullptr;
}

void WritePipePortRecords(const CKikiDlg& palette, host::StringList& attributes)
{
    if (IsPipeSizePart(palette))
        WritePortRecordsOfSize(attributes);
}

// The size comes from the part's SSD0 entry, and without one nothing is written. An absent port
// entry is added. An existing one is changed only if its value has exactly seven comma-separated
// parts, so a port in another form is left alone.
void WritePortRecordsOfSize(host::StringList& attributes)
{
    const int sizeAt = EntryIndex(attributes, L"SSD0");
    if (sizeAt < 0)
        return;
    const host::StringList sizeFields = SplitAt(attributes[sizeAt], L'|');
    const PipeSize size = PipeSizeOfDiameter(host::WtoF(sizeFields.size() > 1 ? sizeFields[1]
                                                                             : std::wstring()));
    // For SSD0 of 50 the outer diameter is 60.5, so the length is 60.5 x 0.8 + 55 = 103.4.
    const double portLength = size.outer * 0.8 + 25 + 30;  // L = D x 0.8 + 25 + 30

    if (const int at = EntryIndex(attributes, L"SPP1"); at < 0) {
        attributes.push_back(
            host::Format(L"SPP1|P,,,,%d,%f,E|6|0|99|1|", size.nominal, portLength));
    } else if (const host::StringList port = SplitAt(AttrItemValue(attributes, L"SPP1|"), L',');
               port.size() == 7) {
        // Only the fifth and sixth parts, size and length, are renewed; the first four and the
        // last stay as they were.
        SetExisting(attributes, L"SPP1",
                    host::Format(L"%s,%s,%s,%s,%d,%f,%s", port[0].c_str(), port[1].c_str(),
                                 port[2].c_str(), port[3].c_str(), size.nominal, portLength,
                                 port[6].c_str()));
    }
    if (const int at = EntryIndex(attributes, L"SPP2"); at < 0) {
        attributes.push_back(host::Format(L"%s|P,,,,%f,0,D|6|0|99|1|", L"SPP2", size.outer));
    } else if (const host::StringList port = SplitAt(AttrItemValue(attributes, L"SPP2|"), L',');
               port.size() == 7) {
        // Here the sixth part is kept too and only the fifth is renewed.
        SetExisting(attributes, L"SPP2",
                    host::Format(L"%s,%s,%s,%s,%d,%s,%s", port[0].c_str(), port[1].c_str(),
                                 port[2].c_str(), port[3].c_str(), size.nominal, port[5].c_str(),
                                 port[6].c_str()));
    }
}

void CopyEquipmentAttributes(const host::StringList& namesAndValues,
                             const host::StringList& numbered, host::StringList& attributes)
{
    // Names and values alternate. The i + 1 bound ignores a last name that has no value.
    for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2)
        SetExisting(attributes, namesAndValues[i], namesAndValues[i + 1]);
    // The position gives the name, so the first text goes to SC01. An empty text leaves its entry
    // unchanged but still uses up its number.
    for (std::size_t i = 0; i < numbered.size(); ++i)
        if (!numbered[i].empty())
            SetExisting(attributes, host::Format(L"SC%02d", static_cast<int>(i + 1)),
                        numbered[i]);
}

int ReadTableInteger(const std::wstring& tablePath)
{
    return host::WtoI(TableValue(tablePath, L"SPLT"));
}

// Gives 1 or -1 and never 0, so the result must be compared and not used as a truth value.
int IsWallTable(const std::wstring& tablePath)
{
    return host::EqualCaseless(TableValue(tablePath, L"SPOS"), L"WALL") ? 1 : -1;
}

int IsWallPart(host::ObjectId entity)
{
    return host::EqualCaseless(AttrItemValue(AttributesOf(entity), L"SPOS|"), L"WALL") ? 1 : -1;
}

// With a null list the data consists of the application name alone. The result is 0 whatever the
// registration and the write report.
int SetXDataStrings(host::Entity& entity, const std::wstring& app, const host::StringList* list)
{
    // An entity not yet added registers the name in the drawing it is going to.
    host::Database* db = entity.GetDatabase() != nullptr ? entity.GetDatabase()
                                                         : host::WorkingDatabase();
    // Extended data needs its application name registered in the drawing, so this comes before the
    // data is set.
    if (db != nullptr)
        (void)host::RegisterApp(*db, app);
    host::CodedList data;
    data.push_back({1001, app});
    if (list != nullptr)
        for (const std::wstring& text : *list)
            data.push_back({1000, text});
    (void)entity.SetXData(data);
    return 0;
}

// The name is written to the block definition and not to the reference, so other references to the
// same block share it.
void WriteElementName(host::ObjectId reference, const std::wstring& name)
{
    host::ObjectId block;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        block = opened->BlockRecordId();
    if (!block.IsNull())
        (void)hostutil::WriteXDataStrings(block, kKxElementApp, {name}, true);
}

// Swaps what stands before the first dash and keeps the rest. "RBL9-100" of link kind 1 and class
// 2 becomes "RBSLD-100" in view 3, and "RBTH-200" of kind 2 and class 3 becomes "RBSTD-200" in
// view 5. An empty result means the name should stay.
std::wstring RouteSymbolNameForView(const std::wstring& name, int linkKind, int partClass,
                                    int view)
{
    if (name.find(L"SEC-") != std::wstring::npos)
        return {};
    const std::size_t dash = name.find(L'-');
    const wchar_t* prefix = SymbolPrefix(name, linkKind, partClass, view);
    if (dash == std::wstring::npos || prefix == nullptr)
        return {};
    return prefix + name.substr(dash);
}

void RenameRouteSymbolForView(const CKikiDlg&, host::ObjectId symbol)
{
    const std::wstring name = tarvo::PartNameOf(symbol);
    const int linkKind = tarvo::RouteKindOf(symbol);
    // Each link kind has its own way of classing a part. Any other kind gets -1, for which
    // SymbolPrefix finds no prefix, so the symbol keeps its name.
    const int partClass = linkKind == 1   ? PipeComn_PgetPartsType(symbol)
                          : linkKind == 2 ? DuctCore_GetPartKindDetail(symbol)
                                          : -1;
    const std::wstring renamed =
        RouteSymbolNameForView(name, linkKind, partClass, KikiPlacement().currentViewNumber);
    if (!renamed.empty())
        WriteElementName(symbol, renamed);
}

}  // namespace tarvo::equipment
