// The small routines the duct, flexible-duct and cable-rack section builders share: the height
// range that means no limit, the grown extents of a run's parts, the equipment scale, plain angle
// arithmetic, the fitting parameter readers, the section records a piece writes and the run by a
// section letter. Main thread only.
#pragma once

#include "tarvo/common/section/section_makers.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::section {

namespace duct {
class NearCandidates;
}

// The upper and lower heights a section command gives for "no limit".
inline constexpr double kSectionNoUpper = 10'000'000.0;
inline constexpr double kSectionNoLower = -10'000'000.0;

// Whether a run takes every height: no range (upper equal to lower) or the two no-limit heights.
bool NoSectionHeightLimit(double upper, double lower);

// The extents grown by the geometry of every block reference among parts.
void GrowByPartExtents(const host::ObjectIdList& parts, host::Extents3d& extents);

// The scale equipment pieces are drawn at: the drawing scale over 100, by 1.25 from 30 to below
// 100, by 0.8 below 1 or from 200.
double SectionEquipmentScale();

// deg brought into 0 to below 360 (no rounding).
double NormalisedSectionAngle(double deg);

// The value of the fitting parameter key ("VsNo:" and the like); empty when the list has none.
std::wstring FittingParaText(const host::StringList& para, const wchar_t* key);
// The same read as a number (0 when missing).
double FittingParaNumber(const host::StringList& para, const wchar_t* key);
// Whether an item of the list begins with key.
bool HasFittingParaItem(const host::StringList& para, const std::wstring& key);

// A fitting's KX_LINK with field 5 the section representation view, each field followed by "|";
// an empty record as it is.
host::StringList FittingLinkWithView(const host::StringList& link, int view);

// The depth (S122) of the duct piece (kind 1), else the riser (kind 5), of the run connected to
// an elbow, the parts told apart by kindOf; nothing when neither is connected.
std::optional<double> ConnectedRunDepth(const duct::NearCandidates& runParts, host::ObjectId part,
                                        int (*kindOf)(host::ObjectId));

// The KX_PLANE record of a section piece: the handle of its part and the section letter, then
// for letter "F" the base angle of the arbitrary view.
host::StringList SectionPlaneRecord(host::ObjectId part, const std::wstring& letter);

// A builder's run over parts with the view angle of a letter ("A" 0, "B" 270, "C" 180, "D" 90;
// another letter angleDeg cut to a whole number), P as both base points, the range and the
// extents given and grown, into the section result of the linked sections.
using SectionRunDrawer = void (*)(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);
void DrawSectionRunByLetter(SectionRunDrawer drawer, const host::ObjectIdList& parts,
                            double upper, double lower, const std::wstring& letter,
                            std::array<host::Extents3d, 2>& extents, const host::Point3d& p,
                            double angleDeg);

}  // namespace tarvo::section
