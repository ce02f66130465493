// The add-in interface's parts from drawings and its 3D model update.
#include "tarvo/addin/part_create_exports.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/pipe/common/prog_part_insert.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/result.h"
#include "host/db/entities/block_reference.h"

#include <memory>
#include <string>

namespace {

// A drawing read for an add-in is a part drawing of both representations.
constexpr int kBothRepresentations = 1;

}  // namespace

int KXAddinMakeDxfEntity(host::ObjectId source, host::BlockReference** reference,
                         const wchar_t* path, const wchar_t* blockName, host::Point3d point,
                         int view, int flag) noexcept
{
    if (reference == nullptr || path == nullptr || blockName == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        std::unique_ptr<host::BlockReference> made;
        const int status = KxceComn_InsertProgPartDxf(source, made, path, blockName, point,
                                                      view != 0, flag != 0);
        if (made)
            *reference = made.release();
        return status;
    });
}

int KXAddinDxfRead(const wchar_t* path, const wchar_t* prefix, host::Point3d point,
                   host::Entity** entity) noexcept
{
    if (entity == nullptr)
        return -1;
    *entity = nullptr;
    if (path == nullptr || prefix == nullptr)
        return -1;
    return host::Guarded(-2, [&] {
        return KxComn_makeDxfEntity(entity, path, prefix, point, false, kBothRepresentations);
    });
}

void KXAddinMakeModel(host::ObjectIdList ids, int kind, bool refresh) noexcept
{
    (void)host::Guarded(0, [&] {
        KxceComn_Draw3DList(ids, kind, refresh ? 1 : 0);
        return 0;
    });
}
