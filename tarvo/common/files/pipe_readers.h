// The pipe-system readers of the project file: uses, pipe kinds, mounting heights, the records of
// the systems of a use and the customer parameters. Without a project (or when it has no
// PIPE-001), and always for the route kind "電線管", they read the route parts below the
// standard-parts folder instead. routeKind null or empty: "配管". Texts compare exactly.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

// One pipe system of a use: its pipe kinds and mounting heights (mm).
struct KxPrjPipeSystem {
    std::wstring name;
    host::StringList kinds;
    std::vector<unsigned> heights;
};

// A node of the list KxPrj_ReadPipeSystem returns; every node knows the list's first node.
struct KxPrjPipeSystemNode {
    KxPrjPipeSystemNode* first = nullptr;
    KxPrjPipeSystem* record = nullptr;
    KxPrjPipeSystemNode* next = nullptr;
};

// The uses (USED), each once in order of first appearance. The number listed.
int KxPrj_ReadPipeSystems(const wchar_t* project, host::StringList& uses,
                          const wchar_t* routeKind = nullptr);
// Every KIND of the sections of use and system (repeats included); from the parts folders, the
// fields of the system's material definition file. 0 untouched when use or system is empty.
int KxPrj_ReadPipeKinds(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                        host::StringList& kinds, const wchar_t* routeKind = nullptr);
// The first non-empty mounting height of use, system and kind (floor null or empty: the
// drawing's), else the S401 value of the system's route table (true even when it has none).
// False when use, system or kind is empty, or the parts folder or route table cannot be read.
bool KxPrj_GetPipeHeight(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                         const wchar_t* kind, std::wstring& height, const wchar_t* floor = nullptr,
                         const wchar_t* routeKind = nullptr);
// The height of the project's pipe system alone: the first non-empty mounting height of use,
// system and kind (floor null or empty: the drawing's); empty without a project or a match,
// never the route table's. False when use, system or kind is empty.
bool KxPrj_ReadPipeSystemHeight(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                                const wchar_t* kind, std::wstring& height,
                                const wchar_t* floor = nullptr);
// The records of the systems of use, in order of first appearance, in a new list *first (null
// when empty) that the caller frees with KxPrj_FreePipeSystemList. False when use is empty or
// the parts folder is needed and cannot be read.
bool KxPrj_ReadPipeSystem(const wchar_t* project, const wchar_t* use, KxPrjPipeSystemNode** first,
                          const wchar_t* floor = nullptr, const wchar_t* routeKind = nullptr);
// The record named name in the list of first; null when none.
KxPrjPipeSystem* KxPrj_FindPipeSystem(KxPrjPipeSystemNode* first, const wchar_t* name);
// Frees the whole list that node belongs to (null: nothing).
void KxPrj_FreePipeSystemList(KxPrjPipeSystemNode* node);
// Entries [MVPARAM-1, MVPARAM-2, MVPARAM-3, KIND] of the sections of use and system (MVPARAM-2
// equal to filter when one is given), those with the same MVPARAM-1 kept together in order of
// appearance. entries' old lists are freed first; the caller frees the new ones
// (KxComn_RemoveAllFree). Always the store folder's project file. 0 untouched when use or system
// is empty.
int KxPrj_ReadPipeMvParams(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                           const wchar_t* filter, std::vector<host::StringList*>& entries);
