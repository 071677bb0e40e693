#include "kessal/crypto/Bip39.imp.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPromptPrivate.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip39.factory.hpp"
#include "kessal/crypto/bip39/Words.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::implementation
{
namespace
{
constexpr auto dictionary_size = std::size_t{2048};
constexpr auto bits_per_word = std::size_t{11};
constexpr auto keepstone_words = std::size_t{15};
constexpr auto keepstone_block_size = std::size_t{21};
constexpr auto keepstone_payload_size = std::size_t{19};
constexpr auto keepstone_birthday_size = std::size_t{3};
// The derivation the keepstone format fixes for its passphrase mask.
constexpr auto keepstone_salt = std::string_view{"pktwallet seed 0"};
constexpr auto keepstone_operations = std::uint64_t{32};
constexpr auto keepstone_difficulty = std::uint64_t{268435456};
constexpr auto keepstone_parallel = std::uint64_t{8};
constexpr auto pbkdf2_iterations = std::uint64_t{2048};
constexpr auto bip39_seed_size = std::uint64_t{64};
constexpr auto sha256_size = std::size_t{32};

// The longest text a valid phrase can be typed as: 24 words, each at most four times the bytes of the longest
// listed word (a full-width letter takes three bytes and normalises to one), with sixteen blanks around each.
// Longer text is refused before it is normalised, which costs memory many times its size.
auto longest_phrase() noexcept -> std::size_t
{
    static const auto out = [] {
        auto longest = std::size_t{0};

        for (auto lang = static_cast<int>(Language::en); lang <= static_cast<int>(Language::pt); ++lang) {
            for (const auto word : bip39::words(static_cast<Language>(lang))) {
                longest = std::max(longest, word.size());
            }
        }

        return std::size_t{24} * (4u * longest + 16u);
    }();

    return out;
}

[[noreturn]] auto fail(const std::string& text) noexcept(false) -> void
{
    throw std::runtime_error{text};
}

using util::log_error;

auto bytes(base::Secret& secret) noexcept -> std::span<std::byte>
{
    return {static_cast<std::byte*>(secret.data()), secret.size()};
}

// Bit `i` of `data` read most significant bit first (bit 7 of byte 0 is bit 0).
auto msb_bit(std::span<const std::byte> data, std::size_t i) noexcept -> bool
{
    return 0 != ((std::to_integer<unsigned>(data[i / 8u]) >> (7u - (i % 8u))) & 1u);
}

// Bit `i` of the big-endian number in `data`, counted from its least significant bit.
auto lsb_bit(std::span<const std::byte> data, std::size_t i) noexcept -> bool
{
    return msb_bit(data, (8u * data.size()) - 1u - i);
}

auto set_lsb_bit(std::span<std::byte> data, std::size_t i) noexcept -> void
{
    const auto position = (8u * data.size()) - 1u - i;
    data[position / 8u] |= std::byte{static_cast<unsigned char>(1u << (7u - (position % 8u)))};
}

auto set_msb_bit(std::span<std::byte> data, std::size_t i) noexcept -> void
{
    data[i / 8u] |= std::byte{static_cast<unsigned char>(1u << (7u - (i % 8u)))};
}

auto word_list(Language lang) noexcept(false) -> std::span<const std::string_view>
{
    const auto list = bip39::words(lang);

    if (dictionary_size != list.size()) { fail(std::string{"unsupported language "}.append(print(lang))); }

    return list;
}

auto find_word(std::span<const std::string_view> list, std::string_view word) noexcept
    -> std::optional<std::size_t>
{
    const auto i = std::find(list.begin(), list.end(), word);

    if (list.end() == i) { return std::nullopt; }

    return static_cast<std::size_t>(std::distance(list.begin(), i));
}

// The indexes of a normalised phrase whose every word must be in the list; the refusal text otherwise.
auto strict_indexes(Language lang, std::string_view phrase, std::string& reason) noexcept(false)
    -> std::optional<std::vector<std::size_t>>
{
    const auto list = word_list(lang);
    auto out = std::vector<std::size_t>{};
    auto position = std::size_t{0};

    if (phrase.empty()) { return out; }

    while (true) {
        const auto end = phrase.find(' ');
        const auto word = phrase.substr(0u, end);
        ++position;

        if (const auto index = find_word(list, word); index.has_value()) {
            out.emplace_back(*index);
        } else {
            reason = "unknown word at position " + std::to_string(position);

            return std::nullopt;
        }

        if (std::string_view::npos == end) { break; }

        phrase.remove_prefix(end + 1u);
    }

    return out;
}

auto blank_prompt(const api::Session& api, util::alloc::Default alloc) noexcept(false) -> PasswordPrompt
{
    return PasswordPrompt{util::pmr::construct<PasswordPromptPrivate>(alloc, api, "")};
}
} // namespace

Bip39::Bip39(const api::Crypto& crypto) noexcept
    : crypto::Bip39()
    , crypto_(crypto)
{}

auto Bip39::CheckPhrase(SeedStyle style, Language lang, const base::Secret& phrase,
                        std::string& reason) const noexcept -> bool
{
    try {
        reason.clear();
        const auto ok = [&] {
            switch (style) {
            case SeedStyle::BIP39:
                return check_bip39(lang, phrase.Bytes(), reason);
            case SeedStyle::PKT:
                return check_keepstone(lang, phrase.Bytes(), reason);
            case SeedStyle::BIP32:
            case SeedStyle::Error:
            default:
                reason = "unsupported type";
                return false;
            }
        }();

        if (false == ok) { log_error(reason); }

        return ok;
    } catch (const std::exception& e) {
        reason = e.what();
        log_error(reason);

        return false;
    }
}

auto Bip39::check_bip39(Language lang, std::string_view phrase, std::string& reason) const noexcept(false)
    -> bool
{
    const auto indexes = strict_indexes(lang, phrase, reason);

    if (false == indexes.has_value()) { return false; }

    const auto count = indexes->size();

    if ((count < 12u) || (count > 24u) || (0u != (count % 3u))) {
        reason = "incorrect number of words: " + std::to_string(count);

        return false;
    }

    // Every three words carry 32 bits of entropy and one checksum bit.
    const auto total = count * bits_per_word;
    const auto check_bits = count / 3u;
    const auto size = (total - check_bits) / 8u;
    auto buffer = factory::Secret(size);
    auto entropy = bytes(buffer);

    for (auto i = std::size_t{0}; i < total - check_bits; ++i) {
        if (0u != ((*indexes)[i / bits_per_word] & (1u << (10u - (i % bits_per_word))))) {
            set_msb_bit(entropy, i);
        }
    }

    auto digest = std::array<std::byte, sha256_size>{};
    auto hasher = crypto_.Hash().HasherBasic(HashType::Sha256, util::alloc::Default{});

    if (false == hasher(buffer.Bytes(), util::preallocated(digest.size(), digest.data()))) {
        fail("failed to calculate checksum");
    }

    for (auto i = std::size_t{0}; i < check_bits; ++i) {
        const auto bit = total - check_bits + i;
        const auto carried = 0u != ((*indexes)[bit / bits_per_word] & (1u << (10u - (bit % bits_per_word))));

        if (carried != msb_bit(digest, i)) {
            reason = "checksum failure";

            return false;
        }
    }

    return true;
}

auto Bip39::check_keepstone(Language lang, std::string_view phrase, std::string& reason) const noexcept(false)
    -> bool
{
    const auto strict = strict_indexes(lang, phrase, reason);

    if (false == strict.has_value()) { return false; }

    auto indexes = Indexes{strict->begin(), strict->end()};

    if (keepstone_words != indexes.size()) {
        reason = "incorrect number of words: " + std::to_string(indexes.size());

        return false;
    }

    try {
        [[maybe_unused]] const auto block = keepstone_block(indexes);
    } catch (const std::runtime_error& e) {
        reason = e.what();

        return false;
    }

    return true;
}

auto Bip39::encode_words(const Indexes& indexes, Language lang, base::Secret& phrase) noexcept(false) -> void
{
    const auto list = word_list(lang);
    auto length = std::size_t{0};

    for (const auto index : indexes) {
        if (index >= dictionary_size) { fail("invalid dictionary index " + std::to_string(index)); }

        length += list[index].size() + 1u;
    }

    // Built in locked memory at its final size, so no partial copy of the phrase is left behind.
    auto text = factory::Secret(std::max(length, std::size_t{1}) - 1u);
    auto* out = static_cast<char*>(text.data());

    for (auto i = std::size_t{0}; i < indexes.size(); ++i) {
        const auto word = list[indexes[i]];

        if (0u < i) { *out++ = ' '; }

        out = std::copy(word.begin(), word.end(), out);
    }

    phrase.AssignText(text.Bytes());
}

auto Bip39::entropy_to_words_bip39(const api::Session& api, const base::Secret& entropy, Language lang,
                                   base::Secret& phrase, util::alloc::Strategy alloc) const noexcept(false)
    -> void
{
    const auto size = entropy.size();

    switch (size) {
    case 16u:
    case 20u:
    case 24u:
    case 28u:
    case 32u:
        break;
    default:
        fail("invalid entropy size: " + std::to_string(size));
    }

    const auto total = (8u * size) + ((8u * size) / 32u);

    if (0u != ((total / bits_per_word) % 3u)) { fail("unable to calculate word count"); }
    if (0u != (total % bits_per_word)) { fail("unable to calculate check bits"); }

    auto buffer = api.Factory().Secret(size + sha256_size);
    auto data = bytes(buffer);
    std::memcpy(data.data(), entropy.data(), size);
    auto hasher = crypto_.Hash().HasherBasic(HashType::Sha256, alloc.work);

    if (false == hasher(entropy.Bytes(), util::preallocated(sha256_size, data.data() + size))) {
        fail("failed to calculate checksum");
    }

    auto indexes = Indexes{alloc.work};

    for (auto group = std::size_t{0}; group < total / bits_per_word; ++group) {
        auto index = std::size_t{0};

        for (auto k = std::size_t{0}; k < bits_per_word; ++k) {
            const auto bit = (group * bits_per_word) + k;

            if (bit >= 8u * data.size()) { fail("encode error"); }

            index = (index << 1u) | (msb_bit(data, bit) ? 1u : 0u);
        }

        if (index >= dictionary_size) { fail("assertion failure"); }

        indexes.emplace_back(index);
    }

    encode_words(indexes, lang, phrase);
}

auto Bip39::entropy_to_words_keepstone(const api::Session& api, const base::Secret& entropy, Language lang,
                                       base::Secret& phrase, util::alloc::Strategy alloc) const
    noexcept(false) -> void
{
    if (keepstone_payload_size != entropy.size()) {
        fail("invalid entropy size: " + std::to_string(entropy.size()));
    }

    // Version 0, not masked: byte 0 and the checksum byte start at zero.
    auto buffer = api.Factory().Secret(keepstone_block_size);
    auto block = bytes(buffer);
    std::memcpy(block.data() + 2u, entropy.data(), keepstone_payload_size);
    block[1] = keepstone_checksum(block);
    auto indexes = Indexes{alloc.work};

    for (auto i = std::size_t{0}; i < keepstone_words; ++i) {
        auto index = std::size_t{0};

        for (auto k = std::size_t{0}; k < bits_per_word; ++k) {
            if (lsb_bit(block, (i * bits_per_word) + k)) { index |= (std::size_t{1} << k); }
        }

        indexes.emplace_back(index);
    }

    if (keepstone_words != indexes.size()) { fail("assertion failure"); }

    encode_words(indexes, lang, phrase);
}

auto Bip39::keepstone_block(const Indexes& indexes) const noexcept(false) -> base::Secret
{
    if (keepstone_words != indexes.size()) { fail("assertion failure"); }

    auto out = factory::Secret(keepstone_block_size);
    auto block = bytes(out);

    // The first word holds the least significant bits; the top three bits of the block stay zero.
    for (auto i = std::size_t{0}; i < keepstone_words; ++i) {
        for (auto k = std::size_t{0}; k < bits_per_word; ++k) {
            if (0u != (indexes[i] & (std::size_t{1} << k))) { set_lsb_bit(block, (i * bits_per_word) + k); }
        }
    }

    const auto flags = std::to_integer<unsigned>(block[0]);

    if (const auto version = (flags >> 1u) & 0x0fu; 0u != version) {
        fail("unsupported version: " + std::to_string(version));
    }

    const auto carried = block[1];

    if (carried != keepstone_checksum(block)) { fail("checksum failure"); }

    block[1] = carried;

    return out;
}

auto Bip39::keepstone_checksum(std::span<std::byte> block) const noexcept(false) -> std::byte
{
    if (keepstone_block_size != block.size()) { fail("invalid preimage size"); }

    block[0] &= std::byte{0x1f};
    block[1] = std::byte{0x00};
    auto digest = std::array<std::byte, 32>{};
    auto hasher = crypto_.Hash().HasherBasic(HashType::Blake2b256, util::alloc::Default{});

    if (false == hasher({reinterpret_cast<const char*>(block.data()), block.size()},
                        util::preallocated(digest.size(), digest.data()))) {
        fail("failed to calculate checksum");
    }

    return digest[0];
}

auto Bip39::NormalizePassphrase(const base::Secret& input, base::Secret& output) const noexcept -> bool
{
    return nfkd(input.Bytes(), false, output);
}

auto Bip39::NormalizePhrase(const base::Secret& input, base::Secret& output) const noexcept -> bool
{
    if (const auto size = input.size(); size > longest_phrase()) {
        util::LogError()(std::source_location::current())("refused a recovery phrase of ")(
            size)(" bytes; the longest phrase has ")(longest_phrase())
            .Flush();

        return false;
    }

    return nfkd(input.Bytes(), true, output);
}

auto Bip39::SeedToWords(const api::Session& api, const base::Secret& entropy, SeedStyle style, Language lang,
                        base::Secret& phrase, util::alloc::Strategy alloc) const noexcept -> bool
{
    try {
        switch (style) {
        case SeedStyle::BIP39:
            entropy_to_words_bip39(api, entropy, lang, phrase, alloc);
            break;
        case SeedStyle::PKT:
            entropy_to_words_keepstone(api, entropy, lang, phrase, alloc);
            break;
        case SeedStyle::BIP32:
        case SeedStyle::Error:
        default:
            fail("unsupported seed style");
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Bip39::tokenize(Language lang, std::string_view phrase, util::alloc::Strategy alloc) noexcept(false)
    -> Indexes
{
    const auto list = bip39::words(lang);
    auto out = Indexes{alloc.work};

    while (false == phrase.empty()) {
        const auto end = phrase.find(' ');

        if (const auto index = find_word(list, phrase.substr(0u, end)); index.has_value()) {
            out.emplace_back(*index);
        }

        if (std::string_view::npos == end) { break; }

        phrase.remove_prefix(end + 1u);
    }

    return out;
}

auto Bip39::words_to_root_bip39(const base::Secret& phrase, const base::Secret& passphrase,
                                base::Secret& seed) const noexcept -> bool
{
    constexpr auto prefix = std::string_view{"mnemonic"};
    auto salt = factory::Secret(prefix.size() + passphrase.size());
    auto* out = static_cast<char*>(salt.data());
    out = std::copy(prefix.begin(), prefix.end(), out);
    std::copy(passphrase.Bytes().begin(), passphrase.Bytes().end(), out);

    if (false == crypto_.Hash().PKCS5_PBKDF2_HMAC(phrase.Bytes(), salt.Bytes(), pbkdf2_iterations,
                                                  HashType::Sha512, bip39_seed_size,
                                                  seed.WriteInto(base::Secret::Mode::Binary))) {
        log_error("failed to derive seed");

        return false;
    }

    return true;
}

auto Bip39::words_to_root_keepstone(const api::Session& api, Language lang, const base::Secret& phrase,
                                    const base::Secret& passphrase, base::Secret& seed,
                                    std::optional<Time>& created, util::alloc::Strategy alloc) const
    noexcept(false) -> bool
{
    const auto indexes = tokenize(lang, phrase.Bytes(), alloc);

    if (keepstone_words != indexes.size()) {
        log_error("incorrect number of words: " + std::to_string(indexes.size()));

        return false;
    }

    auto buffer = keepstone_block(indexes);
    auto block = bytes(buffer);
    auto payload = block.subspan(2u);

    if (0 != (std::to_integer<unsigned>(block[0]) & 1u)) {
        if (0u == passphrase.size()) {
            log_error("passphrase required but not provided");

            return false;
        }

        const auto key = api.Crypto().Symmetric().Key(
            passphrase, keepstone_salt, keepstone_operations, keepstone_difficulty, keepstone_parallel,
            keepstone_payload_size, symmetric::Source::Argon2id, alloc.work);
        auto mask = api.Factory().Secret(0u);

        if (false == key.RawKey(mask, blank_prompt(api, alloc.work))) { fail("assertion failure"); }
        if (keepstone_payload_size != mask.size()) { fail("assertion failure"); }

        const auto* bits = static_cast<const std::byte*>(mask.data());

        for (auto i = std::size_t{0}; i < payload.size(); ++i) {
            payload[i] ^= bits[i];
        }
    }

    seed.Assign(payload.data(), payload.size());
    created =
        bip39::decode_birth_date({reinterpret_cast<const char*>(payload.data()), keepstone_birthday_size});

    return true;
}

auto Bip39::WordsToSeed(const api::Session& api, SeedStyle style, Language lang, const base::Secret& phrase,
                        const base::Secret& passphrase, base::Secret& seed, std::optional<Time>& created,
                        util::alloc::Strategy alloc) const noexcept -> bool
{
    // Only a keepstone phrase carries a birthday.
    created.reset();

    try {
        switch (style) {
        case SeedStyle::BIP39:
            return words_to_root_bip39(phrase, passphrase, seed);
        case SeedStyle::PKT:
            return words_to_root_keepstone(api, lang, phrase, passphrase, seed, created, alloc);
        case SeedStyle::BIP32:
        case SeedStyle::Error:
        default:
            log_error("unsupported type");
            return false;
        }
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}
} // namespace kessal::crypto::implementation

namespace kessal::factory
{
auto Bip39(const api::Crypto& crypto) noexcept -> std::unique_ptr<crypto::Bip39>
{
    return std::make_unique<crypto::implementation::Bip39>(crypto);
}
} // namespace kessal::factory
