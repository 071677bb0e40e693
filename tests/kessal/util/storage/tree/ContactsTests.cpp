#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/StorageContacts.pb.h"
#include "kessal/util/storage/tree/Contacts.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_contacts_tests
{
namespace pb = kessal::protobuf;
namespace storage = kessal::util::storage;
using kessal::identifier::Generic;
using storage::tree::Contacts;

class StorageContacts : public test::StorageTree
{
protected:
    const Generic a_{kessal::identifier::IdentifierFromPreimage("contact a")};
    const Generic b_{kessal::identifier::IdentifierFromPreimage("contact b")};
    const Generic c_{kessal::identifier::IdentifierFromPreimage("contact c")};
    const Generic p_{kessal::identifier::IdentifierFromPreimage("contact p")};
    const kessal::identifier::Nym n1_{kessal::identifier::NymIDFromPreimage("nym 1")};
    const kessal::identifier::Nym n2_{kessal::identifier::NymIDFromPreimage("nym 2")};

    auto text(const Generic& id) const -> std::string { return id.asBase58(crypto()); }
    auto contact(const Generic& id, std::uint64_t revision, std::string label = {}) const -> pb::Contact
    {
        auto out = pb::Contact{};
        out.set_version(3);
        out.set_id(text(id));
        out.set_revision(revision);

        if (false == label.empty()) { out.set_label(label); }

        return out;
    }
    /// Adds a section of `name` whose items are of `types`, each naming `nym`.
    static auto add_section(pb::Contact& record, pb::ContactSectionName name,
                            const std::vector<std::pair<pb::ContactItemType, std::string>>& items) -> void
    {
        auto& data = *record.mutable_contactdata();
        data.set_version(6);
        auto& section = *data.add_section();
        section.set_version(6);
        section.set_name(name);

        for (const auto& [type, value] : items) {
            auto& item = *section.add_item();
            item.set_version(6);
            item.set_type(type);
            item.set_value(value);
        }
    }
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Contacts>
    {
        return std::make_unique<Contacts>(crypto(), factory(), plugin(), key);
    }
    auto load(const Contacts& node, const Generic& id) const
        -> std::pair<std::shared_ptr<pb::Contact>, std::string>
    {
        auto out = std::pair<std::shared_ptr<pb::Contact>, std::string>{};
        (void)node.Load(id, out.first, out.second, storage::ErrorReporting::silent);

        return out;
    }
    auto listed(const Contacts& node) const -> std::vector<std::string>
    {
        auto out = std::vector<std::string>{};

        for (const auto& [id, alias] : node.List()) {
            out.emplace_back(id);
        }

        return out;
    }
    /// The node as a restarted session finds it.
    auto reload(const Contacts& node) -> std::unique_ptr<Contacts>
    {
        const auto root = node.Root();
        EXPECT_TRUE(commit(root));
        open();

        return make(root);
    }
};

TEST_F(StorageContacts, RevisionsAliasesAndRestart)
{
    auto node = make();
    EXPECT_EQ(node->UpgradeLevel(), 2u);
    ASSERT_TRUE(node->Store(contact(a_, 2, "Label"), ""));
    EXPECT_EQ(node->Alias(a_), "Label");
    ASSERT_TRUE(node->Store(contact(b_, 1, "Label"), "Chosen"));
    EXPECT_EQ(node->Alias(b_), "Chosen");

    // The same or a lower revision changes nothing, not even the alias or the node's key.
    const auto before = node->Root();

    for (const auto revision : {std::uint64_t{2}, std::uint64_t{1}}) {
        ASSERT_TRUE(node->Store(contact(a_, revision, "Other"), "Other"));
        EXPECT_EQ(node->Root(), before);
        EXPECT_EQ(node->Alias(a_), "Label");
        EXPECT_EQ(load(*node, a_).first->revision(), 2u);
    }

    // A higher one replaces the record; an empty alias and label keep the alias.
    ASSERT_TRUE(node->Store(contact(a_, 3), ""));
    EXPECT_EQ(load(*node, a_).first->revision(), 3u);
    EXPECT_EQ(node->Alias(a_), "Label");

    auto again = reload(*node);
    EXPECT_EQ(again->UpgradeLevel(), 2u);
    EXPECT_EQ(load(*again, a_).first->revision(), 3u);
    EXPECT_EQ(load(*again, b_).second, "Chosen");
    EXPECT_EQ(listed(*again).size(), 2u);
    // The revision is read back from the stored record: an older one is still refused after the restart.
    ASSERT_TRUE(again->Store(contact(a_, 3, "Late"), "Late"));
    EXPECT_EQ(again->Alias(a_), "Label");

    ASSERT_TRUE(again->Delete(a_));
    EXPECT_FALSE(again->Delete(a_));
    EXPECT_EQ(load(*again, a_).first, nullptr);
}

TEST_F(StorageContacts, MergesAreFollowedOneStep)
{
    auto node = make();
    ASSERT_TRUE(node->Store(contact(a_, 1), "A"));
    auto p = contact(p_, 1);
    p.add_merged(text(a_));
    ASSERT_TRUE(node->Store(p, "P"));
    EXPECT_EQ(load(*node, a_).second, "P");

    // A moves from P to B; P keeps its (now empty) merge entry.
    auto a = contact(a_, 2);
    a.set_mergedto(text(b_));
    ASSERT_TRUE(node->Store(a, ""));
    ASSERT_TRUE(node->Store(contact(b_, 1), "B"));
    auto c = contact(c_, 1);
    c.add_merged(text(b_));
    ASSERT_TRUE(node->Store(c, "C"));

    auto stored = pb::StorageContacts{};
    ASSERT_TRUE(stored.ParseFromString(bytes(node->Root())));
    auto lists = std::map<std::string, std::vector<std::string>>{};

    for (const auto& entry : stored.merge()) {
        lists[entry.id()] = {entry.list().begin(), entry.list().end()};
    }

    EXPECT_EQ(lists[text(p_)], std::vector<std::string>{});
    EXPECT_EQ(lists[text(b_)], std::vector<std::string>{text(a_)});
    EXPECT_EQ(lists[text(c_)], std::vector<std::string>{text(b_)});

    const auto check = [&](const Contacts& n) {
        // A reaches B, not C; the alias of A itself is its own.
        const auto [record, alias] = load(n, a_);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->id(), text(b_));
        EXPECT_EQ(alias, "B");
        EXPECT_EQ(n.Alias(a_), "A");
        // Merged contacts are not listed.
        auto shown = listed(n);
        std::sort(shown.begin(), shown.end());
        auto expected = std::vector<std::string>{text(c_), text(p_)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    };
    check(*node);
    check(*reload(*node));
}

TEST_F(StorageContacts, NymsOfEveryRelationshipItemAreIndexed)
{
    auto node = make();
    auto record = contact(a_, 1);
    add_section(record, pb::CONTACTSECTION_SCOPE, {{pb::CITEMTYPE_INDIVIDUAL, "Alice"}});
    add_section(record, pb::CONTACTSECTION_RELATIONSHIP,
                {{pb::CITEMTYPE_EMPLOYEE, "Bob"},
                 {pb::CITEMTYPE_CONTACT, n1_.asBase58(crypto())},
                 {pb::CITEMTYPE_EMPLOYEE, "Carol"},
                 {pb::CITEMTYPE_CONTACT, n2_.asBase58(crypto())}});
    ASSERT_TRUE(node->Store(record, ""));
    EXPECT_EQ(node->NymOwner(n1_), a_);
    EXPECT_EQ(node->NymOwner(n2_), a_);

    // A later contact claiming the nym takes it over; deleting a contact leaves the index as it is.
    auto other = contact(b_, 1);
    add_section(other, pb::CONTACTSECTION_RELATIONSHIP, {{pb::CITEMTYPE_CONTACT, n2_.asBase58(crypto())}});
    ASSERT_TRUE(node->Store(other, ""));
    ASSERT_TRUE(node->Delete(a_));

    auto again = reload(*node);
    EXPECT_EQ(again->NymOwner(n1_), a_);
    EXPECT_EQ(again->NymOwner(n2_), b_);
    EXPECT_TRUE(again->NymOwner(kessal::identifier::NymIDFromPreimage("nobody")).empty());
}

TEST_F(StorageContacts, RefusedRecordsChangeNothing)
{
    auto node = make();
    ASSERT_TRUE(node->Store(contact(a_, 1), "A"));
    const auto before = node->Root();
    auto invalid = contact(b_, 1);
    invalid.clear_id();
    EXPECT_FALSE(node->Store(invalid, "B"));
    auto unreadable = contact(b_, 1);
    unreadable.set_id(std::string(40, '0'));
    EXPECT_FALSE(node->Store(unreadable, "B"));
    EXPECT_EQ(node->Root(), before);
    EXPECT_EQ(listed(*node).size(), 1u);
    EXPECT_FALSE(node->SetAlias(b_, "B"));
    ASSERT_TRUE(node->SetAlias(a_, "Renamed"));
    EXPECT_EQ(reload(*node)->Alias(a_), "Renamed");
}
} // namespace util_storage_tree_contacts_tests
} // namespace
