#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

// Names of in-process endpoints, the process-wide batch and socket ids, CurveZMQ key pairs and Z85 text
// (every 4 bytes become 5 characters). The three counters are the only shared state; everything is safe on
// any thread. Failures are logged at error level and return false.
namespace kessal::network::zeromq
{
/// "inproc://kessal/arbitrary/N", N counting from 1 in the process.
[[nodiscard]] auto MakeArbitraryInproc() noexcept(false) -> std::string;
[[nodiscard]] auto MakeArbitraryInproc(util::alloc::Default alloc) noexcept(false) -> std::pmr::string;
/// "inproc://kessal/<instance>/<path>/<version>".
[[nodiscard]] auto MakeDeterministicInproc(std::string_view path, int instance, int version) noexcept(false)
    -> std::string;
/// The name above + "/" + suffix.
[[nodiscard]] auto MakeDeterministicInproc(std::string_view path, int instance, int version,
                                           std::string_view suffix) noexcept(false) -> std::string;
/// The next batch id; the first is 1.
[[nodiscard]] auto GetBatchID() noexcept -> BatchID;
/// The next socket id; the first is 1.
[[nodiscard]] auto GetSocketID() noexcept -> socket::ID;

/// A new CurveZMQ pair as Z85 text: 40 characters and a terminating NUL in each writer.
[[nodiscard]] auto CurveKeypairZ85(Writer&& secretKey, Writer&& publicKey) noexcept -> bool;
/// A new CurveZMQ pair as 32 raw bytes each. The secret's text form lives only in wiped memory.
[[nodiscard]] auto CurveKeypair(Writer&& secretKey, Writer&& publicKey) noexcept -> bool;
/// Z85 text of the bytes, without a NUL; the byte count must be a multiple of 4.
[[nodiscard]] auto RawToZ85(std::string_view bytes, Writer&& output) noexcept -> bool;
/// The bytes of Z85 text, whose length must be a multiple of 5. `terminated` says that a NUL already follows
/// the text.
[[nodiscard]] auto Z85ToRaw(std::string_view text, Writer&& output, bool terminated = false) noexcept -> bool;
} // namespace kessal::network::zeromq
