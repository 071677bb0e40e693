#include "kessal/identity/wot/Claim.hpp"

#include <exception>
#include <set>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/Claim.internal.hpp"
#include "kessal/identity/wot/ClaimPrivate.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Item.internal.hpp"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::identity::wot
{
auto copy(const Claimant& claimant, util::alloc::Default alloc) noexcept(false) -> Claimant
{
    if (0u == claimant.index()) { return Claimant{std::in_place_index<0>, std::get<0>(claimant), alloc}; }

    return Claimant{std::in_place_index<1>, std::get<1>(claimant), alloc};
}

auto get_identifier(const Claimant& claimant) noexcept -> const identifier::Generic&
{
    if (0u == claimant.index()) { return std::get<0>(claimant); }

    return std::get<1>(claimant);
}
} // namespace kessal::identity::wot

namespace kessal::identity::wot::internal
{
auto Claim::Claimant() const noexcept -> const wot::Claimant&
{
    static const auto blank = wot::Claimant{identifier::Nym{}};

    return blank;
}

auto Claim::clone(allocator_type alloc) const noexcept(false) -> Claim*
{
    return util::pmr::construct<Claim>(alloc);
}

auto Claim::CreateModified(std::optional<std::string_view>, std::optional<std::string_view>,
                           std::optional<Time>, std::optional<Time>, allocator_type alloc) const
    noexcept(false) -> Claim*
{
    return util::pmr::construct<Claim>(alloc);
}

auto Claim::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Claim::ID() const noexcept -> const identifier::Generic&
{
    return identifier::Generic::Null();
}
} // namespace kessal::identity::wot::internal

