#include "kessal/core/PasswordPromptPrivate.hpp"

#include <source_location>
#include <utility>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
PasswordPromptPrivate::PasswordPromptPrivate(const api::Session& api, std::string_view display,
                                             allocator_type alloc) noexcept(false)
    : api_(api)
    , display_(display, alloc)
    , password_(factory::Secret(0u))
{}

PasswordPromptPrivate::PasswordPromptPrivate(const PasswordPromptPrivate& rhs,
                                             allocator_type alloc) noexcept(false)
    : api_(rhs.api_)
    , display_(rhs.display_, alloc)
    , password_(rhs.password_)
{}

auto PasswordPromptPrivate::ClearPassword() noexcept -> bool
{
    password_.clear();

    return true;
}

auto PasswordPromptPrivate::get_allocator() const noexcept -> allocator_type
{
    return display_.get_allocator();
}

auto PasswordPromptPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto PasswordPromptPrivate::SetPassword(const base::Secret& password) noexcept -> bool
{
    try {
        password_ = password;

        return true;
    } catch (...) {
        return false;
    }
}

PasswordPromptPrivate::~PasswordPromptPrivate() = default;

PasswordPrompt::PasswordPrompt(PasswordPromptPrivate* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

PasswordPrompt::PasswordPrompt(const PasswordPrompt& rhs, allocator_type alloc) noexcept(false)
    : imp_(util::pmr::construct<PasswordPromptPrivate>(alloc, *rhs.imp_))
{}

PasswordPrompt::PasswordPrompt(PasswordPrompt&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto PasswordPrompt::GetDisplayString() const noexcept -> std::string_view
{
    return imp_->GetDisplayString();
}

auto PasswordPrompt::get_allocator() const noexcept -> allocator_type
{
    return imp_->get_allocator();
}

auto PasswordPrompt::get_deleter() noexcept -> delete_function
{
    return imp_->get_deleter();
}

auto PasswordPrompt::Internal() const noexcept -> const internal::PasswordPrompt&
{
    return *imp_;
}

auto PasswordPrompt::Internal() noexcept -> internal::PasswordPrompt&
{
    return *imp_;
}

PasswordPrompt::~PasswordPrompt()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal
