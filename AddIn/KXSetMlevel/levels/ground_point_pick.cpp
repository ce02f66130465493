#include "AddIn/KXSetMlevel/levels/ground_point_pick.h"

#include "AddIn/KXSetMlevel/dialog/host_steps.h"
#include "AddIn/KXSetMlevel/levels/ground_points.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <string>

namespace kxmlevel {

namespace {

constexpr const wchar_t* kTextPrompts[3] = {
    L"\n１番目の地盤レベルの文字要素を選択して下さい または [位置の指定(P)]: ",
    L"\n２番目の地盤レベルの文字要素を選択して下さい または [位置の指定(P)]: ",
    L"\n３番目の地盤レベルの文字要素を選択して下さい または [位置の指定(P)]: ",
};
constexpr const wchar_t* kPositionPrompts[3] = {
    L"\n１番目の地盤レベルの位置を指示して下さい  または [文字の指定(T)]: ",
    L"\n２番目の地盤レベルの位置を指示して下さい  または [文字の指定(T)]: ",
    L"\n３番目の地盤レベルの位置を指示して下さい  または [文字の指定(T)]: ",
};
constexpr std::size_t kKeywordLength = 10;

enum class TextRead { Taken, Erased, NotText };

// A single-line text gives its position and the number of its string, a multi-line text its
// location and the number of its contents.
TextRead ReadLevelText(host::ObjectId entity, GroundPoint& point)
{
    auto object = host::OpenForRead<host::Entity>(entity);
    if (!object)
        return TextRead::Erased;
    host::Point3d at;
    std::wstring text;
    if (const auto* single = host::Cast<host::Text>(object.get())) {
        at = single->Position();
        text = single->TextString();
    } else if (const auto* multi = host::Cast<host::MText>(object.get())) {
        at = multi->Location();
        text = multi->Contents();
    } else {
        return TextRead::NotText;
    }
    point.x = at.x;
    point.y = at.y;
    point.z = at.z;
    point.level = host::WtoF(text);
    return TextRead::Taken;
}

void TakeKeyword(const std::wstring& keyword, GroundPointState& state)
{
    const std::wstring word = keyword.substr(0, kKeywordLength);
    if (host::EqualCaseless(word, L"P"))
        state.textPickMode = false;
    else if (host::EqualCaseless(word, L"T"))
        state.textPickMode = true;
}

}  // namespace

bool Mlevel_PickGroundPoint(int index)
{
    if (index < kPointA || index > kPointC)
        return false;
    GroundPointState& state = GroundPoints();
    GroundPoint& point = state.points[static_cast<std::size_t>(index)];
    bool given = false;
    {
        const CurrentDocumentLock lock;
        FocusDocument();
        for (;;) {
            host::PromptOptions options{.flags = host::kNoNull, .keywords = L"P T"};
            host::Status status;
            std::wstring keyword;
            host::ObjectId picked;
            host::Point3d position;
            if (state.textPickMode) {
                options.prompt = kTextPrompts[index];
                const auto answer = host::PickEntity(options);
                status = answer.status;
                keyword = answer.keyword;
                picked = answer.value.entity;
            } else {
                options.prompt = kPositionPrompts[index];
                const auto answer = host::PromptPoint(options);
                status = answer.status;
                keyword = answer.keyword;
                position = answer.value;
            }
            if (status == host::Status::Keyword) {
                TakeKeyword(keyword, state);
                continue;
            }
            if (status == host::Status::Cancel)
                break;
            if (status == host::Status::Error)
                (void)host::GetVarInt(L"ERRNO");
            if (status != host::Status::Normal)
                continue;
            if (!state.textPickMode) {
                point.x = position.x;
                point.y = position.y;
                point.z = position.z;
                given = true;
                break;
            }
            const TextRead read = ReadLevelText(picked, point);
            if (read == TextRead::Taken) {
                given = true;
                break;
            }
            if (read == TextRead::NotText)
                host::Print(L"\n文字を選択して下さい\n");
        }
    }
    PostCancelCommand();
    return given;
}

}  // namespace kxmlevel
