// What the JW conversion add-in keeps between its commands and the centre's clicks while it is
// loaded: the module folder KX_JWTRANS found and the overwrite decision, which an "overwrite all"
// answer sets for every later batch until KX_JWTRANS runs again.
#pragma once

#include "AddIn/KXJWTrans/app/batch_flow.h"

#include <filesystem>

namespace kxjwtrans {

struct JwState {
    std::filesystem::path moduleFolder;  // empty until KX_JWTRANS has run
    Overwrite decision = Overwrite::Skip;
};

JwState& State();

}  // namespace kxjwtrans
