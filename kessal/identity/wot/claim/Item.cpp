#include "kessal/identity/wot/claim/Item.hpp"

#include <exception>
#include <set>
#include <source_location>
#include <utility>

#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Item.internal.hpp"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::identity::wot::claim::internal
{
Item::Item(Claim claim, allocator_type alloc) noexcept(false)
    : util::pmr::Allocated(alloc)
    , claim_(std::move(claim), alloc)
{}

Item::Item(const Item& rhs, allocator_type alloc) noexcept(false)
    : util::pmr::Allocated(alloc)
    , claim_(rhs.claim_, alloc)
{}

auto Item::clone(allocator_type alloc) const noexcept(false) -> Item*
{
    return util::pmr::construct<Item>(alloc, *this);
}

auto Item::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
} // namespace kessal::identity::wot::claim::internal

namespace kessal::identity::wot::claim
{
ItemPrivate::ItemPrivate(Claim claim, allocator_type alloc) noexcept(false)
    : internal::Item(std::move(claim), alloc)
{}

ItemPrivate::ItemPrivate(const ItemPrivate& rhs, allocator_type alloc) noexcept(false)
    : internal::Item(rhs, alloc)
{}

auto ItemPrivate::clone(allocator_type alloc) const noexcept(false) -> internal::Item*
{
    return util::pmr::construct<ItemPrivate>(alloc, *this);
}

auto ItemPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto ItemPrivate::Serialize(protobuf::ContactItem& output, bool withIDs) const noexcept -> bool
{
    try {
        output.set_version(claim_.Version());

        if (withIDs) { write_identifier(claim_.ID(), *output.mutable_id()); }

        output.set_type(translate(claim_.Type()));
        output.set_value(std::string{claim_.Value()});
        output.set_start(to_seconds(claim_.Start()));
        output.set_end(to_seconds(claim_.Stop()));
        claim_.for_each_attribute([&](Attribute a) { output.add_attribute(translate(a)); });

        return true;
    } catch (...) {
        return false;
    }
}

Item::Item(internal::Item* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Item::Item(allocator_type alloc) noexcept(false)
    : Item(util::pmr::construct<internal::Item>(alloc, Claim{alloc}))
{}

Item::Item(const Item& rhs, allocator_type alloc) noexcept(false)
    : Item(rhs.imp_->clone(alloc))
{}

Item::Item(Item&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Item::operator=(const Item& rhs) noexcept(false) -> Item&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Item::operator=(Item&& rhs) noexcept(false) -> Item&
{
    if (this == &rhs) { return *this; }

    if ((nullptr != rhs.imp_) && util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

auto Item::Add(Attribute attribute) noexcept -> void
{
    imp_->asClaim().Add(attribute);
}

auto Item::asClaim() const noexcept -> const Claim&
{
    return imp_->asClaim();
}

auto Item::CompareExact(const Item& rhs) const noexcept -> bool
{
    return asClaim().CompareExact(rhs.asClaim());
}

auto Item::CreateModified(std::optional<std::string_view> value, std::optional<std::string_view> subtype,
                          std::optional<Time> start, std::optional<Time> end, allocator_type alloc) const
    noexcept(false) -> Item
{
    return factory::ContactItem(asClaim().CreateModified(value, subtype, start, end, alloc), {alloc, alloc});
}

auto Item::End() const noexcept -> Time
{
    return asClaim().Stop();
}

auto Item::for_each_attribute(std::function<void(Attribute)> callback) const noexcept -> void
{
    asClaim().for_each_attribute(std::move(callback));
}

auto Item::get_allocator() const noexcept -> allocator_type
{
    return imp_->get_allocator();
}

auto Item::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Item::HasAttribute(Attribute attribute) const noexcept -> bool
{
    return asClaim().HasAttribute(attribute);
}

auto Item::ID() const noexcept -> const identifier::Generic&
{
    return asClaim().ID();
}

auto Item::Internal() const noexcept -> const internal::Item&
{
    return *imp_;
}

auto Item::Internal() noexcept -> internal::Item&
{
    return *imp_;
}

auto Item::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}

auto Item::Remove(Attribute attribute) noexcept -> void
{
    imp_->asClaim().Remove(attribute);
}

auto Item::Section() const noexcept -> SectionType
{
    return asClaim().Section();
}

auto Item::Serialize(protobuf::ContactItem& output, bool withIDs) const noexcept -> bool
{
    return imp_->Serialize(output, withIDs);
}

auto Item::Serialize(Writer&& destination, bool withIDs) const noexcept -> bool
{
    try {
        auto record = protobuf::ContactItem{};

        return imp_->Serialize(record, withIDs) && protobuf::write(record, std::move(destination));
    } catch (...) {
        return false;
    }
}

auto Item::SetVersion(std::uint32_t version) noexcept -> void
{
    imp_->asClaim().SetVersion(version);
}

auto Item::Start() const noexcept -> Time
{
    return asClaim().Start();
}

auto Item::Subtype() const noexcept -> std::string_view
{
    return asClaim().Subtype();
}

auto Item::Type() const noexcept -> ClaimType
{
    return asClaim().Type();
}

auto Item::Value() const noexcept -> std::string_view
{
    return asClaim().Value();
}

auto Item::Version() const noexcept -> std::uint32_t
{
    return asClaim().Version();
}

Item::~Item()
{
    util::pmr::Deleter{}(imp_);
}

auto operator==(const Item& lhs, const Item& rhs) noexcept -> bool
{
    return lhs.ID() == rhs.ID();
}
} // namespace kessal::identity::wot::claim

namespace kessal::factory
{
auto ContactItem(const protobuf::ContactItem& serialized, const identity::wot::Claimant& claimant,
                 identity::wot::claim::SectionType section, util::alloc::Strategy alloc) noexcept
    -> identity::wot::claim::Item
{
    return ContactItem(Claim(claimant, section, serialized, alloc), alloc);
}

auto ContactItem(identity::wot::Claim claim, util::alloc::Strategy alloc) noexcept
    -> identity::wot::claim::Item
{
    try {
        return identity::wot::claim::Item{
            util::pmr::construct<identity::wot::claim::ItemPrivate>(alloc.result, std::move(claim))};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return identity::wot::claim::Item{alloc.result};
    }
}
} // namespace kessal::factory
