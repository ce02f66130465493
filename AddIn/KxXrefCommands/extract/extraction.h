// Extraction of the target layers into a new drawing: KX_XREF_CREATENEW prepares the table of
// the plan and the drawings it references, makes a drawing from the template "Kxce.dwt" and sends
// KX_XREF_EXTRACT to it; that copies each drawing's model-space entities on the target layers
// (the setting 抽出対象画層/画層名, "|"-separated) into it, the referenced ones where the plan
// shows them, reporting each drawing on the command line. The sources are only read.
#pragma once

#include "AddIn/KxXrefCommands/extract/referenced_drawings.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxxref {

// Whether the entity's layer is one of the layers (exact, case-sensitive); false when the
// entity does not open.
bool IsTargetLayerEntity(host::ObjectId entity, const host::StringList& layers);

// The plan's table: entry 0 the plan, then every referenced drawing that reads.
std::vector<ReferencedDrawing> ExtractionTable(const host::Database& plan);

// Copies into target, entry by entry, printing each drawing's lines and the end line. plan is
// the source of entry 0 (null: its error line).
void ExtractTargetLayers(host::Database& target, const host::Database* plan,
                         const std::vector<ReferencedDrawing>& table,
                         const host::StringList& layers);

void XrefCreateNew_Command();
void XrefExtract_Command();

}  // namespace kxxref
