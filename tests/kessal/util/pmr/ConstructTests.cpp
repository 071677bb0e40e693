#include <gtest/gtest.h>

#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>

#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace
{
namespace util_pmr_construct_tests
{
namespace pmr = kessal::util::pmr;

// Counts the blocks that are live in it.
class Counting final : public std::pmr::memory_resource
{
public:
    int live_{0};

private:
    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final
    {
        ++live_;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final
    {
        --live_;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

class Imp final : public pmr::Allocated
{
public:
    std::string text_;

    [[nodiscard]] auto clone(allocator_type alloc) const -> Imp* { return pmr::construct<Imp>(alloc, *this); }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final { return pmr::Deleter::Factory(this); }

    Imp(std::string text, allocator_type alloc)
        : Allocated(alloc)
        , text_(std::move(text))
    {
        if (text_ == "throw") { throw std::invalid_argument{"refused"}; }
    }
    Imp(const Imp& rhs, allocator_type alloc)
        : Allocated(alloc)
        , text_(rhs.text_)
    {}
};

using Owned = std::unique_ptr<Imp, pmr::Deleter>;

// Stands for a public class that owns one implementation.
struct Holder
{
    Imp* imp_;
    kessal::util::alloc::Default alloc_;

    [[nodiscard]] auto get_allocator() const noexcept { return alloc_; }
};

TEST(PmrTemplates, ObjectsGoBackToTheirOwnResource)
{
    auto left = Counting{};
    auto right = Counting{};

    EXPECT_THROW(static_cast<void>(pmr::construct<Imp>(&left, "throw")), std::invalid_argument);
    EXPECT_EQ(left.live_, 0);

    auto same = Owned{pmr::construct<Imp>(&left, "same")};
    auto* const original = same.get();
    const auto moved = pmr::accept_unique(same, &left);
    EXPECT_EQ(moved.get(), original);
    EXPECT_FALSE(same);

    auto other = Owned{pmr::construct<Imp>(&left, "other")};
    const auto copied = pmr::accept_unique(other, &right);
    ASSERT_TRUE(other);
    EXPECT_NE(copied.get(), other.get());
    EXPECT_EQ(copied->text_, "other");
    EXPECT_EQ(copied->get_allocator().resource(), &right);
    EXPECT_EQ(left.live_, 2);
    EXPECT_EQ(right.live_, 1);

    auto* const cloned = pmr::accept(pmr::construct<Imp>(&left, "clone"), &right); // the source is deleted
    EXPECT_EQ(cloned->get_allocator().resource(), &right);
    EXPECT_EQ(left.live_, 2);
    pmr::Deleter{}(cloned);
    pmr::Deleter{}(static_cast<Imp*>(nullptr));
    EXPECT_EQ(right.live_, 1);
}

TEST(PmrTemplates, SwapAcrossResourcesCopiesCrosswise)
{
    auto left = Counting{};
    auto right = Counting{};
    {
        auto a = Holder{pmr::construct<Imp>(&left, "a"), &left};
        auto b = Holder{pmr::construct<Imp>(&right, "b"), &right};

        pmr::do_swap(&a, &b, a.imp_, b.imp_);

        EXPECT_EQ(a.imp_->text_, "b");
        EXPECT_EQ(b.imp_->text_, "a");
        EXPECT_EQ(a.imp_->get_allocator().resource(), &left);
        EXPECT_EQ(b.imp_->get_allocator().resource(), &right);

        auto* const before = b.imp_;
        pmr::copy_assign_base(&b, b.imp_, static_cast<const Imp*>(a.imp_));
        EXPECT_NE(b.imp_, before);
        EXPECT_EQ(b.imp_->text_, "b");
        EXPECT_EQ(b.imp_->get_allocator().resource(), &right);

        auto c = Holder{pmr::construct<Imp>(&left, "c"), &left};
        auto* const c_imp = c.imp_;
        pmr::do_swap(&a, &c, a.imp_, c.imp_); // same resource: pointers only
        EXPECT_EQ(a.imp_, c_imp);

        pmr::Deleter{}(a.imp_);
        pmr::Deleter{}(b.imp_);
        pmr::Deleter{}(c.imp_);
    }

    EXPECT_EQ(left.live_, 0);
    EXPECT_EQ(right.live_, 0);
}
} // namespace util_pmr_construct_tests
} // namespace
