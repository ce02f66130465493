// The floor cleanout on a drain riser.
#include "tarvo/pipe/palette/pipe_view_cleanout.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cwctype>
#include <memory>

namespace {

constexpr wchar_t kCleanoutLayer[] = L"排水器具";
constexpr int kCleanoutColour = 254;
constexpr int kCleanoutGroupKind = 1;
// Both folder constants start and end with a backslash, so they follow the standard-parts setting
// directly and a file name can follow them directly. The link record stores them without that
// prefix.
constexpr wchar_t kCoaFolder[] = L"\\機器\\衛生設備\\排水器具\\02 非防水層用床上掃除口（COA）\\";
constexpr wchar_t kCobFolder[] = L"\\機器\\衛生設備\\排水器具\\03 防水層用床上掃除口（COB）\\";
constexpr wchar_t kPlainCleanout[] = L"\\機器\\衛生設備\\排水器具\\床上掃除口";

std::wstring StandardParts()
{
    return tarvo::ReadSetting(L"環境設定", L"標準部品");
}

// The value of entry id of a part attribute table's rows; empty when missing.
std::wstring TableEntry(const std::vector<host::StringList*>& rows, const wchar_t* id)
{
    // Null rows and rows with fewer than two fields are passed over. The first row with a matching
    // id wins, even if its value is empty.
    for (const host::StringList* row : rows)
        if (row != nullptr && row->size() >= 2 && (*row)[0] == id)
            return (*row)[1];
    return {};
}

// The raw KX_ATTR of a part; empty without one.
host::StringList AttributeRows(host::ObjectId part)
{
    host::StringList rows;
    // Any result other than Found leaves the list empty, so callers can use it without checking a
    // status.
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows) != hostutil::XDataRead::Found)
        rows.clear();
    return rows;
}

// Looks up one element by id and returns its second "|" field; an element "SELV|300|6|0|99|1|"
// gives "300". A failed lookup or an element without a second field gives an empty string.
std::wstring RowValue(const host::StringList& rows, const wchar_t* id)
{
    std::wstring value;
    CAttributeData attributes;
    std::wstring element;
    if (attributes.GetAtAtt(&rows, id, element) != 0)
        return {};
    const host::StringList fields = host::Split(element, L"|");
    return fields.size() >= 2 ? fields[1] : std::wstring();
}

// Needed because a setting that ends in a backslash, joined to a constant that starts with one,
// doubles it. Each step erases one of the pair and resumes the search after the one kept.
void ReplaceDoubledBackslashes(std::wstring& path)
{
    for (std::size_t at = path.find(L"\\\\"); at != std::wstring::npos;
         at = path.find(L"\\\\", at + 1))
        path.erase(at, 1);
}

}  // namespace

int CPipeView_CleanoutType(int mode)
{
    // Mode 1 without the added 10 gives 0, as does any mode not tested here. Types 0 and 1 share
    // the COA folder and part ways in CPipeView_InsertCleanoutPart, which picks the single or the
    // twin drawing.
    if (mode == 2 || mode == 12)
        return 2;
    return mode == 11 ? 1 : 0;
}

PipeCleanoutFiles CPipeView_SetCleanoutFiles(const std::wstring& size, int type)
{
    const std::wstring standard = StandardParts();
    const std::wstring folder = standard + (type == 2 ? kCobFolder : kCoaFolder);
    std::vector<host::StringList*> rows;
    const std::wstring table = tarvo::ReadSetting(L"環境設定", L"ｼｽﾃﾑ") + L"\\掃除口止.csv";
    std::wstring name;
    // The second field is matched against size without regard to case and the third is the part
    // name. For a row with fields "1", "50", "P", size "50" and type 2 give "P-01.dxf" and "P.csv"
    // in the COB folder.
    if (KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr && row->size() >= 3 && host::EqualCaseless((*row)[1], size)) {
                name = (*row)[2];
                break;
            }
    // Runs whether or not the read succeeded. The name was copied out first, so no row is needed
    // afterwards.
    KxComn_RemoveAllFree(rows);
    // The name is empty when the table could not be read, no row has the size, or the matching
    // row's name is blank; all three lead to the plain cleanout.
    if (!name.empty())
        return {host::Format(L"%s%s", folder, host::Format(L"%s-01.dxf", name)),
                folder + name + L".csv"};
    const std::wstring plain = standard + kPlainCleanout;
    return {plain + L"-01.dxf", plain + L".csv"};
}

