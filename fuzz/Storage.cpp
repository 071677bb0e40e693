// What the storage layer reads back from its drivers: object keys (first byte even) and bulk-file index
// entries (first byte odd). Each read value writes back to the bytes it was read from.

#include <string>
#include <variant>

#include "fuzz/Common.hpp"
#include "kessal/core/Hash.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/file/Index.hpp"

namespace
{
namespace storage = kessal::util::storage;

auto lower(std::string_view text) -> std::string
{
    auto out = std::string{text};

    for (auto& c : out) {
        if (('A' <= c) && ('Z' >= c)) { c = static_cast<char>(c - 'A' + 'a'); }
    }

    return out;
}

auto key(std::string_view input) -> void
{
    const auto read = storage::read(input);
    auto written = std::string{};
    storage::write(read, written);

    if (std::holds_alternative<std::monostate>(read)) {
        // Only a text too short for a hash reads as blank.
        fuzz::require(input.size() < kessal::Hash::Size);
        fuzz::require(storage::blank_key_ == written);
        fuzz::require(false == storage::is_valid(read));

        return;
    }

    if (const auto* hash = std::get_if<kessal::Hash>(&read); nullptr != hash) {
        fuzz::require(kessal::Hash::Size == written.size());

        if (kessal::Hash::Size == input.size()) {
            fuzz::require(input == written);
        } else {
            // 64 hexadecimal digits, in either case.
            fuzz::require(2u * kessal::Hash::Size == input.size());
            fuzz::require(lower(input) == storage::to_string(read));
        }
    } else {
        fuzz::require(input == written);
        fuzz::require(input == storage::to_string(read));
    }

    // What was written reads back as the same key.
    fuzz::require(storage::read(written) == read);
}

auto index(std::string_view input) -> void
{
    auto entry = storage::file::Index{7u, 9u};

    try {
        entry.Deserialize(input);
    } catch (const std::runtime_error&) {
        // A refused input leaves the entry as it was.
        fuzz::require(input.size() < storage::file::Index::serialized_size_);
        fuzz::require(storage::file::Index{7u, 9u} == entry);

        return;
    }

    fuzz::require(input.size() >= storage::file::Index::serialized_size_);
    const auto bytes = entry.Serialize();
    fuzz::require(input.substr(0u, bytes.size()) == bytes.Bytes());
    auto again = storage::file::Index{};
    again.Deserialize(bytes.Bytes());
    fuzz::require(again == entry);
    fuzz::require((0u == entry.ItemSize()) == entry.empty());
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto input = fuzz::text(data + 1, size - 1u);

    if (0u == (data[0] & 1u)) {
        key(input);
    } else {
        index(input);
    }

    return 0;
}
