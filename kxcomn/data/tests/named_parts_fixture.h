// A route fixture whose hand-laid parts are known by short names, so that tests group them and
// compare the answers of the route searches as lists of names.
#pragma once

#include "kxcomn/data/tests/route_test_support.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace kxcomn_test {

using Names = std::vector<std::wstring>;

class NamedPartsFixture : public RouteFixture {
protected:
    host::ObjectIdList Ids(std::initializer_list<const wchar_t*> names) const
    {
        host::ObjectIdList out;
        for (const wchar_t* name : names)
            out.push_back(ids.at(name));
        return out;
    }

    // "?" stands for an id that has no name.
    Names NamesOf(const host::ObjectIdList& list) const
    {
        Names out;
        for (host::ObjectId id : list) {
            std::wstring name = L"?";
            for (const auto& [n, i] : ids)
                if (i == id)
                    name = n;
            out.push_back(name);
        }
        return out;
    }

    // A new anonymous route group of the parts, in the order given.
    void GroupInOrder(std::initializer_list<const wchar_t*> names)
    {
        builder.Group(L"*", Ids(names));
    }

    std::map<std::wstring, host::ObjectId> ids;
};

}  // namespace kxcomn_test
