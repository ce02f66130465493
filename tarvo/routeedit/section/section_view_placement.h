// Placing a section drawn from section marks: the pieces of the section-with list are gathered
// into one anonymous block with a title read from the title drawing, its top centre made the
// block's base point, scaled by the mark scale over the drawing scale, and placed where the user
// points. The pieces are erased only once a point is accepted; cancelling keeps them and erases
// the view block, so no unreferenced view is left. Main thread only.
#pragma once

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

// A reference (not yet in the drawing) at point to a new anonymous block read from the title
// drawing (a ".dwg" name reads the ".dxf" beside it): a text holding "1:" keeps what stands
// before it and ends with "1:" and scaleText, a text that is exactly "A" becomes letter. On the
// mark layer with linetype, line weight and colour by layer. 0; -1 the file cannot be read (said
// once with the file and why); -2 it cannot be inserted as a block; -3 the new block cannot be
// opened.
int LoadSectionTitle(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                     const host::Point3d& point, const std::wstring& letter,
                     const std::wstring& scaleText);

// Gathers and places the pieces of the section-with list (nothing while it is empty). The title
// goes 200 above the pieces (title position 0) or 200 below them (any other). The reference
// placed, or the null id when the user cancels (or nothing could be gathered).
host::ObjectId PlaceSectionView();
