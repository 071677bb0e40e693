#include "kessal/blockchain/block/Position.hpp"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/protobuf/BlockchainBlockPosition.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::blockchain::block
{
Position::Position() noexcept
    : Position(-1, block::Hash{})
{}

Position::Position(Height height, const block::Hash& hash) noexcept
    : height_(height)
    , hash_(hash)
{}

Position::Position(Height height, block::Hash&& hash) noexcept
    : height_(height)
    , hash_(std::move(hash))
{}

Position::Position(Height height, std::string_view hash) noexcept
    : height_(height)
    , hash_()
{
    if (block::Hash::Size == hash.size()) { std::ignore = hash_.Assign(hash); }
}

Position::Position(const protobuf::BlockchainBlockPosition& record) noexcept(false)
    : Position()
{
    if (false == protobuf::syntax::check(util::LogError(), record)) {
        throw std::runtime_error{"invalid protobuf::BlockchainBlockPosition"};
    }

    height_ = record.height();
    std::ignore = hash_.Assign(record.hash());
}

Position::Position(const Position& rhs) noexcept = default;

Position::Position(Position&& rhs) noexcept = default;

auto Position::operator=(const Position& rhs) noexcept -> Position& = default;

auto Position::operator=(Position&& rhs) noexcept -> Position&
{
    swap(rhs);

    return *this;
}

Position::~Position() = default;

auto Position::Null() noexcept -> const Position&
{
    static const auto null = Position{};

    return null;
}

auto Position::Orphaned() noexcept -> const Position&
{
    static const auto orphaned = Position{std::numeric_limits<Height>::min(), block::Hash{}};

    return orphaned;
}

auto Position::Unconfirmed() noexcept -> const Position&
{
    static const auto unconfirmed = Position{std::numeric_limits<Height>::max(), block::Hash{}};

    return unconfirmed;
}

auto Position::IsValid() const noexcept -> bool
{
    return is_valid_height(height_) && (false == hash_.IsNull());
}

auto Position::IsReplacedBy(const Position& other) const noexcept -> bool
{
    if (other.height_ != height_) { return other.height_ < height_; }

    return other.hash_ != hash_;
}

auto Position::NotReplacedBy(const Position& other) const noexcept -> bool
{
    return height_ >= other.height_;
}

auto Position::print() const noexcept(false) -> std::string
{
    return hash_.asHex() + " at height " + std::to_string(height_);
}

auto Position::print(util::alloc::Strategy alloc) const noexcept(false) -> std::pmr::string
{
    auto out = hash_.asHex(alloc.result);
    out.append(" at height ").append(std::to_string(height_));

    return out;
}

auto Position::Serialize(protobuf::BlockchainBlockPosition& out) const noexcept -> bool
{
    try {
        auto record = protobuf::BlockchainBlockPosition{};
        record.set_version(1u);
        record.set_height(height_);
        record.set_hash(std::string{hash_.Bytes()});

        if (false == protobuf::syntax::check(util::LogError(), record)) { return false; }

        out.Swap(&record);

        return true;
    } catch (...) {
        return false;
    }
}

auto Position::operator==(const Position& rhs) const noexcept -> bool
{
    return (height_ == rhs.height_) && (hash_ == rhs.hash_);
}

auto Position::operator<=>(const Position& rhs) const noexcept -> std::strong_ordering
{
    if (auto order = height_ <=> rhs.height_; std::is_neq(order)) { return order; }

    return hash_ <=> rhs.hash_;
}

auto Position::swap(Position& rhs) noexcept -> void
{
    std::swap(height_, rhs.height_);
    std::swap(hash_, rhs.hash_);
}
} // namespace kessal::blockchain::block

auto std::hash<kessal::blockchain::block::Position>::operator()(
    const kessal::blockchain::block::Position& value) const noexcept -> std::size_t
{
    auto key = kessal::crypto::sodium::SiphashKey{};
    const auto height = static_cast<std::uint64_t>(value.height_);

    for (auto i = 0u; i < 8u; ++i) {
        key[i] = static_cast<unsigned char>(height >> (8u * i));
    }

    return kessal::crypto::sodium::Siphash(key, value.hash_.Bytes().substr(0, 8u));
}
