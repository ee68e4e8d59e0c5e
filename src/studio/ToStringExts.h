#pragma once
// Text forms of lists and maps: a list is "a, b, c"; a map entry is "[key] => value"; entries and
// nested lists are joined by ", ".
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "src/studio/StringFormat.h"

namespace OmbrelStudio::Common {

struct ToStringExts {
    template <class T>
    static std::string ToStringExt(const std::vector<T>& list) {
        std::string out;
        for (const T& element : list) {
            if (!out.empty()) out += ", ";
            out += Element(element);
        }
        return out;
    }
    template <class K, class V, class... R>
    static std::string ToStringExt(const std::map<K, V, R...>& map) {
        return Entries(map);
    }
    template <class K, class V, class... R>
    static std::string ToStringExt(const std::unordered_map<K, V, R...>& map) {
        return Entries(map);
    }

private:
    template <class M>
    static std::string Entries(const M& map) {
        std::string out;
        for (const auto& [key, value] : map) {
            if (!out.empty()) out += ", ";
            out += Format("[{0}] => {1}", Element(key), Element(value));
        }
        return out;
    }
    template <class T>
    static std::string Element(const T& value) {
        if constexpr (requires { ToStringExt(value); })
            return ToStringExt(value);
        else
            return ToText(value);
    }
};

}  // namespace OmbrelStudio::Common
