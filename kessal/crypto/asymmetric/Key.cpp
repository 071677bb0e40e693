#include "kessal/crypto/asymmetric/Key.hpp"

#include <source_location>
#include <utility>

#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.internal.hpp"
#include "kessal/crypto/asymmetric/key/RSA.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::internal
{
auto Key::asEllipticCurve() const noexcept -> const key::EllipticCurve&
{
    return key::EllipticCurve::Blank();
}

auto Key::asEllipticCurve() noexcept -> key::EllipticCurve&
{
    return key::EllipticCurve::Blank();
}

auto Key::asRSA() const noexcept -> const key::RSA&
{
    return key::RSA::Blank();
}

auto Key::asRSA() noexcept -> key::RSA&
{
    return key::RSA::Blank();
}

auto Key::Provider() const noexcept -> const crypto::AsymmetricProvider&
{
    static const auto blank = crypto::blank::AsymmetricProvider{};

    return blank;
}
} // namespace kessal::crypto::asymmetric::internal

namespace kessal::crypto::asymmetric
{
namespace
{
auto check(KeyPrivate* imp, const std::source_location& location = std::source_location::current()) noexcept
    -> KeyPrivate*
{
    if (nullptr == imp) { util::broken_invariant("an implementation is given", location); }

    return imp;
}
} // namespace

Key::Key(KeyPrivate* imp) noexcept
    : imp_(check(imp))
{}

Key::Key(allocator_type alloc) noexcept
    : Key(make_blank<KeyPrivate>(alloc))
{}

Key::Key(const Key& rhs, allocator_type alloc) noexcept
    : Key(check(rhs.imp_)->clone(alloc))
{}

Key::Key(Key&& rhs) noexcept
    : imp_(check(std::exchange(rhs.imp_, nullptr)))
{}

auto Key::Blank() noexcept -> Key&
{
    static auto blank = Key{allocator_type{}};

    return blank;
}

auto Key::operator=(Key&& rhs) noexcept -> Key&
{
    if (this == &rhs) { return *this; }

    if ((nullptr == imp_) || util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        do_swap(rhs);
    } else {
        auto* const copy = check(check(rhs.imp_)->clone(get_allocator()));
        util::pmr::Deleter{}(std::exchange(imp_, copy));
    }

    return *this;
}

auto Key::do_swap(Key& rhs) noexcept -> void
{
    if (nullptr == rhs.imp_) { util::broken_invariant("the other handle holds its implementation"); }

    if (nullptr == imp_) {
        imp_ = std::exchange(rhs.imp_, nullptr);

        return;
    }

    if (false == util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        util::broken_invariant("both sides use the same memory resource");
    }

    std::swap(imp_, rhs.imp_);
}

auto Key::asPublic(allocator_type alloc) const noexcept -> Key
{
    return imp_->asPublic(alloc);
}

auto Key::ErasePrivateData() noexcept -> bool
{
    return imp_->ErasePrivateData();
}

auto Key::get_allocator() const noexcept -> allocator_type
{
    // An emptied handle has no implementation to ask; the default resource is what it would be rebuilt in.
    if (nullptr == imp_) { return {}; }

    return imp_->get_allocator();
}

auto Key::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Key::HasCapability(identity::NymCapability capability) const noexcept -> bool
{
    return imp_->HasCapability(capability);
}

auto Key::HasPrivate() const noexcept -> bool
{
    return imp_->HasPrivate();
}

auto Key::Internal() const noexcept -> const internal::Key&
{
    return *imp_;
}

auto Key::Internal() noexcept -> internal::Key&
{
    return *imp_;
}

auto Key::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}

auto Key::PreferredHash() const noexcept -> crypto::HashType
{
    return imp_->PreferredHash();
}

auto Key::PrivateKey(const PasswordPrompt& reason) const noexcept -> std::string_view
{
    return imp_->PrivateKey(reason);
}

auto Key::PublicKey() const noexcept -> std::string_view
{
    return imp_->PublicKey();
}

auto Key::Role() const noexcept -> asymmetric::Role
{
    return imp_->Role();
}

auto Key::Type() const noexcept -> asymmetric::Algorithm
{
    return imp_->Type();
}

auto Key::Version() const noexcept -> std::uint32_t
{
    return imp_->Version();
}

Key::~Key()
{
    if (nullptr != imp_) {
        auto deleter = imp_->get_deleter();
        imp_ = nullptr;
        deleter();
    }
}
} // namespace kessal::crypto::asymmetric
