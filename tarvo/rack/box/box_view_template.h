// Template 970 "桝経路作図" of the box-route palette.
#pragma once

#include "host/ui/dialog_template.h"

namespace tarvo::rack::box {

host::DialogTemplate BoxViewTemplate();

}  // namespace tarvo::rack::box
