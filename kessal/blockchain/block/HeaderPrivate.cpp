#include "kessal/blockchain/block/HeaderPrivate.hpp"

#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Session.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/blockchain/Hash.hpp"
#include "kessal/blockchain/HashRules.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/BlockchainBlockHeader.pb.h"
#include "kessal/protobuf/BlockchainBlockLocalData.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::blockchain::block
{
namespace
{
auto log_failure(const char* text) noexcept -> void
{
    util::LogError()(std::source_location::current())(text).Flush();
}

auto amount_text(const base::Amount& amount) noexcept(false) -> std::string
{
    auto out = std::string{};

    if (false == amount.Serialize(util::writer(out))) { throw std::runtime_error{"pow"}; }

    return out;
}
} // namespace

HeaderPrivate::HeaderPrivate(std::uint32_t version, type::Type type, block::Hash&& hash,
                             block::Hash&& parent_hash, block::Height height, Status status,
                             Status inherit_status, const blockchain::Work& work,
                             const blockchain::Work& inherit_work, std::optional<base::Amount> pow,
                             allocator_type alloc) noexcept(false)
    : internal::Header(alloc)
    , hash_(std::move(hash))
    , parent_hash_(std::move(parent_hash))
    , work_(work, alloc)
    , type_(type)
    , version_(version)
    , inherit_work_(inherit_work, alloc)
    , height_(height)
    , status_(status)
    , inherit_status_(inherit_status)
    , pow_(std::move(pow))
    , hash_valid_(true)
    , pow_valid_()
{}

HeaderPrivate::HeaderPrivate(const api::Session&, const HashFunction& parent, const HashFunction& hash,
                             const protobuf::BlockchainBlockHeader& record,
                             allocator_type alloc) noexcept(false)
    : internal::Header(alloc)
    , hash_(record.has_hash() ? block::Hash{record.hash()} : hash(record))
    , parent_hash_(parent(record))
    , work_(util::hex_type, record.local().work(), alloc)
    , type_(static_cast<type::Type>(record.type()))
    , version_(record.version())
    , inherit_work_(util::hex_type, record.local().inherit_work(), alloc)
    , height_(record.local().height())
    , status_(static_cast<Status>(record.local().status()))
    , inherit_status_(static_cast<Status>(record.local().inherit_status()))
    , pow_()
    , hash_valid_(record.has_hash() ? std::optional<bool>{} : std::optional<bool>{true})
    , pow_valid_()
{
    if (record.local().has_pow()) {
        auto value = base::Amount{};

        if (value.ImportSerialized(record.local().pow())) { pow_.emplace(std::move(value)); }
    }
}

HeaderPrivate::HeaderPrivate(const HeaderPrivate& rhs, allocator_type alloc) noexcept(false)
    : internal::Header(alloc)
    , hash_(rhs.hash_)
    , parent_hash_(rhs.parent_hash_)
    , work_(rhs.work_, alloc)
    , type_(rhs.type_)
    , version_(rhs.version_)
    , inherit_work_(rhs.inherit_work_, alloc)
    , height_(rhs.height_)
    , status_(rhs.status_)
    , inherit_status_(rhs.inherit_status_)
    , pow_(rhs.pow_)
    , hash_valid_(rhs.hash_valid_)
    , pow_valid_(rhs.pow_valid_)
{}

auto HeaderPrivate::CalculatePoW(const api::Crypto& crypto, type::Type chain, std::string_view bytes) noexcept
    -> base::Amount
{
    auto pow = blockchain::Hash{};
    std::ignore = proof_of_work_hash(crypto, chain, bytes, pow.WriteInto());

    return pow.asAmount();
}

auto HeaderPrivate::minimum_work(type::Type chain) noexcept(false) -> blockchain::Work
{
    return blockchain::Work{decode_difficulty(params::Chains().at(chain).difficulty), chain};
}

auto HeaderPrivate::EffectiveState() const noexcept -> Status
{
    if ((Status::Disconnected == inherit_status_) || (Status::Blacklisted == inherit_status_)) {
        return inherit_status_;
    }

    return (Status::Checkpoint == status_) ? Status::Normal : status_;
}

auto HeaderPrivate::IsBlacklisted() const noexcept -> bool
{
    if (Status::Blacklisted == inherit_status_) { return true; }
    if (Status::Disconnected == inherit_status_) { return false; }

    return Status::Blacklisted == status_;
}

auto HeaderPrivate::IsDisconnected() const noexcept -> bool
{
    if (Status::Blacklisted == inherit_status_) { return false; }
    if (Status::Disconnected == inherit_status_) { return true; }

    return Status::Disconnected == status_;
}

auto HeaderPrivate::CompareToCheckpoint(const block::Position& checkpoint) noexcept -> void
{
    if ((block::Position::Null() == checkpoint) || (checkpoint.height_ != height_)) {
        status_ = Status::Normal;
    } else {
        status_ = (checkpoint.hash_ == hash_) ? Status::Checkpoint : Status::Blacklisted;
    }
}

auto HeaderPrivate::SetDisconnectedState() noexcept -> void
{
    status_ = Status::Disconnected;
    inherit_status_ = Status::Unset;
    height_ = -1;
}

auto HeaderPrivate::inherit(const block::Header& parent) noexcept(false) -> void
{
    if (parent.Hash() != parent_hash_) {
        throw std::runtime_error{"parent hash for block " + hash_.asHex() + " is " + parent_hash_.asHex() +
                                 " vs expected value of " + parent.Hash().asHex()};
    }

    inherit_work_ = parent.Work();
    inherit_status_ = parent.Internal().EffectiveState();
    height_ = is_valid_height(parent.Height()) ? parent.Height() + 1 : -1;
}

auto HeaderPrivate::SetMetadata(const block::Header& parent,
                                const block::Position& checkpoint) noexcept(false) -> void
{
    inherit(parent);
    CompareToCheckpoint(checkpoint);
}

auto HeaderPrivate::SetMetadataAssumeValid(const block::Header& parent) noexcept(false) -> void
{
    inherit(parent);
    pow_valid_ = true;
    status_ = Status::Normal;

    if (0 > height_) { throw std::runtime_error{"failed to set height"}; }

    if (Work() == blockchain::Work::Null()) { throw std::runtime_error{"failed to set work"}; }
}

auto HeaderPrivate::Work() const noexcept -> blockchain::Work
{
    if (parent_hash_.IsNull()) { return work_; }

    if ((true != pow_valid_) || inherit_work_.IsNull() || work_.IsNull()) { return blockchain::Work::Null(); }

    return work_ + inherit_work_;
}

auto HeaderPrivate::ValidHash(const api::Session& api) const noexcept -> bool
{
    if (hash_valid_.has_value()) { return *hash_valid_; }

    auto bytes = std::string{};

    if (false == serialize_native(api, util::writer(bytes))) {
        log_failure("serialization error");

        return false;
    }

    auto computed = block::Hash{};

    if (false == block_hash(api.Crypto(), type_, bytes, computed.WriteInto())) {
        log_failure("hash error");

        return false;
    }

    hash_valid_ = (computed == hash_);

    return *hash_valid_;
}

auto HeaderPrivate::get_pow(const api::Session& api) const noexcept -> base::Amount
{
    if (pow_.has_value()) { return *pow_; }

    auto bytes = std::string{};

    if (false == serialize_native(api, util::writer(bytes))) {
        log_failure("serialization error");

        return base::Amount::max();
    }

    pow_.emplace(CalculatePoW(api.Crypto(), type_, bytes));

    return *pow_;
}

auto HeaderPrivate::Value(const api::Session& api) const noexcept -> base::Amount
{
    return get_pow(api);
}

auto HeaderPrivate::ValidProofOfWork(const api::Session& api) const noexcept -> bool
{
    if (pow_valid_.has_value()) { return *pow_valid_; }

    pow_valid_ = check_pow(api, get_pow(api));

    return *pow_valid_;
}

auto HeaderPrivate::check_pow(const api::Session&, const base::Amount& pow) const noexcept -> bool
{
    const auto target = Target();

    return (pow < target) && valid_target(type_, target);
}

auto HeaderPrivate::set_pow(const api::Session& api, base::Amount&& pow) noexcept -> void
{
    pow_.emplace(std::move(pow));
    pow_valid_ = check_pow(api, *pow_);
}

auto HeaderPrivate::Serialize(const api::Session&, protobuf::BlockchainBlockHeader& out) const noexcept
    -> bool
{
    try {
        out.set_version(version_);
        out.set_type(static_cast<std::uint32_t>(type_));
        out.set_hash(std::string{hash_.Bytes()});
        auto& local = *out.mutable_local();
        local.set_version(1u);
        local.set_height(height_);
        local.set_status(static_cast<std::uint32_t>(status_));
        local.set_inherit_status(static_cast<std::uint32_t>(inherit_status_));
        local.set_work(work_.asHex());
        local.set_inherit_work(inherit_work_.asHex());

        if (pow_.has_value()) { local.set_pow(amount_text(*pow_)); }

        return true;
    } catch (...) {
        return false;
    }
}
} // namespace kessal::blockchain::block
