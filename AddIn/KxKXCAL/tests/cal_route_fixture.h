// Route drawings for the calculation object's tests, with the real Tarvo.arx loaded: straight
// pieces and fittings whose connection marks are given in world coordinates (no rotation, so the
// add-in's end-point readers see them as drawn), placed at a chosen insertion point, and route
// groups over them.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"

#include <optional>
#include <utility>

namespace kxcal_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class CalRouteFixture : public CalDrawingFixture {
protected:
    void SetUp() override
    {
        CalDrawingFixture::SetUp();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
        m_builder.emplace(Db());
    }
    void TearDown() override
    {
        m_builder.reset();
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        CalDrawingFixture::TearDown();
    }

    kxcomn_test::RouteDrawingBuilder& Builder() { return *m_builder; }

    // A straight piece from a to b inserted at its middle.
    host::ObjectId Pipe(const std::wstring& name, host::Point3d a, host::Point3d b, int kind,
                        Attributes attributes = {})
    {
        const host::Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return m_builder->PartAt(name, middle, {a, b}, kind, std::move(attributes));
    }
    // A fitting or part at `at` with its marks there (a tee's three marks within the connection
    // tolerance of each other).
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at, int marks, int kind,
                           Attributes attributes = {})
    {
        std::vector<host::Point3d> points;
        for (int i = 0; i < marks; ++i)
            points.push_back({at.x + 0.03 * i, at.y, 0});
        return m_builder->PartAt(name, at, points, kind, std::move(attributes));
    }
    // A straight duct piece of the main plug-in (with its KX_LINK, KX_ATTR and KX_DUCTPARA) from
    // a to b: round of the diameter when height is 0, else width x height; null when the main
    // plug-in made none. drawingMode 1 draws it double-line, 0 single-line.
    host::ObjectId MadeDuct(host::Point3d a, host::Point3d b, int width, int height = 0,
                            int drawingMode = 1)
    {
        using MakeDuctAttFn = int (*)(const wchar_t*, int, int, host::Point3d, host::Point3d,
                                      double, const wchar_t*, const wchar_t*, const wchar_t*,
                                      const void*, const wchar_t*, host::ObjectId*) noexcept;
        const auto make = host::FindExportAs<MakeDuctAttFn>(m_tarvo, "KXAddinMakeDuctAtt");
        EXPECT_NE(make, nullptr);
        host::ObjectId id;
        if (make == nullptr)
            return id;
        const std::wstring size = std::to_wstring(width), second = std::to_wstring(height);
        (void)make(L"1", height != 0 ? 1 : 0, drawingMode, a, b, 0.0, size.c_str(), second.c_str(),
                   size.c_str(), nullptr, L"0", &id);
        return id;
    }
    // Appends the attributes to the part's KX_ATTR entries, as the attribute dialogs store them.
    void AddAttributes(host::ObjectId id, const Attributes& attributes)
    {
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", texts);
        for (const auto& [key, value] : attributes)
            texts.push_back(key + L"|" + value + L"|1|0|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", texts),
                  hostutil::XDataWrite::Written);
    }
    // A round duct piece of the main plug-in with its shape, diameter and length attributes.
    host::ObjectId MadeRoundDuct(host::Point3d a, host::Point3d b, int diameter)
    {
        const host::ObjectId id = MadeDuct(a, b, diameter);
        AddAttributes(id, {{L"S016", L"MARU"},
                           {L"S120", std::to_wstring(diameter)},
                           {L"S304", std::to_wstring(static_cast<int>((b - a).Length()))}});
        return id;
    }
    host::ObjectId RouteGroup(const host::ObjectIdList& members)
    {
        return m_builder->Group(L"*", members, false);
    }

private:
    host::ModuleHandle m_tarvo{};
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace kxcal_test
