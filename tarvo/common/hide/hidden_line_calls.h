// The hidden-line and leader-annotation routines the repairs call. Main thread only.
#pragma once

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/section/leader_annotations.h"
