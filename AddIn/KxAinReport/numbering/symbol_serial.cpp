/*
 * Looks up the number an entity already has in the take-off lists and makes the block that carries
 * a new one. The look-up first proves that the handle is a wiring route part, in the working
 * drawing or in an external one read from its file, and only then searches the handle list. The
 * block maker registers an empty definition and hands back a reference that is in no space yet;
 * the caller fills the definition and adds the reference.
 */
#include "AddIn/KxAinReport/numbering/symbol_serial.h"

#include "AddIn/KxAinReport/takeoff/item_tree.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/blocks_core.h"
#include "kxcomn/data/route/link_kinds.h"

#include <optional>

namespace kxreport {

namespace symbol_serial_local {

constexpr wchar_t kCounterPrefix[] = L"COUNTER";
constexpr int kCounterWidth = 7;
constexpr int kWiringRootKind = 3;

bool IsWiringPart(const host::Database& drawing, std::uint64_t handle)
{
    const auto id = drawing.IdFromHandle(host::Handle(handle));
    int kind = -1;
    // The tests run left to right, so an unresolved handle is never dereferenced, and a kind
    // counts only when its query succeeded.
    return id && !id->IsErased() && RootComn_GetBlockRootKind(*id, kind) == 0 &&
           kind == kWiringRootKind;
}

// The external drawing read for one look-up; nullopt when it has no path or cannot be read.
std::optional<host::dxf::ReadOutcome> ReadExternalDrawing(int externalDrawing)
{
    std::wstring path;
    if (ReferenceDrawingPath(externalDrawing, path) != 0)
        return std::nullopt;
    const host::Document* current = host::DocumentManager::Get().Current();
    // The current drawing's file name goes into the search with the stored path; without an open
    // document it is empty.
    const auto file =
        host::FindXrefFile(path, current != nullptr ? current->FileName() : std::wstring());
    if (!file)
        return std::nullopt;
    // The file is read again at each look-up, so many look-ups in an external drawing cost as many
    // reads.
    auto read = host::dxf::Read(*file);
    if (!read)
        return std::nullopt;
    return std::move(*read);
}

}  // namespace symbol_serial_local

int ListNumberOfHandle(std::uint64_t handle, const std::vector<std::wstring>& itemHandles,
                       const std::vector<std::wstring>& listNumbers)
{
    // The whole handle is compared: two handles equal in their low 32 bits are two elements.
    const std::wstring text = std::to_wstring(handle);
    // The search ends with the shorter list, so a handle without a list number beside it gives 0.
    // Number text without leading digits also gives 0, the same as not found.
    for (std::size_t i = 0; i < itemHandles.size() && i < listNumbers.size(); ++i)
        if (itemHandles[i] == text)
            return static_cast<int>(std::wcstol(listNumbers[i].c_str(), nullptr, 10));
    return 0;
}

int TakeOff_FindSymbolSerial(int externalDrawing, std::uint64_t handle,
                             const std::vector<std::wstring>& itemHandles,
                             const std::vector<std::wstring>& listNumbers)
{
    using namespace symbol_serial_local;
    if (handle == 0)
        return 0;
    if (externalDrawing <= 0) {
        const host::Database* drawing = host::WorkingDatabase();
        if (drawing == nullptr || !IsWiringPart(*drawing, handle))
            return 0;
    } else {
        // The outcome owns the database that the check below searches, so it has to live until
        // that check is done.
        const auto external = ReadExternalDrawing(externalDrawing);
        if (!external || !IsWiringPart(external->db, handle))
            return 0;
    }
    return ListNumberOfHandle(handle, itemHandles, listNumbers);
}

int TakeOff_CreateCounterBlock(std::unique_ptr<host::BlockReference>& reference,
                               const host::Point3d& position)
{
    using namespace symbol_serial_local;
    // Dropped first, so that after any failure the caller holds no reference.
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(kCounterPrefix, kCounterWidth);
    if (db == nullptr || !name)
        return -1;
    {
        // The table is closed at the end of these braces, before it is opened again for reading
        // below.
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks || !blocks->Add(std::make_unique<host::BlockRecord>(*name)))
            return -1;
    }
    auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return 1;
    // The new definition is looked up by name because the reference needs its object id.
    const auto definition = blocks->GetId(*name);
    if (!definition)
        return 2;
    if (definition->IsNull())
        return 3;
    reference = std::make_unique<host::BlockReference>(position, *definition);
    return 0;
}

}  // namespace kxreport
