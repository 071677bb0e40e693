#include "kessal/core/NullCallback.hpp"

#include "kessal/base/Secret.hpp"
#include "kessal/core/DefaultPassword.hpp"

namespace kessal::implementation
{
auto NullCallback::runOne(base::Secret& out, std::string_view, std::string_view) const -> void
{
    out.AssignText(DefaultPassword());
}

auto NullCallback::runTwo(base::Secret& out, std::string_view, std::string_view) const -> void
{
    out.AssignText(DefaultPassword());
}
} // namespace kessal::implementation

namespace kessal
{
auto Factory::NullCallback() noexcept(false) -> util::PasswordCallback*
{
    return new implementation::NullCallback{};
}
} // namespace kessal
