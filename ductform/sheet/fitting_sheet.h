// The fitting contact sheet: every built fitting code drawn in each of its six views as a block
// of a drawing, the blocks laid out in a grid in model space with a label under each, so that
// people can look over the generators' pictures and the drawing can be checked by other readers.
// Used by the sheet plug-in's command and by the generator tests.
#pragma once

#include "ductform/gen/frame.h"
#include "ductform/model/entity_model.h"

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ductform::sheet {

// One generator call of the sheet: the code, the view and the record drawn.
struct FittingCall {
    std::string code;
    std::uint32_t type = 1;
    std::array<double, gen::kMaxRecordLength> record{};  // as long as the longest record
};

// Every code of the generator table in views 1-6, each on a typical record (the sizes of the
// generators' own cases), in table order.
std::vector<FittingCall> SampleCalls();

// "KXFIT_<code>_<type>".
std::wstring BlockName(const FittingCall& call);

// The extents of the list's items (lines, circles, arcs, ellipses and points) in the plane; none
// for an empty list.
std::optional<host::Extents2d> ListExtents(const KXGroup* list);

// Adds the list to the block as drawing entities: lines, circles, arcs, ellipses and points as
// they are; the visible drawing (meaning 1) in colour 7, the hiding outline (2) in colour 1, the
// origin and connection points (3, 4) in colour 3; the outer hatch boundaries with their
// islands as user-defined hatches of the boundary's spacing and angle (crossed for two
// families), in colour 8. A hatch whose spacing the drawing refuses is left out.
host::Status AddListToBlock(host::Database& db, host::ObjectId block, const KXGroup* list);

struct SheetBlock {
    FittingCall call;
    host::ObjectId block;
    host::Extents2d extents;  // of the generated list
};

// Draws every sample call into a block of its own and inserts the blocks in a grid in model
// space, a row per code and a column per view, each labelled; a call that fails is skipped.
// The blocks made, in order; an error when a block could not be added.
host::Result<std::vector<SheetBlock>> WriteFittingSheet(host::Database& db);

}  // namespace ductform::sheet
