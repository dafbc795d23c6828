/*
 * Reads and writes JSON on top of nlohmann::json. A text is first scanned for nesting depth, then
 * parsed into one immutable tree that Document owns and its copies share. A Value is a bare
 * pointer into that tree, so it must not outlive the last Document holding it. The typed readings
 * check the kind through Expect, which throws Error on a mismatch. Writer goes the other way: it
 * appends to one string, and a single flag shared by its methods decides where commas go.
 */
#include "engine/data/json.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/text.h"

namespace plume::json {
namespace {

using Node = nlohmann::json;

// A null pointer stands for a member that was not found; it reads as JSON null, so the callers
// need no check of their own.
const Node& NodeAt(const void* node) {
    static const Node absent;
    return node != nullptr ? *static_cast<const Node*>(node) : absent;
}

const Node& Expect(const void* node, bool (Node::*is)() const noexcept, std::string_view kind) {
    const Node& found = NodeAt(node);
    if (!(found.*is)()) throw Error(fmt::format("expected {}, found {}", kind, found.type_name()));
    return found;
}

// Runs before the parse, so that a text nested too deeply never becomes a tree: with a limit of
// 64, the 65th open bracket throws. Unbalanced brackets are left for the parser to refuse.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > Document::kMaxDepth) throw Error("nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

/// The shortest digits that read back as `value`, marked as a fraction even when whole.
template <class Real>
std::string Fraction(Real value) {
    // JSON has no NaN or infinity. Negative zero equals 0 and loses its sign here too.
    if (value == 0 || !std::isfinite(value)) return "0.0";
    std::string digits = fmt::format("{}", value);
    // 3 becomes "3.0", while "0.5" and "1e+20" already show that they are floating point.
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    return digits;
}

bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

std::string Escaped(char32_t character) {
    switch (character) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    if (character < 0x20) return fmt::format("\\u{:04x}", static_cast<unsigned>(character));
    std::string encoded;
    AppendCodePoint(encoded, character);
    return encoded;
}

}  // namespace

Document::Document(std::string_view text) {
    CheckDepth(text);
    try {
        root_ = std::make_shared<const Node>(Node::parse(text));
    } catch (const Node::parse_error& error) {
        // The parser's own message quotes the text, which may hold a token.
        throw Error(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const Node::exception&) {
        // For example 1e999, which is well formed but fits no double.
        throw Error("number out of range");
    }
}

bool Value::IsNull() const {
    return NodeAt(node_).is_null();
}

bool Value::IsObject() const {
    return NodeAt(node_).is_object();
}

bool Value::IsArray() const {
    return NodeAt(node_).is_array();
}

bool Value::IsString() const {
    return NodeAt(node_).is_string();
}

bool Value::AsBool() const {
    return Expect(node_, &Node::is_boolean, "boolean").get<bool>();
}

// A fraction is cut toward zero before the range check, so 2.9 reads as 2.
int64_t Value::AsInteger(int64_t min, int64_t max) const {
    constexpr double kBeyond64Bits = 0x1p63;
    const Node& number = Expect(node_, &Node::is_number, "number");
    const bool fits = number.is_number_float()
                          ? std::abs(number.get<double>()) < kBeyond64Bits
                          : !number.is_number_unsigned() || number.get<uint64_t>() <= uint64_t{INT64_MAX};
    // The test of `fits` must come first: converting a double of 2^63 or more to int64_t is
    // undefined, and a larger unsigned number would turn negative.
    if (!fits || number.get<int64_t>() < min || number.get<int64_t>() > max) throw Error("number out of range");
    return number.get<int64_t>();
}

double Value::AsDouble() const {
    return Expect(node_, &Node::is_number, "number").get<double>();
}

float Value::AsFloat() const {
    if (std::abs(AsDouble()) > FLT_MAX) throw Error("number out of range");
    return static_cast<float>(AsDouble());
}

std::string Value::AsString() const {
    if (NodeAt(node_).is_number() || NodeAt(node_).is_boolean()) return Text();
    return Expect(node_, &Node::is_string, "string").get<std::string>();
}

std::vector<Value> Value::Elements() const {
    std::vector<Value> elements;
    for (const Node& element : Expect(node_, &Node::is_array, "array")) elements.push_back(Value(&element));
    return elements;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    std::vector<std::pair<std::string, Value>> members;
    for (const auto& [key, member] : Expect(node_, &Node::is_object, "object").get_ref<const Node::object_t&>()) {
        members.emplace_back(key, Value(&member));
    }
    return members;
}

Value Value::Member(std::string_view key) const {
    const Node& object = Expect(node_, &Node::is_object, "object");
    const auto found = object.find(key);
    return Value(found != object.end() ? &*found : nullptr);
}

std::string Value::Text() const {
    return NodeAt(node_).dump();
}

void Writer::Open(char bracket) {
    Raw({&bracket, 1});
    // Raw has just asked for a comma, but the first item inside a bracket takes none.
    needsComma_ = false;
}

// Bypasses Raw, which would put a comma before the bracket and give [1,2,] instead of [1,2].
void Writer::Close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
}

void Writer::Key(std::string_view key) {
    String(key);
    text_ += ':';
    // String has set the flag, and a comma must not come between the colon and the value.
    needsComma_ = false;
}

void Writer::Raw(std::string_view value) {
    if (needsComma_) text_ += ',';
    text_ += value;
    needsComma_ = true;
}

void Writer::Integer(int64_t value) {
    Raw(fmt::format_int(value).c_str());
}

void Writer::Double(double value) {
    Raw(Fraction(value));
}

void Writer::Float(float value) {
    Raw(Fraction(value));
}

void Writer::String(std::string_view value) {
    // Raw settles the comma before this string and the one after it; the rest is appended
    // directly.
    Raw("\"");
    while (!value.empty()) {
        size_t plain = 0;
        while (plain < value.size() && IsPlain(value[plain])) ++plain;
        text_ += value.substr(0, plain);
        value.remove_prefix(plain);
        // TakeCodePoint removes at least one byte, so the loop ends even on broken UTF-8.
        if (!value.empty()) text_ += Escaped(TakeCodePoint(value));
    }
    text_ += '"';
}

}  // namespace plume::json
