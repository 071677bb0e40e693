#include "kessal/util/storage/Types.hpp"

#include <algorithm>
#include <cctype>

namespace kessal::util::storage
{
auto get_search_order(Bucket bucket) noexcept -> Search
{
    return static_cast<Search>(bucket);
}

auto next(Bucket bucket) noexcept -> Bucket
{
    return (Bucket::left == bucket) ? Bucket::right : Bucket::left;
}

auto print(Bucket bucket) noexcept -> std::string_view
{
    return (Bucket::left == bucket) ? "left" : "right";
}

auto first(Search search) noexcept -> Bucket
{
    return static_cast<Bucket>(search);
}

auto is_valid(const Key& key) noexcept -> bool
{
    if (const auto* hash = std::get_if<kessal::Hash>(&key); nullptr != hash) {
        return false == hash->IsNull();
    }

    if (const auto* text = std::get_if<std::string>(&key); nullptr != text) {
        return (false == text->empty()) && (blank_key_ != *text);
    }

    return false;
}

auto to_string(const Key& key) noexcept -> std::string
{
    try {
        if (const auto* hash = std::get_if<kessal::Hash>(&key); nullptr != hash) { return hash->asHex(); }

        if (const auto* text = std::get_if<std::string>(&key); nullptr != text) { return *text; }

        return std::string{blank_key_};
    } catch (...) {
        return {};
    }
}

auto unencoded_view(const Key& key) noexcept -> std::string_view
{
    if (const auto* hash = std::get_if<kessal::Hash>(&key); nullptr != hash) { return hash->Bytes(); }

    if (const auto* text = std::get_if<std::string>(&key); nullptr != text) { return *text; }

    return blank_key_;
}

auto read(std::string_view bytes) noexcept -> Key
{
    constexpr auto size = kessal::Hash::Size;

    try {
        if (bytes.size() < size) { return std::monostate{}; }

        if (bytes.size() == size) { return kessal::Hash{bytes}; }

        if (bytes.size() == (2u * size)) {
            const auto hex = [](char c) { return 0 != std::isxdigit(static_cast<unsigned char>(c)); };
            auto hash = kessal::Hash{};

            if (std::ranges::all_of(bytes, hex) && hash.DecodeHex(bytes)) { return hash; }
        }

        return std::string{bytes};
    } catch (...) {
        return std::monostate{};
    }
}

auto write(const Key& key, std::string& out) noexcept -> void
{
    try {
        out.assign(unencoded_view(key));
    } catch (...) {
        out.clear();
    }
}
} // namespace kessal::util::storage
