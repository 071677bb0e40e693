#pragma once

#include <chrono>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/Serialization.hpp"
#include "kessal/blockchain/Work.hpp"
#include "kessal/blockchain/block/Hash.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::blockchain::style::txo::block
{
class Header;
} // namespace kessal::blockchain::style::txo::block

namespace kessal::blockchain::block::internal
{
class Header;
} // namespace kessal::blockchain::block::internal

namespace kessal::blockchain::block
{
/// A block header of any chain: a handle that always holds an implementation (a blank one when it has
/// nothing); IsValid() tells a real header. A value; one thread at a time.
class Header : virtual public util::alloc::Aware
{
public:
    using Time = std::chrono::time_point<std::chrono::system_clock>;

    [[nodiscard]] auto asBitcoin() const& noexcept -> const style::txo::block::Header&;
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final { return allocator_; }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto Hash() const noexcept -> const block::Hash&;
    [[nodiscard]] auto Height() const noexcept -> block::Height;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Header& { return *imp_; }
    [[nodiscard]] auto Internal() noexcept -> internal::Header& { return *imp_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto ParentHash() const noexcept -> const block::Hash&;
    [[nodiscard]] auto Position() const noexcept -> block::Position;
    [[nodiscard]] auto Print() const noexcept -> std::string;
    [[nodiscard]] auto Serialize(const api::Session& api, Serialization form, Writer&& out) const noexcept
        -> bool;
    [[nodiscard]] auto Timestamp() const noexcept -> Time;
    [[nodiscard]] auto Type() const noexcept -> type::Type;
    /// The hash matches the header's bytes and the proof of work meets its target.
    [[nodiscard]] auto Valid(const api::Session& api) const noexcept -> bool;
    /// The proof-of-work value: the chain's proof-of-work hash of the header read as a number.
    [[nodiscard]] auto Value(const api::Session& api) const noexcept -> base::Amount;
    /// The chain work up to and including this header; null until its proof of work is known good.
    [[nodiscard]] auto Work() const noexcept -> blockchain::Work;

    auto swap(Header& rhs) noexcept(false) -> void;

    /// A blank header.
    Header(allocator_type alloc = {}) noexcept(false);
    /// Takes `imp` (moved into `alloc` when it lives elsewhere); a null pointer is a broken invariant.
    Header(internal::Header* imp, allocator_type alloc) noexcept(false);
    Header(const Header& rhs, allocator_type alloc = {}) noexcept(false);
    Header(Header&& rhs) noexcept(false);
    Header(Header&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Header& rhs) noexcept(false) -> Header&;
    auto operator=(Header&& rhs) noexcept(false) -> Header&;

    ~Header() override;

protected:
    friend internal::Header;

    allocator_type allocator_;
    internal::Header* imp_;
};
} // namespace kessal::blockchain::block
