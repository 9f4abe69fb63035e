// A whole number held as the game's files hold it: little-endian bytes, at any address. The planet record
// is the file's record byte for byte, so its numbers sit at odd offsets, where a plain int16_t could not
// be read or referred to; this type reads and writes its bytes and converts to and from the number.
#pragma once

#include <cstddef>
#include <type_traits>

namespace sky {

template <typename Number> class LittleEndian {
    static_assert(std::is_integral_v<Number>);
    using Bits = std::make_unsigned_t<Number>;

public:
    // Left as trivial as a plain int16_t: LittleEndian<int16_t>{} is 0, one declared without braces holds
    // whatever its memory held. A table of records is then filled like plain memory, by one read of a
    // file, instead of a number at a time.
    LittleEndian() = default;
    constexpr LittleEndian(Number value) { Store(value); }

    constexpr LittleEndian& operator=(Number value) {
        Store(value);
        return *this;
    }

    // Assembled from the bytes, lowest first; the compiler makes this one load on a little-endian machine.
    constexpr operator Number() const {
        Bits bits = 0;
        for (size_t i = sizeof(Number); i-- > 0;) {
            bits = static_cast<Bits>(bits << 8 | bytes_[i]);
        }
        return static_cast<Number>(bits);
    }

private:
    constexpr void Store(Number value) {
        auto bits = static_cast<Bits>(value);
        for (size_t i = 0; i < sizeof(Number); ++i) {
            bytes_[i] = static_cast<unsigned char>(bits & 0xFFu);
            bits = static_cast<Bits>(bits >> 8);
        }
    }

    unsigned char bytes_[sizeof(Number)];
};

} // namespace sky
