#include "kessal/api/crypto/Config.imp.hpp"

#include <source_location>
#include <string>

#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/api/crypto/Config.factory.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::api::crypto::imp
{
Config::Config(Settings& settings) noexcept
    : settings_(settings)
{}

auto Config::GetSetAll() noexcept(false) -> bool
{
    GetSetValue("iteration_count", 65535, iteration_count_);
    GetSetValue("symmetric_salt_size", 8, symmetric_salt_size_);
    GetSetValue("symmetric_key_size", 32, symmetric_key_size_);
    GetSetValue("symmetric_key_size_max", 64, symmetric_key_size_max_);
    GetSetValue("symmetric_iv_size", 32, symmetric_iv_size_);
    GetSetValue("symmetric_buffer_size", 4096, symmetric_buffer_size_);
    GetSetValue("public_keysize", 128, public_keysize_);
    GetSetValue("public_keysize_max", 512, public_keysize_max_);

    return settings_.Save();
}

auto Config::GetSetValue(std::string_view key, std::int32_t def, std::int32_t& out) noexcept(false) -> bool
{
    if (key.size() < 3u) { util::broken_invariant("a setting's key has a section and a name"); }

    auto value = std::int64_t{};
    auto newly = false;
    settings_.Internal().CheckSet_long(vqx::String::Factory("crypto"), vqx::String::Factory(std::string{key}),
                                       def, value, newly);
    // Only the low 32 bits of a stored value take effect.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));

    return true;
}
} // namespace kessal::api::crypto::imp

namespace kessal::factory
{
auto CryptoConfig(api::Settings& settings) noexcept -> std::unique_ptr<api::crypto::Config>
{
    auto out = std::make_unique<api::crypto::imp::Config>(settings);
    out->GetSetAll();

    return out;
}
} // namespace kessal::factory
