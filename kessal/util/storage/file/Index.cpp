#include "kessal/util/storage/file/Index.hpp"

#include <boost/endian/conversion.hpp>

#include <cstring>
#include <source_location>
#include <stdexcept>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util::storage::file
{
namespace
{
auto encode(std::uint64_t position, std::uint64_t size, std::byte* out) noexcept -> void
{
    boost::endian::store_little_u64(reinterpret_cast<unsigned char*>(out), position);
    boost::endian::store_little_u64(reinterpret_cast<unsigned char*>(out) + 8, size);
}
} // namespace

auto Index::Serialize(Writer&& out) const noexcept -> bool
{
    auto buffer = out.Reserve(serialized_size_);

    if (false == buffer.IsValid(serialized_size_)) {
        LogError()(std::source_location::current())("insufficient space for serialization").Flush();

        return false;
    }

    encode(position_, size_, buffer.data());

    return true;
}

auto Index::Serialize() const noexcept -> FixedByteArray<serialized_size_>
{
    auto out = FixedByteArray<serialized_size_>{};
    encode(position_, size_, static_cast<std::byte*>(out.data()));

    return out;
}

auto Index::Deserialize(std::string_view bytes) noexcept(false) -> void
{
    if ((nullptr == bytes.data()) || bytes.empty()) { throw std::runtime_error{"invalid byte range"}; }

    if (bytes.size() < serialized_size_) { throw std::runtime_error{"wrong size for byte range"}; }

    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    position_ = boost::endian::load_little_u64(in);
    size_ = boost::endian::load_little_u64(in + 8);
}
} // namespace kessal::util::storage::file
