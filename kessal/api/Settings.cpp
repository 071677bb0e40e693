#include "kessal/api/Settings.hpp"

#include <source_location>
#include <utility>

#include "kessal/api/Settings.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
Settings::Settings(std::unique_ptr<internal::Settings> imp) noexcept
    : imp_(std::move(imp))
{
    if (!imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Settings::Internal() noexcept -> internal::Settings&
{
    return *imp_;
}

auto Settings::Internal() const noexcept -> const internal::Settings&
{
    return *imp_;
}

auto Settings::ReadString(std::string_view section, std::string_view key, Writer&& out) const noexcept -> bool
{
    return imp_->ReadString(section, key, std::move(out));
}

auto Settings::Save() noexcept -> bool
{
    return imp_->Save();
}

auto Settings::WriteString(std::string_view section, std::string_view key, std::string_view value) noexcept
    -> bool
{
    return imp_->WriteString(section, key, value);
}

Settings::~Settings() = default;
} // namespace kessal::api
