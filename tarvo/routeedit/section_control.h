// The section controller lives in section/; this name stays for its many includers.
#pragma once

#include "tarvo/routeedit/section/section_control.h"
