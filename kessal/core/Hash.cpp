#include "kessal/core/Hash.hpp"

#include "kessal/core/FixedByteArray.imp.hpp"

namespace kessal
{
Hash::Hash() noexcept
    : data_()
{}

Hash::Hash(std::string_view bytes)
    : data_()
{
    fixed::construct<Size>(data_, bytes);
}

Hash::Hash(const Hash& rhs) noexcept
    : Data()
    , data_(rhs.data_)
{}

Hash::Hash(Hash&& rhs) noexcept
    : Data()
    , data_(rhs.data_)
{}

auto Hash::operator=(const Hash& rhs) noexcept -> Hash&
{
    data_ = rhs.data_;

    return *this;
}

auto Hash::operator=(Hash&& rhs) noexcept -> Hash&
{
    data_ = rhs.data_;

    return *this;
}

auto Hash::asHex() const -> std::string
{
    return to_hex(data_.data(), Size);
}

auto Hash::asHex(allocator_type alloc) const -> std::pmr::string
{
    return to_hex(data_.data(), Size, alloc);
}

auto Hash::Assign(const Data& source) -> bool
{
    const auto bytes = source.Bytes();

    return fixed::assign<Size>(data_, bytes.data(), bytes.size());
}

auto Hash::Assign(std::string_view source) -> bool
{
    return fixed::assign<Size>(data_, source.data(), source.size());
}

auto Hash::Assign(const void* data, std::size_t size) -> bool
{
    return fixed::assign<Size>(data_, data, size);
}

auto Hash::Bytes() const noexcept -> std::string_view
{
    return fixed::view<Size>(data_);
}

auto Hash::clear() -> void
{
    ::sodium_memzero(data_.data(), Size);
}

auto Hash::Concatenate(std::string_view) -> bool
{
    return false;
}

auto Hash::Concatenate(const void*, std::size_t) -> bool
{
    return false;
}

auto Hash::data() const -> const void*
{
    return data_.data();
}

auto Hash::data() -> void*
{
    return data_.data();
}

auto Hash::DecodeHex(std::string_view hex) -> bool
{
    return fixed::decode_hex<Size>(data_, hex);
}

auto Hash::empty() const -> bool
{
    return false;
}

auto Hash::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    return fixed::extract<Size>(data_, amount, output, position);
}

auto Hash::Extract(std::uint8_t& output, std::size_t position) const -> bool
{
    return fixed::extract<Size>(data_, output, position);
}

auto Hash::Extract(std::uint16_t& output, std::size_t position) const -> bool
{
    return fixed::extract<Size>(data_, output, position);
}

auto Hash::Extract(std::uint32_t& output, std::size_t position) const -> bool
{
    return fixed::extract<Size>(data_, output, position);
}

auto Hash::Extract(std::uint64_t& output, std::size_t position) const -> bool
{
    return fixed::extract<Size>(data_, output, position);
}

auto Hash::get() const -> std::span<const std::byte>
{
    return data_;
}

auto Hash::get() -> std::span<std::byte>
{
    return data_;
}

auto Hash::IsNull() const -> bool
{
    return fixed::is_null<Size>(data_);
}

auto Hash::Randomize(std::size_t size) -> bool
{
    return fixed::randomize<Size>(data_, size);
}

auto Hash::resize(std::size_t) -> bool
{
    return false;
}

auto Hash::size() const -> std::size_t
{
    return Size;
}

auto Hash::WriteInto() -> Writer
{
    return util::preallocated(Size, data_.data());
}

Hash::~Hash() = default;
} // namespace kessal

namespace std
{
auto hash<kessal::Hash>::operator()(const kessal::Hash& value) const noexcept -> std::size_t
{
    auto out = std::size_t{0};
    const auto bytes = value.get();

    for (auto i = sizeof(out); i > 0u; --i) {
        out = (out << 8u) | std::to_integer<std::size_t>(bytes[i - 1u]);
    }

    return out;
}
} // namespace std
