// Dropping preview pieces that are not handed on, with their unused definitions: the routine
// lives with the preview slots (tarvo::duct::DropPreviewPiece); stand and level-change code
// includes it from here.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"
