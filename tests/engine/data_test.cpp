/*
 * Checks conversions of plain data: records to and from JSON, numbers in text, percent-encoding,
 * dates, digests and sealed strings. Fruit and Basket serve only the JSON tests, as a base record
 * and one derived from it. Much of the input lies just past a limit, where the code must refuse,
 * clamp or substitute.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/date_time.h"
#include "engine/data/record.h"
#include "engine/data/text.h"
#include "engine/platform/crypto.h"

namespace plume {
namespace {

enum class Taste { Sweet = 2 };

struct Fruit {
    std::string name;
    // Not zero, so that a field absent from the JSON is seen to keep its initial value.
    int count = 7;
    PLUME_FIELDS(name, count)
};

struct Basket : Fruit {
    float price = 0;
    double stamp = 0;
    Taste taste = Taste::Sweet;
    std::vector<Fruit> inside;
    std::map<std::string, bool> marks;
    std::optional<int> ribbon;
    RawJson note;
    PLUME_FIELDS_AFTER(Fruit, price, stamp, taste, inside, marks, ribbon, note)
};

TEST(Record, WritesItsFieldsInOrderAndReadsThemBack) {
    const std::string text = R"({"name":"a \"b\"\n\u0001é","count":-3,"price":0.99,"stamp":826448400.0,"taste":2,)"
                             R"("inside":[{"name":"","count":1}],"marks":{"x":true},"ribbon":null,"note":[1,{}]})";
    // The comparison is exact, so field order (the base's first), escapes and the ".0" of a whole
    // double all count.
    EXPECT_EQ(ToJson(FromJson<Basket>(text)), text);
    EXPECT_EQ(ToJson(FromJson<Fruit>(R"({"unknown":[1],"name":null})")), R"({"name":"","count":7})");
    // The stray byte ff and the unfinished sequence e2 82 become one replacement character each.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xff\xe2\x82"))), "a\uFFFD\uFFFD");
}

TEST(Record, RefusesWhatDoesNotFit) {
    const std::string deep = R"({"note":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 2147483648 is one more than an int holds, 1e39 exceeds a float and 1e999 a double; none may
    // be clamped or wrapped.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", R"({"count":1)", R"({"count":"1"})", R"({"count":2147483648})", R"({"count":1e30})",
             R"({"price":1e39})", R"({"stamp":1e999})", R"({"inside":[null]})", R"({"name":{}})", deep}) {
        EXPECT_THROW(FromJson<Basket>(text), json::Error) << text.substr(0, 30);
    }
}

TEST(Texts, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" -12 "), -12);
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_EQ(ParseDouble(NumberText(826448400.0166667)), 826448400.0166667);
    EXPECT_EQ(PercentEncode("a/b ?é~"), "a%2Fb%20%3F%C3%A9~");
}

TEST(Dates, FollowTheCalendarOnBothSidesOfTheEpoch) {
    const DateTime leapYearsEnd = *DateTime::Parse("2024-12-31 23:59:59");
    EXPECT_EQ(leapYearsEnd.DayOfYear(), 366);
    EXPECT_EQ(leapYearsEnd.AddSeconds(1).ToString(), "2025-01-01T00:00:00");
    // Stamps count from the start of 2000, and half a second before it rounds down to the earlier
    // second.
    EXPECT_EQ(DateTime::FromStamp(-0.5)->ToString(), "1999-12-31T23:59:59");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Past the last year the date stops at its final second.
    EXPECT_EQ(DateTime().AddDays(1e9).ToString(), "9999-12-31T23:59:59");
    EXPECT_FALSE(DateTime::Parse("2025-02-29"));
    EXPECT_FALSE(DateTime::FromStamp(1e300));
}

TEST(Crypto, DigestsMatchThePublishedVectorsAndSealsDetectTampering) {
    EXPECT_EQ(ToHex(crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string key = crypto::RandomBytes(crypto::kKeyBytes);
    std::string sealed = crypto::Seal(key, "secret");
    EXPECT_EQ(crypto::Unseal(key, sealed), "secret");
    EXPECT_FALSE(crypto::Unseal(crypto::RandomBytes(crypto::kKeyBytes), sealed));
    // One flipped bit must be enough for Unseal to give nothing.
    sealed[sealed.size() / 2] ^= 1;
    EXPECT_FALSE(crypto::Unseal(key, sealed));
}

}  // namespace
}  // namespace plume
