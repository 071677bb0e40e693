#include "kessal/util/storage/driver/PendingWrite.hpp"

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::util::storage::driver
{
auto PendingWrite::next_value() noexcept(false) -> std::string&
{
    // Room in every list first, so that a failure below leaves the three lists the same length.
    keys_.reserve(keys_.size() + 1u);
    values_.reserve(values_.size() + 1u);
    views_.reserve(views_.size() + 1u);

    if (spare_.empty()) { return *values_.emplace_back(std::make_unique<std::string>()); }

    auto& out = *values_.emplace_back(std::move(spare_.back()));
    spare_.pop_back();

    return out;
}

auto PendingWrite::drop_last_value() noexcept -> void
{
    values_.pop_back();
}

auto PendingWrite::Add(const Key& key, std::string_view bytes) noexcept(false) -> void
{
    auto& value = next_value();

    try {
        value.assign(bytes);
        keys_.emplace_back(key);
    } catch (...) {
        drop_last_value();

        throw;
    }

    views_.emplace_back(value);
}

auto PendingWrite::Add(const Key& key) noexcept(false) -> Writer
{
    auto& value = next_value();

    try {
        keys_.emplace_back(key);
    } catch (...) {
        drop_last_value();

        throw;
    }

    views_.emplace_back(value);

    return writer(value);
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
    views_.clear();
    auto kept = std::size_t{0};

    for (const auto& spare : spare_) {
        kept += spare->capacity();
    }

    for (auto& value : values_) {
        if ((kept + value->capacity()) > spare_bytes_) { continue; }

        kept += value->capacity();
        value->clear();

        try {
            spare_.emplace_back(std::move(value));
        } catch (...) {
            break;
        }
    }

    values_.clear();
}

auto PendingWrite::swap(PendingWrite& rhs) noexcept -> void
{
    keys_.swap(rhs.keys_);
    values_.swap(rhs.values_);
    views_.swap(rhs.views_);
}
} // namespace kessal::util::storage::driver
