// What the flexible-duct segment drag, its commit, its joins and its undo ask of the
// flexible-duct route core: the plan-side collection, the riser connection, the part-record
// helpers, the palette readers and the joint computation (the linked-drawing step and the 3D
// model are in linked/). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;
struct dragdata;
namespace host {
class Line;
}

using KDuctLineMaker = int (*)(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                               host::Point3d b, host::ObjectId* newId, double* length);

// ---- Commit side ----

// The route group's members from the list's first part that belongs to it, in route order (each
// member reached through the parts touching those before it), with their end points; each is
// queued for its 3D model. The number of parts found (0 without a group or a member in the list).
int KDuctCore_CollectPlanParts(host::ObjectId routeGroup, const host::ObjectIdList& routeParts,
                               host::ObjectIdList& parts, std::vector<host::Point3d>& points);
// The hidden lines between riser-end symbols (detailed kinds 51-53) among the list's last count
// entries (all for count 0 or more than the list holds) and the parts before them, recomputed.
// The riser-preview flag is not read.
void KDuctCore_HideAtRiserSymbols(int riserPreviewFlag, int count,
                                  const host::ObjectIdList& routeParts);
// Of two pieces, the one whose direction equals start->end (either sense) rebuilt through maker
// as one piece from its end farther from end to end (records kept, S304 the new length, the old
// piece erased; replaced gets the old id). Null when neither matches or the maker made nothing.
// flag is not read.
host::ObjectId KDuctCore_MergeThroughSymbol(KDuctLineMaker maker, host::ObjectId pieceA,
                                            host::ObjectId pieceB, host::ObjectId& replaced,
                                            const host::Point3d& start, const host::Point3d& end,
                                            int flag, int kind);
// The part's S401 as a number (0 when absent).
double KDuctCore_GetEquipmentConnectHeight(host::ObjectId part);
// Sets one item of the part's KX_ATTR (appended when missing). 0; -1 when the part cannot be
// written.
int KDuctCore_SetPartAttr(host::ObjectId part, const std::wstring& attrId,
                          const std::wstring& value);

// ---- Records side ----

// For parts of kind 10 or 12 the whole number of item "REVE:" of the route core's parameter list
// of that kind; 0 otherwise. The engine's current list kind is left as it was.
int KDuctCore_GetReveValue(host::ObjectId part, int listKind);
// The part's detailed kind is 51, 52 or 53.
bool KDuctCore_IsRiserTee(host::ObjectId part);
// S120 of record := the drag's current diameter ("%d"), or the palette's D text when both are
// equal as whole numbers. 0.
int KDuctCore_SetCurrentDiameterAttr(const CKDuctView& palette, host::StringList& record);
// The value of attribute attrId in the use's table, the file "<use>.csv" in the folder
// <parts><route folder>\<division>\<use>. 0; -1 (value emptied) when the table or the value is
// missing.
int KDuctCore_ReadRoutePartsTable(const std::wstring& division, const std::wstring& useName,
                                  const std::wstring& attrId, std::wstring& value);
// The value of attrId in the template of the first straight-piece preview (a line or an "RT"
// block) after index, the template named by the preview's text after its tag. 0; -1 (text
// emptied) when there is none or the value is empty.
int KDuctCore_GetNextPieceTemplateValue(std::wstring& text, const dragdata* drag, int index,
                                        const std::wstring& attrId);
// The riser symbol between the route's start part and its end equipment: the flexible stand
// (KDuctCore_InsertStandOfRecords) at the start part, or at the end part when the start is
// equipment, from the start's level to the end's, turned by the remembered riser list's
// double-line angle, carrying the remembered piece's link, attribute (sized from the remembered
// S120, or S121 and S122 when rectangular) and parameter records, added to the route group. 0
// with out set; -1 (out null) without both parts or when no stand can be made.
int KDuctCore_MakeRiserConnection(host::ObjectId& out, host::ObjectId routeGroup,
                                  host::ObjectId startPart, host::ObjectId endPart);

// ---- Segment drag side ----

// The stub length the flexible-duct fitting blocks add to their arms back to 200.
void KDuctCore_ResetStubLength();
// The stub length those blocks use: 200 for a length of 0 or less.
double KDuctCore_GetStubLength();
// The palette's W, H, D and FL as whole numbers, the material number from the type file and the
// R value; the shape kind is always 0 (round).
struct KDuctPaletteValues {
    int shapeKind = 0;
    int width = 0;
    int depth = 0;
    int diameter = 0;
    int height = 0;
    int materialNumber = 0;
    int radius = 0;
};
KDuctPaletteValues KDuctCore_ReadPaletteValues(const CKDuctView& palette);
// The palette's height: FL text "%d", selected (added when missing) in list 11027.
void KDuctCore_SetCenterHeight(CKDuctView& palette, int height);

// ---- Join side ----

// Links a located symbol's route group to the route's: the last part's route group (kind 2)
// takes the target and the members of the target's own route group (KDuctCore_MergeRouteGroups).
// Nothing when the last part has no route group.
void KDuctCore_LinkToLastPart(host::ObjectId lastPart, host::ObjectId target);
// A riser to equipment in riser mode 2: the riser and its 45-degree fitting previewed at the
// equipment (end), turned back along the segment towards start, and committed
// (KDuctCore_CommitRoute, flag 1); the segment itself was committed before. 0.
int KDuctCore_PlaceRiserMode2(dragdata* drag, CKDuctView& palette,
                              host::ObjectIdList& routeParts, host::ObjectId lastPart,
                              host::ObjectId equipment, const host::Point3d& start,
                              const host::Point3d& end);
// In the document linked to the current one: erases the part (an id of that drawing) with what
// belongs to it (RuleComn_eraseAll). Nothing for a null id or without a linked document.
void KDuctCore_ErasePartnerInPlan(host::ObjectId partner);
// In the document linked to the current one: the piece's KX_PLANE := partner's handle followed
// by texts (one item, left out when empty). -1, whatever was written.
int KDuctCore_LinkPartner(host::ObjectId piece, host::ObjectId partner,
                          const std::wstring& texts);
// The joint between the route's last piece (the list's last route piece) and the located route
// piece (the drag state's located target), from their first two connection points: points[0]
// where their axes meet in plan (point when they run parallel), points[1] the last piece's end
// away from it, points[2] and points[3] the target's ends, nearer first. The joint kind is the
// route preview kind the joint is drawn with: at the same height (palette FL against the
// target's S401) 0 for the elbow at the target's end, 1 for the tee on it; at another height 4
// (elbow with an incline pair) and 23 (riser tee). The join-preview flag is set. 0; -1 with kind
// 0 when either has fewer than two connection points.
int KDuctCore_ComputeRouteJoint(dragdata* drag, const host::ObjectIdList& routeParts,
                                CKDuctView& palette, int flag, int& jointKind,
                                const host::Point3d& point, host::Point3d (&points)[4]);

// ---- Undo side ----

// When the part n places from the end of the palette's undo list is a hopper symbol (kind 10)
// and the part before it a route piece, point := its foot on that piece's line.
void KDuctCore_ProjectUndoPoint(int n, const CKDuctView& palette, host::Point3d& point);
