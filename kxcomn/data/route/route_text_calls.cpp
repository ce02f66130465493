/*
 * Forwards the route rules' calls to the annotation text functions; Show fixes the hide argument
 * at 0, which makes the texts visible.
 */
#include "kxcomn/data/route/route_text_calls.h"

#include "kxcomn/data/route/route_texts.h"

namespace kxcomn::route::texts {

int AddEntity(host::Entity* entity, host::ObjectId* id) { return RuleComn_addEntity(entity, id); }
void Show(host::ObjectId id) { RuleComn_setAnnotationVisibilityById(id, 0); }
bool Shown() { return AnnotationShown(); }
void SetShown(bool shown) { SetAnnotationShown(shown); }
bool Kept() { return AnnotationKept(); }

}  // namespace kxcomn::route::texts
