#include "kessal/identifier/IdentifierPrivate.hpp"

#include <source_location>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::identifier
{
namespace
{
constexpr auto protobuf_version = 1u;

auto append_le16(std::string& out, std::uint16_t value) -> void
{
    out.push_back(static_cast<char>(value & 0xffu));
    out.push_back(static_cast<char>(value >> 8u));
}
} // namespace

IdentifierPrivate::IdentifierPrivate(identifier::Algorithm algorithm, identifier::Type type,
                                     std::string_view hash, AccountSubtype subtype,
                                     allocator_type alloc) noexcept(false)
    : ByteArrayPrivate(hash.data(), hash.size(), alloc)
    , algorithm_(algorithm)
    , type_(type)
    , subtype_(subtype)
{}

IdentifierPrivate::IdentifierPrivate(const IdentifierPrivate& rhs, allocator_type alloc) noexcept(false)
    : ByteArrayPrivate(rhs, alloc)
    , algorithm_(rhs.algorithm_)
    , type_(rhs.type_)
    , subtype_(rhs.subtype_)
{}

auto IdentifierPrivate::clone(allocator_type alloc) const -> IdentifierPrivate*
{
    return util::pmr::construct<IdentifierPrivate>(alloc, *this);
}

auto IdentifierPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto IdentifierPrivate::Payload() const noexcept -> std::string
{
    const auto expected = identifier_expected_hash_bytes(algorithm_);
    const auto held = size();

    if (held != expected) {
        if (0u != held) {
            util::LogError()(std::source_location::current())("Incorrect hash size (")(
                held)(") vs required (")(expected)(")")
                .Flush();
        }

        return {};
    }

    if (0u == held) { return {}; }

    try {
        auto out = std::string{};
        out.reserve(1u + 2u + held + 2u);
        out.push_back(static_cast<char>(algorithm_));
        append_le16(out, static_cast<std::uint16_t>(type_));
        out.append(Bytes());

        if ((identifier::Type::account == type_) && (AccountSubtype::invalid_subtype != subtype_)) {
            append_le16(out, static_cast<std::uint16_t>(subtype_));
        }

        return out;
    } catch (...) {
        return {};
    }
}

auto IdentifierPrivate::Serialize(protobuf::Identifier& out) const noexcept -> bool
{
    out.set_version(protobuf_version);

    if ((identifier::Algorithm::invalid != algorithm_) && (identifier::Type::invalid != type_)) {
        const auto bytes = Bytes();
        out.set_hash(bytes.data(), bytes.size());
        out.set_algorithm(static_cast<std::uint32_t>(algorithm_));
        out.set_type(static_cast<std::uint32_t>(type_));

        if (AccountSubtype::invalid_subtype != subtype_) {
            out.set_account_subtype(static_cast<std::uint32_t>(subtype_));
        }
    } else {
        out.set_algorithm(0u);
        out.set_type(0u);
    }

    return true;
}

auto IdentifierPrivate::SetBytes(std::string_view bytes) noexcept -> void
{
    Assign(bytes);
}

IdentifierPrivate::~IdentifierPrivate() = default;
} // namespace kessal::identifier

namespace kessal::factory
{
auto Identifier(identifier::Type type, identifier::AccountSubtype subtype,
                util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>
{
    return Identifier(type, default_identifier_algorithm(), {}, subtype, alloc);
}

auto Identifier(identifier::Type type, identifier::Algorithm algorithm, std::string_view hash,
                identifier::AccountSubtype subtype, util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>
{
    return std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>{
        util::pmr::construct<identifier::IdentifierPrivate>(alloc, algorithm, type, hash, subtype)};
}

auto IdentifierInvalid(util::alloc::Default alloc) noexcept(false)
    -> std::unique_ptr<identifier::IdentifierPrivate, util::pmr::Deleter>
{
    return Identifier(identifier::Type::invalid, identifier::Algorithm::invalid, {},
                      identifier::AccountSubtype::invalid_subtype, alloc);
}
} // namespace kessal::factory
