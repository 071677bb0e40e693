#include "kessal/network/zeromq/ZeroMQ.hpp"

#include <zmq.h>

#include <array>
#include <atomic>
#include <source_location>
#include <stdexcept>
#include <vector>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
namespace
{
constexpr auto prefix_ = std::string_view{"inproc://kessal/"};
constexpr auto z85_key_ = std::size_t{41};
constexpr auto raw_key_ = std::size_t{32};

auto names() noexcept -> std::atomic<std::uint64_t>&
{
    static auto counter = std::atomic<std::uint64_t>{0};

    return counter;
}

auto batches() noexcept -> std::atomic<std::uint64_t>&
{
    static auto counter = std::atomic<std::uint64_t>{0};

    return counter;
}

auto sockets() noexcept -> std::atomic<std::uint64_t>&
{
    static auto counter = std::atomic<std::uint64_t>{0};

    return counter;
}

auto as_char(const WriteBuffer& buffer) noexcept -> char*
{
    return reinterpret_cast<char*>(buffer.data());
}
} // namespace

auto MakeArbitraryInproc() noexcept(false) -> std::string
{
    return std::string{prefix_} + "arbitrary/" + std::to_string(++names());
}

auto MakeArbitraryInproc(util::alloc::Default alloc) noexcept(false) -> std::pmr::string
{
    const auto name = MakeArbitraryInproc();

    return std::pmr::string{name, alloc};
}

auto MakeDeterministicInproc(std::string_view path, int instance, int version) noexcept(false) -> std::string
{
    auto out = std::string{prefix_};
    out.append(std::to_string(instance)).append("/").append(path).append("/").append(std::to_string(version));

    return out;
}

auto MakeDeterministicInproc(std::string_view path, int instance, int version,
                             std::string_view suffix) noexcept(false) -> std::string
{
    return MakeDeterministicInproc(path, instance, version).append("/").append(suffix);
}

auto GetBatchID() noexcept -> BatchID
{
    return ++batches();
}

auto GetSocketID() noexcept -> socket::ID
{
    return ++sockets();
}

auto CurveKeypairZ85(Writer&& secretKey, Writer&& publicKey) noexcept -> bool
{
    try {
        auto pub = publicKey.Reserve(z85_key_);
        auto sec = secretKey.Reserve(z85_key_);

        if (false == pub.IsValid(z85_key_)) {
            throw std::runtime_error{"failed to reserve space for public key"};
        }

        if (false == sec.IsValid(z85_key_)) {
            throw std::runtime_error{"failed to reserve space for secret key"};
        }

        if (0 != ::zmq_curve_keypair(as_char(pub), as_char(sec))) {
            throw std::runtime_error{"failed to derive key"};
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(e.what()).Flush();

        return false;
    }
}

auto CurveKeypair(Writer&& secretKey, Writer&& publicKey) noexcept -> bool
{
    try {
        auto secretText = factory::Secret(z85_key_);
        auto publicText = std::array<char, z85_key_>{};

        if (false == CurveKeypairZ85(secretText.WriteInto(base::Secret::Mode::Binary),
                                     util::preallocated(publicText.size(), publicText.data()))) {
            throw std::runtime_error{"failed to derive keys"};
        }

        auto sec = secretKey.Reserve(raw_key_);

        if (false == sec.IsValid(raw_key_)) {
            throw std::runtime_error{"failed to reserve space for secret key"};
        }

        if (nullptr == ::zmq_z85_decode(reinterpret_cast<std::uint8_t*>(sec.data()),
                                        static_cast<const char*>(secretText.data()))) {
            throw std::runtime_error{"failed to decode secret key"};
        }

        auto pub = publicKey.Reserve(raw_key_);

        if (false == pub.IsValid(raw_key_)) {
            throw std::runtime_error{"failed to reserve space for public key"};
        }

        if (nullptr == ::zmq_z85_decode(reinterpret_cast<std::uint8_t*>(pub.data()), publicText.data())) {
            throw std::runtime_error{"failed to decode public key"};
        }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(e.what()).Flush();

        return false;
    }
}

auto RawToZ85(std::string_view bytes, Writer&& output) noexcept -> bool
{
    const auto location = std::source_location::current();
    const auto n = bytes.size();

    if (0u != (n % 4u)) {
        util::LogError()(location)("Invalid input size ")(n)(" not divisible by 4").Flush();

        return false;
    }

    const auto text = n + (n / 4u);

    try {
        if (output.CanTruncate()) {
            auto buffer = output.Reserve(text + 1u);

            if (false == buffer.IsValid(text + 1u)) {
                util::LogError()(location)("Failed to allocate output").Flush();

                return false;
            }

            if (nullptr ==
                ::zmq_z85_encode(as_char(buffer), reinterpret_cast<const std::uint8_t*>(bytes.data()), n)) {
                util::LogError()(location)("failed to encoded bytes").Flush();

                return false;
            }

            if (false == output.Truncate(text)) {
                util::LogError()(location)("failed to strip superfluous null terminator").Flush();

                return false;
            }

            return true;
        }

        auto temp = std::vector<char>(text + 1u);

        if (nullptr ==
            ::zmq_z85_encode(temp.data(), reinterpret_cast<const std::uint8_t*>(bytes.data()), n)) {
            util::LogError()(location)("failed to encoded bytes").Flush();

            return false;
        }

        return util::copy(std::string_view{temp.data(), text}, std::move(output));
    } catch (...) {
        util::LogError()(location)("Failed to allocate output").Flush();

        return false;
    }
}

auto Z85ToRaw(std::string_view text, Writer&& output, bool terminated) noexcept -> bool
{
    const auto location = std::source_location::current();

    try {
        auto copy = std::string{};

        if (false == terminated) {
            copy.assign(text);
            text = copy;
        }

        const auto n = text.size();

        if (0u != (n % 5u)) {
            util::LogError()(location)("Invalid input size ")(n)(" not divisible by 5").Flush();

            return false;
        }

        const auto raw = n * 4u / 5u;
        auto buffer = output.Reserve(raw);

        if ((0u != raw) && (false == buffer.IsValid(raw))) {
            util::LogError()(location)("Failed to allocate output").Flush();

            return false;
        }

        if (0u == raw) { return true; }

        return nullptr != ::zmq_z85_decode(reinterpret_cast<std::uint8_t*>(buffer.data()), text.data());
    } catch (...) {
        util::LogError()(location)("Failed to allocate output").Flush();

        return false;
    }
}
} // namespace kessal::network::zeromq
