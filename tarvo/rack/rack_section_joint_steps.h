// The steps the rack section-to-plan builders share (rack_section_joint.cpp,
// rack_section_level_joint.cpp, rack_section_double_bend.cpp). Main thread only.
#pragma once

#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_section_joint.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::rack::joint {

// One builder run: the call, the variant, and what the steps hand each other.
struct JointRun {
    explicit JointRun(const RackSectionJointCall& given) : call(given) {}
    const RackSectionJointCall& call;
    bool doubleBend = false;
    host::ObjectId group;         // the route group new plan objects join
    double shift = 0.0;           // by which the new straight piece is shortened
    bool levelJointDue = false;   // the dispatch chose the return-to-level joint
    double startHeight = 0.0;
};

// E1 (k = 1, the newest) to E5 of the section list; null beyond its start.
host::ObjectId Entry(const JointRun& run, int k);
// GetRackPartType; -1 for a null id.
int TypeOf(host::ObjectId id);
// Whether the piece's two axis ends lie within 0.1 in height (fittings count as level).
bool IsLevelPiece(host::ObjectId id);
bool IsBendOrFortyFive(host::ObjectId id);

struct PlanLink {
    host::ObjectId id;
    host::Point3d point;
};
// The plan counterpart of a section object and its plan point; none without one.
std::optional<PlanLink> PlanLinkOf(const JointRun& run, host::ObjectId sectionObject);

// The plan point at section distance x along the view letter's axis (A +X, B +Y, C -X, D -Y, F
// along the route frame's reference line), the other coordinates taken from base.
host::Point3d MapSectionDistance(const std::wstring& letter, double x, host::Point3d base);
// The plan turn of the letter in degrees: B 90, C 180, D 270, F the reference angle, A 0.
double ViewTurnDeg(const std::wstring& letter);
host::Point3d RotatedAbout(const host::Point3d& p, const host::Point3d& centre, double deg);

// The route group of the plan piece becomes the run's group (and, outside the double-bend
// variant, the current route-group name), and the piece is merged into it.
void JoinGroupOf(JointRun& run, host::ObjectId planPiece);
// A plan object made or changed: into the run's group (outside the double-bend variant merged,
// inside it only added), hidden lines, the 3D view and the caller's list.
void Register(JointRun& run, host::ObjectId id, int refresh = 0);
// Only the 3D view and the caller's list.
void Publish(const JointRun& run, host::ObjectId id, int refresh = 0);

// The section object names the plan object (its handle alone), and the plan object names the
// section object with the letter items (the letter, the reference angle after "F").
void LinkPlanToSection(const JointRun& run, host::ObjectId planObject, host::ObjectId section);
// The section object names the plan object with the letter items, and the plan object names the
// section object alone.
void LinkSectionToPlan(const JointRun& run, host::ObjectId section, host::ObjectId planObject);
// KX_PLANE of the object: the other's handle, with the letter items when withLetter.
void PointAt(const JointRun& run, host::ObjectId object, host::ObjectId target, bool withLetter);

double AttrNumber(host::ObjectId id, const wchar_t* item);
void WriteAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value);
// A value in the height format, or "%f" when the real precision is 0, trailing zeros dropped.
std::wstring TrimmedHeight(double value);
// S402 written "%.*g" with 15 digits, replaced in place or appended.
void WriteSlope(host::ObjectId id, double slope);

// The palette's route end and the view's centre at the point (the view made current).
void MoveRouteEnd(const JointRun& run, host::ObjectId id, const host::Point3d& point,
                  bool moveView);

// The joint entity's and the base entity's section roles and the fitting made for them.
struct LevelChangeRoles {
    host::ObjectId joint;   // J
    host::ObjectId base;    // B
    host::ObjectId planOf;  // whose plan counterpart is P0 (B, or E3 in the variant)
};
// The newest piece rises, drops or slopes.
void BuildLevelChange(JointRun& run, const LevelChangeRoles& roles);
// The joint where the route comes back to level.
void BuildReturnToLevel(JointRun& run);
// The plan straight piece of the newest (level or sloped) section piece after the joint.
void BuildNewStraightPiece(JointRun& run, host::ObjectId baseEntity);

}  // namespace tarvo::rack::joint
