#pragma once
// Read-only access to parsed JSON for data assets and saved records, without the JSON library in
// every header.
//
// Lenient reads (Get*, As*) fall back to a default. Strict reads (Require*) return false on a
// missing member or a value of the wrong type and record the fault, naming the field, in their
// document; the first fault is the one reported. A record parser can chain them:
//
//     bool ParseFormula(const JsonView& j, FormulaData& f) {
//         return j.RequireString("name", f.name) && j.RequireEnum("formulaType", f.formulaType, kTypes);
//     }
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonView {
public:
    JsonView() = default;  // a null value

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;
    // The value's place in its document, as faults name it ("levels[2].name"); empty for the root.
    const std::string& Where() const { return where; }

    // Members of an object.
    bool Has(std::string_view key) const;
    JsonView Get(std::string_view key) const;  // null when absent
    std::vector<std::string> Keys() const;     // in document order
    // Elements of an array (Size also counts an object's members).
    size_t Size() const;
    JsonView At(size_t index) const;  // null when out of range
    std::vector<JsonView> Items() const;
    std::vector<JsonView> GetArray(std::string_view key) const;  // empty when absent or not an array

    // Lenient: the default when absent or of another type (numbers convert to each other).
    int AsInt(int defaultValue = 0) const;
    float AsFloat(float defaultValue = 0.f) const;
    bool AsBool(bool defaultValue = false) const;
    std::string AsString(std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Strict, on this value or on a member; out is left alone on failure. An int must be a whole
    // number in range.
    bool RequireInt(int& out) const;
    bool RequireInt(std::string_view key, int& out) const;
    bool RequireFloat(float& out) const;
    bool RequireFloat(std::string_view key, float& out) const;
    bool RequireBool(bool& out) const;
    bool RequireBool(std::string_view key, bool& out) const;
    bool RequireString(std::string& out) const;
    bool RequireString(std::string_view key, std::string& out) const;
    bool RequireArray(std::string_view key, std::vector<JsonView>& out) const;
    bool RequireObject(std::string_view key, JsonView& out) const;
    // One of names (giving its index) or the index as a number.
    bool RequireIndex(int& out, std::span<const std::string_view> names) const;
    bool RequireIndex(std::string_view key, int& out, std::span<const std::string_view> names) const;
    // An enumeration whose values are 0, 1, 2... in the order of names.
    template <class E>
    bool RequireEnum(E& out, std::span<const std::string_view> names) const {
        int index = 0;
        if (!RequireIndex(index, names)) return false;
        out = static_cast<E>(index);
        return true;
    }
    template <class E>
    bool RequireEnum(std::string_view key, E& out, std::span<const std::string_view> names) const {
        int index = 0;
        if (!RequireIndex(key, index, names)) return false;
        out = static_cast<E>(index);
        return true;
    }

    // Records a fault of the parser's own ("must be positive") about this value or a member;
    // returns false so that a parser can return it.
    bool Fail(std::string_view problem) const;
    bool Fail(std::string_view key, std::string_view problem) const;

private:
    friend class JsonDocument;
    struct Document;
    JsonView(std::shared_ptr<Document> document, const void* node, std::string where);
    JsonView Member(std::string_view key) const;
    JsonView RequiredMember(std::string_view key) const;  // records "missing" when absent
    std::string MemberPlace(std::string_view key) const;

    std::shared_ptr<Document> document;
    const void* node = nullptr;  // a value of the JSON library, owned by the document
    std::string where;
};

// One parsed JSON text with the path it came from. Copies share the document.
class JsonDocument {
public:
    // A malformed text (a syntax error, a number out of range) is logged with the path and gives
    // nothing.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string path);

    const std::string& Path() const;
    JsonView Root() const;
    // The first fault a strict read recorded ("field 'recipe': expected an array"); empty if none.
    const std::string& Fault() const;
    // Whether a record read from this document can be used: the parser said so and no strict read
    // failed. Otherwise logs "<path>: <fault>" and returns false.
    bool Accept(bool parsed) const;

private:
    explicit JsonDocument(std::shared_ptr<JsonView::Document> document);
    std::shared_ptr<JsonView::Document> document;
};

}  // namespace Engine
