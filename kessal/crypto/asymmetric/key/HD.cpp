#include "kessal/crypto/asymmetric/key/HD.hpp"

#include <utility>

#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
HD::HD(KeyPrivate* imp) noexcept
    : EllipticCurve(imp)
{}

HD::HD(allocator_type alloc) noexcept
    : HD(make_blank<HDPrivate>(alloc))
{}

HD::HD(const HD& rhs, allocator_type alloc) noexcept
    : EllipticCurve(rhs, alloc)
{}

HD::HD(HD&& rhs) noexcept
    : EllipticCurve(std::move(rhs))
{}

auto HD::operator=(HD&& rhs) noexcept -> HD&
{
    asymmetric::Key::operator=(std::move(rhs));

    return *this;
}

auto HD::Blank() noexcept -> HD&
{
    static auto blank = HD{allocator_type{}};

    return blank;
}

auto HD::Chaincode(const PasswordPrompt& reason) const noexcept -> std::string_view
{
    return imp_->asHDPrivate().Chaincode(reason);
}

auto HD::ChildKey(Bip32Index index, const PasswordPrompt& reason, allocator_type alloc) const noexcept -> HD
{
    return imp_->asHDPrivate().ChildKey(index, reason, alloc);
}

auto HD::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HD::Parent() const noexcept -> Bip32Fingerprint
{
    return imp_->asHDPrivate().Parent();
}

HD::~HD() = default;
} // namespace kessal::crypto::asymmetric::key
