// The floor and wiring readers of the project file: the floors with their storey and ceiling
// heights, and the wiring categories, uses, kinds and mounting heights, the latter three from the
// wiring parts below the standard-parts folder ("\経路\配線").
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

// The floors (FLOOR) and storey heights (ELEV) as texts, in step, while both are not empty.
// Untouched without a project name.
void KxPrj_ReadFloors(std::wstring project, host::StringList& floors, host::StringList& heights);
// Every floor and its storey height as a whole number (an empty ELEV reads 0); the number of
// floors. No [PROJECT] NAME check. 0 untouched without a project name.
int KxPrj_ReadFloorList(const wchar_t* project, host::StringList& floors,
                        std::vector<unsigned>& heights);
// The ELEV and HEIGHT texts of the first section of floor, into the outs given. True when the
// floor exists.
bool KxPrj_GetFloorHeight(const wchar_t* project, const wchar_t* floor, std::wstring* storeyHeight,
                          std::wstring* ceilingHeight);

// The wiring categories (sub-folders of "\経路\配線"); the number listed.
int KxPrj_ReadWiringDivisions(const wchar_t* unused, host::StringList& categories);
// The uses of category; 0 when it is empty or has none.
int KxPrj_ReadWiringDivisionsOf(const wchar_t* category, host::StringList& uses);
// The wiring kinds of category and use: the titles of the tables of the use's folder; a kind
// folder without a readable table of its own name is said once and not listed.
int KxPrj_ReadWiringKinds(const wchar_t* unused1, const wchar_t* unused2, const wchar_t* category,
                          const wchar_t* use, host::StringList& kinds);
// The mounting height of wiring kind: from the first WIRE section of that KIND when the project
// and the floor (null or empty: the drawing's) are known, by its BASE (corrected by floor), else
// the S401 value of the kind's wiring table. False when kind is empty or the table is needed and
// cannot be read.
bool KxPrj_ReadWiringHeight(const wchar_t* project, const wchar_t* floor, const wchar_t* category,
                            const wchar_t* use, const wchar_t* kind, std::wstring& height);
