// The hidden-line and leader-annotation routines the repairs call. Main thread only.
#pragma once

#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/hide/hide_undo.h"
#include "tarvo/app/section/leader_annotations.h"