namespace kessal::identity::wot
{
Claim::Claim(internal::Claim* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Claim::Claim(allocator_type alloc) noexcept(false)
    : Claim(util::pmr::construct<internal::Claim>(alloc))
{}

Claim::Claim(const Claim& rhs, allocator_type alloc) noexcept(false)
    : Claim(rhs.imp_->clone(alloc))
{}

Claim::Claim(Claim&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Claim::Claim(Claim&& rhs, allocator_type alloc) noexcept(false)
    : imp_(util::pmr::accept(std::exchange(rhs.imp_, nullptr), alloc))
{}

auto Claim::operator=(const Claim& rhs) noexcept(false) -> Claim&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Claim::operator=(Claim&& rhs) noexcept(false) -> Claim&
{
    if (this == &rhs) { return *this; }

    if ((nullptr != rhs.imp_) && util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

auto Claim::Add(Attribute attribute) noexcept -> void
{
    imp_->Add(attribute);
}

auto Claim::Claimant() const noexcept -> const wot::Claimant&
{
    return imp_->Claimant();
}

auto Claim::CompareExact(const Claim& rhs) const noexcept -> bool
{
    if (ID() != rhs.ID()) { return false; }

    auto lhsSet = std::set<Attribute>{};
    auto rhsSet = std::set<Attribute>{};
    for_each_attribute([&](Attribute a) { lhsSet.emplace(a); });
    rhs.for_each_attribute([&](Attribute a) { rhsSet.emplace(a); });

    return lhsSet == rhsSet;
}

auto Claim::CreateModified(std::optional<std::string_view> value, std::optional<std::string_view> subtype,
                           std::optional<Time> start, std::optional<Time> end, allocator_type alloc) const
    noexcept(false) -> Claim
{
    return Claim{imp_->CreateModified(value, subtype, start, end, alloc)};
}

auto Claim::for_each_attribute(std::function<void(Attribute)> callback) const noexcept -> void
{
    imp_->for_each_attribute(callback);
}

auto Claim::get_allocator() const noexcept -> allocator_type
{
    return imp_->get_allocator();
}

auto Claim::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Claim::HasAttribute(Attribute attribute) const noexcept -> bool
{
    return imp_->HasAttribute(attribute);
}

auto Claim::ID() const noexcept -> const identifier::Generic&
{
    return imp_->ID();
}

auto Claim::Internal() const noexcept -> const internal::Claim&
{
    return *imp_;
}

auto Claim::Internal() noexcept -> internal::Claim&
{
    return *imp_;
}

auto Claim::IsValid() const noexcept -> bool
{
    return imp_->IsValid();
}

auto Claim::Remove(Attribute attribute) noexcept -> void
{
    imp_->Remove(attribute);
}

auto Claim::Section() const noexcept -> SectionType
{
    return imp_->Section();
}

auto Claim::Serialize(protobuf::Claim& output) const noexcept -> void
{
    imp_->Serialize(output);
}

auto Claim::Serialize(Writer&& destination) const noexcept -> bool
{
    return imp_->Serialize(std::move(destination));
}

auto Claim::SetVersion(std::uint32_t version) noexcept -> void
{
    imp_->SetVersion(version);
}

auto Claim::Start() const noexcept -> Time
{
    return imp_->Start();
}

auto Claim::Stop() const noexcept -> Time
{
    return imp_->Stop();
}

auto Claim::Subtype() const noexcept -> std::string_view
{
    return imp_->Subtype();
}

auto Claim::Type() const noexcept -> ClaimType
{
    return imp_->Type();
}

auto Claim::ValidForTime(Time time) const noexcept -> bool
{
    return imp_->ValidForTime(time);
}

auto Claim::Value() const noexcept -> std::string_view
{
    return imp_->Value();
}

auto Claim::Version() const noexcept -> std::uint32_t
{
    return imp_->Version();
}

Claim::~Claim()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::identity::wot

namespace kessal::factory
{
namespace
{
using identity::wot::ClaimPrivate;
using identity::wot::claim::from_seconds;

auto blank(util::alloc::Strategy alloc, const std::exception& e,
           const std::source_location& location) noexcept -> identity::wot::Claim
{
    util::LogError()(location)(e.what()).Flush();

    return identity::wot::Claim{alloc.result};
}

auto read_attributes(const protobuf::ContactItem& item) noexcept(false) -> ClaimPrivate::Attributes
{
    auto out = ClaimPrivate::Attributes{};

    for (const auto value : item.attribute()) {
        out.emplace_back(protobuf::translate(static_cast<protobuf::ContactItemAttribute>(value)));
    }

    return out;
}

auto value_of(const protobuf::ContactItem& item) noexcept -> std::string_view
{
    return item.has_value() ? std::string_view{item.value()} : std::string_view{};
}
} // namespace

auto Claim(const identity::wot::Claimant& claimant, identity::wot::claim::SectionType section,
           identity::wot::claim::ClaimType type, std::string_view value, std::string_view subtype,
           std::span<const identity::wot::claim::Attribute> attributes, util::Time start, util::Time end,
           std::uint32_t version, util::alloc::Strategy alloc) noexcept -> identity::wot::Claim
{
    try {
        return identity::wot::Claim{util::pmr::construct<ClaimPrivate>(
            alloc.result, claimant, version, section, type, value, subtype, start, end,
            ClaimPrivate::Attributes{attributes.begin(), attributes.end()}, nullptr)};
    } catch (const std::exception& e) {
        return blank(alloc, e, std::source_location::current());
    }
}

auto Claim(const protobuf::Claim& serialized, util::alloc::Strategy alloc) noexcept -> identity::wot::Claim
{
    // Claims in records come from other nyms: nothing is read from one that is not a valid record.
    if (false == protobuf::syntax::check(util::LogError(), serialized)) {
        util::LogError()(std::source_location::current())("Invalid serialized claim").Flush();

        return identity::wot::Claim{alloc.result};
    }

    try {
        const auto generic = identifier::IdentifierFromProtobuf(serialized.nym(), alloc.work);
        const auto claimant = [&]() -> identity::wot::Claimant {
            switch (generic.Type()) {
            case identifier::Type::nym: {
                return identifier::NymIDFromProtobuf(serialized.nym(), alloc.work);
            }
            case identifier::Type::generic: {
                return generic;
            }
            default: {
                throw std::runtime_error{std::string{"invalid identifier type: "} +
                                         std::string{identifier::print(generic.Type())}};
            }
            }
        }();
        const auto& item = serialized.item();

        return identity::wot::Claim{util::pmr::construct<ClaimPrivate>(
            alloc.result, claimant, serialized.version(), protobuf::translate(serialized.section()),
            protobuf::translate(item.type()), value_of(item), item.subtype(), from_seconds(item.start()),
            from_seconds(item.end()), ClaimPrivate::Attributes{}, &serialized)};
    } catch (const std::exception& e) {
        return blank(alloc, e, std::source_location::current());
    }
}

auto Claim(const identity::wot::Claimant& claimant, identity::wot::claim::SectionType section,
           const protobuf::ContactItem& serialized, util::alloc::Strategy alloc) noexcept
    -> identity::wot::Claim
{
    try {
        return identity::wot::Claim{util::pmr::construct<ClaimPrivate>(
            alloc.result, claimant, serialized.version(), section, protobuf::translate(serialized.type()),
            value_of(serialized), serialized.subtype(), from_seconds(serialized.start()),
            from_seconds(serialized.end()), read_attributes(serialized), nullptr)};
    } catch (const std::exception& e) {
        return blank(alloc, e, std::source_location::current());
    }
}
} // namespace kessal::factory
