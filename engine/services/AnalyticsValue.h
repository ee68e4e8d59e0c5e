#pragma once
// The fields of an analytics event: null, bool, integer, number, text, array or object, nested
// freely. Fields keep the order in which they are given.
#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class AnalyticsValue;
struct AnalyticsField;
using AnalyticsArray = std::vector<AnalyticsValue>;
using AnalyticsObject = std::vector<AnalyticsField>;

class AnalyticsValue {
public:
    AnalyticsValue();  // null
    AnalyticsValue(std::nullptr_t);
    AnalyticsValue(bool b);
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsValue(T i);
    template <std::floating_point T>
    AnalyticsValue(T d);
    AnalyticsValue(const char* s);
    AnalyticsValue(std::string s);
    AnalyticsValue(AnalyticsArray a);
    AnalyticsValue(AnalyticsObject o);

    using Variant =
        std::variant<std::monostate, bool, long long, double, std::string, AnalyticsArray, AnalyticsObject>;
    const Variant& Get() const { return value; }

private:
    Variant value;
};

struct AnalyticsField {
    std::string name;
    AnalyticsValue value;
};

// Defined here, where both types are complete.
inline AnalyticsValue::AnalyticsValue() = default;
inline AnalyticsValue::AnalyticsValue(std::nullptr_t) {}
inline AnalyticsValue::AnalyticsValue(bool b) : value(b) {}
template <std::integral T>
requires(!std::same_as<T, bool>) AnalyticsValue::AnalyticsValue(T i) : value(static_cast<long long>(i)) {}
template <std::floating_point T>
AnalyticsValue::AnalyticsValue(T d) : value(static_cast<double>(d)) {}
inline AnalyticsValue::AnalyticsValue(const char* s) : value(std::string(s)) {}
inline AnalyticsValue::AnalyticsValue(std::string s) : value(std::move(s)) {}
inline AnalyticsValue::AnalyticsValue(AnalyticsArray a) : value(std::move(a)) {}
inline AnalyticsValue::AnalyticsValue(AnalyticsObject o) : value(std::move(o)) {}

}  // namespace Engine
