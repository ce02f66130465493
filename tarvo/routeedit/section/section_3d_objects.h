// 3D objects cut by a section: structural members of the building-element add-in (class
// AecsDbMember) and 3D part blocks (block references whose S3DK is "1") are not redrawn from part
// drawings but copied into the working drawing's model space and turned so that the view
// direction becomes its z axis. 3D solids are skipped (the host cannot turn their modeler data).
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Copies the plan object into the working drawing's model space and turns the copies by the view
// of code ("A" to "D"; another code leaves them as they are). A 3D part block's copy is made
// visible and linked both ways with KX_PLANE (the copy's link naming the code, for "F" with the
// reference angle). When members were copied and KXAECMember.arx is loaded, its export
// KxMember_DispRepsUsedByAEntity is called once to show them from the viewing side. True when a
// copy was made; false for another kind of object (3D solids included), one that cannot be
// opened or copied, or no model space.
bool SectionOf3DObject(host::ObjectId id, const std::wstring& code);
