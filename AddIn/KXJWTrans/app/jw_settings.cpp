/*
 * Builds the converter's setup from the module folder's fixed file names and one setting, the time
 * limit.
 */
#include "AddIn/KXJWTrans/app/jw_settings.h"

#include "host/base/profile.h"

namespace kxjwtrans {

ConverterSetup ReadConverterSetup(const std::filesystem::path& moduleFolder)
{
    ConverterSetup setup;
    setup.converter = moduleFolder / kConverterFileName;
    setup.optionsFile = moduleFolder / kOptionsFileName;
    setup.runFolder = moduleFolder / kRunFolderName;
    const int seconds = host::ReadProfileInt(moduleFolder / kSettingsFileName, kSettingsSection,
                                             L"TIMELIMIT", kDefaultTimeLimitSeconds);
    // A missing value already comes back as 600 from the read; this test turns 0 or a negative one
    // into 600 too.
    setup.timeLimit = std::chrono::seconds(seconds > 0 ? seconds : kDefaultTimeLimitSeconds);
    return setup;
}

}  // namespace kxjwtrans
