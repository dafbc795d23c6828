/*
 * Reads the text of a pair as a number on demand; nothing is kept, so each call parses again and
 * can throw again.
 */
#include "foundation/data/key_value.h"

#include "engine/data/text.h"

namespace plume {
namespace {

template <class Number>
Number Required(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::invalid_argument('"' + text + "\" is not a number");
    return *number;
}

}  // namespace

int KeyValue::GetKeyToInt() const {
    return Required(ParseInt(Key), Key);
}

float KeyValue::GetKeyToFloat() const {
    return static_cast<float>(Required(ParseDouble(Key), Key));
}

int KeyValue::GetValueToInt() const {
    return Required(ParseInt(Value), Value);
}

float KeyValue::GetValueToFloat() const {
    // Narrowing comes last, so large whole numbers may be rounded: 16777217 reads as 16777216.
    return static_cast<float>(GetValueToDouble());
}

double KeyValue::GetValueToDouble() const {
    return Required(ParseDouble(Value), Value);
}

}  // namespace plume