// With standard parts at "C:\Std", the path "C:\Std\A\X-01.dxf" gives folder "C:\Std\A\",
// relativeFolder "\A\", base "C:\Std\A\X" and viewSuffix "-01".
PipePartPathPieces CPipeView_SplitPartPath(const std::wstring& path)
{
    PipePartPathPieces pieces;
    const std::size_t slash = path.find_last_of(L'\\');
    pieces.folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash) + L"\\";
    const std::wstring standard = StandardParts();
    // The prefix comparison is case-sensitive. A folder outside the standard parts, or an empty
    // setting, leaves relativeFolder equal to the full folder.
    pieces.relativeFolder = !standard.empty() && pieces.folder.starts_with(standard)
                                ? pieces.folder.substr(standard.size())
                                : pieces.folder;
    const std::wstring file = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::wstring lower = host::ToLowerAscii(path);
    // A table path is kept whole as the base, extension included, and has no view suffix.
    if (lower.ends_with(L".csv")) {
        pieces.base = path;
        return pieces;
    }
    const std::size_t dot = file.find_last_of(L'.');
    const std::wstring stem = dot == std::wstring::npos ? file : file.substr(0, dot);
    if (lower.ends_with(L".dxf")) {
        const std::size_t dash = stem.find_last_of(L'-');
        // Only a last dash followed by exactly two digits counts as a view suffix, so "X-1" and
        // "X-001" stay whole in the base. The length test comes first and keeps both index reads
        // inside the stem.
        if (dash != std::wstring::npos && dash + 3 == stem.size() &&
            std::iswdigit(stem[dash + 1]) && std::iswdigit(stem[dash + 2])) {
            pieces.base = pieces.folder + stem.substr(0, dash);
            pieces.viewSuffix = stem.substr(dash);
            return pieces;
        }
    }
    pieces.base = pieces.folder + stem;
    return pieces;
}

int CPipeView_InsertCleanoutPart(host::Entity*& entity, int type, const PipeCleanoutFiles& files)
{
    entity = nullptr;
    const PipePartPathPieces pieces = CPipeView_SplitPartPath(files.drawing);
    const std::wstring table = files.table.empty() ? pieces.base : files.table;
    std::wstring drawing = files.drawing;
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
        const std::wstring single = TableEntry(rows, L"SSNM");
        const std::wstring twin = TableEntry(rows, L"SDNM");
        // The table replaces the drawing only when it names both variants; otherwise the drawing
        // passed in stays. Type 0 takes SSNM, the other types SDNM, and the view suffix of the
        // original drawing is carried over.
        if (!single.empty() && !twin.empty())
            drawing = pieces.folder + (type == 0 ? single : twin) + pieces.viewSuffix + L".dxf";
    }
    KxComn_RemoveAllFree(rows);
    ReplaceDoubledBackslashes(drawing);
    const int made =
        KxComn_makeDxfEntity2(&entity, drawing.c_str(), L"KK", host::Point3d{}, type == 0 ? 0 : 1);
    // Success without an entity becomes -1, so a return of 0 guarantees that entity is set.
    if (made != 0 || entity == nullptr)
        return made != 0 ? made : -1;
    (void)ApiComn_SetLayer(entity, L"0");
    (void)KxComn_UpDateSingleDoubleEntity(entity, type == 0 ? 0 : 1);
    return 0;
}

