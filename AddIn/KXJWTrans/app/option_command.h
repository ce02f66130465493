// KX2JWP: the outside converter's own option setting, started from the module's folder.
#pragma once

#include <filesystem>

namespace kxjwtrans {

// The option run of the converter in moduleFolder, with its messages when it is missing or fails.
void RunConverterOptions(const std::filesystem::path& moduleFolder);

// The command: the option run of the converter beside this module.
void RunConverterOptionsCommand();

}  // namespace kxjwtrans
