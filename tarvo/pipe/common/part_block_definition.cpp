// A part's block definition from its program record, its parametric table or its drawing.
#include "tarvo/pipe/common/part_block_definition.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/part_paths.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/progparts/insulation_part.h"
#include "tarvo/pipe/common/part_variables.h"
#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/named_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::progparts {
namespace {

// Without a working drawing the result is nullopt, just as for an unknown name, so callers go on
// to their next way of making the block.
std::optional<host::ObjectId> FindBlock(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr ? BlockIn(*db, name) : std::nullopt;
}

std::optional<host::ObjectId> AddEmptyBlock(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr ? AddBlockTo(*db, name) : std::nullopt;
}

// The fall-back: the drawing read into the block by the DXF reader; the reader's status.
int ReadDrawingIntoBlock(const std::wstring& path, const std::wstring& blockName, bool replace,
                         bool doubleLine, int option)
{
    CAcadDxf dxf(path, option, 0, 0);
    return dxf.MakeBlock(blockName, replace, doubleLine ? 1 : 0, false);
}

}  // namespace

int DrawingViewNumber(const std::wstring& path)
{
    return kxcomn::PartDrawingNamesOf(path).viewNumber.value_or(0);
}

}  // namespace tarvo::progparts

// Tries the makers in turn and stops at the first that succeeds. The redraw of an existing
// definition does not look at replace: a block with a readable record is redrawn even when replace
// is false.
int KxceComn_DefinePartBlock(const std::wstring& path, const std::wstring& blockName, bool replace,
                             bool doubleLine, int option, const host::ObjectId* part)
{
    using namespace tarvo::progparts;
    const int view = DrawingViewNumber(path);
    if (const auto block = FindBlock(blockName)) {
        host::StringList record;
        if (hostutil::ReadXDataStrings(*block, tarvo::kProgPartsApp, record) ==
            hostutil::XDataRead::Found) {
            // Only the copy in memory changes here. For view 3 each such element becomes the key
            // followed by "3", with no leading zero.
            for (std::wstring& element : record)
                if (tarvo::BeginsWith(element, kViewKey))
                    element = kViewKey + std::to_wstring(view);
            if (DrawRoundElbow(*block, record, view, doubleLine))
                return 0;
        }
    }
    // Reached also when the block exists but has no record or its redraw failed. Without a part
    // the table is skipped and the drawing is read.
    if (part != nullptr && KxceComn_MakePartsVariable(*part, blockName, view) == 0)
        return 0;
    return ReadDrawingIntoBlock(path, blockName, replace, doubleLine, option);
}

// Here the record comes from the placed part, not from blockName, so the builder can be used even
// when no block of that name exists yet.
int KxceComn_DefinePartBlockFromRef(host::ObjectId part, const std::wstring& path, int option,
                                    const std::wstring& blockName, bool replace, bool doubleLine)
{
    using namespace tarvo::progparts;
    const int view = DrawingViewNumber(path);
    host::StringList record;
    if (KxceComn_ReadProgPartsOfRef(part, record) == 0) {
        // A record without the element is passed on as it is; the builder gets the view as an
        // argument too.
        if (const auto found = FindElement(record, kViewKey))
            record[*found] = kViewKey + std::to_wstring(view);
        // known is kept apart from block so that a failed build can tell a definition that stood
        // before from one added here.
        const std::optional<host::ObjectId> known = FindBlock(blockName);
        const std::optional<host::ObjectId> block = known ? known : AddEmptyBlock(blockName);
        if (block && DrawRoundElbow(*block, record, view, doubleLine))
            return 0;
        // Only a definition added here goes: one that stood before may have references.
        if (block && !known)
            if (auto added = host::OpenForWrite<host::BlockRecord>(*block))
                (void)added->Erase();
    }
    // Success is true here but 0 from the table maker below, so the two tests differ.
    if (PipeComn_MakeInsulationBlock(part, blockName, path, replace, doubleLine))
        return 0;
    if (KxceComn_MakePartsVariable(part, blockName, view) == 0)
        return 0;
    return ReadDrawingIntoBlock(path, blockName, replace, doubleLine, option);
}