int CPipeView_PutOnLayer(host::Entity& entity, const std::wstring& layer, int colour)
{
    host::ObjectId id;
    // The record is thawed, switched on and unlocked here, not just created. A colour of 0 leaves
    // the layer's colour alone, which is how the cleanout uses it: its own colour is set on the
    // entity.
    if (KxComn_createLayer(layer.c_str(), &id) == 0)
        if (auto record = host::OpenForWrite<host::LayerRecord>(id)) {
            if (colour > 0)
                (void)record->SetColor(host::Color::FromIndex(colour));
            (void)record->SetFrozen(false);
            (void)record->SetOff(false);
            (void)record->SetFrozenInNewViewports(false);
            (void)record->SetLocked(false);
            (void)record->SetLinetype(L"CONTINUOUS");
            (void)record->SetLineWeight(host::LineWeight::Default);
        }
    (void)entity.SetLayer(layer);
    return 0;
}

int CPipeView_PlaceFloorCleanout(host::ObjectId riser, const std::vector<host::Point3d>& points,
                                 const std::wstring& size, double mountingHeight, int mode)
{
    const int type = CPipeView_CleanoutType(mode);
    const PipeCleanoutFiles files = CPipeView_SetCleanoutFiles(size, type);
    host::Entity* made = nullptr;
    // Returns 0 here too, so the result does not tell a caller whether a cleanout was placed.
    if (CPipeView_InsertCleanoutPart(made, type, files) != 0 || made == nullptr)
        return 0;
    // Holds the entity until the drawing takes it: a failed add deletes it on return, and after a
    // successful add it must be released.
    std::unique_ptr<host::Entity> owned(made);
    (void)CPipeView_PutOnLayer(*owned, kCleanoutLayer, 0);
    (void)owned->SetColorIndex(kCleanoutColour);
    (void)owned->SetLineWeight(host::LineWeight::ByLayer);
    (void)owned->SetLinetype(L"CONTINUOUS");
    // Only a block reference is moved; without connection points it stays at the origin.
    if (auto* reference = dynamic_cast<host::BlockReference*>(owned.get()))
        (void)reference->SetPosition(points.empty() ? host::Point3d{} : points.front());
    host::ObjectId cleanout;
    if (RuleComn_addEntity(owned.get(), &cleanout) != 0)
        return 0;
    (void)owned.release();
    const host::ObjectId group = RuleComn_getGroupID(riser, kCleanoutGroupKind);
    // A riser without a group still gets its cleanout, just without group membership.
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, cleanout, name);
    }
    const host::StringList riserRows = AttributeRows(riser);
    host::StringList attributes;
    // The part's own table is preferred; the riser's attributes stand in when it fails to load or
    // is empty.
    if (KxceComn_LoadPartAttributes(files.table, attributes) != 0 || attributes.empty())
        attributes = riserRows;
    // S401 has to be set before the list is written to the cleanout. It keeps the fraction of the
    // height, while SELV in the link record is cut to a whole number: 150.9 becomes 150.
    CAttributeData data;
    (void)data.SetAtAtt(&attributes, L"S401", host::Format(L"%lf", mountingHeight));
    (void)hostutil::WriteXDataStrings(cleanout, kxcomn::kAttributeApp, attributes);
    const wchar_t* folder = type == 2 ? kCobFolder : kCoaFolder;
    // Read from the riser's rows, not from the cleanout's attributes, which may come from the part
    // table. An empty value is written as "1" in the link.
    const std::wstring riserP01 = RowValue(riserRows, L"$P01");
    const host::StringList link{
        host::Format(L"0|||01|%s|%s|", folder, type == 0 ? L"0" : L"1"),
        host::Format(L"$P01|%s|6|0|99|0|", riserP01.empty() ? L"1" : riserP01),
        host::Format(L"SELV|%d|6|0|99|1|", static_cast<int>(mountingHeight)),
        host::Format(L"SELD|%s|6|0|99|1|", L"0"),
        host::Format(L"SFLN|%s|6|0|99|1|", RowValue(riserRows, L"SFLN"))};
    (void)hostutil::WriteXDataStrings(cleanout, kxcomn::kLinkApp, link);
    KxceComn_Draw3D(cleanout, 0, 1);
    return 0;
}
