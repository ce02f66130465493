// The probe's calls of the program-part exports: the round elbow drawn into a block definition or
// into the block of a placed part from parameter texts, and a program part's drawing made into a
// block reference. Each binds its export by name at the call; 0 means not done.
#include "probe_support.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <memory>

namespace {

using probe::Bind;

// The types of the exports these calls bind, as the interface declares them.
using MakeProgPartsBtrFn = int (*)(host::BlockRecord*, host::StringList*, int, int, int) noexcept;
using MakeProgPartsEntityFn = int (*)(host::ObjectId, host::StringList*, int, int, int) noexcept;
using MakeDxfEntityFn = int (*)(host::ObjectId, host::BlockReference**, const wchar_t*,
                                const wchar_t*, host::Point3d, int, int) noexcept;

}  // namespace

extern "C" {

// 1 with KXAddinMakeProgamPartsBtr's result on the definition, opened for write here (the export
// is handed null when it cannot be opened); the texts are the caller's and come back as the
// export left them. 0 when not done.
[[gnu::visibility("default")]] int probe_make_prog_parts_btr(host::ObjectId definition,
                                                             host::StringList* parameters,
                                                             int count, int view, int flag,
                                                             int* result)
{
    const auto make = Bind<MakeProgPartsBtrFn>("KXAddinMakeProgamPartsBtr");
    if (make == nullptr || parameters == nullptr || result == nullptr)
        return 0;
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    *result = make(record ? &*record : nullptr, parameters, count, view, flag);
    return 1;
}

// 1 with KXAddinMakeProgamPartsEntity's result on the placed part; 0 when not done.
[[gnu::visibility("default")]] int probe_make_prog_parts_entity(host::ObjectId part,
                                                                host::StringList* parameters,
                                                                int count, int view, int flag,
                                                                int* result)
{
    const auto make = Bind<MakeProgPartsEntityFn>("KXAddinMakeProgamPartsEntity");
    if (make == nullptr || parameters == nullptr || result == nullptr)
        return 0;
    *result = make(part, parameters, count, view, flag);
    return 1;
}

// 1 with KXAddinMakeDxfEntity's result, the block its reference names and the reference's
// position (null block, position untouched, without one); the reference, never added, is deleted
// again. 0 when not done.
[[gnu::visibility("default")]] int probe_make_dxf_entity(host::ObjectId source, const wchar_t* path,
                                                         const wchar_t* blockName,
                                                         const host::Point3d* point, int view,
                                                         int flag, host::ObjectId* block,
                                                         host::Point3d* position, int* result)
{
    const auto make = Bind<MakeDxfEntityFn>("KXAddinMakeDxfEntity");
    if (make == nullptr || point == nullptr || block == nullptr || position == nullptr ||
        result == nullptr)
        return 0;
    host::BlockReference* made = nullptr;
    *result = make(source, &made, path, blockName, *point, view, flag);
    const std::unique_ptr<host::BlockReference> reference(made);
    *block = reference != nullptr ? reference->BlockRecordId() : host::ObjectId();
    if (reference != nullptr)
        *position = reference->Position();
    return 1;
}
}
