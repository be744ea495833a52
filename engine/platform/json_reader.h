// JsonReader: reads and checks the fields of a data file, collecting clear errors instead of
// throwing.
//
//     JsonResult parsed = ReadJsonFile(path);
//     if (!parsed) return parsed.error;
//     JsonReader file(path.string(), *parsed);
//     int number = file.Required<int>("level");
//     float speed = file.Optional<float>("speed", 1.0f);
//     for (JsonReader road : file.Array("roads")) {
//         for (JsonReader point : road.Array("waypoints")) {
//             std::vector<float> xyz = point.As<std::vector<float>>();
//             if (xyz.size() != 3) point.Fail("expected [x, y, z]");
//         }
//     }
//     if (!file.Ok()) return file.ErrorText();
//     // e.g. "assets/data/maps/map_3.json: roads[2].waypoints[0]: expected an array, found
//     //       a number"
//
// A failed read records one error naming the file, the path to the value and what was wrong,
// returns a default value (or the fallback) and lets the loader go on, so one pass reports every
// mistake in the file. Readers made from a reader (fields, elements) share its error list.
//
// Types for Required / Optional / As: bool, any integer type (whole numbers that fit; 3.0 is
// accepted, 2.5 is not), float, double, std::string, and std::vector of any of these.
//
// The reader never owns the JSON: the value passed to the constructor must outlive it and every
// reader derived from it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/json.h"

namespace legion {

class JsonReader {
  public:
    // `source` names the data in every message, usually the file path.
    JsonReader(std::string source, const Json& root);

    // ----- this node -----
    // False when this reader stands for an optional field that is absent, or for a value that
    // was missing or of the wrong kind (the error is already recorded). Reads from an absent
    // node return defaults and record nothing more.
    bool IsPresent() const { return node_ != nullptr; }
    const Json* Value() const { return node_; }
    // Where this node sits in the file: "" for the root, then "roads[2].waypoints[0]" style.
    const std::string& Path() const { return path_; }

    // This node's own value converted to T; records an error and returns T{} when it is not one.
    template <class T>
    T As() const;

    // ----- fields, when this node is an object -----
    bool Has(std::string_view key) const;
    // The field's value; when it is missing or of the wrong kind, records an error, returns T{}.
    template <class T>
    T Required(std::string_view key) const;
    // The field's value, or `fallback` when the field is absent or null. A present value of the
    // wrong kind is still an error (and gives the fallback).
    template <class T>
    T Optional(std::string_view key, T fallback) const;
    // A nested object or array that must be there; otherwise an absent reader and an error.
    JsonReader Object(std::string_view key) const;
    JsonReader Array(std::string_view key) const;
    // The same, but a missing (or null) field gives an absent reader without an error.
    JsonReader OptionalObject(std::string_view key) const;
    JsonReader OptionalArray(std::string_view key) const;

    // ----- elements, when this node is an array -----
    size_t Size() const;  // 0 when this node is not an array
    JsonReader operator[](size_t index) const;
    class Iterator;
    Iterator begin() const;
    Iterator end() const;

    // ----- errors -----
    // Records an error about this node (for rules the loader checks itself, such as a range).
    void Fail(std::string_view message) const;
    // Records an error about one field of this node.
    void FailField(std::string_view key, std::string_view message) const;
    bool Ok() const { return errors_->empty(); }
    // Every error so far, each "source: path: message", in the order they were found.
    const std::vector<std::string>& Errors() const { return *errors_; }
    // The errors joined with new lines (empty when none).
    std::string ErrorText() const;

  private:
    JsonReader(std::shared_ptr<std::vector<std::string>> errors,
               std::shared_ptr<const std::string> source, const Json* node, std::string path);

    std::string FieldPath(std::string_view key) const;
    std::string Message(std::string_view path, std::string_view message) const;
    void FailAt(std::string_view path, std::string_view message) const;
    // The field's value or null when absent; records "missing field" when `required`.
    const Json* Find(std::string_view key, bool required) const;
    JsonReader Child(std::string_view key, bool required, bool wantArray) const;

    template <class T>
    bool Read(const Json& value, std::string_view path, T& out) const;
    bool Expect(bool ok, const Json& value, std::string_view path, std::string_view what) const;

    std::shared_ptr<std::vector<std::string>> errors_;
    std::shared_ptr<const std::string> source_;
    const Json* node_ = nullptr;
    std::string path_;
};

class JsonReader::Iterator {
  public:
    JsonReader operator*() const { return (*reader_)[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

  private:
    friend class JsonReader;
    Iterator(const JsonReader* reader, size_t index) : reader_(reader), index_(index) {}
    const JsonReader* reader_;
    size_t index_;
};

// ----- template definitions -----

namespace json_reader_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace json_reader_detail

template <class T>
bool JsonReader::Read(const Json& value, std::string_view path, T& out) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!Expect(value.is_boolean(), value, path, "true or false"))
            return false;
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!Expect(value.is_number(), value, path, "a whole number"))
            return false;
        bool fits = false;
        if (value.is_number_unsigned()) {
            fits = value.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            fits = std::is_signed_v<T>
                       ? (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                          v <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                       : v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
        } else {
            const double d = value.get<double>();
            fits = std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   d <= static_cast<double>(std::numeric_limits<T>::max());
            if (fits) {
                out = static_cast<T>(d);
                return true;
            }
        }
        if (!fits) {
            FailAt(path, "expected a whole number from " +
                             std::to_string(std::numeric_limits<T>::min()) + " to " +
                             std::to_string(std::numeric_limits<T>::max()) + ", found " +
                             ToJsonText(value));
            return false;
        }
        out = value.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!Expect(value.is_number(), value, path, "a number"))
            return false;
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!Expect(value.is_string(), value, path, "a text"))
            return false;
        out = value.get<std::string>();
    } else if constexpr (json_reader_detail::IsVector<T>::value) {
        if (!Expect(value.is_array(), value, path, "an array"))
            return false;
        T items;
        items.reserve(value.size());
        bool ok = true;
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            ok = Read(value[i], std::string(path) + "[" + std::to_string(i) + "]", item) && ok;
            items.push_back(std::move(item));
        }
        if (!ok)
            return false;
        out = std::move(items);
    } else {
        static_assert(
            !sizeof(T),
            "JsonReader reads bool, integers, float, double, std::string and std::vector of them");
    }
    return true;
}

template <class T>
T JsonReader::As() const {
    T out{};
    if (node_)
        Read(*node_, path_, out);
    return out;
}

template <class T>
T JsonReader::Required(std::string_view key) const {
    T out{};
    if (const Json* value = Find(key, true))
        Read(*value, FieldPath(key), out);
    return out;
}

template <class T>
T JsonReader::Optional(std::string_view key, T fallback) const {
    const Json* value = Find(key, false);
    if (!value || value->is_null())
        return fallback;
    T out{};
    return Read(*value, FieldPath(key), out) ? out : fallback;
}

}  // namespace legion
