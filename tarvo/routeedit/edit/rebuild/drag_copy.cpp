// The drag copy of a part.
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <string>
#include <unordered_map>

namespace {

// Per "CL" + part name, the first number not yet found taken (1 the bare name); null while no
// DragCopyNamingScope is open.
std::unordered_map<std::wstring, int>*& DragCopyNumbersSlot()
{
    static std::unordered_map<std::wstring, int>* numbers = nullptr;
    return numbers;
}

std::wstring DragCopyName(const std::wstring& base, int number)
{
    return number <= 1 ? base : base + L"~" + std::to_wstring(number);
}

}  // namespace

DragCopyNamingScope::DragCopyNamingScope()
{
    auto*& slot = DragCopyNumbersSlot();
    if (slot != nullptr)
        return;
    slot = new std::unordered_map<std::wstring, int>();
    m_owner = true;
}

DragCopyNamingScope::~DragCopyNamingScope()
{
    if (!m_owner)
        return;
    auto*& slot = DragCopyNumbersSlot();
    delete slot;
    slot = nullptr;
}

int MakeDragCopyOfPart(host::Entity** copy, host::ObjectId part)
{
    if (copy != nullptr)
        *copy = nullptr;
    std::wstring layer;
    host::ObjectId definition;
    host::Point3d position;
    double rotation = 0.0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        layer = reference->Layer();
        definition = reference->BlockRecordId();
        position = reference->Position();
        rotation = reference->RotationRad();
    }
    wchar_t partName[512] = {};
    if (KxComn_GetIDByBlockName(part, partName) != 0)
        return -1;
    // Each preview is reshaped on its own, so a second part of the same name gets a numbered
    // copy of its own.
    const std::wstring base = std::wstring(L"CL") + partName;
    auto* numbers = DragCopyNumbersSlot();
    int number = 1;
    if (numbers != nullptr)
        if (const auto known = numbers->find(base); known != numbers->end())
            number = known->second;
    std::wstring name = DragCopyName(base, number);
    while (hostutil::BlockExists(name)) {
        number = number == 1 ? 2 : number + 1;
        name = DragCopyName(base, number);
    }
    host::ObjectId copied;
    if (KxComn_Copy_Block2(definition, name.c_str(), &copied, 0) != 0 || copied.IsNull())
        return -4;
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, name.c_str(), position, 0.0, 1.0, 1.0, 1.0) != 0 ||
        made == nullptr) {
        // Nothing will show the copied block: it goes again.
        if (auto block = host::OpenForWrite<host::BlockRecord>(copied))
            (void)block->Erase();
        return -5;
    }
    if (numbers != nullptr)
        (*numbers)[base] = number + 1;
    (void)made->SetLayer(layer);
    // A route piece placed turned (the pieces the suite draws lie unturned) previews as it lies:
    // the drag stretches and the rebuild reads its copy as drawn in drawing directions.
    const bool turnedPiece = rotation != 0.0 && tarvo::pipe::PartsTypeOfName(partName) ==
                                                    kPartsTypeRoutePiece;
    const host::Matrix3d turn = host::Matrix3d::Rotation(rotation, host::Vector3d(0, 0, 1));
    if (auto block = host::OpenForRead<host::BlockRecord>(copied))
        for (const host::ObjectId id : block->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id)) {
                if (member->Layer() == KXANNO_LAYER)
                    (void)member->Erase();
                else if (turnedPiece)
                    (void)member->TransformBy(turn);
            }
    if (copy != nullptr)
        *copy = made;
    else
        delete made;
    return 0;
}
