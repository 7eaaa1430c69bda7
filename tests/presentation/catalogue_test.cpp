// The catalogues of captions and hints that every front end shows.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "presentation/field.h"

namespace {

using namespace presentation;

TEST(CatalogueTest, EveryLabelIsNamedOnceAndSaysSomething)
{
    for (const Catalogue& catalogue : Catalogues()) {
        SCOPED_TRACE(std::string(catalogue.Name));
        std::set<std::string_view> keys;
        for (const Label* label : catalogue.Labels) {
            SCOPED_TRACE(std::string(label->Key));
            // The set starts afresh for each catalogue, so two catalogues may share a key.
            EXPECT_TRUE(keys.insert(label->Key).second) << "a key twice in one catalogue";
            EXPECT_FALSE(label->Caption.empty());
            EXPECT_FALSE(label->Hint.empty());
            // This compares pointers: the lookup must return the very label the catalogue lists,
            // which a second label under the same key would break.
            EXPECT_EQ(FindLabel(catalogue.Name, label->Key), label);
        }
    }
    // An unknown key and an unknown catalogue both give null.
    EXPECT_EQ(FindLabel("details", "nessuno"), nullptr);
    EXPECT_EQ(FindLabel("nessuno", "stato"), nullptr);
}

}  // namespace
