// Equipment blocks for the NF equipment record tests: the fixtures of
// data/nf_equipment_fixtures.txt (one section per block), or a block made from a kind, a view
// and attributes, placed in the test drawing with its KX_ATTR, KX_LINK (field 3 the view) and
// KX_STEEL records, and the equipment export dialog with its 13 header items and a tolerance.
#pragma once

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/edit_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace nf_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

struct EquipmentFixture {
    host::Point3d at;
    double rotationDeg = 0.0;
    int view = 1;
    bool casing = false;
    host::StringList steel;
    Attributes attributes;
};

// The sections of the fixture file by name.
inline std::map<std::wstring, EquipmentFixture> ReadEquipmentFixtures()
{
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "nf_equipment_fixtures.txt", std::ios::binary);
    EXPECT_TRUE(in) << "nf_equipment_fixtures.txt";
    std::map<std::wstring, EquipmentFixture> fixtures;
    EquipmentFixture* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        const std::wstring text = host::FromUtf8(line);
        if (text.empty() || text[0] == L'#')
            continue;
        if (text[0] == L'[') {
            current = &fixtures[text.substr(1, text.find(L']') - 1)];
            continue;
        }
        const std::size_t equals = text.find(L'=');
        if (current == nullptr || equals == std::wstring::npos)
            continue;
        const std::wstring key = text.substr(0, equals), value = text.substr(equals + 1);
        if (key == L"at") {
            double xyz[3] = {};
            EXPECT_TRUE(NfRec_ParsePoint(value, xyz));
            current->at = {xyz[0], xyz[1], xyz[2]};
        } else if (key == L"rotation") {
            current->rotationDeg = host::WtoF(value);
        } else if (key == L"view") {
            current->view = host::WtoI(value);
        } else if (key == L"casing") {
            current->casing = value == L"1";
        } else if (key == L"steel") {
            current->steel.push_back(value);
        } else {
            current->attributes.emplace_back(key, value);
        }
    }
    return fixtures;
}

class NfEquipmentFixture : public NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(7);
        ASSERT_TRUE(m_dialog->CreateModeless());
        const wchar_t* items[13] = {L"MODEL1",  L"DWG-0001", L"A", L"1",  L"USER01", L"YAMADA",
                                    L"20240401", L"20240402", L"PL", L"BL", L"2F",     L"AR",
                                    L"SUBMODEL1"};
        for (int n = 0; n < 13; ++n)
            ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kFirstEdit + n).SetText(items[n]));
        ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
        ASSERT_TRUE(m_dialog->TakeFields());
    }
    void TearDown() override
    {
        m_dialog.reset();
        NfMainPlugInFixture::TearDown();
    }

    // The attributes every collectable equipment carries: codes, system, drawing and elevation.
    static Attributes CommonAttributes()
    {
        return {{L"KK01", L"AC"}, {L"KK03", L"X"},  {L"S008", L"SA1"},  {L"KD02", L"DWG-EQ-01"},
                {L"KR02", L"A"},  {L"KS02", L"1"},  {L"KK05", L"EQ"},   {L"KK06", L"EQUIPMENT"},
                {L"SELV", L"1500"}};
    }

    host::ObjectId Place(const EquipmentFixture& fixture)
    {
        const host::ObjectId block = drawing.Block(L"KK-" + std::to_wstring(++m_blocks), {});
        const host::ObjectId element = drawing.Reference(block, fixture.at, fixture.rotationDeg);
        NfDrawing::Attributes(element, fixture.attributes);
        NfDrawing::Record(element, L"KX_LINK",
                          {L"0|KK|0|" + std::to_wstring(fixture.view) + L"|0|0|"});
        if (!fixture.steel.empty())
            NfDrawing::Record(element, L"KX_STEEL", fixture.steel);
        return element;
    }

    // A block of kind with the common attributes, KK02 of the right length, KKTP and extras
    // (an attribute given again in extras replaces the common one).
    host::ObjectId Equipment(int kind, const Attributes& extras, int view = 1,
                             host::Point3d at = {}, double rotationDeg = 0.0)
    {
        EquipmentFixture fixture;
        fixture.at = at;
        fixture.rotationDeg = rotationDeg;
        fixture.view = view;
        Attributes attributes = CommonAttributes();
        const bool merge = kind >= 42 && kind <= 44;
        attributes.emplace_back(L"KK02", merge ? L"001" : L"0001");
        attributes.emplace_back(L"KKTP", std::to_wstring(kind));
        for (const auto& [key, value] : extras) {
            auto same = [&key](const auto& entry) { return entry.first == key; };
            std::erase_if(attributes, same);
            attributes.emplace_back(key, value);
        }
        fixture.attributes = attributes;
        return Place(fixture);
    }

    // A collected equipment; Collect's result in result.
    CNfEquipment Collected(host::ObjectId element, int* result = nullptr, int casing = 0)
    {
        CNfEquipment equipment(element, *m_dialog, casing);
        const int collected = equipment.Collect();
        if (result != nullptr)
            *result = collected;
        return equipment;
    }

    // PM01, PM02, ... with the values in millimetres (or counts).
    static Attributes Pm(const std::vector<double>& values, const wchar_t* prefix = L"PM")
    {
        Attributes attributes;
        for (std::size_t n = 0; n < values.size(); ++n)
            attributes.emplace_back(host::Format(L"%s%02d", prefix, static_cast<int>(n + 1)),
                                    host::Format(L"%g", values[n]));
        return attributes;
    }

    std::unique_ptr<CKXNFDlg> m_dialog;
    int m_blocks = 0;
};

}  // namespace nf_test
