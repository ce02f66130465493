// The parts preview pane in a browser frame beside an open drawing, on a settings file naming the
// installation's parts library, with the sample pipe-parts and fan folders copied into it. The
// frame is the parts palettes' plain frame, or a tabbed stand-in answering a host number as the
// design manager's frame does.
#pragma once

#include "pipe_palette_fixture.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/app/preview/preview_pane.h"

#include "host/ui/list_view.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

// The design manager's frame as the pane sees it: tabs, and the number of the current tab row.
class TabbedFrame : public CKFrameWnd {
public:
    TabbedFrame(PartsFrameSpec spec, int number) : CKFrameWnd(std::move(spec)), m_number(number) {}
    bool IsTabLayout() const override { return true; }
    int GetSelectedNumber() const override { return m_number; }

private:
    int m_number;
};

class PartsPreviewTest : public PipePaletteTest {
protected:
    static constexpr const char* kEnvironment =
        "区切り記号=|\n"
        "経路部品=C:\\kx\\Parts\\経路部品\n"
        "経路部品索引=C:\\kx\\Parts\\索引\n"
        "最新部品フォルダー=C:\\kx\\Temp\\last.ini\n";

    void SetUp() override
    {
        PipePaletteTest::SetUp();
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data" / "Parts";
        fs::create_directories(RouteParts().parent_path());
        fs::create_directories(FanFolder().parent_path());
        fs::copy(data / "経路部品" / "配管部材", RouteParts(), fs::copy_options::recursive);
        fs::copy(data / "機器" / "空調機器" / "ファン", FanFolder(), fs::copy_options::recursive);
        fs::create_directories(Installation() / "Temp");
        UseEnvironment("");
        pipe::preview::RegisterPreviewPaneClass();
    }
    void TearDown() override
    {
        m_frame.reset();
        PipePaletteTest::TearDown();
    }

    // The settings file with these further [環境設定] and [ｵﾌﾟｼｮﾝ] lines.
    void UseEnvironment(const std::string& environment, const std::string& options = "")
    {
        UseSettingsText(std::string(kEnvironment) + environment, options);
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
    }

    fs::path RouteParts() const { return Installation() / "Parts" / "経路部品" / "配管部材"; }
    // Count copies of the valve (VALVE1.csv with VALVE1D-01.dxf, ...) in the route-parts folder,
    // listed in that order by its sort file: the pane lists each part once.
    void ListValveCopies(int count) const
    {
        std::string sortFile;
        for (int i = 1; i <= count; ++i) {
            const std::string name = "VALVE" + std::to_string(i);
            fs::copy_file(RouteParts() / "VALVE.csv", RouteParts() / (name + ".csv"),
                          fs::copy_options::overwrite_existing);
            fs::copy_file(RouteParts() / "VALVED-01.dxf", RouteParts() / (name + "D-01.dxf"),
                          fs::copy_options::overwrite_existing);
            sortFile += name + ".csv\n";
        }
        WriteBytes(RouteParts() / "部品ソート順.csv", sortFile);
    }
    fs::path FanFolder() const { return Installation() / "Parts" / "機器" / "空調機器" / "ファン"; }
    static std::wstring WindowsPath(const std::string& underKx)
    {
        return L"C:\\kx\\" + host::FromUtf8(underKx);
    }
    static inline const std::wstring kRoutePartsFolder = WindowsPath("Parts\\経路部品\\配管部材\\");
    static inline const std::wstring kFanFolder = WindowsPath("Parts\\機器\\空調機器\\ファン\\");

    // The pane of a new frame (tabbed with a host number, or plain without), of the kind and
    // line mode a palette would set, listing folder first.
    CPreView& OpenPane(int kind, bool singleLine, const std::wstring& folder,
                       std::optional<int> hostNumber = std::nullopt,
                       const std::wstring& placeCommand = L"KX_PARTS_SELECT")
    {
        PreviewPaneStartValues() = {kind, singleLine};
        PartsFrameSpec spec{.title = L"部品", .rootFolder = folder};
        m_frame.reset();
        if (hostNumber)
            m_frame = std::make_unique<TabbedFrame>(std::move(spec), *hostNumber);
        else
            m_frame = std::make_unique<CKFrameWnd>(std::move(spec));
        EXPECT_TRUE(m_frame->Create({.style = host::style::kChild | host::style::kVisible,
                                     .rect = {0, 0, 600, 300},
                                     .parent = m_host.Handle()}));
        auto* pane = dynamic_cast<CPreView*>(m_frame->GetRightView());
        EXPECT_NE(pane, nullptr);
        pane->m_placeCommand = placeCommand;
        pane->OnShowFolder(folder.c_str());
        return *pane;
    }

    // The file names (no folder) of the pane's items, in order.
    static std::vector<std::wstring> ItemNames(const CPreView& pane)
    {
        std::vector<std::wstring> names;
        for (const std::wstring& path : pane.m_partPaths)
            names.push_back(host::Mid(path, host::FindLast(path, L'\\') + 1));
        return names;
    }
    static std::vector<std::wstring> Labels(CPreView& pane)
    {
        std::vector<std::wstring> labels;
        for (int row = 0; row < pane.List().Count(); ++row)
            labels.push_back(pane.GetItemLabel(row));
        return labels;
    }
    // Selects the row as a click does and uses it as a double click does.
    static void UseRow(CPreView& pane, int row)
    {
        pane.List().SetItemState(row, host::kListStateSelected, host::kListStateSelected);
        pane.OnUsePart();
    }

    std::unique_ptr<CKFrameWnd> m_frame;
};

}  // namespace tarvo::testing
