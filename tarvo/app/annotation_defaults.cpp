// The load-time annotation defaults. The annotation features keep no defaults of their own yet,
// so there is nothing to set; the shell set-up calls this at its place in the order.
#include "tarvo/app/annotation_defaults.h"

void LoadAnnotationDefaults() {}
