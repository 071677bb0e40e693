#include "kessal/crypto/asymmetric/key/RSA.hpp"

#include <utility>

#include "kessal/crypto/asymmetric/key/RSAPrivate.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key
{
RSA::RSA(KeyPrivate* imp) noexcept
    : asymmetric::Key(imp)
{}

RSA::RSA(allocator_type alloc) noexcept
    : RSA(make_blank<RSAPrivate>(alloc))
{}

RSA::RSA(const RSA& rhs, allocator_type alloc) noexcept
    : asymmetric::Key(rhs, alloc)
{}

RSA::RSA(RSA&& rhs) noexcept
    : asymmetric::Key(std::move(rhs))
{}

auto RSA::operator=(RSA&& rhs) noexcept -> RSA&
{
    asymmetric::Key::operator=(std::move(rhs));

    return *this;
}

auto RSA::Blank() noexcept -> RSA&
{
    static auto blank = RSA{allocator_type{}};

    return blank;
}

auto RSA::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

RSA::~RSA() = default;
} // namespace kessal::crypto::asymmetric::key
