// A host root with the real Tarvo.arx, the shipped duct support folder and a document drawing in
// which the tests build their routes: a rectangular duct 400 x 200 along x, a round duct 250 and
// a riser.
#pragma once

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/ui/support_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"

#include <filesystem>
#include <optional>

namespace kxsupport_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Attribute values are text. For KAKU the size comes from S121 by S122; the MARU duct below has
// S120 alone, which the layout takes as its height too.
inline const Attributes kRectangularDuct = {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                            {L"S122", L"200"},  {L"S401", L"2500"},
                                            {L"SELV", L"2700"}, {L"SFLN", L"FL1"}};
inline const Attributes kRoundDuct = {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2500"}};

// Shared base of the suites that need the whole definition folder. It copies that folder into the
// host root, so tests work on their own files.
class SupportJob : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxsupport::SetSupportMode(kxsupport::kDuctMode);
        kxsupport::RefreshModeTexts();
        kxsupport::SetNonStandardSupport(false);
        namespace fs = std::filesystem;
        m_supportFolder = Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("ダクトサポート");
        fs::create_directories(m_supportFolder);
        const fs::path shipped =
            fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / fs::u8path("ダクトサポート");
        // copy_file throws on a directory and on a target that already exists, so the source
        // folder must stay flat and the destination has to start empty.
        for (const auto& entry : fs::directory_iterator(shipped))
            fs::copy_file(entry.path(), m_supportFolder / entry.path().filename());
        m_builder.emplace(*host::WorkingDatabase());
        LoadTarvo();
    }
    void TearDown() override
    {
        // The dialog is held outside the fixture, so it is released first, while the drawing and
        // host it was used with still exist.
        kxsupport::ReleaseSupportDialog();
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // ASSERT leaves just this helper; after a failed write the calling test carries on with the
    // old setting.
    void SetOption(const std::wstring& value)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"PIPE_SUPPORT", value));
    }
    void SetCustomer(const std::wstring& name)
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"Custom", L"CustomName", name));
    }
    // A straight piece from a to b in world coordinates, with KX_LINK "2|P|0|" (duct kind).
    host::ObjectId Route(const wchar_t* name, host::Point3d a, host::Point3d b,
                         const Attributes& attributes, int kind = 2)
    {
        return m_builder->PartAt(name, a, {a, b}, kind, attributes);
    }
    // Builds a new piece on each call, so a second call puts another duct on top of the first.
    // Keep the id where the same duct is meant.
    host::ObjectId Duct() { return Route(L"RT-001", {0, 0, 0}, {1000, 0, 0}, kRectangularDuct); }
    host::ObjectId RoundDuct()
    {
        // Lies 2000 away in y, clear of the rectangular duct, so both can be in one drawing.
        return Route(L"RT-002", {0, 2000, 0}, {1000, 2000, 0}, kRoundDuct);
    }
    host::ObjectId Riser()
    {
        // Both ends coincide, which gives the piece no run to follow.
        return Route(L"RBS-010", {3000, 0, 0}, {3000, 0, 0}, kRectangularDuct);
    }
    std::filesystem::path DefinitionFolderPath() const { return m_supportFolder; }

    std::filesystem::path m_supportFolder;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace kxsupport_test
