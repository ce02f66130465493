// The duct palette's start-up settings. The palette keeps no state yet, so there is nothing to
// set or read; the registration calls these at their place in its order.
#include "tarvo/duct/duct_view_options.h"

void DuctView_SetSymbolSizes(bool /*ormundCustomer*/) {}

void DuctView_LoadOptions() {}
