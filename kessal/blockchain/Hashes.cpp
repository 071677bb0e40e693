// The shared null values of the hash kinds.
#include "kessal/blockchain/block/Hash.hpp"
#include "kessal/blockchain/filter/gcs/Hash.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"

namespace kessal::blockchain::block
{
auto Hash::Null() noexcept -> const Hash&
{
    static const auto null = Hash{};

    return null;
}
} // namespace kessal::blockchain::block

namespace kessal::blockchain::filter::gcs
{
auto Hash::Blank() noexcept -> const Hash&
{
    static const auto blank = Hash{};

    return blank;
}

auto Header::Blank() noexcept -> const Header&
{
    static const auto blank = Header{};

    return blank;
}
} // namespace kessal::blockchain::filter::gcs

auto std::hash<kessal::blockchain::transaction::Hash>::operator()(
    const kessal::blockchain::transaction::Hash& value) const noexcept -> std::size_t
{
    auto out = std::size_t{0};
    const auto bytes = value.get();

    for (auto i = sizeof(out); i > 0u; --i) {
        out = (out << 8u) | std::to_integer<std::size_t>(bytes[i - 1u]);
    }

    return out;
}
