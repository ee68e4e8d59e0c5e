#pragma once
// A name prefix with its delimiter ("ui" and "." make "ui.button"); the global scope is empty and
// matches every name.
#include <string>
#include <string_view>

namespace OmbrelStudio::Common {

struct Scope {
    std::string scope;
    std::string delimiter;

    static const Scope Global;
    static Scope Create(std::string scope, std::string delimiter) { return {std::move(scope), std::move(delimiter)}; }

    bool Match(std::string_view fullName) const;
    std::string Apply(std::string_view partialName) const;
    // Throws std::invalid_argument when `fullName` does not start with the scope.
    std::string Unapply(std::string_view fullName) const;
};

}  // namespace OmbrelStudio::Common
