#include "kessal/blockchain/block/Pattern.hpp"

#include <algorithm>
#include <iterator>
#include <source_location>
#include <utility>

#include "kessal/blockchain/block/Match.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::block
{
namespace
{
auto take(Pattern::Bytes&& data, util::alloc::Default alloc) -> Pattern::Bytes
{
    if (data.get_allocator() == alloc) { return std::move(data); }

    return Pattern::Bytes{data.begin(), data.end(), alloc};
}

// The first position in [first, last) whose value is not below `value`, found by doubling steps from the
// front and then a binary search in the last step.
template <typename It, typename T, typename Less>
auto gallop(It first, It last, const T& value, Less less) -> It
{
    auto step = std::ptrdiff_t{1};
    auto low = first;

    while (true) {
        const auto remaining = std::distance(low, last);

        if (remaining <= step) { return std::lower_bound(low, last, value, less); }

        const auto probe = std::next(low, step);

        if (false == less(*probe, value)) { return std::lower_bound(low, probe, value, less); }

        low = probe;
        step *= 2;
    }
}

auto view(const std::pmr::vector<std::byte>& bytes) noexcept -> std::span<const std::byte>
{
    return {bytes.data(), bytes.size()};
}
} // namespace

Pattern::Pattern(const ElementIndex& index, Bytes&& data, allocator_type alloc)
    : index_(index, alloc)
    , data_(take(std::move(data), alloc))
{}

Pattern::Pattern(Pattern&& rhs, allocator_type alloc)
    : index_(rhs.index_, alloc)
    , data_(take(std::move(rhs.data_), alloc))
{}

Pattern::Pattern(Pattern&& rhs) noexcept
    : index_(std::move(rhs.index_))
    , data_(std::move(rhs.data_))
{}

Pattern::Pattern(const Pattern& rhs, allocator_type alloc)
    : index_(rhs.index_, alloc)
    , data_(rhs.data_, alloc)
{}

auto Pattern::operator=(Pattern&& rhs) -> Pattern&
{
    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        swap(rhs);
    } else {
        index_ = rhs.index_;
        data_.assign(rhs.data_.begin(), rhs.data_.end());
    }

    return *this;
}

Pattern::~Pattern() = default;

auto Pattern::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Pattern::swap(Pattern& rhs) noexcept -> void
{
    if (false == util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        util::broken_invariant("both sides use the same memory resource", std::source_location::current());
    }

    index_.swap(rhs.index_);
    data_.swap(rhs.data_);
}

auto ParsedPatterns::Less::operator()(std::span<const std::byte> lhs,
                                      std::span<const std::byte> rhs) const noexcept -> bool
{
    return std::lexicographical_compare(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
}

ParsedPatterns::ParsedPatterns(const std::pmr::vector<Pattern>& patterns, allocator_type alloc)
    : sorted_elements_(alloc)
    , pattern_map_(alloc)
    , patterns_(&patterns)
{
    sorted_elements_.reserve(patterns.size());

    for (auto i = std::size_t{0}; i < patterns.size(); ++i) {
        const auto& data = patterns[i].data_;
        pattern_map_.try_emplace(view(data), i);
        sorted_elements_.emplace_back(data.begin(), data.end());
    }

    std::sort(sorted_elements_.begin(), sorted_elements_.end());
}

ParsedPatterns::~ParsedPatterns() = default;

auto ParsedPatterns::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

ContactAssociation::ContactAssociation(const identifier::Generic& sender,
                                       const identifier::Generic& recipient, allocator_type alloc)
    : sender_(sender, alloc)
    , recipient_(recipient, alloc)
{}

auto ContactAssociation::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
} // namespace kessal::blockchain::block

namespace kessal::blockchain::block::internal
{
auto SetIntersection(const transaction::Hash& txid, const ParsedPatterns& patterns,
                     const IndexedElements& elements, const std::function<void(const Match&)>& callback,
                     Matches& out, util::alloc::Default alloc) noexcept -> void
{
    try {
        const auto less = ParsedPatterns::Less{};
        const auto compare = [&](const auto& lhs, const auto& rhs) { return less(view(lhs), view(rhs)); };
        const auto& left = patterns.sorted_elements_;
        const auto& right = elements.elements_;
        auto common = std::pmr::vector<std::span<const std::byte>>{alloc};
        common.reserve(std::min(left.size(), right.size()));
        auto l = left.begin();
        auto r = right.begin();

        while ((left.end() != l) && (right.end() != r)) {
            if (compare(*l, *r)) {
                l = gallop(l, left.end(), *r, compare);
            } else if (compare(*r, *l)) {
                r = gallop(r, right.end(), *l, compare);
            } else {
                common.emplace_back(view(*l));
                ++l;
                ++r;
            }
        }

        for (const auto& element : common) {
            const auto& pattern = (*patterns.patterns_)[patterns.pattern_map_.at(element)];
            const auto& association = elements.index_.at(Element{element.begin(), element.end()});

            for (const auto& outpoint : association.spent_) {
                out.inputs_.emplace_back(txid, outpoint, pattern.index_);
            }

            for (const auto& outpoint : association.created_) {
                const auto& match = out.outputs_.emplace_back(txid, outpoint, pattern.index_);

                if (callback) { callback(match); }
            }
        }
    } catch (...) {}
}
} // namespace kessal::blockchain::block::internal
