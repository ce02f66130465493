// The contact sheet of the round and elbow codes: their blocks in three variants, hidden edges
// dashed, hiding outlines on their layer, numbered connection points.
#include "ductform/sheet/round_sheet.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/sheet/fitting_sheet.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ductform::sheet {
namespace {

using Record = std::array<double, gen::kMaxRecordLength>;

// The record each code is drawn from: the sizes its tests use.
const std::map<std::string_view, Record> kRecords{
    {"LJD410", {400, 300, 95, 0, 20, 30, 10, 405}},
    {"LJD420", {300, 300, 200, 150, 50, 450, 60}},
    {"LJD421", {300, 300, 60, 450, 0.01}},
    {"LJD420x", {300, 300, 0, 0, 0, 300, 90, 0, 0, 0, 0, 90}},
    {"LJD420y", {300, 300, 100, 0, 0, 300, 90}},
    {"LJD421x", {300, 300, 90, 450, 0.01}},
    {"LJD421y", {300, 300, 90, 450, 0.01}},
    {"LJD120", {400, 300, 300, 250, 100, 120, 300, 90, 50, 560, 30, 30}},
    {"LJD120T", {400, 300, 300, 250, 100, 120, 230, 90, 50, 560, 30, 30}},
    {"LMJD12A", {400, 300, 300, 250, 400, 90, 0, 30, 30, 150, 120, 40, 1}},
    {"LJD12B", {400, 300, 250}},
    {"LJD12BK", {400, 300, 250}},
    {"LMJD12D", {300, 250, 0.5}},
};

// The record at the larger project unit: lengths ten times, angles as they are, a factor per
// length a tenth.
Record TenTimes(const gen::FrameRow& row, Record record)
{
    for (int i = 0; i < row.recordLength; ++i) {
        const std::string_view key = row.keys[static_cast<std::size_t>(i)];
        if (key == "A2" || key == "MS" || key == "MI")
            continue;
        // The corner-body elbows' SC multiplies a spacing that grows with the unit already.
        if (key == "SC" && row.code.starts_with("LMJD12"))
            continue;
        record[static_cast<std::size_t>(i)] *= key == "SC" ? 0.1 : 10.0;
    }
    return record;
}

const wchar_t* LinetypeName(std::int64_t code)
{
    static constexpr const wchar_t* kNames[] = {L"Continuous", L"D",  L"1D", L"2D",
                                                L"3D",         L"4D", L"5D", L"DOT"};
    return code >= 0 && code < 8 ? kNames[code] : L"Continuous";
}

struct Block {
    std::wstring label;
    host::ObjectId id;
    host::Extents2d extents;
    int row = 0;
    std::uint32_t type = 1;
    double scale = 1.0;  // the larger project unit's blocks are shown at a tenth
};

// A copy of the run of hatch boundary nodes from node (the outer boundaries, then their
// islands) with their roles and hatch records; node is left on the last node of the run. Null
// when memory is short.
KXGroup* CopyHatchRun(const KXGroup*& node)
{
    KXGroup* last = nullptr;
    for (;;) {
        if (node->item != nullptr) {
            KXGroup* copy = AppendAfterLast(last, *node->item);
            if (copy == nullptr) {
                KXFreeGroupAll(&last);
                return nullptr;
            }
            last = copy;
            copy->hatchRole = node->hatchRole;
            if (node->hatch != nullptr) {
                auto* hatch = static_cast<KXHatchRecord*>(std::calloc(1, sizeof(KXHatchRecord)));
                if (hatch == nullptr) {
                    KXFreeGroupAll(&last);
                    return nullptr;
                }
                *hatch = *node->hatch;
                copy->hatch = hatch;
            }
        }
        if (node->next == nullptr || node->next->hatchRole == 0)
            break;
        node = node->next;
    }
    return last != nullptr ? last->head : nullptr;
}

// The list's nodes as entities of the block: the drawing in its linetypes, the hiding outline on
// its layer, markers left out, connection points as numbered circles, hatches as hatches.
host::Status AddNodes(host::Database& db, host::ObjectId block, const KXGroup* list,
                      double markSize)
{
    int connection = 0;
    for (const KXGroup* node = list->head; node != nullptr; node = node->next) {
        if (node->hatchRole == 1) {
            KXGroup* run = CopyHatchRun(node);
            const host::Status added =
                run != nullptr ? AddListToBlock(db, block, run) : host::Status::InvalidInput;
            KXFreeGroupAll(&run);
            if (added != host::Status::Ok)
                return added;
            continue;
        }
        if (node->item == nullptr || node->item->kind == gen::kKindMarker)
            continue;
        if (node->meaning == kMeanConnection) {
            ++connection;
            auto record = db.OpenForWrite<host::BlockRecord>(block);
            if (!record)
                return record.status();
            const host::Point3d at(node->item->value[0], node->item->value[1], 0);
            auto circle = std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), markSize);
            (void)circle->SetColorIndex(3);
            auto number = std::make_unique<host::Text>(
                host::Point3d(at.x + markSize * 1.2, at.y + markSize * 1.2, 0),
                std::to_wstring(connection), markSize * 1.5);
            (void)number->SetColorIndex(3);
            if (auto added = record->AppendEntity(std::move(circle)); !added)
                return added.status();
            if (auto added = record->AppendEntity(std::move(number)); !added)
                return added.status();
            continue;
        }
        KXGroup* one = KXNewGroup(node->item);
        if (one == nullptr)
            return host::Status::InvalidInput;
        one->meaning = node->meaning;
        const host::Status added = AddListToBlock(db, block, one);
        KXFreeGroupAll(&one);
        if (added != host::Status::Ok)
            return added;
        auto record = db.OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return record.status();
        const host::ObjectIdList ids = record->EntityIds();
        record.Close();
        if (ids.empty())
            continue;
        auto entity = db.OpenForWrite<host::Entity>(ids.back());
        if (!entity)
            continue;
        if (node->meaning == kMeanHiding) {
            (void)entity->SetLayer(kHidingLayer);
            (void)entity->SetColor(host::Color::ByLayer());
        } else if (node->lineType != 0) {
            (void)entity->SetLinetype(LinetypeName(node->lineType));
            // The pattern in proportion to the fitting, so the dashes show at any size.
            (void)entity->SetLinetypeScale(markSize * 0.5);
        }
    }
    return host::Status::Ok;
}

}  // namespace

