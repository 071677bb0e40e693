#include "kessal/util/storage/driver/PendingWrite.hpp"

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::util::storage::driver
{
auto PendingWrite::Add(const Key& key, std::string_view bytes) noexcept(false) -> void
{
    keys_.emplace_back(key);
    const auto& value = values_.emplace_back(std::make_unique<std::string>(bytes));
    views_.emplace_back(*value);
}

auto PendingWrite::Add(const Key& key) noexcept(false) -> Writer
{
    keys_.emplace_back(key);
    auto& value = values_.emplace_back(std::make_unique<std::string>());
    views_.emplace_back(*value);

    return writer(*value);
}

auto PendingWrite::RecalculateViews() noexcept -> void
{
    for (auto i = std::size_t{0}; i < values_.size(); ++i) {
        views_[i] = *values_[i];
    }
}

auto PendingWrite::Reset() noexcept -> void
{
    keys_.clear();
    values_.clear();
    views_.clear();
}

auto PendingWrite::swap(PendingWrite& rhs) noexcept -> void
{
    keys_.swap(rhs.keys_);
    values_.swap(rhs.values_);
    views_.swap(rhs.views_);
}
} // namespace kessal::util::storage::driver
