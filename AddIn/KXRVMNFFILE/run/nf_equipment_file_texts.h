// The texts of the one NF file of the equipment category, in the order the file holds them: the
// numbered records (kinds 42-44) that share an equipment code get sub-numbers 1, 2, ... per code
// and come first, every later one of a code without its two header texts; the others follow
// whole. (Embedded plates and hanging pieces number theirs with their records.)
#pragma once

#include "host/base/text.h"

#include <vector>

class CNfEquipment;

namespace kxrvmnf {

host::StringList EquipmentFileTexts(std::vector<CNfEquipment>& records);

}  // namespace kxrvmnf
