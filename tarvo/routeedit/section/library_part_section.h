// The section block of one piece of equipment or library part: drawn from the ready-made section
// drawing the linked-section table picks for it, or, for a parametric part ("P" codes), by the
// parametric builders in the view that faces the section. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <string>

// Makes the section block of the plan part into the working drawing's model space, placed at its
// plan x and its height S401 through the section transform, with KX_LINK, KX_ATTR, KX_PLANE (the
// plan part's handle and the current section letter, for "F" with the reference angle) and
// KX_REPORT. nameAttribute ("SDNM" or "SSNM") names the drawing of a table-driven part. An
// earlier section block of the part (its KX_PLANE) is erased first, except while
// KX_SECTION_WITH runs. With different upper and lower heights, a part outside them is left out.
// 0 with the block reference in section; -1 when nothing was drawn (a 3D part, no drawing, no
// table row, no view facing the section, a record naming a path outside the parts folder). For no
// table row and a drawing that is missing or does not read, why, when given, gets the reason
// naming the file.
int DrawPartSection(host::ObjectId part, const std::wstring& nameAttribute, double unused,
                    const host::Matrix3d& transform, host::ObjectId& section, double upper,
                    double lower, const std::wstring& direction, std::wstring* why = nullptr);
