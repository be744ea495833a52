// Small additions to the platform's JsonReader shared by the game's data loaders (save record,
// missions, level files): reads that say whether they succeeded, floats checked against the
// float range, vectors, and the refusal of unknown fields in authored files.
//
//     JsonReader road = roads[i];
//     float length = 0;
//     if (ReadField(road, "length", length, kRequired) && length <= 0)
//         road.FailField("length", "must be greater than 0");   // no second complaint when the
//                                                               // field was already wrong
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"

namespace legion {

inline constexpr bool kRequired = true;
inline constexpr bool kOptional = false;

// Reads field `key` of the object `r` into `out`. Returns true when the field was read; false
// when it is absent (an error only when `required`) or wrong (the error is recorded). `out` keeps
// its value unless the read succeeded. Floats accept numbers within the float range only (the
// conversion of a larger double would be undefined); vectors are arrays of 2 or 3 numbers.
bool ReadField(const JsonReader& r, std::string_view key, int& out, bool required = kOptional);
bool ReadField(const JsonReader& r, std::string_view key, bool& out, bool required = kOptional);
bool ReadField(const JsonReader& r, std::string_view key, float& out, bool required = kOptional);
bool ReadField(const JsonReader& r, std::string_view key, std::string& out,
               bool required = kOptional);
bool ReadField(const JsonReader& r, std::string_view key, Vector2& out, bool required = kOptional);
bool ReadField(const JsonReader& r, std::string_view key, Vector3& out, bool required = kOptional);

// The same for this node's own value (an array element).
bool ReadValue(const JsonReader& r, std::string& out);
bool ReadValue(const JsonReader& r, Vector3& out);

// Records "expected an object" when `r` is present but not an object; returns whether it is one.
bool ExpectObject(const JsonReader& r);

// Records "unknown field" for every field of the object `r` that is not in `known`, so that a
// misspelt name in an authored file is an error instead of a silently ignored default.
bool OnlyKeys(const JsonReader& r, std::initializer_list<std::string_view> known);

// A float as a JSON number by its shortest decimal form, so 0.1f is written as 0.1 (not
// 0.10000000149011612) and reads back as the same float. JSON has no NaN or infinity: NaN is
// written as 0 and an infinity as the largest finite float of its sign.
double FloatToJsonNumber(float value);

}  // namespace legion
