#include "kessal/api/Factory.hpp"

#include <source_location>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::internal
{
auto Factory::Detach(api::Factory& self) noexcept -> void
{
    self.imp_ = nullptr;
}
} // namespace kessal::api::internal

namespace kessal::api
{
Factory::Factory(internal::Factory* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Factory::Data() const noexcept -> base::ByteArray
{
    return imp_->Data();
}

auto Factory::DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray
{
    return imp_->DataFromBytes(bytes);
}

auto Factory::IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromPreimage(preimage, alloc);
}

auto Factory::Internal() const noexcept -> const internal::Factory&
{
    return *imp_;
}

auto Factory::Secret(std::size_t size) const noexcept -> base::Secret
{
    return imp_->Secret(size);
}

auto Factory::SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret
{
    return imp_->SecretFromBytes(bytes);
}

Factory::~Factory() = default;
} // namespace kessal::api
