// The annotation-scale follow-up: nothing until the frame engine joins this module.
#include "tarvo/app/annotation_scale_follow.h"

void FollowCannoScale() {}
