#include "kessal/blockchain/block/Element.hpp"

#include "kessal/base/Data.hpp"
#include "kessal/blockchain/style/txo/Outpoint.hpp"

namespace kessal::blockchain
{
auto to_element(std::string_view bytes, util::alloc::Strategy alloc) noexcept(false) -> block::Element
{
    const auto* data = reinterpret_cast<const std::byte*>(bytes.data());

    return block::Element{data, data + bytes.size(), alloc.result};
}

auto to_element(std::span<const std::byte> bytes, util::alloc::Strategy alloc) noexcept(false)
    -> block::Element
{
    return block::Element{bytes.begin(), bytes.end(), alloc.result};
}

auto to_element(const base::Data& bytes, util::alloc::Strategy alloc) noexcept(false) -> block::Element
{
    return to_element(bytes.Bytes(), alloc);
}

auto to_element(const style::txo::Outpoint& outpoint, util::alloc::Strategy alloc) noexcept(false)
    -> block::Element
{
    return to_element(outpoint.Bytes(), alloc);
}
} // namespace kessal::blockchain