host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile)
{
    return WriteRoundFittingSheet(db, linFile, {});
}

host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile,
                                         std::span<const std::string_view> codes)
{
    (void)db.LoadLinetypes(L"*", linFile);
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        if (!layers)
            return layers.status();
        if (!layers->Has(kHidingLayer)) {
            auto layer = std::make_unique<host::LayerRecord>(kHidingLayer);
            (void)layer->SetColor(host::Color::FromIndex(4));
            if (auto added = layers->Add(std::move(layer)); !added)
                return added.status();
        }
    }
    gen::ScopedLibraryState keep;
    std::vector<Block> blocks;
    double cell = 1.0;
    int row = 0;
    static constexpr const wchar_t* kVariants[] = {L"S", L"C", L"F"};
    for (const gen::FrameRow& frameRow : gen::FrameTable()) {
        const auto sample = kRecords.find(frameRow.code);
        if (sample == kRecords.end())
            continue;
        if (!codes.empty() && std::find(codes.begin(), codes.end(), frameRow.code) == codes.end())
            continue;
        for (int variant = 0; variant < 3; ++variant, ++row) {
            ResetLibraryState();
            SetRVMFlag(variant == 1 ? 1 : 0);
            KXSetProject(variant == 2 ? 2 : 1);
            const Record record =
                variant == 2 ? TenTimes(frameRow, sample->second) : sample->second;
            const std::wstring code(frameRow.code.begin(), frameRow.code.end());
            for (std::uint32_t type = 1; type <= 6; ++type) {
                KXGroup* list = nullptr;
                if (frameRow.generator(type, record.data(), &list) != 0)
                    continue;
                const std::optional<host::Extents2d> extents = ListExtents(list);
                const std::wstring name = L"KXRND_" + code + L"_" + kVariants[variant] + L"_" +
                                          std::to_wstring(type);
                host::Result<host::ObjectId> id = host::Status::InvalidInput;
                {
                    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
                    if (table)
                        id = table->Add(std::make_unique<host::BlockRecord>(name));
                }
                double size = 1.0;
                if (extents)
                    size = std::max({1.0, extents->Max().x - extents->Min().x,
                                     extents->Max().y - extents->Min().y});
                const host::Status added =
                    id ? AddNodes(db, *id, list, size * 0.015) : id.status();
                KXFreeGroupAll(&list);
                if (added != host::Status::Ok)
                    return host::Error{added, L"block " + name + L": not added"};
                if (!extents)
                    continue;
                const double shown = variant == 2 ? 0.1 : 1.0;
                blocks.push_back({code + L" " + kVariants[variant] + L" / " + std::to_wstring(type),
                                  *id, *extents, row, type, shown});
                cell = std::max(cell, size * shown);
            }
        }
    }

    cell *= 1.3;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    for (const Block& b : blocks) {
        const double cx = (static_cast<double>(b.type) - 0.5) * cell;
        const double cy = -(b.row + 0.5) * cell;
        const double mx = b.scale * (b.extents.Min().x + b.extents.Max().x) / 2.0;
        const double my = b.scale * (b.extents.Min().y + b.extents.Max().y) / 2.0;
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d(cx - mx, cy - my, 0), b.id);
        if (b.scale != 1.0)
            (void)reference->SetScaleFactors(host::Scale3d(b.scale, b.scale, b.scale));
        if (auto added = space->AppendEntity(std::move(reference)); !added)
            return added.status();
        auto text = std::make_unique<host::Text>(
            host::Point3d(cx - 0.45 * cell, cy - 0.47 * cell, 0), b.label, cell * 0.035);
        if (auto added = space->AppendEntity(std::move(text)); !added)
            return added.status();
    }
    return static_cast<int>(blocks.size());
}

}  // namespace ductform::sheet
