#include "host/ui/metafile.h"
#include "host/base/paths.h"

#include "host/base/encoding.h"
#include "host/ui/canvas.h"
#include "host/ui/device_context.h"
#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

namespace {

using host::Metafile;
using host::PointPx;

Metafile Sample()
{
    Metafile mf({0, 0, 2000, 1000}, L"sample \\ picture");
    mf.SelectPen({host::kPenSolid, 0, {10, 20, 30}});
    mf.MoveTo({1, 2});
    mf.LineTo({30, 2});
    mf.Arc({0, 0, 20, 20}, {20, 10}, {20, 10});
    mf.DrawText({0, 0, 40, 10}, L"two words\nline", 37);
    return mf;
}

TEST(Metafile, PlaysItsCallsIntoADeviceContext)
{
    host::Canvas canvas(100, 100);
    host::DeviceContext dc(canvas);
    dc.SetMapMode(host::MapMode::Isotropic);
    dc.SetWindowExtent({10, 10});
    dc.SetViewportExtent({20, 20});
    Sample().Play(dc);

    const auto& ops = canvas.Recording();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, host::DrawOpKind::Line);
    EXPECT_EQ(ops[0].points[0], (PointPx{2, 4}));
    EXPECT_EQ(ops[0].points[1], (PointPx{60, 4}));
    EXPECT_EQ(ops[0].pen.color, (host::Rgb{10, 20, 30}));
    EXPECT_EQ(ops[1].kind, host::DrawOpKind::Arc);
    EXPECT_EQ(ops[2].kind, host::DrawOpKind::Text);
    EXPECT_EQ(canvas.CurrentPen().color, (host::Rgb{}));  // the device context's pen is back
}

TEST(Metafile, SavesAndLoadsEveryRecord)
{
    const auto dir = host::paint_test::OutputDir();
    const std::wstring path = host::PathToText(dir / "picture.kmf");
    const Metafile original = Sample();
    ASSERT_EQ(original.Save(path), host::Status::Ok);
    auto loaded = Metafile::Load(path);
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    EXPECT_EQ(loaded->Frame(), original.Frame());
    EXPECT_EQ(loaded->Description(), original.Description());
    EXPECT_EQ(loaded->Records(), original.Records());
}

TEST(Metafile, MalformedFilesNameTheirLine)
{
    const auto dir = host::paint_test::OutputDir();
    struct Case {
        const char* text;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"picture\n", L":1: not a metafile"},
        {"KXMETAFILE 1\nframe 0 0 1\n", L":2: frame"},
        {"KXMETAFILE 1\nmove 1 x\n", L":2: move"},
        {"KXMETAFILE 1\n\ncircle 1 2\n", L":3: unknown record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::wstring path = host::PathToText(dir / "bad.kmf");
        ASSERT_EQ(host::WriteTextFile(path, host::FromUtf8(c.text), host::TextEncoding::Utf8),
                  host::Status::Ok);
        auto loaded = Metafile::Load(path);
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().message.find(c.expected), std::wstring::npos)
            << host::ToUtf8(loaded.error().message);
    }
    EXPECT_EQ(Metafile::Load(host::PathToText(dir / "missing.kmf")).status(), host::Status::FileNotFound);
}

}  // namespace
