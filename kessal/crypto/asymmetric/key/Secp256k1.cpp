#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"

#include <utility>

#include "kessal/crypto/asymmetric/key/Secp256k1Private.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
Secp256k1::Secp256k1(KeyPrivate* imp) noexcept
    : HD(imp)
{}

Secp256k1::Secp256k1(allocator_type alloc) noexcept
    : Secp256k1(make_blank<Secp256k1Private>(alloc))
{}

Secp256k1::Secp256k1(const Secp256k1& rhs, allocator_type alloc) noexcept
    : HD(rhs, alloc)
{}

Secp256k1::Secp256k1(Secp256k1&& rhs) noexcept
    : HD(std::move(rhs))
{}

auto Secp256k1::operator=(Secp256k1&& rhs) noexcept -> Secp256k1&
{
    asymmetric::Key::operator=(std::move(rhs));

    return *this;
}

auto Secp256k1::Blank() noexcept -> Secp256k1&
{
    static auto blank = Secp256k1{allocator_type{}};

    return blank;
}

auto Secp256k1::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Secp256k1::UncompressedPubkey() const noexcept -> std::string_view
{
    return imp_->asSecp256k1Private().UncompressedPubkey();
}

Secp256k1::~Secp256k1() = default;
} // namespace kessal::crypto::asymmetric::key
