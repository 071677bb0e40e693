#include "kessal/blockchain/block/Header.hpp"

#include <utility>

#include "kessal/blockchain/block/Header.internal.hpp"
#include "kessal/blockchain/style/txo/block/Header.hpp"
#include "kessal/blockchain/style/txo/block/Header.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::block::internal
{
auto Header::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Header::asBitcoin() const noexcept -> const style::txo::block::internal::Header&
{
    return style::txo::block::internal::Header::Blank();
}

auto Header::asBitcoinPublic() const noexcept -> const style::txo::block::Header&
{
    return style::txo::block::Header::Blank();
}

auto Header::asBitcoin() noexcept -> style::txo::block::internal::Header&
{
    return style::txo::block::internal::Header::Blank();
}

auto Header::asBitcoinPublic() noexcept -> style::txo::block::Header&
{
    return const_cast<style::txo::block::Header&>(style::txo::block::Header::Blank());
}

auto Header::clone(allocator_type alloc) const noexcept(false) -> Header*
{
    return util::pmr::construct<Header>(alloc);
}

auto Header::Serialize(const api::Session&, Serialization, Writer&&) const noexcept -> bool
{
    return false;
}

auto Header::SerializeNative(const api::Session&, Writer&&) const noexcept -> bool
{
    return false;
}
} // namespace kessal::blockchain::block::internal

namespace kessal::blockchain::style::txo::block::internal
{
auto Header::Blank() noexcept -> Header&
{
    static auto blank = Header{{}};

    return blank;
}

auto Header::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Header::clone(allocator_type alloc) const noexcept(false) -> blockchain::block::internal::Header*
{
    return util::pmr::construct<Header>(alloc);
}
} // namespace kessal::blockchain::style::txo::block::internal

namespace kessal::blockchain::style::txo::block
{
auto Header::Blank() noexcept -> const Header&
{
    static const auto blank = Header{util::pmr::construct<internal::Header>({}), {}};

    return blank;
}
} // namespace kessal::blockchain::style::txo::block

namespace kessal::blockchain::block
{
Header::Header(allocator_type alloc) noexcept(false)
    : allocator_(alloc)
    , imp_(util::pmr::construct<internal::Header>(alloc))
{}

Header::Header(internal::Header* imp, allocator_type alloc) noexcept(false)
    : allocator_(alloc)
    , imp_(util::pmr::accept(imp, alloc))
{}

Header::Header(const Header& rhs, allocator_type alloc) noexcept(false)
    : Header(rhs.imp_->clone(alloc), alloc)
{}

Header::Header(Header&& rhs) noexcept(false)
    : allocator_(rhs.allocator_)
    , imp_(std::exchange(rhs.imp_, util::pmr::construct<internal::Header>(rhs.allocator_)))
{}

Header::Header(Header&& rhs, allocator_type alloc) noexcept(false)
    : Header(alloc)
{
    util::pmr::do_swap(this, &rhs, imp_, rhs.imp_);
}

auto Header::operator=(const Header& rhs) noexcept(false) -> Header&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Header::operator=(Header&& rhs) noexcept(false) -> Header&
{
    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

Header::~Header()
{
    util::pmr::internal::destroy(std::exchange(imp_, nullptr));
}

auto Header::swap(Header& rhs) noexcept(false) -> void
{
    util::pmr::do_swap(this, &rhs, imp_, rhs.imp_);
}

auto Header::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Header::asBitcoin() const& noexcept -> const style::txo::block::Header&
{
    return imp_->asBitcoinPublic();
}

auto Header::Hash() const noexcept -> const block::Hash&
{
    return imp_->Hash();
}

auto Header::Height() const noexcept -> block::Height
{
    return imp_->Height();
}

auto Header::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}

auto Header::ParentHash() const noexcept -> const block::Hash&
{
    return imp_->ParentHash();
}

auto Header::Position() const noexcept -> block::Position
{
    return imp_->Position();
}

auto Header::Print() const noexcept -> std::string
{
    return imp_->Print();
}

auto Header::Serialize(const api::Session& api, Serialization form, Writer&& out) const noexcept -> bool
{
    return imp_->Serialize(api, form, std::move(out));
}

auto Header::Timestamp() const noexcept -> Time
{
    return imp_->Timestamp();
}

auto Header::Type() const noexcept -> type::Type
{
    return imp_->Type();
}

auto Header::Valid(const api::Session& api) const noexcept -> bool
{
    return imp_->Valid(api);
}

auto Header::Value(const api::Session& api) const noexcept -> base::Amount
{
    return imp_->Value(api);
}

auto Header::Work() const noexcept -> blockchain::Work
{
    return imp_->Work();
}
} // namespace kessal::blockchain::block
