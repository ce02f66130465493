// Quick select's scan of model space for the objects similar to the samples: each candidate
// carries KX_LINK, is not excluded, matches one sample's attributes (each record read once per
// scan) and lies on a layer that is not locked. A locked layer is named in one message per scan
// and its objects are left out; so is every candidate while the current layer is locked. Once a
// candidate is taken, the program's own layers that are locked are unlocked. The
// status bar's meter "要素選択中…" runs over the scan, and the break key (Esc) ends it early with
// what was found so far.
#pragma once

#include "host/db/ids.h"

namespace host {
class Database;
}

namespace kxtool {

host::ObjectIdList SimilarObjects(host::Database& db, const host::ObjectIdList& samples,
                                  const host::ObjectIdList& excluded);

}  // namespace kxtool
