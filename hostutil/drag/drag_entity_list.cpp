// The preview list of a drag: three parallel arrays of its record (entities, flags, texts).
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <string>
#include <utility>

namespace hostutil::drag {

// The caller must drop its pointer afterwards: on the last path the entity is gone, and on the
// resident path it has been closed.
void DisposePreviewEntity(host::Entity* entity, int eraseBlock)
{
    if (entity == nullptr) {
        host::Print(L"\nERROR");
        return;
    }
    if (entity->IsDatabaseResident()) {
        (void)entity->Close();  // the drawing owns it now
        return;
    }
    // The id and name are read before the delete, since the reference cannot be asked afterwards.
    // The name stays empty for entities that are not block references, which ends the function
    // before any erasing.
    host::ObjectId blockId;
    std::wstring blockName;
    if (auto* reference = host::Cast<host::BlockReference>(entity)) {
        blockId = reference->BlockRecordId();
        blockName = hostutil::BlockNameOf(*entity).value_or(std::wstring());
    }
    delete entity;
    if (eraseBlock == 0 || blockName.empty())
        return;
    // Anonymous blocks, whose names begin with an asterisk, are erased by id and named ones by
    // name: *U3 takes the first branch, DOOR the second.
    if (blockName[0] == L'*')
        EraseBlockIfUnreferenced(blockId);
    else
        (void)hostutil::EraseBlockIfUnused(blockName);
}

}  // namespace hostutil::drag

// The record lives inside the preview entity, so m_pEntity has to exist before any list method is
// called.
dragdata& CDrag::Data()
{
    return m_pEntity->Data();
}

// Accepts only entities with a null id. On 1 the list owns the entity and will delete it; on 0 it
// stays with the caller. An enabled value of -1 becomes 1 and other values are stored as given, 0
// meaning not drawn. All three arrays grow together, as every index is used on all of them.
int CDrag::Append(host::Entity* entity, const wchar_t* text, int enabled)
{
    if (entity == nullptr || !entity->Id().IsNull())
        return 0;
    dragdata& d = Data();
    d.entities.push_back(entity);
    d.entityTexts.emplace_back(text != nullptr ? text : L"");
    d.entityEnabled.push_back(enabled == -1 ? 1u : static_cast<unsigned>(enabled));
    return 1;
}

// An index equal to the length is allowed and appends: with 3 entries, 0 to 3 are accepted and 4
// is refused. A refused entity remains the caller's.
int CDrag::Insert(int index, host::Entity* entity)
{
    dragdata& d = Data();
    if (entity == nullptr || !entity->Id().IsNull() || index < 0 ||
        index > static_cast<int>(d.entities.size()))
        return 0;
    d.entities.insert(d.entities.begin() + index, entity);
    d.entityEnabled.insert(d.entityEnabled.begin() + index, 1u);
    d.entityTexts.insert(d.entityTexts.begin() + index, L"1");
    return 1;
}

// Swapping entries also changes the drawing order, since the list is drawn last to first. Null
// entries are refused; equal indices succeed and change nothing.
bool CDrag::Change(int i, int j)
{
    dragdata& d = Data();
    const int count = static_cast<int>(d.entities.size());
    if (i < 0 || j < 0 || i >= count || j >= count || d.entities[i] == nullptr ||
        d.entities[j] == nullptr)
        return false;
    std::swap(d.entities[i], d.entities[j]);
    std::swap(d.entityEnabled[i], d.entityEnabled[j]);
    std::swap(d.entityTexts[i], d.entityTexts[j]);
    return true;
}

// Later entries move down by one: after removing 1 from four entries, the old 2 is the new 1. A
// caller removing several by index should start with the highest.
void CDrag::Remove(int index, int eraseBlock)
{
    dragdata& d = Data();
    if (index < 0 || index >= static_cast<int>(d.entities.size()))
        return;
    hostutil::drag::DisposePreviewEntity(d.entities[index], eraseBlock);
    d.entities.erase(d.entities.begin() + index);
    d.entityEnabled.erase(d.entityEnabled.begin() + index);
    d.entityTexts.erase(d.entityTexts.begin() + index);
}

void CDrag::RemoveAll(int eraseBlock)
{
    dragdata& d = Data();
    // The pointers are taken out and the arrays emptied before the first delete, so anything that
    // looks at the list during disposal finds it empty instead of holding deleted entities. The
    // clear() matters because a moved-from vector has no promised content.
    std::vector<host::Entity*> entities = std::move(d.entities);
    d.entities.clear();
    d.entityEnabled.clear();
    d.entityTexts.clear();
    for (host::Entity* entity : entities)
        hostutil::drag::DisposePreviewEntity(entity, eraseBlock);
}

// The pointer is only lent; the list still owns it. For an index out of range flag and text are
// left as they were.
host::Entity* CDrag::At(int index, int* flag, std::wstring* text) const
{
    const dragdata& d = m_pEntity->Data();
    if (index < 0 || index >= static_cast<int>(d.entities.size()))
        return nullptr;
    if (flag != nullptr)
        *flag = static_cast<int>(d.entityEnabled[index]);
    if (text != nullptr)
        *text = d.entityTexts[index];
    return d.entities[index];
}

int CDrag::Length() const
{
    return static_cast<int>(m_pEntity->Data().entities.size());
}

// An index out of range is ignored. Here -1 is not translated as in Append, but it is stored as a
// nonzero value and so still draws.
void CDrag::SetEntEnable(int index, int flag)
{
    dragdata& d = Data();
    if (index >= 0 && index < static_cast<int>(d.entities.size()))
        d.entityEnabled[index] = static_cast<unsigned>(flag);
}

void CDrag::SetEntAttributes(int index, const wchar_t* text)
{
    dragdata& d = Data();
    if (index >= 0 && index < static_cast<int>(d.entities.size()))
        d.entityTexts[index] = text != nullptr ? text : L"";
}

// Mode 1 makes subWorldDraw decline so that the viewport pass draws; mode 2 makes the world pass
// show ByBlock parts of block references in colour 7.
void CDrag::SetDrawMode(int mode)
{
    Data().drawMode = mode;
}

int CDrag::GetDrawMode() const
{
    return m_pEntity->Data().drawMode;
}

void CDrag::SetMirror(int mirror)
{
    Data().mirror = mirror;
}

void CDrag::SetAngle(double angle)
{
    Data().angle = angle;
}

double CDrag::GetAngle() const
{
    return m_pEntity->Data().angle;
}

// Only the record changes: the listed entities are not transformed here.
void CDrag::SetScale(double x, double y, double z)
{
    dragdata& d = Data();
    d.scaleX = x;
    d.scaleY = y;
    d.scaleZ = z;
}

void CDrag::SetPoint(const host::Point3d& point)
{
    Data().point = point;
}

void CDrag::SetPoint(double x, double y, double z)
{
    Data().point = host::Point3d(x, y, z);
}

host::Point3d CDrag::GetPoint() const
{
    return m_pEntity->Data().point;
}

host::Entity* CDrag::PreviewEntity()
{
    return m_pEntity;
}
