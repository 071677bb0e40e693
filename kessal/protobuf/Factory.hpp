#pragma once

#include <cstddef>
#include <exception>
#include <memory>

// The two ways bytes become a record. Neither reports whether the bytes were well formed: the caller gets the
// record as far as it parsed (nothing set for empty input) and must hand it to the record's validator before
// using it. T is a generated record class; include its .pb.h where the template is instantiated.

namespace kessal::protobuf::implementation
{
/// True when `size` bytes may be parsed as one record (at most 2^31 - 1). Otherwise logs the error line
/// "attempted to construct protobuf from <size> byte array" and returns false.
[[nodiscard]] auto factory_accepts(std::size_t size) noexcept -> bool;
/// The same limit; logs the error line "input too large".
[[nodiscard]] auto dynamic_factory_accepts(std::size_t size) noexcept -> bool;
} // namespace kessal::protobuf::implementation

namespace kessal::protobuf
{
/// The record parsed from [data, data + size). Input of 2^31 bytes or more is never read: it is logged and
/// gives an empty record, as does running out of memory while parsing. Malformed input gives the record as
/// far as it parsed. Any thread.
template <typename T>
[[nodiscard]] auto Factory(const void* data, std::size_t size) noexcept -> T
{
    auto out = T{};

    if (implementation::factory_accepts(size)) {
        try {
            static_cast<void>(out.ParseFromArray(data, static_cast<int>(size)));
        } catch (const std::exception&) {
            out.Clear();
        }
    }

    return out;
}

/// As Factory, but the record lives on the heap. Input of 2^31 bytes or more is logged and gives a null
/// pointer, as does running out of memory.
template <typename T>
[[nodiscard]] auto DynamicFactory(const void* data, std::size_t size) noexcept -> std::unique_ptr<T>
{
    if (false == implementation::dynamic_factory_accepts(size)) { return {}; }

    try {
        auto out = std::make_unique<T>();
        static_cast<void>(out->ParseFromArray(data, static_cast<int>(size)));

        return out;
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace kessal::protobuf
