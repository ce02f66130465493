// The dialog template 900 of the flexible-pipe palette.
#pragma once

#include "host/ui/dialog_template.h"

host::DialogTemplate KPipeViewTemplate();
