#include <array>
#include <cstdint>

#include "kessal/blockchain/Types.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::blockchain::internal
{
auto Serialize(const block::Position& position, util::alloc::Strategy alloc) noexcept(false)
    -> base::ByteArray
{
    auto bytes = std::array<char, 40>{};
    const auto height = static_cast<std::uint64_t>(position.height_);

    for (auto i = 0u; i < 8u; ++i) {
        bytes[i] = static_cast<char>(height >> (8u * i));
    }

    const auto hash = position.hash_.Bytes();
    std::copy(hash.begin(), hash.end(), std::next(bytes.begin(), 8));

    return base::ByteArray{std::string_view{bytes.data(), bytes.size()}, alloc.result};
}

auto Deserialize(const api::Session&, std::string_view bytes) noexcept -> block::Position
{
    auto out = block::Position{};

    if (bytes.size() < 8u) { return out; }

    auto height = std::uint64_t{0};

    for (auto i = 8u; i > 0u; --i) {
        height = (height << 8u) | static_cast<unsigned char>(bytes[i - 1u]);
    }

    out.height_ = static_cast<block::Height>(height);
    bytes.remove_prefix(8u);

    if (bytes.empty()) { return out; }

    std::ignore = util::copy(bytes, out.hash_.WriteInto());

    return out;
}
} // namespace kessal::blockchain::internal
