#include "kessal/identifier/Generic.hpp"

#include <algorithm>
#include <source_location>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::identifier
{
namespace
{
constexpr auto prefix = std::string_view{"vq"};

auto adopt(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter>& imp, Generic::allocator_type alloc)
    -> IdentifierPrivate*
{
    if (!imp) { util::broken_invariant("an implementation is given"); }

    return util::pmr::accept_unique(imp, alloc).release();
}

auto empty_generic(Generic::allocator_type alloc) -> IdentifierPrivate*
{
    return factory::Identifier(Type::generic, AccountSubtype::invalid_subtype, alloc).release();
}

template <typename String>
auto encode(const IdentifierPrivate& imp, const api::Crypto& crypto, String& out) -> void
{
    out.clear();
    const auto payload = imp.Payload();

    if (payload.empty()) { return; }

    auto encoded = std::string{};

    if (false == crypto.Encode().Base58CheckEncode(payload, util::writer(encoded))) { return; }

    out.reserve(prefix.size() + encoded.size());
    out.append(prefix);
    out.append(encoded);
}
} // namespace

Generic::Generic(allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(empty_generic(alloc))
{}

Generic::Generic(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
                 allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(adopt(imp, alloc))
{}

Generic::Generic(const Generic& rhs, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(rhs.imp_->clone(alloc))
{}

Generic::Generic(Generic&& rhs) noexcept(false)
    : Generic(std::move(rhs), rhs.get_allocator())
{}

Generic::Generic(Generic&& rhs, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(empty_generic(alloc))
{
    *this = std::move(rhs);
}

auto Generic::operator=(const Generic& rhs) noexcept(false) -> Generic&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Generic::operator=(Generic&& rhs) noexcept(false) -> Generic&
{
    if (this == &rhs) { return *this; }

    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

auto Generic::Null() noexcept -> const Generic&
{
    static const auto null = Generic{};

    return null;
}

auto Generic::Algorithm() const noexcept -> identifier::Algorithm
{
    return imp_->Algorithm();
}

auto Generic::asBase58(const api::Crypto& crypto) const -> std::string
{
    auto out = std::string{};
    encode(*imp_, crypto, out);

    return out;
}

auto Generic::asBase58(const api::Crypto& crypto, allocator_type alloc) const -> std::pmr::string
{
    auto out = std::pmr::string{alloc};
    encode(*imp_, crypto, out);

    return out;
}

auto Generic::GetString(const api::Crypto& crypto, vqx::String& out) const -> void
{
    out.Release();
    out.Concatenate(asBase58(crypto));
}

auto Generic::Serialize(network::zeromq::Message& out) const noexcept -> bool
{
    try {
        auto record = protobuf::Identifier{};

        if (false == Internal().Serialize(record)) { return false; }

        out.AddFrame(record);

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Generic::Internal() const noexcept -> const internal::Identifier&
{
    return *imp_;
}

auto Generic::Internal() noexcept -> internal::Identifier&
{
    return *imp_;
}

auto Generic::Type() const noexcept -> identifier::Type
{
    return imp_->Type();
}

auto Generic::asHex() const -> std::string
{
    return imp_->asHex();
}

auto Generic::asHex(allocator_type alloc) const -> std::pmr::string
{
    return imp_->asHex(alloc);
}

auto Generic::Assign(const Data& source) -> bool
{
    return imp_->Assign(source.data(), source.size());
}

auto Generic::Assign(std::string_view source) -> bool
{
    return imp_->Assign(source);
}

auto Generic::Assign(const void* data, std::size_t size) -> bool
{
    return imp_->Assign(data, size);
}

auto Generic::Bytes() const noexcept -> std::string_view
{
    return imp_->Bytes();
}

auto Generic::clear() -> void
{
    imp_->clear();
}

auto Generic::Concatenate(std::string_view data) -> bool
{
    return imp_->Concatenate(data);
}

auto Generic::Concatenate(const void* data, std::size_t size) -> bool
{
    return imp_->Concatenate(data, size);
}

auto Generic::data() const -> const void*
{
    return imp_->data();
}

auto Generic::data() -> void*
{
    return imp_->data();
}

auto Generic::DecodeHex(std::string_view hex) -> bool
{
    return imp_->DecodeHex(hex);
}

auto Generic::empty() const -> bool
{
    return imp_->empty();
}

auto Generic::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    return imp_->Extract(amount, output, position);
}

auto Generic::Extract(std::uint8_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto Generic::Extract(std::uint16_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto Generic::Extract(std::uint32_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto Generic::Extract(std::uint64_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto Generic::get() const -> std::span<const std::byte>
{
    return imp_->get();
}

auto Generic::get() -> std::span<std::byte>
{
    return imp_->get();
}

auto Generic::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Generic::IsNull() const -> bool
{
    return imp_->IsNull();
}

auto Generic::Randomize(std::size_t size) -> bool
{
    return imp_->Randomize(size);
}

auto Generic::resize(std::size_t size) -> bool
{
    return imp_->resize(size);
}

auto Generic::size() const -> std::size_t
{
    return imp_->size();
}

auto Generic::WriteInto() -> Writer
{
    return imp_->WriteInto();
}

Generic::~Generic()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::identifier

auto std::hash<kessal::identifier::Generic>::operator()(const kessal::identifier::Generic& id) const noexcept
    -> std::size_t
{
    const auto bytes = id.Bytes();
    auto out = std::uint64_t{0};
    const auto count = std::min<std::size_t>(bytes.size(), 8u);

    for (auto i = std::size_t{0}; i < count; ++i) {
        out |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8u * i);
    }

    return static_cast<std::size_t>(out);
}
