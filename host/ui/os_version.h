// The operating-system version the host reports to code that asks for it. The host is not the
// platform the suite was written for, so the answer is fixed: the version the suite was last
// tested on, which keeps version-dependent behaviour the same on every machine.
#pragma once

namespace host {

struct OsVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
};

// Always 6.1, build 7601.
inline OsVersion QueryOsVersion()
{
    return {6, 1, 7601};
}

}  // namespace host
