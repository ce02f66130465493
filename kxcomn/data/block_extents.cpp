// Extents of block references member by member.
#include "kxcomn/data/block_extents.h"

#include "kxcomn/data/route/part_lookups.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace {

using host::Status;

constexpr int kRoutePiece = 1;

int Code(Status status)
{
    return static_cast<int>(status);
}

// Extents of a transformed copy of the entity.
Status CopyExtents(const host::Entity& entity, const host::Matrix3d& transform,
                   host::Extents3d& extents)
{
    // The copy is transformed before it is measured, because turning a finished box makes it grow.
    // A line from (0,0) to (10,10) turned by 45 degrees has a box with one side of 0 and one of
    // about 14.1; turning its 10 by 10 box instead would give 14.1 by 14.1.
    auto copy = entity.TransformedCopy(transform);
    if (!copy)
        return copy.status();
    auto box = (*copy)->GeomExtents();
    if (!box)
        return box.status();
    extents = *box;
    return Status::Ok;
}

// Polylines and multiline texts broken into simpler pieces, whose extents are tight.
Status PieceExtents(const host::Entity& member, const host::Matrix3d& transform,
                    host::Extents3d& extents)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    // A Polyline2d is first converted into a temporary Polyline, and that one is exploded; the
    // member itself is const and stays unchanged.
    if (const auto* heavy = host::Cast<host::Polyline2d>(&member)) {
        host::Polyline temporary;
        if (Status s = temporary.ConvertFrom(*heavy); s != Status::Ok)
            return s;
        if (Status s = temporary.Explode(pieces); s != Status::Ok)
            return s;
    } else if (Status s = member.Explode(pieces); s != Status::Ok) {
        return s;
    }
    // Stays NullExtents when there are no pieces or none has extents; a single measured piece is
    // enough to turn it into Ok.
    Status result = Status::NullExtents;
    for (const auto& piece : pieces) {
        host::Extents3d box;
        const Status s = CopyExtents(*piece, transform, box);
        if (s == Status::NullExtents)
            continue;
        // Any other failure gives up the whole member. Pieces added so far do no harm, since Walk
        // uses the box only when the status is Ok.
        if (s != Status::Ok)
            return s;
        extents.AddExtents(box);
        result = Status::Ok;
    }
    return result;
}

// Compares the class descriptors by address, so an entity of a derived class does not match and
// takes the general branch of Walk.
bool IsExactly(const host::Entity& entity, const host::ClassInfo& kind)
{
    return &entity.Class() == &kind;
}

int Walk(const host::BlockReference& reference, host::Extents3d& accumulator,
         const host::Matrix3d& extra, int mode)
{
    // Worked out anew for each reference. In mode 1 a block nested in a route piece is judged by
    // its own part class and keeps its texts unless it is a route piece too.
    const bool leaveTextsOut =
        mode == 2 || (mode == 1 && kxcomn::route::PartClass(reference) == kRoutePiece);
    // A member point goes through the block transform first and through extra second. Nested
    // references receive this product as their extra, so the transforms add up on the way down:
    // with shifts of 100, 10 and 5, a point at 1 ends at 116.
    const host::Matrix3d transform = extra * reference.BlockTransform();
    const bool inDrawing = !reference.Id().IsNull();

    // The ids are copied out so that the block record can be let go before its members are opened.
    host::ObjectIdList members;
    {
        auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (!block)
            return Code(block.status());
        members = block->EntityIds();
    }
    Status last = Status::Ok;
    for (host::ObjectId id : members) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member) {
            // A member that cannot be opened does not stop the walk, but its status is what the
            // caller sees if it comes last.
            last = member.status();
            continue;
        }
        host::Extents3d extents;
        Status status;
        if (const auto* nested = host::Cast<host::BlockReference>(member.get())) {
            // The nested walk adds straight to the same accumulator, so only its status is left to
            // handle here. NullExtents just means nothing was measured last and must not end the
            // outer walk.
            const int code = Walk(*nested, accumulator, transform, mode);
            last = static_cast<Status>(code);
            if (last != Status::Ok && last != Status::NullExtents)
                return code;
            continue;
        }
        if (IsExactly(*member, host::Polyline::Type()) ||
            IsExactly(*member, host::Polyline2d::Type()) ||
            IsExactly(*member, host::MText::Type())) {
            // For a reference with a null id these members are not exploded. Their own box is
            // transformed instead, which can come out larger than the pieces would give under a
            // rotation.
            if (!inDrawing) {
                auto box = member->GeomExtents();
                status = box ? Status::Ok : box.status();
                if (box) {
                    extents = *box;
                    extents.TransformBy(transform);
                }
            } else {
                status = PieceExtents(*member, transform, extents);
            }
        } else if (leaveTextsOut && IsExactly(*member, host::Text::Type())) {
            // NullExtents keeps the text out of the accumulator without ending the walk.
            status = Status::NullExtents;
        } else {
            status = CopyExtents(*member, transform, extents);
        }
        // Only the last member decides the result: in mode 2 a line followed by a text returns 312
        // although the line was added. A caller who wants to know whether anything counted has to
        // look at the box.
        last = status;
        if (status == Status::Ok)
            accumulator.AddExtents(extents);
        else if (status != Status::NullExtents)
            return Code(status);
    }
    return Code(last);
}

}  // namespace

int kxcomn::AddReferenceExtents(const host::BlockReference& reference, host::Extents3d& extents,
                                const host::Matrix3d& extra, int mode)
{
    return Walk(reference, extents, extra, mode);
}

host::Extents3d kxcomn::ReferenceExtents(host::ObjectId reference, const host::Matrix3d& extra,
                                         int mode)
{
    host::Extents3d extents;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        (void)AddReferenceExtents(*opened, extents, extra, mode);
    return extents;
}

int KxComn_getBlockRefGeomExtents(const host::BlockReference* reference, host::Extents3d& extents,
                                  const host::Matrix3d& extra, int mode) noexcept
{
    if (reference == nullptr)
        return Code(Status::NullExtents);
    return host::Guarded(Code(Status::NullExtents), [&] {
        return kxcomn::AddReferenceExtents(*reference, extents, extra, mode);
    });
}

int KxComn_getBlockRefGeomExtents(host::ObjectId reference, host::Extents3d& extents,
                                  const host::Matrix3d& extra, int mode) noexcept
{
    return host::Guarded(Code(Status::NullExtents), [&] {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        // A failed open reports the same code as a null pointer in the other overload, not the
        // status of the open itself.
        if (!opened)
            return Code(Status::NullExtents);
        return kxcomn::AddReferenceExtents(*opened, extents, extra, mode);
    });
}
