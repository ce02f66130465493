// The registered rebuild of a part the attribute bar gave a new size.
#include "kxcomn/ui/attribute_size_rebuild.h"

namespace kxcomn {
namespace {

AttributeSizeRebuild& Registered()
{
    static AttributeSizeRebuild rebuild = nullptr;
    return rebuild;
}

}  // namespace

void SetAttributeSizeRebuild(AttributeSizeRebuild rebuild)
{
    Registered() = rebuild;
}

bool RebuildAtAttributeSize(host::ObjectId part, const std::wstring& width,
                            const std::wstring& height)
{
    const AttributeSizeRebuild rebuild = Registered();
    return rebuild != nullptr && rebuild(part, width, height);
}

}  // namespace kxcomn
