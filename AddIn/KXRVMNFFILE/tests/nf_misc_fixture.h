// Blocks of the penetration, instrument, hanger-piece, support, frame and embedded-hardware
// record tests: a block with connection points and lines placed in the test drawing with its
// KX_ATTR, KX_LINK (field 3 the view) and optional KX_STEEL records, the drawing frame of the
// sample project PJ1 on floor 2F (floor code "1"), and the export dialog of a category with its
// header items.
#pragma once

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "host/base/format.h"
#include "host/db/entities/polyline.h"
#include "host/ui/edit_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace nf_test {

using MiscAttributes = std::vector<std::pair<std::wstring, std::wstring>>;

struct MiscBlock {
    host::Point3d at;
    double rotationDeg = 0.0;
    int view = 1;
    int linkKind = 0;
    std::vector<host::Point3d> connections;
    // The first polyline of the definition (supports read their plan direction from it).
    std::vector<host::Point2d> polyline;
    host::StringList steel;
    MiscAttributes attributes;
};

// The header items of a category in the dialog's field order.
inline host::StringList MiscHeaderItems(int category)
{
    switch (category) {
        case 2:
        case 9:
            return {L"MODEL1", L"USER01", L"YAMADA", L"YM", L"20240401", L"20240402",
                    L"PL",     L"BL",     L"2F",     L"AR", L"SUBMODEL1"};
        case 6:
        case 8:
            return {L"MODEL1", L"DWG-0001", L"A",      L"1",        L"DWG-0002", L"B",
                    L"2",      L"USER01",   L"YAMADA", L"20240401", L"20240402", L"PL",
                    L"BL",     L"2F",       L"AR",     L"SUBMODEL1"};
        default:
            return {L"MODEL1",   L"DWG-0001", L"A",  L"1",  L"USER01", L"YAMADA",   L"20240401",
                    L"20240402", L"PL",       L"BL", L"2F", L"AR",     L"SUBMODEL1"};
    }
}

// Replaces or adds the attributes of changes.
inline MiscAttributes With(MiscAttributes attributes, const MiscAttributes& changes)
{
    for (const auto& [key, value] : changes) {
        std::erase_if(attributes, [&key](const auto& entry) { return entry.first == key; });
        attributes.emplace_back(key, value);
    }
    return attributes;
}

class NfMiscFixture : public NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        (void)drawing.Frame(L"PJ1|0|0", L"2F");
    }
    void TearDown() override
    {
        m_dialogs.clear();
        NfMainPlugInFixture::TearDown();
    }

    // The export dialog of the category with its header items, created once per case; the run's
    // floor values prepared once it has given the add-in its system folder.
    CKXNFDlg& Dialog(int category)
    {
        auto& dialog = m_dialogs[category];
        if (!dialog) {
            dialog = std::make_unique<CKXNFDlg>();
            dialog->SetKind(category);
            EXPECT_TRUE(dialog->CreateModeless());
            const host::StringList items = MiscHeaderItems(category);
            for (std::size_t n = 0; n < items.size(); ++n)
                EXPECT_TRUE(dialog->Item(kxrvmnf::export_dialog::kFirstEdit + static_cast<int>(n))
                                .SetText(items[n]));
            EXPECT_TRUE(dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
            EXPECT_TRUE(dialog->TakeFields());
            kxrvmnf::PrepareFloorValues();
        }
        return *dialog;
    }

    host::ObjectId Place(const MiscBlock& b)
    {
        const host::ObjectId block =
            drawing.Block(L"NF-" + std::to_wstring(++m_blocks), b.connections);
        if (!b.polyline.empty()) {
            auto definition = drawing.Db().OpenForWrite<host::BlockRecord>(block);
            auto polyline = std::make_unique<host::Polyline>();
            for (const host::Point2d& p : b.polyline)
                EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), p), host::Status::Ok);
            EXPECT_TRUE(definition->AppendEntity(std::move(polyline)));
        }
        const host::ObjectId element = drawing.Reference(block, b.at, b.rotationDeg);
        NfDrawing::Attributes(element, b.attributes);
        NfDrawing::Record(
            element, L"KX_LINK",
            {std::to_wstring(b.linkKind) + L"|KK|0|" + std::to_wstring(b.view) + L"|0|0|"});
        if (!b.steel.empty())
            NfDrawing::Record(element, L"KX_STEEL", b.steel);
        return element;
    }

    // The problem codes the dialog of the category listed for the element.
    std::vector<int> ProblemsOf(int category, host::ObjectId element)
    {
        std::vector<int> codes;
        for (const NfProblem& problem : Dialog(category).Problems())
            if (problem.entity == element)
                codes.push_back(problem.code);
        return codes;
    }

    // Characters from 1-based column first on, count of them.
    static std::wstring Columns(const std::wstring& line, std::size_t first, std::size_t count)
    {
        return line.size() >= first - 1 + count ? line.substr(first - 1, count) : std::wstring();
    }

    // Writes a table below the copied system folder's Custom folder (UTF-8, CR LF).
    void WriteTable(const std::wstring& name, const std::string& text)
    {
        std::ofstream out(SystemFolder() / "Custom" / host::ToPath(name),
                          std::ios::binary | std::ios::trunc);
        out << text;
    }

    std::map<int, std::unique_ptr<CKXNFDlg>> m_dialogs;
    int m_blocks = 0;
};

}  // namespace nf_test
