// Entity picks with a prompt, riser symbol selection, part end points and whole-number rounding.
#include "tarvo/annotation/part_picks.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kEntityPicked = 5100;
constexpr int kNothingTyped = 5000;
constexpr int kEmptyInputErrno = 52;
constexpr std::size_t kRiserLimit = 10;
constexpr std::size_t kLargerRiserLimit = 100;
constexpr int kRiserPipeKind = 1;
constexpr int kRiserDuctKind = 2;
constexpr int kRiserRoundDuctKind = 3;

std::wstring PromptOrDefault(const wchar_t* prompt)
{
    return prompt != nullptr ? std::wstring(prompt) : tarvo::LoadText(tarvo::res::kPickObject);
}

bool RefusedByLayerLock(host::ObjectId id)
{
    return KxceComn_CheckEntityLayerLock(id, false) != 0;
}

enum class RiserShape { None, Round, Rectangular };

RiserShape RiserDuctShapeOf(host::ObjectId symbol)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(symbol, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(symbol, L"S041");
    if (host::EqualCaseless(shape, L"MARU"))
        return RiserShape::Round;
    if (host::EqualCaseless(shape, L"KAKU"))
        return RiserShape::Rectangular;
    return RiserShape::None;
}

bool IsRiserSymbolName(const std::wstring& partName)
{
    return host::EqualCaseless(partName.substr(0, partName.find(L'-')), L"RBS");
}

}  // namespace

int PickEntityWithPrompt(host::ObjectId& id, host::Point3d& point, const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = PromptOrDefault(prompt);
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            const host::ObjectId picked = answer.value.entity;
            if (picked.IsNull() || RefusedByLayerLock(picked))
                continue;
            id = picked;
            point = answer.value.point;
            (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Highlight));
            return kEntityPicked;
        }
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kEmptyInputErrno)
                return kNothingTyped;
            continue;  // a pick that hit nothing
        }
        return static_cast<int>(answer.status);
    }
}

int PickNestedEntityWithPrompt(host::ObjectId& entity, host::Point3d& point,
                               host::ObjectId& outermost, const wchar_t* prompt)
{
    entity = host::ObjectId{};
    outermost = host::ObjectId{};
    host::PromptOptions options;
    options.prompt = PromptOrDefault(prompt);
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        if (answer.status == host::Status::Normal) {
            const std::vector<host::ObjectId>& chain = answer.value.containers;
            if (chain.empty() || RefusedByLayerLock(chain.back()))
                continue;  // nothing inside a block, or the block is locked
            entity = answer.value.entity;
            outermost = chain.back();
            point = answer.value.point;
            return kEntityPicked;
        }
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kEmptyInputErrno)
                return kNothingTyped;
            continue;
        }
        return static_cast<int>(answer.status);
    }
}

int SelectRiserSymbols(std::vector<host::ObjectId>& symbols, int& kind, bool largerLimit)
{
    host::Result<host::SelectionSet> selection = host::SelectionSet::Select(L"");
    if (!selection)
        return -1;
    const host::ObjectIdList picked = selection->Ids();
    if (picked.empty())
        return -1;
    const std::size_t limit = largerLimit ? kLargerRiserLimit : kRiserLimit;
    std::size_t accepted = 0;
    int fixedKind = 0;
    RiserShape fixedShape = RiserShape::None;
    for (const host::ObjectId id : picked) {
        if (accepted >= limit)
            break;
        if (RefusedByLayerLock(id))
            continue;
        const std::wstring name = tarvo::PartNameOf(id);
        if (name.empty() || !IsRiserSymbolName(name))
            continue;
        const int partKind = tarvo::RouteKindOf(id);
        if (partKind != kRiserPipeKind && partKind != kRiserDuctKind)
            continue;
        if (fixedKind != 0 && partKind != fixedKind)
            continue;
        if (partKind == kRiserDuctKind) {
            const RiserShape shape = RiserDuctShapeOf(id);
            if (shape == RiserShape::None ||
                (fixedShape != RiserShape::None && shape != fixedShape))
                continue;
            fixedShape = shape;
        }
        fixedKind = partKind;
        symbols.push_back(id);
        ++accepted;
    }
    const bool roundDucts = fixedKind == kRiserDuctKind && fixedShape == RiserShape::Round;
    if (accepted > 0)
        kind = roundDucts ? kRiserRoundDuctKind : fixedKind;
    return 0;
}

int GetPartEndPoints(host::ObjectId part, host::Point3d& first, host::Point3d& second)
{
    // The marks themselves: the common library's reader puts stand-ins in for a route piece with
    // fewer than two, and an end point made up that way would place a note at the insertion point.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return -1;
    const host::Matrix3d toWorld = reference->BlockTransform();
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (mark && host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
            points.push_back(toWorld * mark->Position());
        if (points.size() == 2)
            break;
    }
    if (points.size() < 2)
        return -1;
    first = points[0];
    second = points[1];
    return 0;
}

int RoundToInteger(double value)
{
    // Printed and read back, so that halves round as the C library's formatting rounds them.
    char printed[64];
    (void)std::snprintf(printed, sizeof printed, "%.0lf", value);
    return std::atoi(printed);
}
