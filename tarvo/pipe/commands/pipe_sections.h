// The pipe side of the linked cross-sections: the section rebuild of a list of plan parts with
// its level ladder, mark and view (PipeComn_RebuildSections), the commands KX_PIPE_CONST,
// KX_PIPE_RECONST and KX_PIPE_CURSEC, the two routines the shared section command body calls for
// pipes, and the wait for the plan after the palette made a new section document. Main thread
// only.
#pragma once

#include "host/db/ids.h"

#include <cstdint>
#include <string>

namespace host {
class Document;
}

namespace tarvo::pipe {

// The wait for the plan: a check every 1000 ms, at most 20, then 500 ms to settle before
// "CANCELCMD" and KX_PIPE_CONST are sent. Timer ids on the pipe palette's window.
inline constexpr std::uintptr_t kPipePlanWaitTimer = 0x4611;
inline constexpr std::uintptr_t kPipePlanSettleTimer = 0x4612;
inline constexpr unsigned kPipePlanWaitIntervalMs = 1000;
inline constexpr unsigned kPipePlanSettleMs = 500;
inline constexpr int kPipePlanWaitChecks = 20;

// One timer message of the pipe palette: true when it was one of the wait's.
bool PipeSection_OnWaitTimer(std::uintptr_t timerId);
// Puts the pipe section routines into the shared section registry and the palette's timer
// hook, and forgets the kept section direction; at load and at each reset.
void InstallPipeSections();

}  // namespace tarvo::pipe

// Draws the sections of the plan parts into the section document: its level ladder, the parts
// (the pipe section engine), the riser symbols completed, the palette's linked-drawing target
// (from part, when given), the view record and, unless allSections, the base line on
// "_KX_SECTION_MLINE" and "FL±0" on "_KX_SECTION_MTEXT"; with zoom the view is made current.
// section null: the linked document of the current one; code null: the palette's direction (in
// all-sections mode the kept one). Nothing for an empty list or without a target. The current
// document, its working database and the target's lock are as before at the end.
void PipeComn_RebuildSections(const host::ObjectIdList& parts, const host::ObjectId* part,
                              host::Document* section, const std::wstring* code, bool zoom,
                              bool allSections);
// KX_PIPE_RECONST.
void PipeView_RebuildLinkedSections();
// KX_PIPE_CONST.
void PipeView_MakeLinkedSections();
// The sections of every route of the kind recorded for the current document made again once:
// for pipe routes (kind 1) the record's rebuild of KX_PIPE_RECONST; nothing for other kinds.
// KX_PIPE_CONST runs it after recording the new parts in place of a second rebuild, so that the
// recorded routes are not drawn twice.
void KxceComn_MakeAllSections(int routeKind);
// KX_PIPE_CURSEC.
void PipeView_SectionOfLastRoute();
// The shared body's routines for pipes: the sections of the listed parts in every section
// document of the current plan (each document's plan link recorded), or in all-sections mode.
// Both empty the list.
void PipeSection_MarkAllDocs(host::ObjectIdList& parts);
void PipeSection_RebuildAll(host::ObjectIdList& parts);
// The waiting worker: starts the plan wait on the palette's timer; nothing without a palette
// window. 0.
int PipeSectionWaitWorker();
