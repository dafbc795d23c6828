#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// JSON without the parser's headers. Most code wants `record.h`, which is built on this.
namespace plume::json {

/// A text that is no JSON, or a value of the wrong shape.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one value of a `Document`. The `As…` readings throw `Error` for a value of another kind.
class Value {
public:
    /// Also true for a member that is not there.
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsDouble() const;
    float AsFloat() const;
    /// A number or a boolean reads as its digits or its word.
    std::string AsString() const;
    std::vector<Value> Elements() const;
    /// Sorted by key.
    std::vector<std::pair<std::string, Value>> Members() const;
    Value Member(std::string_view key) const;
    /// The value written out again.
    std::string Text() const;

private:
    friend class Document;
    explicit Value(const void* node) : node_(node) {}
    const void* node_;
};

/// A parsed text.
class Document {
public:
    static constexpr int kMaxDepth = 64;

    /// Throws `Error` when the text is malformed or nested deeper than `kMaxDepth`.
    explicit Document(std::string_view text);
    Value Root() const { return Value(root_.get()); }

private:
    std::shared_ptr<const void> root_;
};

/// Writes compact JSON in the order it is given. What it writes always parses: bytes that are no UTF-8 become the
/// replacement character, and numbers that are not finite become zero.
class Writer {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(int64_t value);
    void Double(double value);
    void Float(float value);
    void String(std::string_view value);
    /// A value that is JSON already.
    void Raw(std::string_view value);

    std::string Take() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace plume::json
