// The insertion entity of a duct fitting part, drawn from the duct fitting parts dialog's state.
#include "tarvo/equipment/palette/kiki_fitting_code_block.h"

#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/route_insertion.h"
#include "tarvo/duct/parts/size_rules.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"

#include <string>

// Turns the shared duct part state into a block and a reference that the caller owns through out.
// The steps depend on each other: a name must be found and the sizes completed before the block is
// drawn. Since out is reset first, each -1 return leaves it empty.
int KikiDlg_MakeFittingCodeBlock(CKikiDlg&, std::unique_ptr<host::Entity>& out)
{
    out.reset();
    const tarvo::duct::DuctPartState& state = tarvo::duct::PartState();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || state.sizeTable.empty() || state.programCode.empty())
        return -1;
    // The copy keeps one code for naming, sizing and drawing, as state refers to shared data.
    const std::wstring code = state.programCode;
    const std::wstring name = tarvo::duct::NewFittingBlockName(code, nullptr);
    if (name.empty())
        return -1;
    (void)DuctParts_CompleteSizes(code);
    const host::ObjectId block = tarvo::duct::AddFittingBlock(*db, name, code);
    if (block.IsNull())
        return -1;
    out = std::make_unique<host::BlockReference>(host::Point3d::kOrigin, block);
    return 0;
}
