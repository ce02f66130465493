// The type and material names of a placed duct part, for lists and labels: its own STYP and SZAI
// attributes, else what the old-material table of the library gives for its shape, name (SBNM)
// and material number. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// title = the part's type: STYP, or when STYP is empty or begins "-" the type the duct palette's
// old-material look-up gives (shape 角ダクト for S016 KAKU, else 丸ダクト; use SBNM; index the
// KX_DUCTPARA material number) when it gives one. 0; -1 when the result is empty (also without a
// palette to look up with).
int DuctCore_GetPartTitle(host::ObjectId id, std::wstring& title);

// material = SZAI, or when SZAI is empty or begins "-" the material of the same look-up when it
// finds a type; 0, or -1 when empty.
int DuctCore_GetPartTitleWithMaterial(host::ObjectId id, std::wstring& material);
