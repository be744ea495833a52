#include "engine/platform/json_reader.h"

#include <algorithm>

namespace legion {

namespace {

std::string Kind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + ToJsonText(value);
        default:
            return std::string("a ") + value.type_name();
    }
}

// Appends `text` with its control characters written out (\n, \t, \xNN): names and values
// from a file end up in a message, and a message is one line of the log.
void AppendOneLine(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
}

}  // namespace

JsonReader::JsonReader(std::string source, const Json& root)
    : errors_(std::make_shared<std::vector<std::string>>()),
      source_(std::make_shared<const std::string>(std::move(source))),
      node_(&root) {}

JsonReader::JsonReader(std::shared_ptr<std::vector<std::string>> errors,
                       std::shared_ptr<const std::string> source, const Json* node,
                       std::string path)
    : errors_(std::move(errors)), source_(std::move(source)), node_(node), path_(std::move(path)) {}

std::string JsonReader::FieldPath(std::string_view key) const {
    if (path_.empty())
        return std::string(key);
    std::string path = path_;
    path += '.';
    path += key;
    return path;
}

std::string JsonReader::Message(std::string_view path, std::string_view message) const {
    std::string text = *source_;
    text += ": ";
    if (!path.empty()) {
        AppendOneLine(text, path);
        text += ": ";
    }
    AppendOneLine(text, message);
    return text;
}

void JsonReader::FailAt(std::string_view path, std::string_view message) const {
    // Several reads of one broken node would otherwise repeat the same complaint.
    std::string text = Message(path, message);
    if (std::find(errors_->begin(), errors_->end(), text) == errors_->end())
        errors_->push_back(std::move(text));
}

bool JsonReader::Expect(bool ok, const Json& value, std::string_view path,
                        std::string_view what) const {
    if (!ok)
        FailAt(path, "expected " + std::string(what) + ", found " + Kind(value));
    return ok;
}

void JsonReader::Fail(std::string_view message) const {
    FailAt(path_, message);
}

void JsonReader::FailField(std::string_view key, std::string_view message) const {
    FailAt(FieldPath(key), message);
}

std::string JsonReader::ErrorText() const {
    std::string text;
    for (const std::string& error : *errors_) {
        if (!text.empty())
            text += '\n';
        text += error;
    }
    return text;
}

const Json* JsonReader::Find(std::string_view key, bool required) const {
    if (!node_)
        return nullptr;
    if (!Expect(node_->is_object(), *node_, path_, "an object"))
        return nullptr;
    auto it = node_->find(std::string(key));
    if (it == node_->end()) {
        if (required)
            FailAt(path_, "missing field \"" + std::string(key) + "\"");
        return nullptr;
    }
    return &*it;
}

bool JsonReader::Has(std::string_view key) const {
    return node_ && node_->is_object() && node_->contains(std::string(key));
}

JsonReader JsonReader::Child(std::string_view key, bool required, bool wantArray) const {
    std::string path = FieldPath(key);
    const Json* value = Find(key, required);
    if (value && value->is_null() && !required)
        value = nullptr;
    if (value && !Expect(wantArray ? value->is_array() : value->is_object(), *value, path,
                         wantArray ? "an array" : "an object"))
        value = nullptr;
    return JsonReader(errors_, source_, value, std::move(path));
}

JsonReader JsonReader::Object(std::string_view key) const {
    return Child(key, true, false);
}
JsonReader JsonReader::Array(std::string_view key) const {
    return Child(key, true, true);
}
JsonReader JsonReader::OptionalObject(std::string_view key) const {
    return Child(key, false, false);
}
JsonReader JsonReader::OptionalArray(std::string_view key) const {
    return Child(key, false, true);
}

size_t JsonReader::Size() const {
    return node_ && node_->is_array() ? node_->size() : 0;
}

JsonReader JsonReader::operator[](size_t index) const {
    std::string path = path_ + "[" + std::to_string(index) + "]";
    const Json* value = nullptr;
    if (node_ && Expect(node_->is_array(), *node_, path_, "an array")) {
        if (index < node_->size())
            value = &(*node_)[index];
        else
            FailAt(path, "index out of range (the array has " + std::to_string(node_->size()) +
                             " elements)");
    }
    return JsonReader(errors_, source_, value, std::move(path));
}

JsonReader::Iterator JsonReader::begin() const {
    return Iterator(this, 0);
}
JsonReader::Iterator JsonReader::end() const {
    return Iterator(this, Size());
}

}  // namespace legion
