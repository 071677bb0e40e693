#include "kessal/crypto/asymmetric/key/Ed25519.hpp"

#include <utility>

#include "kessal/crypto/asymmetric/key/Ed25519Private.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
Ed25519::Ed25519(KeyPrivate* imp) noexcept
    : HD(imp)
{}

Ed25519::Ed25519(allocator_type alloc) noexcept
    : Ed25519(make_blank<Ed25519Private>(alloc))
{}

Ed25519::Ed25519(const Ed25519& rhs, allocator_type alloc) noexcept
    : HD(rhs, alloc)
{}

Ed25519::Ed25519(Ed25519&& rhs) noexcept
    : HD(std::move(rhs))
{}

auto Ed25519::operator=(Ed25519&& rhs) noexcept -> Ed25519&
{
    asymmetric::Key::operator=(std::move(rhs));

    return *this;
}

auto Ed25519::Blank() noexcept -> Ed25519&
{
    static auto blank = Ed25519{allocator_type{}};

    return blank;
}

auto Ed25519::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

Ed25519::~Ed25519() = default;
} // namespace kessal::crypto::asymmetric::key
