// Drawings for the duct height change: straight pieces at a level, fittings and stand symbols
// between them, and the run the change's passes work with (old height 2500, new height 2800 unless
// a test says otherwise), over the corner drawings with the sample fitting tables installed.
#pragma once

#include "rework_corner_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class ReworkHeightChangeTest : public ReworkCornerTest {
protected:
    static constexpr double kOldHeight = 2500.0;
    static constexpr double kNewHeight = 2800.0;

    void TearDown() override
    {
        duct::SetDuctPalette(nullptr);
        duct::DuctPaletteGlobals().sectionMode = 0;
        ReworkCornerTest::TearDown();
    }

    // The duct palette made from its template 400 in a plain window, as the palette set shows it.
    void ShowPalette()
    {
        if (!m_paletteHostMade) {
            ASSERT_TRUE(m_paletteHost.Create({.style = host::style::kPopup | host::style::kVisible,
                                              .rect = {0, 0, 600, 300}}));
            m_paletteHostMade = true;
        }
        CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
        ASSERT_TRUE(palette->CreateModeless(&m_paletteHost));
    }

    // A straight rectangular piece from a to b at the level, its length points at its ends.
    host::ObjectId Segment(host::Point3d a, host::Point3d b, const std::wstring& level = L"2500")
    {
        const host::ObjectId id = Piece(a, b, a, b, LegItems(level, L"SA"));
        builder->SetLink(id, tarvo_test::RectangularDuctLink());
        return id;
    }

    // A fitting or symbol named name at `at` with the world ports and its level; the stand symbols
    // also carry their rise as S304.
    host::ObjectId PartAt(const std::wstring& name, host::Point3d at,
                          const std::vector<host::Point3d>& ports, const std::wstring& level,
                          const std::wstring& rise = L"")
    {
        ReworkItems items{{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                          {L"S401", level}};
        if (!rise.empty() || name.rfind(L"RBS-", 0) == 0)
            items.push_back({L"S304", rise});
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        for (const host::Point3d& port : ports)
            spec.connectMarks.push_back({port.x - at.x, port.y - at.y, 0});
        spec.linkRecord = tarvo_test::RectangularDuctLink();
        for (const auto& [key, value] : items)
            spec.attributes.push_back({key, value});
        return builder->Place(spec);
    }

    // The run of a height change from kOldHeight to newHeight over the lists, the heights
    // published as the change publishes them.
    duct::HeightChangeRun Run(host::ObjectIdList& listA, host::ObjectIdList& listB,
                              double newHeight = kNewHeight)
    {
        duct::HeightChangeRun run;
        run.heightText = host::Format(L"%.*g", 15, newHeight);
        run.newHeight = newHeight;
        run.difference = newHeight - kOldHeight;
        run.listA = &listA;
        run.listB = &listB;
        return run;
    }

    static bool Exists(host::ObjectId id)
    {
        return static_cast<bool>(host::OpenForRead<host::Entity>(id));
    }

    // The commands queued for the drawing; the queue is emptied.
    std::vector<std::wstring> TakeSentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : m_doc->PendingStrings())
            sent.push_back(pending.text);
        m_doc->PendingStrings().clear();
        return sent;
    }

    // Saves the drawing as name.dxf in its own folder and audits it with ezdxf; the audit's
    // complaints, empty when clean.
    std::string SavedAuditComplaints(const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path folder = Root() / ("audit_" + name);
        fs::create_directories(folder);
        if (!host::dxf::Write(Db(), folder / (name + ".dxf")))
            return "the drawing could not be saved";
        const fs::path report = Root() / (name + "_audit.txt");
        const std::string command = "/usr/bin/python3 '" + std::string(KX_SOURCE_ROOT) +
                                    "/tools/audit_dxf.py' '" + folder.string() + "' > '" +
                                    report.string() + "' 2>&1";
        if (std::system(command.c_str()) == 0)
            return {};
        std::ifstream in(report);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return text.empty() ? "the audit failed" : text;
    }

    static bool EzdxfPresent()
    {
        return std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0;
    }

private:
    host::Window m_paletteHost;
    bool m_paletteHostMade = false;

};

}  // namespace tarvo::testing
