#include "kessal/core/FixedByteArray.hpp"

#include "kessal/core/FixedByteArray.imp.hpp"

namespace kessal
{
template <std::size_t N>
FixedByteArray<N>::FixedByteArray() noexcept
    : data_()
{}

template <std::size_t N>
FixedByteArray<N>::FixedByteArray(std::string_view bytes)
    : data_()
{
    fixed::construct<N>(data_, bytes);
}

template <std::size_t N>
FixedByteArray<N>::FixedByteArray(const FixedByteArray& rhs) noexcept
    : Data()
    , data_(rhs.data_)
{}

template <std::size_t N>
FixedByteArray<N>::FixedByteArray(FixedByteArray&& rhs) noexcept
    : Data()
    , data_(rhs.data_)
{}

template <std::size_t N>
auto FixedByteArray<N>::operator=(const FixedByteArray& rhs) noexcept -> FixedByteArray&
{
    data_ = rhs.data_;

    return *this;
}

template <std::size_t N>
auto FixedByteArray<N>::operator=(FixedByteArray&& rhs) noexcept -> FixedByteArray&
{
    data_ = rhs.data_;

    return *this;
}

template <std::size_t N>
auto FixedByteArray<N>::asHex() const -> std::string
{
    return to_hex(data_.data(), N);
}

template <std::size_t N>
auto FixedByteArray<N>::asHex(allocator_type alloc) const -> std::pmr::string
{
    return to_hex(data_.data(), N, alloc);
}

template <std::size_t N>
auto FixedByteArray<N>::Assign(const Data& source) -> bool
{
    const auto bytes = source.Bytes();

    return fixed::assign<N>(data_, bytes.data(), bytes.size());
}

template <std::size_t N>
auto FixedByteArray<N>::Assign(std::string_view source) -> bool
{
    return fixed::assign<N>(data_, source.data(), source.size());
}

template <std::size_t N>
auto FixedByteArray<N>::Assign(const void* data, std::size_t size) -> bool
{
    return fixed::assign<N>(data_, data, size);
}

template <std::size_t N>
auto FixedByteArray<N>::Bytes() const noexcept -> std::string_view
{
    return fixed::view<N>(data_);
}

template <std::size_t N>
auto FixedByteArray<N>::clear() -> void
{
    ::sodium_memzero(data_.data(), N);
}

template <std::size_t N>
auto FixedByteArray<N>::Concatenate(std::string_view) -> bool
{
    return false;
}

template <std::size_t N>
auto FixedByteArray<N>::Concatenate(const void*, std::size_t) -> bool
{
    return false;
}

template <std::size_t N>
auto FixedByteArray<N>::data() const -> const void*
{
    return data_.data();
}

template <std::size_t N>
auto FixedByteArray<N>::data() -> void*
{
    return data_.data();
}

template <std::size_t N>
auto FixedByteArray<N>::DecodeHex(std::string_view hex) -> bool
{
    return fixed::decode_hex<N>(data_, hex);
}

template <std::size_t N>
auto FixedByteArray<N>::empty() const -> bool
{
    return false;
}

template <std::size_t N>
auto FixedByteArray<N>::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    return fixed::extract<N>(data_, amount, output, position);
}

template <std::size_t N>
auto FixedByteArray<N>::Extract(std::uint8_t& output, std::size_t position) const -> bool
{
    return fixed::extract<N>(data_, output, position);
}

template <std::size_t N>
auto FixedByteArray<N>::Extract(std::uint16_t& output, std::size_t position) const -> bool
{
    return fixed::extract<N>(data_, output, position);
}

template <std::size_t N>
auto FixedByteArray<N>::Extract(std::uint32_t& output, std::size_t position) const -> bool
{
    return fixed::extract<N>(data_, output, position);
}

template <std::size_t N>
auto FixedByteArray<N>::Extract(std::uint64_t& output, std::size_t position) const -> bool
{
    return fixed::extract<N>(data_, output, position);
}

template <std::size_t N>
auto FixedByteArray<N>::get() const -> std::span<const std::byte>
{
    return data_;
}

template <std::size_t N>
auto FixedByteArray<N>::get() -> std::span<std::byte>
{
    return data_;
}

template <std::size_t N>
auto FixedByteArray<N>::IsNull() const -> bool
{
    return fixed::is_null<N>(data_);
}

template <std::size_t N>
auto FixedByteArray<N>::Randomize(std::size_t size) -> bool
{
    return fixed::randomize<N>(data_, size);
}

template <std::size_t N>
auto FixedByteArray<N>::resize(std::size_t) -> bool
{
    return false;
}

template <std::size_t N>
auto FixedByteArray<N>::size() const -> std::size_t
{
    return N;
}

template <std::size_t N>
auto FixedByteArray<N>::WriteInto() -> Writer
{
    return util::preallocated(N, data_.data());
}

template <std::size_t N>
FixedByteArray<N>::~FixedByteArray() = default;

template class FixedByteArray<16>;
template class FixedByteArray<32>;
template class FixedByteArray<41>;
template class FixedByteArray<64>;
} // namespace kessal
