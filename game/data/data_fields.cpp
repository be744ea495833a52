/*
 * Wraps JsonReader so that a read tells its caller whether it worked and leaves the output alone
 * when it did not. The ReadField overloads go through ReadChecked, which detects a failure by
 * comparing the error count before and after; ReadValue does the same for a node itself. Floats
 * and vectors are read as doubles first and narrowed by ToFloat, so the range is checked before
 * the conversion. ExpectObject and OnlyKeys check the shape of a node, and FloatToJsonNumber
 * serves the opposite direction, writing.
 */
#include "game/data/data_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace legion {

namespace {

// Whether reading `key` adds no error: the platform reader reports failures only by recording
// them.
template <typename T>
bool ReadChecked(const JsonReader& r, std::string_view key, T& out, bool required) {
    // A node that is not there yields false without an error of its own.
    if (!r.IsPresent())
        return false;
    if (!r.Has(key)) {
        if (required)
            (void)r.Required<T>(key);  // records the missing field
        return false;
    }
    size_t before = r.Errors().size();
    // The current value goes in as the fallback, and the result is copied back only if no error
    // was added, so a caller's default survives a wrong field.
    T value = r.Optional<T>(key, out);
    if (r.Errors().size() != before)
        return false;
    out = std::move(value);
    return true;
}

// Converts a double to the float nearest to it, refusing values no float is near. A double just
// above the largest float (as the shortest text of that float reads back) rounds down to it.
bool ToFloat(double d, float& out) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104, so one step there is 2^104 and half of it 2^103. From
    // this sum on, a double would round to 2^128, which a float cannot hold.
    const double kRoundsToMax = kMax + std::ldexp(1.0, 103);  // half a float step above the max
    if (!std::isfinite(d) || std::fabs(d) >= kRoundsToMax)
        return false;
    // Casting a double above the largest float is undefined, so those in the half step are
    // replaced by the maximum with their sign.
    out = std::fabs(d) <= kMax ? static_cast<float>(d) : static_cast<float>(std::copysign(kMax, d));
    return true;
}

// With isField the error goes to the field named by `where`, otherwise to the node itself. On
// failure `out` may be partly filled, which is why the callers pass a local array and copy it only
// on success.
bool ToVector(const JsonReader& r, std::string_view where, const std::vector<double>& v,
              size_t count, float* out, bool isField) {
    auto fail = [&](std::string_view message) {
        if (isField)
            r.FailField(where, message);
        else
            r.Fail(message);
        return false;
    };
    // Must come before the loop, which indexes `v` up to `count`.
    if (v.size() != count)
        return fail(count == 3 ? "expected [x, y, z]" : "expected [x, y]");
    for (size_t i = 0; i < count; ++i) {
        if (!ToFloat(v[i], out[i]))
            return fail("number out of range");
    }
    return true;
}

}  // namespace

bool ReadField(const JsonReader& r, std::string_view key, int& out, bool required) {
    return ReadChecked(r, key, out, required);
}

bool ReadField(const JsonReader& r, std::string_view key, bool& out, bool required) {
    return ReadChecked(r, key, out, required);
}

bool ReadField(const JsonReader& r, std::string_view key, std::string& out, bool required) {
    return ReadChecked(r, key, out, required);
}

bool ReadField(const JsonReader& r, std::string_view key, float& out, bool required) {
    // Widening a float to double is exact, so the default passes through unchanged.
    double d = out;
    if (!ReadChecked(r, key, d, required))
        return false;
    if (!ToFloat(d, out)) {
        r.FailField(key, "number out of range");
        return false;
    }
    return true;
}

bool ReadField(const JsonReader& r, std::string_view key, Vector2& out, bool required) {
    std::vector<double> v;
    if (!ReadChecked(r, key, v, required))
        return false;
    float xy[2];
    if (!ToVector(r, key, v, 2, xy, true))
        return false;
    out = {xy[0], xy[1]};
    return true;
}

bool ReadField(const JsonReader& r, std::string_view key, Vector3& out, bool required) {
    std::vector<double> v;
    if (!ReadChecked(r, key, v, required))
        return false;
    float xyz[3];
    if (!ToVector(r, key, v, 3, xyz, true))
        return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool ReadValue(const JsonReader& r, std::string& out) {
    if (!r.IsPresent())
        return false;
    size_t before = r.Errors().size();
    std::string value = r.As<std::string>();
    if (r.Errors().size() != before)
        return false;
    out = std::move(value);
    return true;
}

bool ReadValue(const JsonReader& r, Vector3& out) {
    if (!r.IsPresent())
        return false;
    size_t before = r.Errors().size();
    auto v = r.As<std::vector<double>>();
    if (r.Errors().size() != before)
        return false;
    float xyz[3];
    if (!ToVector(r, "", v, 3, xyz, false))
        return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool ExpectObject(const JsonReader& r) {
    if (!r.IsPresent())
        return false;
    if (r.Value()->is_object())
        return true;
    r.Fail(std::string("expected an object, found ") + r.Value()->type_name());
    return false;
}

bool OnlyKeys(const JsonReader& r, std::initializer_list<std::string_view> known) {
    // Not an object gives false without an error; ExpectObject is the one that records it.
    if (!r.IsPresent() || !r.Value()->is_object())
        return false;
    bool ok = true;
    // Runs through all fields instead of stopping at the first unknown one, so every misspelling
    // is reported together.
    for (const auto& [key, value] : r.Value()->items()) {
        bool found = false;
        for (std::string_view k : known)
            found = found || k == key;
        if (!found) {
            r.FailField(key, "unknown field");
            ok = false;
        }
    }
    return ok;
}

double FloatToJsonNumber(float value) {
    if (std::isnan(value))
        return 0.0;
    if (std::isinf(value)) {
        float big = std::numeric_limits<float>::max();
        value = value > 0 ? big : -big;
    }
    char buffer[64];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs. For 0.1f
    // the text is "0.1", and strtod returns the double nearest to 0.1.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc())
        return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace legion
