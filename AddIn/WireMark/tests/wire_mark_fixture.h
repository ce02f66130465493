// A folder of the case's own with a main settings file naming its system folder, handed to the
// common library as the host's main plug-in hands it; each case starts and ends with the process
// state reset, the add-in's tables and pattern list empty.
#pragma once

#include "AddIn/WireMark/app/module_state.h"
#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace wiremark_test {

namespace fs = std::filesystem;

// Gives each test a folder named after its suite and case, and points the common library to a
// main.ini there whose entry names the System folder below it. SetUp builds the folders before it
// writes and hands over that file, and TearDown empties the tables and resets the process-wide
// state, so cases in one process do not affect each other. A derived fixture has to call this
// SetUp first, because the path helpers depend on the folder chosen there, and this TearDown last.
class WireMarkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // The folder is cleared at the start and not in TearDown, so the files of a finished case,
        // such as saved images, stay available until it runs again.
        fs::remove_all(m_folder);
        // This also creates the case's folder and System above it; main.ini needs the former to
        // exist.
        fs::create_directories(SymbolFolder());
        fs::create_directories(ProjectFolder());
        wiremark::ResetModuleState();
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(SystemFolder())));
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
    }
    void TearDown() override
    {
        wiremark::ClearPatternList();
        wiremark::WireLinetypeTable() = {};
        KxComn_SetIniFile(L"");
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
        wiremark::ResetModuleState();
    }

    static void WriteBytes(const fs::path& file, const std::string& bytes)
    {
        // Binary mode keeps line breaks exactly as given on every platform. An existing file is
        // replaced, and the temporary stream closes it at the end of the statement, so it can be
        // read straight away.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void CopySample(const fs::path& relative)
    {
        // The relative path may contain a subfolder, as the symbol files do, so its parent is
        // created before copying.
        fs::create_directories((SystemFolder() / relative).parent_path());
        fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "System" / relative, SystemFolder() / relative,
                      fs::copy_options::overwrite_existing);
    }

    fs::path MainFile() const { return m_folder / "main.ini"; }
    fs::path SystemFolder() const { return m_folder / "System"; }
    fs::path SymbolFolder() const { return SystemFolder() / host::ToPath(L"配線条数"); }
    fs::path ProjectFolder() const
    {
        return SystemFolder() / host::ToPath(L"配線特記プロジェクト");
    }
    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
};

}  // namespace wiremark_test
