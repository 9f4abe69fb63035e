// The flat form of a stream input; see input_object.h.
#include "cli/input_object.h"

#include <cstring>

namespace sky::cli {

namespace {

// What an ordinary input needs is kept for the next one; what a hostile one made it hold (a million keys)
// is given back.
constexpr size_t kKeptFields = 256;

} // namespace

size_t InputObject::Search(std::string_view key) const {
    if (fields_.size() > kScannedFields) {
        const auto found = index_.find(key);
        return found == index_.end() ? kNoField : *found;
    }
    for (size_t field = 0; field < fields_.size(); ++field) {
        const Field& f = fields_[field];
        if (f.KeySize == key.size() && std::memcmp(f.Key, key.data(), key.size()) == 0) {
            return field;
        }
    }
    return kNoField;
}

void InputObject::Clear() {
    isObject_ = false;
    notObject_ = nullptr;
    signatures_ = 0;
    index_.clear();
    fields_.clear();
    if (fields_.capacity() > kKeptFields) {
        fields_.shrink_to_fit();
    }
}

bool InputObject::AddKey(std::string_view key) {
    nextKey_ = key;
    return FieldNamed(key) == kNoField;
}

void InputObject::Index() {
    const auto last = static_cast<uint32_t>(fields_.size() - 1);
    for (uint32_t field = fields_.size() == kScannedFields + 1 ? 0 : last; field <= last; ++field) {
        index_.insert(field);
    }
}

} // namespace sky::cli
