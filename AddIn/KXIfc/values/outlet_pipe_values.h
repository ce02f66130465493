// The property values of air outlets (anemostat, nozzle and other outlets, by their parametric
// part code "SSNM" and parameters "PM01" to "PM07") and of pipe pieces (materials and nominal
// sizes).
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc::value {

std::wstring DiffuserAnemo_hb(host::ObjectId piece);
std::wstring DiffuserAnemo_lb(host::ObjectId piece);
std::wstring DiffuserAnemo_lo(host::ObjectId piece);
std::wstring DiffuserAnemo_wb_db(host::ObjectId piece);
std::wstring DiffuserAnemo_wo_do(host::ObjectId piece);
std::wstring DiffuserNozzle_do(host::ObjectId piece);
std::wstring DiffuserNozzle_db(host::ObjectId piece);
std::wstring DiffuserNozzle_ha(host::ObjectId piece);
std::wstring DiffuserNozzle_hb(host::ObjectId piece);
// "PM01" to "PM07" as stored.
std::wstring DiffuserEtcParameter(host::ObjectId piece, int number);

std::wstring PipeComn_material(host::ObjectId piece, int index);
std::wstring PipeComn_nominal_outer_size(host::ObjectId piece, int n);

}  // namespace kxifc::value
