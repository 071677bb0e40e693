#include "kessal/base/ByteArray.hpp"

#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/base/ByteArrayPrivate.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::base
{
namespace
{
auto make_private(ByteArray::allocator_type alloc) -> ByteArrayPrivate*
{
    return util::pmr::construct<ByteArrayPrivate>(alloc);
}

auto adopt(std::unique_ptr<ByteArrayPrivate, util::pmr::Deleter>& imp, ByteArray::allocator_type alloc)
    -> ByteArrayPrivate*
{
    if (!imp) { util::broken_invariant("an implementation is given"); }

    return util::pmr::accept_unique(imp, alloc).release();
}
} // namespace

ByteArray::ByteArray(allocator_type alloc)
    : Allocated(alloc)
    , imp_(make_private(alloc))
{}

ByteArray::ByteArray(std::uint8_t value, allocator_type alloc)
    : ByteArray(alloc)
{
    imp_->Assign(&value, sizeof(value));
}

ByteArray::ByteArray(std::uint32_t value, allocator_type alloc)
    : ByteArray(alloc)
{
    *this += value;
}

ByteArray::ByteArray(std::size_t size, const void* data, allocator_type alloc)
    : ByteArray(alloc)
{
    imp_->Assign(data, size);
}

ByteArray::ByteArray(std::string_view bytes, allocator_type alloc)
    : ByteArray(bytes.size(), bytes.data(), alloc)
{}

ByteArray::ByteArray(const util::HexType&, std::string_view hex, allocator_type alloc)
    : ByteArray(alloc)
{
    if (false == imp_->DecodeHex(hex)) { throw std::invalid_argument{"unable to decode input as hex"}; }
}

ByteArray::ByteArray(const Data& rhs, allocator_type alloc)
    : ByteArray(rhs.size(), rhs.data(), alloc)
{}

ByteArray::ByteArray(std::unique_ptr<ByteArrayPrivate, util::pmr::Deleter> imp, allocator_type alloc)
    : Allocated(alloc)
    , imp_(adopt(imp, alloc))
{}

ByteArray::ByteArray(const ByteArray& rhs, allocator_type alloc)
    : Allocated(alloc)
    , imp_(util::pmr::construct<ByteArrayPrivate>(alloc, *rhs.imp_))
{}

ByteArray::ByteArray(ByteArray&& rhs)
    : Allocated(rhs.get_allocator())
    , imp_(std::exchange(rhs.imp_, make_private(rhs.get_allocator())))
{}

ByteArray::ByteArray(ByteArray&& rhs, allocator_type alloc)
    : Allocated(alloc)
    , imp_(nullptr)
{
    if (util::pmr::same_resource(rhs.get_allocator(), alloc)) {
        imp_ = std::exchange(rhs.imp_, make_private(rhs.get_allocator()));
    } else {
        imp_ = util::pmr::construct<ByteArrayPrivate>(alloc, *rhs.imp_);
    }
}

auto ByteArray::operator=(const ByteArray& rhs) -> ByteArray&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto ByteArray::operator=(ByteArray&& rhs) -> ByteArray&
{
    if (this == &rhs) { return *this; }

    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

auto ByteArray::FromBytes(std::initializer_list<std::byte> bytes, allocator_type alloc) -> ByteArray
{
    return ByteArray{bytes.size(), std::data(bytes), alloc};
}

auto ByteArray::asHex() const -> std::string
{
    return imp_->asHex();
}

auto ByteArray::asHex(allocator_type alloc) const -> std::pmr::string
{
    return imp_->asHex(alloc);
}

auto ByteArray::Assign(const Data& source) -> bool
{
    return imp_->Assign(source.data(), source.size());
}

auto ByteArray::Assign(std::string_view source) -> bool
{
    return imp_->Assign(source);
}

auto ByteArray::Assign(const void* data, std::size_t size) -> bool
{
    return imp_->Assign(data, size);
}

auto ByteArray::Bytes() const noexcept -> std::string_view
{
    return imp_->Bytes();
}

auto ByteArray::clear() -> void
{
    imp_->clear();
}

auto ByteArray::Concatenate(std::string_view data) -> bool
{
    return imp_->Concatenate(data);
}

auto ByteArray::Concatenate(const void* data, std::size_t size) -> bool
{
    return imp_->Concatenate(data, size);
}

auto ByteArray::data() const -> const void*
{
    return imp_->data();
}

auto ByteArray::data() -> void*
{
    return imp_->data();
}

auto ByteArray::DecodeHex(std::string_view hex) -> bool
{
    return imp_->DecodeHex(hex);
}

auto ByteArray::empty() const -> bool
{
    return imp_->empty();
}

auto ByteArray::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    return imp_->Extract(amount, output, position);
}

auto ByteArray::Extract(std::uint8_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto ByteArray::Extract(std::uint16_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto ByteArray::Extract(std::uint32_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto ByteArray::Extract(std::uint64_t& output, std::size_t position) const -> bool
{
    return imp_->Extract(output, position);
}

auto ByteArray::get() const -> std::span<const std::byte>
{
    return imp_->get();
}

auto ByteArray::get() -> std::span<std::byte>
{
    return imp_->get();
}

auto ByteArray::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto ByteArray::IsNull() const -> bool
{
    return imp_->IsNull();
}

auto ByteArray::operator+=(const Data& rhs) -> ByteArray&
{
    imp_->Concatenate(rhs.data(), rhs.size());

    return *this;
}

auto ByteArray::operator+=(std::string_view rhs) -> ByteArray&
{
    imp_->Concatenate(rhs);

    return *this;
}

auto ByteArray::operator+=(std::uint8_t rhs) -> ByteArray&
{
    imp_->Concatenate(&rhs, sizeof(rhs));

    return *this;
}

auto ByteArray::operator+=(std::uint32_t rhs) -> ByteArray&
{
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(rhs >> 24u),
                                  static_cast<std::uint8_t>(rhs >> 16u), static_cast<std::uint8_t>(rhs >> 8u),
                                  static_cast<std::uint8_t>(rhs)};
    imp_->Concatenate(bytes, sizeof(bytes));

    return *this;
}

auto ByteArray::Randomize(std::size_t size) -> bool
{
    return imp_->Randomize(size);
}

auto ByteArray::resize(std::size_t size) -> bool
{
    return imp_->resize(size);
}

auto ByteArray::size() const -> std::size_t
{
    return imp_->size();
}

auto ByteArray::swap(ByteArray& rhs) noexcept -> void
{
    if (false == util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        util::broken_invariant("both sides use the same memory resource");
    }

    std::swap(imp_, rhs.imp_);
}

auto ByteArray::WriteInto() -> Writer
{
    return imp_->WriteInto();
}

ByteArray::~ByteArray()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::base
