/*
 * Gathers the route pieces and beam lines a check works on, from the user's selection or, when
 * nothing is selected, from the whole drawing. External drawings are read into side databases that
 * SideDrawings owns along with their insertion points; it must outlive the collected ids, which
 * SideInsertionOf later traces back to their drawing for the plan offset. The remaining functions
 * read the frame file's path and extended data as text.
 */
#include "AddIn/KXTA/checks/route_selection.h"

#include "AddIn/KXTA/members/beam_lines.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"

namespace kxta {

namespace {

constexpr wchar_t kRouteLinkApp[] = L"KX_LINK";

// Group -4 entries are the filter's logical operators. Inserts must pass as well as lines, because
// external references are picked as inserts.
host::CodedList RouteSelectionFilter()
{
    return {{-4, std::wstring(L"<AND")}, {-4, std::wstring(L"<OR")},
            {0, std::wstring(L"LINE")},  {0, std::wstring(L"INSERT")},
            {-4, std::wstring(L"OR>")},  {-4, std::wstring(L"AND>")}};
}

// An external-reference insert of the selection: its drawing read, its pieces collected.
bool TakeExternalDrawing(host::ObjectId id, host::ObjectIdList& candidates, SideDrawings& sides)
{
    host::ObjectId blockId;
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return false;
        blockId = reference->BlockRecordId();
        insertion = reference->Position();
    }
    std::wstring path;
    {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block || !block->IsFromExternalReference())
            return false;
        path = block->PathName();
    }
    if (path.empty())
        return false;
    host::Database* current = id.GetDatabase();
    std::unique_ptr<host::Database> side =
        current != nullptr ? ReadReferencedDrawing(*current, path) : nullptr;
    if (!side)
        return true;  // an external drawing that cannot be read adds nothing
    // The reference is taken before the pointer is moved; the move changes the owner, not the
    // database's address, so it stays valid.
    host::Database& db = *side;
    // Both lists are extended together, because SideInsertionOf pairs a database with its
    // insertion by index.
    sides.databases.push_back(std::move(side));
    sides.insertions.push_back(insertion);
    (void)CollectRoutePieces(db, candidates, sides);
    return true;
}

void ModelSpaceBeamLines(host::ObjectIdList& beamLines)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    for (const host::ObjectId id : space->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == kBeamLineLayer)
            beamLines.push_back(id);
}

// Reals are written with six decimals, so the point (1, 2.5, 0) becomes
// "1.000000,2.500000,0.000000". A value of another type gives an empty text, which keeps its place
// in the list.
std::wstring ValueText(const host::Value& value)
{
    if (const auto* text = std::get_if<std::wstring>(&value))
        return *text;
    if (const auto* p = std::get_if<host::Point3d>(&value))
        return host::Format(L"%lf,%lf,%lf", p->x, p->y, p->z);
    if (const auto* real = std::get_if<double>(&value))
        return host::Format(L"%lf", *real);
    if (const auto* small = std::get_if<std::int16_t>(&value))
        return host::Format(L"%d", static_cast<int>(*small));
    if (const auto* large = std::get_if<std::int32_t>(&value))
        return host::Format(L"%ld", static_cast<long>(*large));
    return std::wstring();
}

}  // namespace

// False means cancelled and nothing else; true can still come with empty routes, so the caller has
// to test for that.
bool SelectRoutePieces(host::ObjectIdList& routes, host::ObjectIdList& beamLines,
                       SideDrawings& sides)
{
    const host::CodedList filter = RouteSelectionFilter();
    host::SelectionSetName name{};
    host::Status status = host::Status::Error;
    {
        // The document lock covers just the selection call and is released before any drawing is
        // read.
        const kxcomn::CurrentDocumentWriteLock lock;
        status = host::SelectionGet(L"", nullptr, nullptr, &filter, name);
    }
    if (status == host::Status::Cancel)
        return false;
    if (status != host::Status::Normal) {
        // Nothing selected: every piece of the drawing and its external drawings.
        if (host::Database* db = host::WorkingDatabase())
            (void)CollectRoutePieces(*db, routes, sides);
        LeaveOutStackedPieces(routes);
        // Beam lines are looked for in the working drawing alone, and skipped when there is no
        // route to check against them.
        if (!routes.empty())
            ModelSpaceBeamLines(beamLines);
        return true;
    }
    const host::SelectionSet selected(name);
    // Stays 0 if the length cannot be read, so the loop then takes nothing.
    std::int32_t length = 0;
    (void)host::SelectionLength(name, length);
    host::ObjectIdList candidates;
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(name, i, id) != host::Status::Normal)
            continue;
        // External drawings are tried before the link data test, since the insert itself need not
        // carry that data.
        if (TakeExternalDrawing(id, candidates, sides))
            continue;
        if (hostutil::HasXData(id, kRouteLinkApp))
            candidates.push_back(id);
    }
    // Stacked pieces are dropped while routes and beam lines are still one list; the split then
    // fills the two outputs.
    LeaveOutStackedPieces(candidates);
    SplitPickedMembers(candidates, routes, beamLines);
    return true;
}

// Matches by database address. An id of the working drawing matches no side database, so the
// result is false, the output is left untouched and no offset applies.
bool SideInsertionOf(host::ObjectId id, const SideDrawings& sides, host::Point3d& insertion)
{
    const host::Database* db = id.GetDatabase();
    for (std::size_t i = 0; i < sides.databases.size() && i < sides.insertions.size(); ++i) {
        if (sides.databases[i].get() == db) {
            insertion = sides.insertions[i];
            return true;
        }
    }
    return false;
}

// An empty path is the sole sign of failure, so it is cleared before the first early return.
void GetFrameStructureFile(std::wstring& path)
{
    path.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId frame;
    {
        auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table)
            return;
        auto id = table->GetId(L"KX_WAKU");
        if (!id)
            return;
        frame = *id;
    }
    host::ObjectIdList references;
    if (auto block = host::OpenForRead<host::BlockRecord>(frame))
        references = block->BlockReferenceIds();
    if (references.empty())
        return;
    host::StringList texts;
    // Only the first reference of the frame block is asked, and only its first text is taken as
    // the path.
    if (ReadXDataTexts(references.front(), L"KX_XREF", texts) == 0 && !texts.empty())
        path = texts.front();
}

// Returns 0 when read, 1 when the object has no data for the application and -1 when it cannot be
// opened. The texts are replaced only on 0, one per value in stored order, so positions can be
// relied on.
int ReadXDataTexts(host::ObjectId id, std::wstring_view app, host::StringList& texts)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return -1;
    const std::optional<host::CodedList> values = hostutil::XDataValues(*object, app);
    if (!values)
        return 1;
    texts.clear();
    for (const host::CodedValue& value : *values)
        texts.push_back(ValueText(value.value));
    return 0;
}

}  // namespace kxta
