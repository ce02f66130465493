/*
 * Carries rows of load data into the KX_ATTR records of a drawing. FindEquipment supplies the
 * pieces, SetAttributeValue makes each change, and a cKXDSR_ComFunc finds the parts that take the
 * wiring value. One walker serves a whole command, because WalkFrom empties its list before each
 * piece. ApplyRowsToAll matches rows against the S001 value already in the drawing, while
 * ApplyRowToPicked overwrites S001 with the row's symbol.
 */
#include "AddIn/KxKXDSR/records/load_writing.h"

#include "AddIn/shared/fields.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxdsr {

namespace {

constexpr wchar_t kAttrApp[] = L"KX_ATTR";

// The drawing window takes the focus, so that the user picks there.
void FocusDrawing()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

host::ObjectIdList PickedReferences()
{
    FocusDrawing();
    const host::CodedList filter{
        {-4, std::wstring(L"<AND")}, {0, std::wstring(L"INSERT")}, {-4, std::wstring(L"AND>")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    return selected ? selected->Ids() : host::ObjectIdList();
}

host::ObjectIdList ModelSpaceReferences()
{
    host::ObjectIdList references;
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return references;
    auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return references;
    // The ids are taken first, so that the space is closed before its entities are opened one by
    // one; the typed open drops whatever is not a block reference.
    const host::ObjectIdList ids = space->EntityIds();
    space.Close();
    for (host::ObjectId id : ids)
        if (host::OpenForRead<host::BlockReference>(id))
            references.push_back(id);
    return references;
}

std::wstring Trimmed(std::wstring_view text)
{
    return host::Trim(text);
}

}  // namespace

bool FindEquipment(bool picking, const PartQueries& queries, host::ObjectIdList& equipment)
{
    equipment.clear();
    host::ObjectIdList candidates = picking ? PickedReferences() : host::ObjectIdList();
    // The fallback is decided before the kinds are looked at: a pick of route pieces alone does
    // not widen to model space but leaves the list empty.
    if (candidates.empty())
        candidates = ModelSpaceReferences();
    for (host::ObjectId id : candidates)
        if (LinkKind(queries, id) == 0)
            equipment.push_back(id);
    return !equipment.empty();
}

bool SetAttributeValue(host::ObjectId object, std::wstring_view id, std::wstring_view value)
{
    host::StringList items;
    if (!kxaddin::ReadXDataStrings(object, kAttrApp, items))
        return false;
    for (std::wstring& item : items) {
        host::StringList fields;
        // Fields after the second survive: with value P-2, "S001|M-1|x" becomes "S001|P-2|x". An
        // item of fewer than two fields is passed over.
        if (kxaddin::SplitFields(item, L"|", fields) < 2 || fields[0] != Trimmed(id))
            continue;
        fields[1] = std::wstring(value);
        item = kxaddin::JoinFields(fields, L"|");
    }
    // The answer is that of the write alone; true does not tell that an item had the ID.
    return kxaddin::WriteXDataStrings(object, items, kAttrApp);
}

cKXDSR_ComFunc::~cKXDSR_ComFunc() = default;

bool cKXDSR_ComFunc::CollectLinked(host::ObjectId previous, host::ObjectId current)
{
    if (previous.IsNull() || current.IsNull() || !m_queries.linked)
        return false;
    host::ObjectIdList linked;
    if (!m_queries.linked(current, linked))
        return false;
    for (host::ObjectId part : linked) {
        // Stopping at kind 0 keeps the walk from crossing another piece of equipment into its
        // routes.
        if (part == previous || LinkKind(m_queries, part) == 0 ||
            std::find(m_collected.begin(), m_collected.end(), part) != m_collected.end())
            continue;
        // Listed before walking on, which is what ends a ring: for A-B-C-A entered at A, C finds A
        // already listed. A failed query further out ends only its own branch, as the inner answer
        // is dropped.
        m_collected.push_back(part);
        (void)CollectLinked(current, part);
    }
    return true;
}

bool cKXDSR_ComFunc::WalkFrom(host::ObjectId equipment)
{
    m_collected.clear();
    // The equipment stands in as its own previous part, since a null id there would end the walk
    // at once.
    return CollectLinked(equipment, equipment);
}

int ApplyRowsToAll(const std::vector<LoadRow>& rows, const PartQueries& queries)
{
    host::ObjectIdList equipment;
    if (!FindEquipment(false, queries, equipment))
        return 0;
    cKXDSR_ComFunc walk(queries);
    host::ObjectIdList written;
    for (const LoadRow& row : rows) {
        const std::wstring key = Trimmed(row.symbol);
        for (host::ObjectId piece : equipment) {
            std::wstring symbol;
            if (!queries.attData || !queries.attData(piece, L"S001", symbol) || symbol.empty() ||
                Trimmed(symbol) != key)
                continue;
            (void)SetAttributeValue(piece, L"SNAM", row.name);
            (void)SetAttributeValue(piece, L"S206", row.capacity);
            (void)walk.WalkFrom(piece);
            // After a failed query the list is empty, so the routes of the piece before are not
            // written again.
            for (host::ObjectId route : walk.Collected())
                (void)SetAttributeValue(route, L"S002", row.wiring);
            // Two rows with the same symbol count their piece once.
            if (std::find(written.begin(), written.end(), piece) == written.end())
                written.push_back(piece);
        }
    }
    return static_cast<int>(written.size());
}

int ApplyRowToPicked(const LoadRow& row, const PartQueries& queries, const NotePlacer& placeNote)
{
    host::ObjectIdList equipment;
    if (!FindEquipment(true, queries, equipment))
        return 0;
    cKXDSR_ComFunc walk(queries);
    int written = 0;
    for (host::ObjectId piece : equipment) {
        const bool symbol = SetAttributeValue(piece, L"S001", row.symbol);
        (void)SetAttributeValue(piece, L"SNAM", row.name);
        (void)SetAttributeValue(piece, L"S206", row.capacity);
        written += symbol ? 1 : 0;
        // A failed link query skips the note as well as the wiring; a piece with no links still
        // gets its note.
        if (!walk.WalkFrom(piece))
            continue;
        for (host::ObjectId route : walk.Collected())
            (void)SetAttributeValue(route, L"S002", row.wiring);
        if (placeNote)
            placeNote(piece, row.symbol);
    }
    return written;
}

}  // namespace kxdsr
