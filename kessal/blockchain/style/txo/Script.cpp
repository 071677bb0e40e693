#include "kessal/blockchain/style/txo/Script.hpp"

#include "kessal/blockchain/style/txo/Script.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::blockchain::style::txo::internal
{
namespace
{
auto placeholder(std::size_t size) noexcept(false) -> base::ByteArray
{
    return base::ByteArray{std::string(size, '\x33'), util::alloc::Default{util::alloc::System()}};
}
} // namespace

auto Script::blank_signature(type::Type) noexcept -> const base::ByteArray&
{
    static const auto signature = placeholder(72u);

    return signature;
}

auto Script::blank_pubkey(type::Type, bool compressed) noexcept -> const base::ByteArray&
{
    static const auto short_key = placeholder(33u);
    static const auto long_key = placeholder(65u);

    return compressed ? short_key : long_key;
}

auto Script::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Script::CalculateHash160(const api::Crypto&, Writer&&) const noexcept -> bool
{
    return false;
}
auto Script::clone(allocator_type alloc) const noexcept(false) -> Script*
{
    return util::pmr::construct<Script>(alloc);
}
auto Script::RedeemScript(allocator_type) const noexcept -> txo::Script
{
    return txo::Script{};
}
auto Script::Serialize(Writer&&) const noexcept -> bool
{
    return false;
}
auto Script::SigningSubscript(type::Type, allocator_type alloc) const noexcept -> txo::Script
{
    return txo::Script{alloc};
}
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain::style::txo
{
Script::Script(allocator_type alloc) noexcept(false)
    : Handle(alloc)
{}
Script::Script(internal::Script* imp, allocator_type alloc) noexcept(false)
    : Handle(imp, alloc)
{}
Script::Script(const Script& rhs, allocator_type alloc) noexcept(false)
    : Handle(rhs, alloc)
{}
Script::Script(Script&& rhs) noexcept(false)
    : Handle(std::move(rhs))
{}
Script::Script(Script&& rhs, allocator_type alloc) noexcept(false)
    : Handle(std::move(rhs), alloc)
{}
auto Script::operator=(Script&& rhs) noexcept(false) -> Script&
{
    Handle::operator=(std::move(rhs));

    return *this;
}
Script::~Script() = default;

auto Script::Blank() noexcept -> const Script&
{
    static const auto blank = Script{};

    return blank;
}

auto Script::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Script::CalculateHash160(const api::Crypto& crypto, Writer&& out) const noexcept -> bool
{
    return Internal().CalculateHash160(crypto, std::move(out));
}
auto Script::CalculateSize() const noexcept -> std::size_t
{
    return Internal().CalculateSize();
}
auto Script::IsValid() const noexcept -> bool
{
    return Internal().IsValid();
}
auto Script::M() const noexcept -> std::optional<std::uint8_t>
{
    return Internal().M();
}
auto Script::MultisigPubkey(std::size_t position) const noexcept -> std::optional<std::string_view>
{
    return Internal().MultisigPubkey(position);
}
auto Script::N() const noexcept -> std::optional<std::uint8_t>
{
    return Internal().N();
}
auto Script::Print() const noexcept -> std::string
{
    return Internal().Print();
}
auto Script::Pubkey() const noexcept -> std::optional<std::string_view>
{
    return Internal().Pubkey();
}
auto Script::PubkeyHash() const noexcept -> std::optional<std::string_view>
{
    return Internal().PubkeyHash();
}
auto Script::ScriptHash() const noexcept -> std::optional<std::string_view>
{
    return Internal().ScriptHash();
}
auto Script::Serialize(Writer&& out) const noexcept -> bool
{
    return Internal().Serialize(std::move(out));
}
} // namespace kessal::blockchain::style::txo
