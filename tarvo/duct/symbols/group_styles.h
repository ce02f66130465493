// The styles that the nodes of a generated fitting's group list give the host entities drawn from
// them: the layer by the node's meaning code, line type and weight by its line type and width
// class, the colour by the layer, and the fine-line option for "IN" lines of the outline. Shared by
// the outline drawing and the element-by-element drawing of fitting groups. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

struct KXGroup;
namespace host {
class Entity;
}

// The layer of a node by its meaning code: 1 the working drawing's current layer, as an id, result
// 1; 2 KXHIDE_LAYER, 3 KXARRANGE_LAYER, 4 KXCONECT_LAYER, as a name, result 0; any other code (or
// no working drawing for code 1) the string table's "不明" and -1.
int DuctCore_GetGroupLayer(const KXGroup& node, std::wstring& name, host::ObjectId& id);
// Line type by the node's line type code (1 "DASH(01)", 2 "DASH-DOTX1(01)", 7 "DOT(01)", any other
// "ByBlock"); line weight 0.15 mm for width class 3 ("IN"), ByBlock for any other.
void DuctCore_SetGroupLinetype(host::Entity& entity, long long lineType, int widthClass);
// Puts the entity on its group's layer: by id for layerResult 1, by name for 0 (made in the
// working drawing when missing), not at all for -1. An entity with line weight 0.00 mm (or with
// the fine-line weight gblComn_SlenderLineWeight when its group's layer is KXSLENDER_LAYER) goes
// instead to KXSLENDER_LAYER with the fine-line weight, unless name is one of the engine's own
// layers (centre line, recover, connection, hide, length, standpipe, temporary, basis, service
// space, snap, equipment origin, sub-hide).
void DuctCore_SetGroupLayer(host::Entity& entity, int layerResult, const std::wstring& name,
                            host::ObjectId id);
// Puts a duct part's reference on the layer its outline takes (meaning code 1: the working
// drawing's current layer, the route's while a duct command draws), so that a route started from
// the part later takes that layer again; nothing without a working drawing.
void DuctCore_PutOnRouteLayer(host::Entity& reference);
// Colour ByLayer on KXCENTERLINE_LAYER and KXHIDE_LAYER, ByBlock anywhere else.
void DuctCore_SetGroupColor(host::Entity& entity);
// The fine-line colour: the first number of [ｵﾌﾟｼｮﾝ] HIGE_LAYER ("0" when absent) while DUCT_SAISEN
// begins with "ON", else 0. Both keys are read on first use and kept in the engine state until
// the process state is reset (tests) or the plug-in unloads.
int DuctCore_LoadLeaderLayerOption();

namespace tarvo::duct {

// Whether the fine-line option is on (read as DuctCore_LoadLeaderLayerOption reads it).
bool FineLineOptionOn();
// The colour step of an entity drawn from a node: a line of width class "IN" from a current-layer
// node while the fine-line option is on goes to KXSLENDER_LAYER in the option's colour; anything
// else is coloured by DuctCore_SetGroupColor.
void ColourGroupEntity(host::Entity& entity, const KXGroup& node, bool isLine);
// Linetype, weight and layer of a node's entity, then its colour (ColourGroupEntity).
void StyleGroupEntity(host::Entity& entity, const KXGroup& node, int layerResult,
                      const std::wstring& layerName, host::ObjectId layerId, bool isLine);

// The span of a group arc from its start and signed sweep (degrees): the smaller of start and
// start + sweep (360 added when negative) to the larger, each rounded to three decimals and in
// radians (360 taken off once first).
struct ArcSpanRad {
    double startRad = 0.0;
    double endRad = 0.0;
};
ArcSpanRad GroupArcSpan(double startDeg, double sweepDeg);
// An angle of a node in degrees rounded to three decimals, in radians.
double GroupAngleRad(double angleDeg);

// Prints "不明要素(type:kind)" on the command line (the string table's text).
void ReportUnknownElement(int kind);
// Whether the node's 16-bit mark is 1: it carries an attached record (an outer hatch boundary
// with its hatch record) rather than geometry to draw, and the route core counts it as done.
bool IsRecordNode(const KXGroup& node);
// The first node of the list the node belongs to (the node itself when it has no head link).
const KXGroup* FirstGroupNode(const KXGroup* group);

}  // namespace tarvo::duct
