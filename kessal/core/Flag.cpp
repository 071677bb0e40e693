#include "kessal/core/Flag.hpp"

#include <atomic>

namespace kessal::implementation
{
class Flag final : public kessal::Flag
{
public:
    operator bool() const noexcept final { return value_.load(); }
    auto Off() noexcept -> bool final { return value_.exchange(false); }
    auto On() noexcept -> bool final { return false == value_.exchange(true); }
    auto Set(bool value) noexcept -> bool final { return value_.exchange(value); }
    auto Toggle() noexcept -> bool final
    {
        auto expected = value_.load();

        while (false == value_.compare_exchange_weak(expected, !expected)) {}

        return expected;
    }

    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<kessal::Flag> final
    {
        return std::make_unique<Flag>(value_.load());
    }

    explicit Flag(bool value) noexcept
        : value_(value)
    {}

private:
    std::atomic<bool> value_;
};
} // namespace kessal::implementation

namespace kessal
{
auto Flag::Factory(bool value) noexcept(false) -> std::unique_ptr<Flag>
{
    return std::make_unique<implementation::Flag>(value);
}
} // namespace kessal
