/*
 * Follows the object events of one drawing and passes them on to the 3D side. The append,
 * un-append and re-append handlers end in MarkChanged, while the erase handler first runs
 * RemoveModelOfErasedReference and then marks. attachTo stores the database pointer with an id
 * taken from that database. detach and MarkChanged compare the two before they use the pointer.
 */
#include "AddIn/kx3dview/reactors/database_reactor.h"

#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/document/model_document.h"
#include "AddIn/kx3dview/frame/frame_window.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>
#include <string>

namespace kx3d {

namespace {

constexpr wchar_t k3dBlockPrefix[] = L"_KX_3D";

struct ErasedReferenceBlock {
    host::ObjectId id;
    std::wstring name;
};

// The block definition of an erased reference, opened for read and closed again; none when the
// object is no reference or its definition cannot be opened.
std::optional<ErasedReferenceBlock> BlockOfErasedReference(const host::DbObject& object)
{
    const auto* reference = host::Cast<host::BlockReference>(&object);
    if (reference == nullptr)
        return std::nullopt;
    // The result holds the id and name by value, so the caller can use them once the record is
    // closed.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return std::nullopt;
    return ErasedReferenceBlock{block->Id(), block->Name()};
}

}  // namespace

const host::ClassInfo& DatabaseReactor::Type()
{
    // Not creatable through the dictionary: a creator would outlive the module's unload.
    static const host::ClassInfo& type =
        host::ClassInfo::Register({L"DatabaseReactor", L"", &host::TypedObject::Type(), nullptr});
    return type;
}

DatabaseReactor::DatabaseReactor(host::Database* db)
{
    (void)Type();
    attachTo(db);
}

DatabaseReactor::~DatabaseReactor()
{
    detach();
}

void DatabaseReactor::attachTo(host::Database* db)
{
    detach();
    if (db == nullptr)
        return;
    m_db = db;
    // The block table's id is kept because it can be asked for its database later without touching
    // m_db itself.
    m_probe = db->BlockTableId();
    m_db->AddReactor(this);
}

void DatabaseReactor::detach()
{
    if (m_db == nullptr)
        return;
    // m_db is dereferenced only while the probe still names it. Both fields are cleared either
    // way, so a second detach returns at the null test.
    if (m_probe.GetDatabase() == m_db)
        m_db->RemoveReactor(this);
    m_db = nullptr;
    m_probe = {};
}

void DatabaseReactor::MarkChanged() const
{
    if (m_db != nullptr && m_probe.GetDatabase() == m_db)
        (void)Mark3dWindow(*m_db);
}

void DatabaseReactor::OnObjectAppended(const host::Database&, const host::DbObject&)
{
    MarkChanged();
}

void DatabaseReactor::OnObjectUnappended(const host::Database&, const host::DbObject&)
{
    MarkChanged();
}

void DatabaseReactor::OnObjectReappended(const host::Database&, const host::DbObject&)
{
    MarkChanged();
}

void DatabaseReactor::OnObjectErased(const host::Database&, const host::DbObject& object,
                                     bool erased)
{
    // With erased false nothing is removed or rebuilt here; the change mark alone is made.
    if (erased)
        RemoveModelOfErasedReference(object);
    MarkChanged();
}

void DatabaseReactor::RemoveModelOfErasedReference(const host::DbObject& object)
{
    const std::optional<ErasedReferenceBlock> block = BlockOfErasedReference(object);
    if (!block || m_db == nullptr)
        return;
    // A name such as "_KX_3D12" belongs to the 3D view's own blocks. Returning here keeps such a
    // reference from being looked up as a plan part below.
    if (block->name.starts_with(k3dBlockPrefix)) {
        Track3dBlock(block->id);
        return;
    }
    const host::Handle handle = object.GetHandle();
    if (handle.IsNull())
        return;
    // The erased reference's handle text is the key to its 3D blocks. The redraw is asked for only
    // when the removal reports true.
    if (Remove3dBlocksOfPart(*m_db, handle.ToText()))
        Redraw3dDocument();
}

}  // namespace kx3d
