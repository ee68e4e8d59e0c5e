/*
 * Reads JSON through light views, each holding the shared document, a pointer to one node and the
 * path to it. Parse builds the document, Root gives the first view, and Member and At step down
 * from there, extending the path. The As and Get reads fall back to a default, while the Require
 * reads record a fault in the document. Accept finally weighs the caller's result together with
 * that fault.
 */
#include "engine/assets/JsonView.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

// Members keep the order of the file, so that Keys() lists them as authored.
using Json = nlohmann::ordered_json;

// Shared by the document and its views. The views point into `root`, so it must not change after
// parsing; `fault` is written later, even through const views.
struct JsonView::Document {
    std::string path;
    Json root;
    std::string fault;
};

namespace {

// Gives the untyped pointer its type back. It must not be null, so callers check first.
const Json& Node(const void* node) {
    return *static_cast<const Json*>(node);
}

bool ToInt(const Json& j, int& out) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double v = j.get<double>();
        // Whole floats count as integers: 2e3 gives 2000, while 2.5 is refused. The range test
        // comes before the cast, which is undefined for values an int cannot hold.
        if (v != std::trunc(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

std::string NameList(std::span<const std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace

JsonView::JsonView(std::shared_ptr<Document> document, const void* node, std::string where)
    : document(std::move(document)), node(node), where(std::move(where)) {}

// True for an absent node as well as for a JSON null; Has() tells them apart, being true for a
// member that is null.
bool JsonView::IsNull() const {
    return !node || Node(node).is_null();
}
bool JsonView::IsObject() const {
    return node && Node(node).is_object();
}
bool JsonView::IsArray() const {
    return node && Node(node).is_array();
}
bool JsonView::IsNumber() const {
    return node && Node(node).is_number();
}
bool JsonView::IsString() const {
    return node && Node(node).is_string();
}
bool JsonView::IsBool() const {
    return node && Node(node).is_boolean();
}

// The path used in messages: "name" at the root, "items[2].name" further down.
std::string JsonView::MemberPlace(std::string_view key) const {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// An absent member gives an empty view with neither document nor path. Lookups can be chained
// through it, but a Fail on it records nothing, so RequiredMember reports from the parent.
JsonView JsonView::Member(std::string_view key) const {
    if (!IsObject()) return {};
    const Json& j = Node(node);
    const auto it = j.find(key);
    if (it == j.end()) return {};
    return JsonView(document, &*it, MemberPlace(key));
}

bool JsonView::Has(std::string_view key) const {
    return Member(key).node != nullptr;
}
JsonView JsonView::Get(std::string_view key) const {
    return Member(key);
}

std::vector<std::string> JsonView::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (const auto& item : Node(node).items()) keys.push_back(item.key());
    return keys;
}

size_t JsonView::Size() const {
    // Other kinds give 0 here, because the library counts a plain value as size 1.
    return IsArray() || IsObject() ? Node(node).size() : 0;
}

JsonView JsonView::At(size_t index) const {
    if (!IsArray() || index >= Node(node).size()) return {};
    return JsonView(document, &Node(node)[index], where + "[" + std::to_string(index) + "]");
}

std::vector<JsonView> JsonView::Items() const {
    std::vector<JsonView> items;
    // Size() counts the members of an object too, so the array test keeps objects from yielding
    // empty items.
    for (size_t i = 0; i < (IsArray() ? Size() : 0); ++i) items.push_back(At(i));
    return items;
}

std::vector<JsonView> JsonView::GetArray(std::string_view key) const {
    return Member(key).Items();
}

// Lenient: 3.7 gives 3 and -3.7 gives -3, while 1e12 or a value that is not a number gives the
// default.
int JsonView::AsInt(int defaultValue) const {
    if (!IsNumber()) return defaultValue;
    int v = 0;
    if (ToInt(Node(node), v)) return v;
    const double d = Node(node).get<double>();  // a fraction is cut; out of range gives the default
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() ? static_cast<int>(d)
                                                                                        : defaultValue;
}
float JsonView::AsFloat(float defaultValue) const {
    return IsNumber() ? Node(node).get<float>() : defaultValue;
}
bool JsonView::AsBool(bool defaultValue) const {
    return IsBool() ? Node(node).get<bool>() : defaultValue;
}
std::string JsonView::AsString(std::string_view defaultValue) const {
    // Nothing is converted: the number 5 gives the default, not "5".
    return IsString() ? Node(node).get<std::string>() : std::string(defaultValue);
}

// A missing member and one of the wrong type both end in the default, with no fault recorded.
int JsonView::GetInt(std::string_view key, int defaultValue) const {
    return Member(key).AsInt(defaultValue);
}
float JsonView::GetFloat(std::string_view key, float defaultValue) const {
    return Member(key).AsFloat(defaultValue);
}
bool JsonView::GetBool(std::string_view key, bool defaultValue) const {
    return Member(key).AsBool(defaultValue);
}
std::string JsonView::GetString(std::string_view key, std::string_view defaultValue) const {
    return Member(key).AsString(defaultValue);
}

// Keeps only the first fault, such as "field 'items[2].name': expected a string". Returns false so
// that a reader can fail and return in one statement.
bool JsonView::Fail(std::string_view problem) const {
    if (document && document->fault.empty())
        document->fault =
            where.empty() ? std::string(problem) : "field '" + where + "': " + std::string(problem);
    return false;
}

bool JsonView::Fail(std::string_view key, std::string_view problem) const {
    // The missing key has no node, so a view without one is made just to carry its path.
    return JsonView(document, nullptr, MemberPlace(key)).Fail(problem);
}

// As with the other Require reads, `out` is written only on success, so a default set beforehand
// survives a failure.
bool JsonView::RequireInt(int& out) const {
    int v = 0;
    if (!IsNumber()) return Fail("expected an integer");
    if (!ToInt(Node(node), v)) return Fail("expected a whole number between -2147483648 and 2147483647");
    out = v;
    return true;
}

bool JsonView::RequireFloat(float& out) const {
    if (!IsNumber()) return Fail("expected a number");
    out = Node(node).get<float>();
    return true;
}

bool JsonView::RequireBool(bool& out) const {
    if (!IsBool()) return Fail("expected true or false");
    out = Node(node).get<bool>();
    return true;
}

bool JsonView::RequireString(std::string& out) const {
    if (!IsString()) return Fail("expected a string");
    out = Node(node).get<std::string>();
    return true;
}

// Takes a name or its position: with names "red" and "green", both "green" and 1 give 1, while 2
// and "Green" fail.
bool JsonView::RequireIndex(int& out, std::span<const std::string_view> names) const {
    if (IsString()) {
        const std::string& text = Node(node).get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                out = static_cast<int>(i);
                return true;
            }
        }
    } else if (int v = 0;
               IsNumber() && ToInt(Node(node), v) && v >= 0 && static_cast<size_t>(v) < names.size()) {
        out = v;
        return true;
    }
    return Fail("expected one of " + NameList(names) + " (or 0 to " + std::to_string(names.size() - 1) + ")");
}

// Only absence is reported here. A member that is null has a node, so it goes on to the type check
// and fails there with "expected ...".
JsonView JsonView::RequiredMember(std::string_view key) const {
    JsonView member = Member(key);
    if (!member.node) Fail(key, "missing");
    return member;
}

bool JsonView::RequireInt(std::string_view key, int& out) const {
    const JsonView member = RequiredMember(key);
    // For a missing key the fault is already recorded, so the type check is skipped.
    return member.node && member.RequireInt(out);
}

bool JsonView::RequireFloat(std::string_view key, float& out) const {
    const JsonView member = RequiredMember(key);
    return member.node && member.RequireFloat(out);
}

bool JsonView::RequireBool(std::string_view key, bool& out) const {
    const JsonView member = RequiredMember(key);
    return member.node && member.RequireBool(out);
}

bool JsonView::RequireString(std::string_view key, std::string& out) const {
    const JsonView member = RequiredMember(key);
    return member.node && member.RequireString(out);
}

bool JsonView::RequireIndex(std::string_view key, int& out, std::span<const std::string_view> names) const {
    const JsonView member = RequiredMember(key);
    return member.node && member.RequireIndex(out, names);
}

// Checks only that the member is an array. The elements may be of any kind, and each view carries
// its own path for later faults.
bool JsonView::RequireArray(std::string_view key, std::vector<JsonView>& out) const {
    const JsonView member = RequiredMember(key);
    if (!member.node) return false;
    if (!member.IsArray()) return member.Fail("expected an array");
    out = member.Items();
    return true;
}

bool JsonView::RequireObject(std::string_view key, JsonView& out) const {
    const JsonView member = RequiredMember(key);
    if (!member.node) return false;
    if (!member.IsObject()) return member.Fail("expected an object");
    out = member;
    return true;
}

JsonDocument::JsonDocument(std::shared_ptr<JsonView::Document> document) : document(std::move(document)) {}

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string path) {
    auto document = std::make_shared<JsonView::Document>();
    // Set before parsing, so that the handler below can name the file.
    document->path = std::move(path);
    try {
        // No callback, exceptions on, and comments in the text are skipped.
        document->root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // Every error of the library means a malformed text, a number too large ("1e999") too.
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag
        std::string_view message = e.what();
        if (const size_t end = message.find("] "); end != std::string_view::npos)
            message.remove_prefix(end + 2);
        Log::Error(document->path, ": ", message);
        return std::nullopt;
    }
    return JsonDocument(std::move(document));
}

const std::string& JsonDocument::Path() const {
    return document->path;
}
JsonView JsonDocument::Root() const {
    // The view shares ownership of the document, so it may outlive this JsonDocument.
    return JsonView(document, &document->root, {});
}
const std::string& JsonDocument::Fault() const {
    return document->fault;
}

bool JsonDocument::Accept(bool parsed) const {
    // Both must hold: a parser that ignores a failed Require read and returns true is still
    // rejected. One that returns false without a fault is logged as "invalid data".
    if (parsed && document->fault.empty()) return true;
    Log::Error(document->path, ": ", document->fault.empty() ? "invalid data" : document->fault);
    return false;
}

}  // namespace Engine
