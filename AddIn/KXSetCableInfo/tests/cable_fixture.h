// The add-in's code called in the test program on a host root of the case's own (the frame
// fixture's main settings file, with the system folder C:\kx\System), the sample cable project
// PLANT1/B棟 copied under the default project root, and the session reset around each case.
#pragma once

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/ui/transcript.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cableinfo_test {

namespace fs = std::filesystem;

class CableFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        cableinfo::ResetSession();
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), cableinfo::CableTexts()),
                  host::Status::Ok);
    }
    void TearDown() override
    {
        cableinfo::ResetSession();
        FrameFixture::TearDown();
    }

    fs::path SystemFolder() const { return Folder() / "drive-c" / "kx" / "System"; }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    // The default project root, as its Windows text and as a real folder.
    static std::wstring RootText() { return L"C:\\kx\\System\\プロジェクト\\"; }
    fs::path RootFolder() const { return SystemFolder() / fs::u8path("プロジェクト"); }
    fs::path FacilityFolder() const { return RootFolder() / "PLANT1" / fs::u8path("B棟"); }
    // Copies the sample project PLANT1/B棟 (its definition file and the CP932 cable list).
    void CopySampleProject() const
    {
        fs::create_directories(FacilityFolder());
        const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / "System" /
                                fs::u8path("プロジェクト") / "PLANT1" / fs::u8path("B棟");
        for (const char* name : {"CablelistDefine.ini", "cables.csv"})
            fs::copy_file(sample / name, FacilityFolder() / name,
                          fs::copy_options::overwrite_existing);
    }
    // The session's settings loaded, and its project PLANT1/B棟 pointed at the list file.
    void OpenProject(const std::wstring& listFile = L"cables.csv") const
    {
        cableinfo::CableSession& session = cableinfo::Session();
        cableinfo::LoadCableInfoSettings(session.settings);
        session.mainDialogOpen = true;
        session.project.plant = L"PLANT1";
        session.project.facility = L"B棟";
        session.project.listPath = RootText() + L"PLANT1\\B棟\\" + listFile;
        session.project.startRow = 3;
    }

    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The file's text (any of the suite's encodings) in UTF-8.
    static std::string Text(const fs::path& file)
    {
        auto decoded = host::ReadTextFile(file);
        return decoded ? host::ToUtf8(decoded->text) : std::string("<unreadable>");
    }
    // The texts of the message boxes shown since the transcript was last cleared.
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static std::wstring Msg(unsigned id) { return cableinfo::CableText(id); }
};

}  // namespace cableinfo_test
