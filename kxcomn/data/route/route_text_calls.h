// The route rules' calls into the annotation texts of route blocks, in one place.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace kxcomn::route::texts {

// Adds a route block to model space, its annotation texts hidden while the show switch is off.
int AddEntity(host::Entity* entity, host::ObjectId* id);
// Makes the annotation texts of the block shown again.
void Show(host::ObjectId id);
bool Shown();
void SetShown(bool shown);
bool Kept();

// Sets the show switch while it lives; the setting before it comes back on every way out.
class ScopedShown {
public:
    explicit ScopedShown(bool shown) : m_previous(Shown()) { SetShown(shown); }
    ~ScopedShown() { SetShown(m_previous); }
    ScopedShown(const ScopedShown&) = delete;
    ScopedShown& operator=(const ScopedShown&) = delete;

private:
    bool m_previous;
};

}  // namespace kxcomn::route::texts
