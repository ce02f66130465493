// Duct hatches inside block definitions.
#include "tarvo/duct/symbols/hatch_writer.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/part_entity_readers.h"

#include "host/base/format.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/db/hatch_pattern.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::duct {
namespace {

// Printed when a hatch is left out for its line count.
constexpr const wchar_t* kTooManyHatchLines =
    L"\nハッチング線が多すぎるため、ハッチングを省略しました。\n";

bool AppendLoop(host::Hatch& hatch, const HatchLoopPoints& loop)
{
    return hatch.AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline,
                            loop.vertices, loop.bulges) == host::Status::Ok;
}

}  // namespace

std::unique_ptr<host::Hatch> MakeDuctHatch(const HatchLoopPoints& outer, const HatchLoopPoints& inner,
                                       const std::wstring& pattern, double scale, double angleRad)
{
    // A scale from settings or drawing data that is not positive would give no spacing at all.
    if (!std::isfinite(scale) || scale <= 0.0 || !std::isfinite(angleRad))
        return nullptr;
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal(host::Vector3d(0.0, 0.0, 1.0));
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    (void)hatch->SetLineWeight(host::LineWeight::W000);
    if (hatch->SetPattern(host::HatchPatternType::Predefined, pattern) != host::Status::Ok ||
        hatch->SetPatternAngleRad(angleRad) != host::Status::Ok ||
        hatch->SetPatternScale(scale) != host::Status::Ok)
        return nullptr;
    if (!AppendLoop(*hatch, outer))
        return nullptr;
    if (!inner.vertices.empty() && !AppendLoop(*hatch, inner))
        return nullptr;
    const auto segments = host::EvaluateHatchPattern(*hatch, kMaxHatchLines);
    if (!segments) {
        if (segments.status() == host::Status::InvalidInput)
            host::Print(kTooManyHatchLines);
        return nullptr;
    }
    return hatch;
}

namespace {

// The layer the exploded lines go to: the layer of the record's first block reference.
std::wstring ReferenceLayer(const host::BlockRecord& record)
{
    for (const host::ObjectId id : record.BlockReferenceIds())
        if (auto reference = host::OpenForRead<host::Entity>(id))
            return reference->Layer();
    return L"0";
}

}  // namespace

host::StringList DuctHatchMarker(const std::wstring& pattern, double angleValue)
{
    return {pattern, host::Format(L"%f", angleValue),
            host::Format(L"%f", KxComn_GetGlobalScale() * 0.5)};
}

}  // namespace tarvo::duct

void DuctCore_AddHatchToBlock(host::BlockRecord& record, const tarvo::duct::HatchLoopPoints& outer,
                              const tarvo::duct::HatchLoopPoints& inner,
                              const std::wstring& pattern, double scale, double angleRad)
{
    auto hatch = tarvo::duct::MakeDuctHatch(outer, inner, pattern, scale, angleRad);
    if (hatch != nullptr)
        (void)record.AppendEntity(std::move(hatch));
}

void DuctCore_AddHatchLines(host::BlockRecord& record, const tarvo::duct::HatchLoopPoints& outer,
                            const tarvo::duct::HatchLoopPoints& inner, const std::wstring& pattern,
                            double scale, double angleRad, const std::wstring* referenceLayer)
{
    using namespace tarvo::duct;
    const auto hatch = MakeDuctHatch(outer, inner, pattern, scale, angleRad);
    if (hatch == nullptr)
        return;
    std::vector<std::unique_ptr<host::Entity>> lines;
    if (hatch->Explode(lines) != host::Status::Ok)
        return;
    // A hatch made outside the drawing has no layer of its own; its lines take the layer of the
    // reference that shows the block.
    const std::wstring layer = referenceLayer != nullptr ? *referenceLayer : ReferenceLayer(record);
    if (host::Database* db = record.GetDatabase())
        (void)host::RegisterApp(*db, kDuctHatchingApp);
    // One marker record for every line (as DuctCore_SetXData writes it), made once.
    host::CodedList marker{{1001, kDuctHatchingApp}};
    for (const std::wstring& text : DuctHatchMarker(pattern, angleRad))
        marker.push_back({1000, text});
    for (auto& line : lines) {
        (void)line->SetLayer(layer);
        (void)line->SetLineWeight(host::LineWeight::ByBlock);
        (void)line->SetColorIndex(0);
        (void)line->SetLinetype(L"ByBlock");
        (void)line->SetXData(marker);
        (void)record.AppendEntity(std::move(line));
    }
}
