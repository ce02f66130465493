// The add-in's own code called in the test program on a host root of the case's own (the frame
// fixture's main settings file and system folder), with the add-in's texts registered for this
// program; the settings file KxConfig.ini is read and written there.
#pragma once

#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/profile.h"

#include <filesystem>
#include <string>

namespace kxdim_test {

namespace fs = std::filesystem;

class DimFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxdim::DimTexts()),
                  host::Status::Ok);
    }

    fs::path ConfigFile() const { return Folder() / "drive-c" / "kx" / "System" / "KxConfig.ini"; }
    // The value of a key of section "寸法線"; "<missing>" when absent.
    std::wstring Stored(const std::wstring& key) const
    {
        return host::ReadProfileString(ConfigFile(), L"寸法線", key, L"<missing>");
    }
    bool Store(const std::wstring& key, const std::wstring& value) const
    {
        return host::WriteProfileString(ConfigFile(), L"寸法線", key, value);
    }
};

}  // namespace kxdim_test
