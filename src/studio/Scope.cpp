#include "src/studio/Scope.h"

#include <stdexcept>

#include "src/studio/StringFormat.h"

namespace OmbrelStudio::Common {

const Scope Scope::Global{};

bool Scope::Match(std::string_view fullName) const { return fullName.starts_with(scope + delimiter); }

std::string Scope::Apply(std::string_view partialName) const { return scope + delimiter + std::string(partialName); }

std::string Scope::Unapply(std::string_view fullName) const {
    if (!Match(fullName)) throw std::invalid_argument(Format("Cannot unapply {0}{1} to {2}", scope, delimiter, fullName));
    return std::string(fullName.substr(scope.size() + delimiter.size()));
}

}  // namespace OmbrelStudio::Common
