// The flexible-duct section builder: the duct builder's run (equipment, fittings, pieces,
// risers, in that order) with the flexible-duct engine's readers, its own view table, letter and
// group, and the flexible-duct rules for fittings and risers. Nothing is said to the user: a part
// that cannot be sectioned gets no piece. Main thread only.
#pragma once

#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

namespace tarvo::section::kduct {

// One run over drawing.objects, appending fitting and equipment pieces to the result of work.
void DrawKDuctSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);

// The run with the view angle of a letter ("A" 0, "B" 270, "C" 180, "D" 90; another letter
// angleDeg cut to a whole number), P as both base points and the linked sections' result.
void DrawKDuctSectionByLetter(const host::ObjectIdList& parts, double upper, double lower,
                              const std::wstring& letter, std::array<host::Extents3d, 2>& extents,
                              const host::Point3d& p, double angleDeg);

// Fills the section makers' flexible-duct drawer; at load and after the process reset.
void InstallKDuctSectionBuilder();

}  // namespace tarvo::section::kduct
