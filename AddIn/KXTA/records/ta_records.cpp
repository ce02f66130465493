// The records are plain values; this file only checks that they stay so.
#include "AddIn/KXTA/records/ta_records.h"

#include <type_traits>

namespace kxta {

static_assert(std::is_copy_constructible_v<RoutePieceInfo> && std::is_copy_assignable_v<BeamInfo> &&
              std::is_copy_constructible_v<SleeveRecord> &&
              std::is_trivially_copyable_v<KXTagParam>);

}  // namespace kxta
