// A program part's drawing inserted and its elbow regenerated at the size of its material.
#include "tarvo/pipe/common/prog_part_insert.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/part_block_definition.h"
#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <memory>
#include <optional>

namespace tarvo::progparts {
namespace {

constexpr std::size_t kMaterialField = 4;
constexpr std::size_t kOuterDiameterColumn = 2;  // column 3 of the material table

// The size key of the material table: double-line parts from the drawing's name between its
// first "x" and its last "-", single-line parts from SSP1 up to its last "x".
std::optional<std::wstring> SizeKey(host::ObjectId source, const std::wstring& path,
                                    bool doubleLine)
{
    if (doubleLine) {
        const host::PathParts parts = host::SplitPath(path);
        const std::wstring name = parts.baseName + parts.extension;
        const std::size_t x = name.find(L'x');
        const std::size_t dash = name.rfind(L'-');
        if (x == std::wstring::npos || dash == std::wstring::npos || dash <= x)
            return std::nullopt;
        return name.substr(x + 1, dash - x - 1);
    }
    CAttributeData attributes;
    const std::wstring size = attributes.GetValueAttID(source, L"SSP1");
    const std::size_t x = size.rfind(L'x');
    if (x == std::wstring::npos)
        return std::nullopt;
    return size.substr(0, x);
}

// A reference at point to a new empty block named from blockName; null when none can be made.
std::unique_ptr<host::BlockReference> EmptyBlockReference(const std::wstring& blockName,
                                                          const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<std::wstring> name = hostutil::FreeBlockName(blockName, 4);
    if (db == nullptr || !name)
        return nullptr;
    if (!AddBlockTo(*db, *name))
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, point, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return nullptr;
    return reference;
}

// What the regeneration needs of the source part; none when it is no program elbow.
struct Regeneration {
    host::StringList record;  // KX_PROG_PARTS of its definition
    host::StringList materialRow;
};

std::optional<Regeneration> ReadRegeneration(host::ObjectId source, const std::wstring& path,
                                             const std::wstring& blockName, bool doubleLine)
{
    if (blockName.find(L'L') == std::wstring::npos)
        return std::nullopt;
    const std::optional<host::StringList> link = LinkFieldsOf(source);
    Regeneration regeneration;
    if (!link || KxceComn_ReadProgPartsOfRef(source, regeneration.record) != 0 ||
        link->size() <= kMaterialField)
        return std::nullopt;
    const std::optional<std::wstring> size = SizeKey(source, path, doubleLine);
    if (!size ||
        PipeComn_readMaterial(regeneration.materialRow, (*link)[kMaterialField], *size) != 0 ||
        regeneration.materialRow.size() <= kOuterDiameterColumn)
        return std::nullopt;
    return regeneration;
}

}  // namespace
}  // namespace tarvo::progparts

int KxceComn_InsertProgPartDxf(host::ObjectId source,
                               std::unique_ptr<host::BlockReference>& reference,
                               const std::wstring& path, const std::wstring& blockName,
                               const host::Point3d& point, bool option, bool doubleLine)
{
    using namespace tarvo::progparts;
    const int inserted = PipeComn_InsertPartFile(reference, path, blockName, point, option,
                                                 doubleLine ? 1 : 0, nullptr);
    std::optional<Regeneration> regeneration =
        ReadRegeneration(source, path, blockName, doubleLine);
    if (!regeneration)
        return inserted;
    std::unique_ptr<host::BlockReference> regenerated =
        inserted == 0 ? std::move(reference) : EmptyBlockReference(blockName, point);
    if (regenerated == nullptr)
        return inserted;
    host::StringList& record = regeneration->record;
    const std::wstring& diameter = regeneration->materialRow[kOuterDiameterColumn];
    SetElementAt(record, 0, L"D1:" + diameter);
    SetElementAt(record, 1, L"D2:" + diameter);
    const int view = DrawingViewNumber(path);
    SetElementAt(record, kViewIndex, kViewKey + std::to_wstring(view));
    const host::ObjectId definition = regenerated->BlockRecordId();
    // An empty stand-in that could not be drawn is no part: it goes, the insertion's failure
    // stands.
    if (!DrawRoundElbow(definition, record, view, doubleLine) && inserted != 0) {
        if (auto block = host::OpenForWrite<host::BlockRecord>(definition))
            (void)block->Erase();
        return inserted;
    }
    reference = std::move(regenerated);
    return 0;
}
