// Plan parts made again from pipe parts of a linked section drawing: the section parts are formed
// into connected chains, each started from a straight piece linked to the plan, and each part
// gets a new plan counterpart (a plan piece, a riser symbol or a plan block) at heights taken
// from the section; the new parts join the plan route and are reconnected, and the sections are
// rebuilt. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::pipe {

// The part kinds the chains are formed by.
inline constexpr int kChainPieceKind = 1;
inline constexpr int kChainRiserKind = 7;

// A part of the chain forming: its id, whether it can start a chain (a straight piece with
// KX_PLANE data) and its connection points.
struct ChainPart {
    host::ObjectId id;
    bool canStart = false;
    std::vector<host::Point3d> points;
};

// The chains of the parts, in input order of their starts; each chain in the order its parts
// were reached. nullopt when parts remain that no chain reaches (none of them can start one).
std::optional<std::vector<host::ObjectIdList>> FormSectionChains(
    const std::vector<ChainPart>& parts);
// The same read from the drawing.
std::optional<std::vector<host::ObjectIdList>> FormSectionChains(const host::ObjectIdList& ids);

// A horizontal section piece's point mapped into the plan for the direction code: x along the
// section, y the height; w = the chain start's height less the piece's own; reference the plan
// counterpart's matching reference point, link the counterpart's link point.
host::Point3d MapSectionPiecePoint(const std::wstring& code, const host::Point3d& sectionPoint,
                                   const host::Point3d& reference, const host::Point3d& link,
                                   double w);

// The plan point of a section part from its insertion point I and a given point G: "A" (I.x,
// G.y), "B" (G.x, I.x), "C" (-I.x, G.y), "D" (G.x, -I.x); another code keeps G.
host::Point3d SectionPartPlanPoint(const std::wstring& code, const host::Point3d& insertion,
                                   const host::Point3d& given);

// The chain parts the plan piece made of a section piece is joined to: those whose S401 is within
// 1 of the piece's, riser symbols (kind 7) left out.
host::ObjectIdList PartsJoinedToPlanPiece(host::ObjectId piece, const host::ObjectIdList& chain);

// A plan counterpart replaced by a new one, erased once its successor exists: without its
// KX_PLANE records (they name the section part, which belongs to the new counterpart now, and an
// erased plan part would take its linked section parts along).
void EraseReplacedCounterpart(host::ObjectId former, const std::wstring& code);

// The sections rebuilt after plan parts were made (KX_PIPE_RECONST), registered by the pipe
// commands at load; null empties it.
using SectionRebuildRoutine = void (*)();
void SetSectionRebuildRoutine(SectionRebuildRoutine routine);
// Runs the registered rebuild for the current plan; nothing while none is registered.
void RunSectionRebuildRoutine();

}  // namespace tarvo::pipe

// A plan route piece for the section part along the points (line start, end, length points),
// linked both ways with KX_PLANE under the direction code. 0 and *newId; -1 when it cannot be
// made (nothing changed then).
int KxceComn_MakePlanePiece(host::ObjectId sectionPart, std::vector<host::Point3d> points,
                            const std::wstring& code, host::ObjectId* newId);

// The plan counterparts of the section parts made again (see above). Nothing outside a linked
// section drawing; "平面作成ができません。" and no change when parts remain that no chain reaches.
void PipeComn_MakePlanFromSection(const host::ObjectIdList& sectionParts);
