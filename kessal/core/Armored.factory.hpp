#pragma once

#include <memory>

namespace kessal
{
class Armored;
} // namespace kessal

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal::crypto
{
class Envelope;
} // namespace kessal::crypto

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::factory
{
/// Empty armoured text. `crypto` supplies base64 and must outlive the object.
[[nodiscard]] auto Armored(const api::Crypto& crypto) -> std::unique_ptr<kessal::Armored>;
/// Armoured bytes (SetData, no compression).
[[nodiscard]] auto Armored(const api::Crypto& crypto, const base::Data& input)
    -> std::unique_ptr<kessal::Armored>;
/// Armoured text (SetString, compressed).
[[nodiscard]] auto Armored(const api::Crypto& crypto, const vqx::String& input)
    -> std::unique_ptr<kessal::Armored>;
/// Armour of the envelope's record (SetData, no compression); null when the envelope cannot be armoured.
[[nodiscard]] auto Armored(const api::Crypto& crypto, const crypto::Envelope& input)
    -> std::unique_ptr<kessal::Armored>;
} // namespace kessal::factory
