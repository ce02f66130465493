// Small text and entity-type helpers of the fitting routines. Main thread only.
#pragma once

namespace host {
class Entity;
}

// The mapping flag the engine passes: full-width to half-width.
inline constexpr unsigned kMapHalfWidth = 0x00400000;

// The text mapped by flags (only the half-width mapping is known) as a new string the caller
// frees with delete[]; null for a null text or flags asking for another mapping.
wchar_t* PipeComn_MapString(const wchar_t* text, unsigned flags);

// The entity itself when it is of the type, else null (also for null).
const host::Entity* PipeComn_AsSolid(const host::Entity* entity);
const host::Entity* PipeComn_AsSurface(const host::Entity* entity);
const host::Entity* PipeComn_AsViewport(const host::Entity* entity);
