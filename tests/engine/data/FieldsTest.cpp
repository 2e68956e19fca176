/*
 * Reads a described record from JSON in the lenient Stored mode, writes it back, and checks which
 * oddities are forgiven and which raise a DataError.
 */
#include "engine/data/Fields.h"

#include "engine/data/Json.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

// Leaves a gap between 0 and 4, so that 2 is a number without a Fruit.
TUCKAWAY_ENUM(Fruit, Apple, Plum = 4);

struct Basket {
    int Count = 7;
    float Weight = 0.1f;
    std::vector<Fruit> Fruits;
    std::map<Fruit, int> Prices;
    std::shared_ptr<Basket> Inner;

    void Describe(Fields& fields)
    {
        fields("Count", Count);
        fields("Weight", Weight);
        fields("Fruits", Fruits);
        fields("Prices", Prices);
        fields("Inner", Inner);
    }
};

TEST(FieldsTest, AStoredRecordForgivesUnknownMissingAndNullFields)
{
    const Value stored = ParseJson(R"({"$type": "B", "Count": null, "Colour": 1, "Prices": {"Plum": 3},
                                       "Fruits": {"$type": "L", "$values": [4, null, "Apple"]}})");
    // Count and Weight keep their defaults, the wrapper with $values is opened, and the null in
    // the list is dropped. Fruits may be read by name or number; they are written as numbers in a
    // list and as names when they are keys.
    EXPECT_EQ(WriteJson(ToValue(FromValue<Basket>(stored, Stored))),
              R"({"Count":7,"Weight":0.1,"Fruits":[4,0],"Prices":{"Plum":3},"Inner":null})");
}

TEST(FieldsTest, AStoredRecordRejectsWhatDoesNotFit)
{
    // A parser that recursed once for each bracket without a limit would overflow the stack here.
    const std::string tooDeep(100'000, '[');
    // 3000000000 is above the largest int, 2147483647, and 1e300 is beyond a float; neither may be
    // cut down to fit.
    for (const char* text : {R"({"Count": 3000000000})", R"({"Count": 1.5})", R"({"Weight": 1e300})",
                             R"({"Fruits": [2]})", R"({"Inner": []})", R"({"Count": )", tooDeep.c_str()}) {
        EXPECT_THROW(FromValue<Basket>(ParseJson(text), Stored), DataError) << std::string(text).substr(0, 30);
    }
}

}  // namespace
}  // namespace tuckaway
