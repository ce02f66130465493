// Imported pipe objects (data class "P") made again as program pipes: the part table found
// through the object's material codes and the pipe material table, then a straight pipe piece,
// a flexible refrigerant pipe, an equipment part or a pipe part placed by its vectors.
#pragma once

#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/rebuild/pipe_record.h"

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxifc {

// The part table of the record's codes and its material text: the codes' own row, or, when the
// file it names does not exist, the first wildcard row of the small code and the large code (or
// its first letter and "*"). false when no row of their own names the codes.
bool ResolvePipePartTable(const PipeMaterialRows& table, PipeRecord& record);

// The full path of a part table: for a large code beginning with "A" the standard-parts folder,
// the pipe route folder and the table; else the route-parts index folder and the table.
std::wstring PipePartTablePath(const PipeRecord& record);

// The program object made for the property list; the table is read on first use (when empty)
// and kept by the caller for the run. The null id when nothing was made (a flexible pipe is
// grouped and modelled by its own rebuild and also gives the null id).
host::ObjectId MakePipe(const host::StringList& list, PipeMaterialRows& table);

}  // namespace kxifc
