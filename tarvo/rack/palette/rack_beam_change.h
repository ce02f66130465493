// KX_CHGE_CRACK's work: the palette's beam representation (main beam 親桁 or sub beam 子桁)
// applied to every part of a drawn rack route. Straight pieces, bends, tees, crosses and sloped
// elbows are redrawn in it, their KX_LINK beam flag and part code follow, and a fitting's part
// name in KX_ATTR has its 親桁/子桁 word replaced by its family's rule. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::rack {

// The part code of a rack part of the type (1 to 5) in the beam representation (0 main, 1 sub)
// for its present code: straight LRDF0/LRDF1; bends of the LJDF29/LJDF2Z family LJDF29/LJDF2Z,
// other bends LJDF20/LJDF2A; tees LJDF5A/LJDF50; crosses LJDF7C/LJDF7B; sloped elbows of the
// LJDF21/LJDF2B family LJDF21/LJDF2B, of LJDF22/LJDF2C LJDF22/LJDF2C, any other code unchanged.
std::wstring RackBeamPartCode(int type, const std::wstring& code, int beam);

// The part name with its beam word replaced: bends of the LJDF29/LJDF2Z family 親桁 -> 子桁,
// other bends, tees and crosses 子桁 -> 親桁; sloped elbows 親桁 -> 子桁 when the sub beam was
// applied to a known elbow code, else 子桁 -> 親桁.
std::wstring RackBeamPartName(int type, const std::wstring& oldCode, int beam,
                              const std::wstring& name);

// What ApplyRackBeamRepresentation did.
enum class RackBeamChangeResult { Changed, NotARack, LockedMember, NoMembers };

// Applies the beam representation to the members (the route group of part when members is
// null): a member on a locked layer refuses the whole route before anything is written. Other
// parts than types 1 to 5 stay as they are.
RackBeamChangeResult ApplyRackBeamRepresentation(host::ObjectId part, int beam,
                                                 const host::ObjectIdList* members = nullptr);

// Registers the change as KX_CHGE_CRACK's, with the palette's beam representation; at load.
void InstallRackBeamChange();

}  // namespace tarvo::rack
